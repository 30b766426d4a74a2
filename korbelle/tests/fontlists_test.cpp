// The text tool's font and font-style lists on the real main window with
// the real tool panel: the order and the first family, the rows and the
// scroll bar, highlighting, a choice with and without a picture window,
// Bold Italic, and Esc with the rebuilt list after it.
#include "korbelle/FontChoosers.h"
#include "korbelle/FontLists.h"
#include "korbelle/core/DrawingState.h"
#include "korbelle/core/PictureDocument.h"
#include "korbelle/frmFontStyle.h"
#include "korbelle/frmFonts.h"
#include "korbelle/frmPaint.h"
#include "tests/support/Snapshot.h"
#include "tests/support/ToolPanelFixture.h"

#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

using namespace korbelle;

namespace {

QStringList Families(int count)
{
    // Installed families in an order of their own, names differing in case.
    QStringList names{QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Sans"),
                      QStringLiteral("liberation Mono"), QStringLiteral("Comic Neue"), QStringLiteral("DejaVu Serif")};
    for (int i = 0; names.size() < count; ++i)
        names << QStringLiteral("Zz Family %1").arg(i, 3, 10, QLatin1Char('0'));
    return names.mid(0, count);
}

class FontListsTest : public support::ToolPanelTest {
protected:
    std::unique_ptr<FontChoosers> lists;

    void install(const QStringList &families)
    {
        lists = std::make_unique<FontChoosers>(families);
        SetFontLists(lists.get());
    }
    void TearDown() override
    {
        support::ToolPanelTest::TearDown();
        SetFontLists(nullptr);
        lists.reset();
    }
    frmFonts &fonts() { return *lists->fontList(); }
    void openFonts() { QTest::mouseClick(Panel().CmdFont(), Qt::LeftButton, {}, QPoint(4, 4)); }
    void openStyles() { QTest::mouseClick(Panel().CmdFontStyle(), Qt::LeftButton, {}, QPoint(4, 4)); }
    // A point on row i's sample line.
    QPoint sampleOf(int i) { return QPoint(20, fonts().rows()[size_t(i)].top + frmFonts::NameHeight + 2); }
};

} // namespace

TEST_F(FontListsTest, TheRowsComeInOrderIgnoringCaseAndAChoiceWithoutAWindowOnlySetsTheLabel)
{
    install(Families(5));
    load();
    form->Cmd_Click(tool::Text);
    QStringList names;
    for (const auto &row : fonts().rows())
        names << row.name;
    EXPECT_EQ(names,
              (QStringList{QStringLiteral("Comic Neue"), QStringLiteral("DejaVu Sans"), QStringLiteral("DejaVu Serif"),
                           QStringLiteral("liberation Mono"), QStringLiteral("Liberation Serif")}));
    EXPECT_EQ(Drawing().lblFontCaption, QStringLiteral(" Comic Neue"));
    // All rows fit: no scroll bar, a list as high as its rows.
    EXPECT_FALSE(fonts().VScroll1->isVisibleTo(&fonts()));
    EXPECT_EQ(fonts().height(), fonts().ContentHeight() + 2);
    for (size_t i = 1; i < fonts().rows().size(); ++i) {
        const auto &before = fonts().rows()[i - 1];
        EXPECT_EQ(fonts().rows()[i].top, before.top + frmFonts::NameHeight + before.sampleHeight + 1);
    }

    openFonts();
    ASSERT_TRUE(fonts().isVisible());
    QTest::mouseMove(fonts().FontScroll, sampleOf(2));
    EXPECT_EQ(fonts().Highlighted, 2);
    support::SaveSnapshot(&fonts(), QStringLiteral("korbelle_font_list"));
    QTest::mouseClick(fonts().FontScroll, Qt::LeftButton, {}, sampleOf(2));
    EXPECT_EQ(Drawing().lblFontCaption, QStringLiteral(" DejaVu Serif"));
    EXPECT_FALSE(fonts().isVisible()) << "a choice closes the list";
    EXPECT_EQ(fonts().Highlighted, 2) << "the highlight stays";
}

TEST_F(FontListsTest, ManyRowsScrollByTheMeanRowAndAPage)
{
    install(Families(40));
    load();
    frmFonts &list = fonts();
    ASSERT_EQ(list.rows().size(), 40u);
    const int inner = frmFonts::ClientHeight - 2;
    EXPECT_TRUE(list.VScroll1->isVisibleTo(&list));
    EXPECT_EQ(list.VScroll1->maximum(), list.ContentHeight() - inner);
    EXPECT_EQ(list.VScroll1->singleStep(), nearest(double(list.ContentHeight()) / 40));
    EXPECT_EQ(list.VScroll1->pageStep(), inner);
    list.VScroll1->setValue(50);
    EXPECT_EQ(list.FontScroll->y(), 1 - 50);
    EXPECT_EQ(list.RowAt(QPoint(5, list.rows()[3].top + 1)), 3);
    EXPECT_EQ(list.RowAt(QPoint(5, list.rows()[4].top - 1)), -1) << "the separator";
}

TEST_F(FontListsTest, AChoiceReachesTheActiveWindowsTextAndBoldItalicItsStyle)
{
    install(Families(5));
    load();
    form->Cmd_Click(tool::Text);
    auto *w = static_cast<frmPaint *>(newPicture(QStringLiteral("Untitled"), false));
    PictureDocument &doc = w->document();
    openFonts();
    QTest::mouseClick(fonts().FontScroll, Qt::LeftButton, {}, sampleOf(1));
    EXPECT_EQ(doc.Buffer.font().family(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(doc.TextInput.Font.family(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(doc.TextInput.Place.size(), MeasureTextBox(doc.TextInput));

    openStyles();
    frmFontStyle &styles = *lists->styleList();
    ASSERT_TRUE(styles.isVisible());
    EXPECT_EQ(Drawing().lblFontStyleCaption, QStringLiteral(" Normal"));
    QTest::mouseMove(&styles, QPoint(30, 1 + 3 * frmFontStyle::RowPitch + 4));
    EXPECT_EQ(styles.Highlighted, 3);
    support::SaveSnapshot(&styles, QStringLiteral("korbelle_font_styles"));
    QTest::mouseClick(&styles, Qt::LeftButton, {}, QPoint(30, 1 + 3 * frmFontStyle::RowPitch + 4));
    EXPECT_EQ(Drawing().lblFontStyleCaption, QStringLiteral(" Bold Italic"));
    EXPECT_TRUE(Drawing().lblFontStyleBold);
    EXPECT_TRUE(Drawing().lblFontStyleItalic);
    EXPECT_FALSE(styles.isVisible());
    EXPECT_TRUE(doc.Buffer.font().bold() && doc.Buffer.font().italic());
    EXPECT_TRUE(doc.TextInput.Font.bold() && doc.TextInput.Font.italic());

    // A window opened later starts regular: the text tool does not apply the style.
    auto *later = static_cast<frmPaint *>(newPicture(QStringLiteral("Later"), false));
    QTest::mouseClick(later->PaintArea, Qt::LeftButton, {}, QPoint(6, 6));
    EXPECT_FALSE(later->document().TextInput.Font.bold());
    EXPECT_FALSE(later->document().Buffer.font().italic());
}

TEST_F(FontListsTest, EscClosesAListAndTheNextPressRebuildsIt)
{
    install(Families(5));
    load();
    form->Cmd_Click(tool::Text);
    openFonts();
    QTest::mouseClick(fonts().FontScroll, Qt::LeftButton, {}, sampleOf(4));
    EXPECT_EQ(Drawing().lblFontCaption, QStringLiteral(" Liberation Serif"));
    openFonts();
    QPointer<frmFonts> first = lists->fontList();
    QTest::keyClick(fonts().FontScroll, Qt::Key_Escape);
    EXPECT_FALSE(first->isVisible());
    openFonts();
    ASSERT_TRUE(lists->fontList()->isVisible());
    EXPECT_TRUE(first.isNull()) << "built anew";
    EXPECT_EQ(Drawing().lblFontCaption, QStringLiteral(" Comic Neue")) << "the label back at the first family";
    EXPECT_EQ(lists->fontList()->parentWidget(), form.get());
    EXPECT_TRUE(form->isLoaded());
}
