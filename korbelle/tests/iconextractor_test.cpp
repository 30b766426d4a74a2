// The icon tool in the real shell with a scripted open dialog, over built
// programs, libraries and icon files: the count, stepping through the icons,
// copying the shown one into new picture windows, and closing when the user
// turns to another window.
#include "korbelle/IconExtractor.h"
#include "platform/ui/PictureBox.h"
#include "tests/support/Files.h"
#include "tests/support/IconModules.h"
#include "tests/support/KorbelleShell.h"
#include "tests/support/Snapshot.h"
#include "tests/support/TestPictures.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

using namespace korbelle;
using support::PeKind;

namespace {

class IconExtractorTest : public support::KorbelleShellTest {
protected:
    support::ScratchFolder files;

    QString module(const QString &name, int groups, PeKind kind)
    {
        QList<support::IconResource> icons;
        for (int i = 0; i < groups; ++i)
            icons.push_back({QString::number(i + 1), support::SolidIconFile(support::IconGroupColour(i))});
        return support::MakeIconModule(files.root(), name, icons, kind);
    }
    IconExtractor *openTool()
    {
        form->mnuIcon->trigger();
        auto *tool = qobject_cast<IconExtractor *>(windows.Window(KorbelleWindow::IconExtractor));
        if (tool) {
            tool->activateWindow();
            QTest::qWaitFor([tool] { return tool->isActiveWindow(); }, 2000);
        }
        return tool;
    }
    void choose(IconExtractor &tool, const QString &path)
    {
        dialogs.answers = {path};
        tool.openButton->click();
    }
    QRgb boxPixel(IconExtractor &tool, int x, int y) { return tool.IconPic->surface().image().pixel(x, y); }
};

} // namespace

TEST_F(IconExtractorTest, EachFileShowsItsCountAndItsIconsOneByOne)
{
    load();
    const QString buttonFace =
        QColor(ResolveColour(SystemColour::ButtonFace) & 0xFF, (ResolveColour(SystemColour::ButtonFace) >> 8) & 0xFF,
               (ResolveColour(SystemColour::ButtonFace) >> 16) & 0xFF)
            .name();
    QList<QPair<QString, int>> cases = {
        {module(QStringLiteral("one32.dll"), 1, PeKind::Pe32), 1},
        {module(QStringLiteral("one64.dll"), 1, PeKind::Pe32Plus), 1},
        {module(QStringLiteral("twelve32.dll"), 12, PeKind::Pe32), 12},
        {module(QStringLiteral("twelve64.dll"), 12, PeKind::Pe32Plus), 12},
        {module(QStringLiteral("tool.exe"), 2, PeKind::Pe32Plus), 2},
        {files.write(QStringLiteral("one.ico"), support::SolidIconFile(support::IconGroupColour(0))), 1},
        {QStringLiteral(KORBELLE_EXECUTABLE), 0},
    };
    IconExtractor *tool = openTool();
    ASSERT_TRUE(tool);
    EXPECT_EQ(tool->caption(), QStringLiteral(" Icon Extraction"));
    EXPECT_EQ(tool->IconPic->size(), QSize(33, 33)) << "492 twips";
    EXPECT_FALSE(tool->selectButton->isEnabled());
    EXPECT_EQ(tool->focusWidget(), tool->openButton);
    for (const auto &[path, count] : cases) {
        choose(*tool, path);
        const char *what = qPrintable(QFileInfo(path).fileName());
        EXPECT_EQ(tool->IconCount, count) << what;
        EXPECT_EQ(tool->lblNumIcons->text(), QString::number(count)) << what;
        EXPECT_EQ(tool->lblDumb->text(), QStringLiteral("Total Icons in file:"));
        if (count == 0) {
            EXPECT_FALSE(tool->selectButton->isEnabled());
            EXPECT_FALSE(tool->IconScroll->isEnabled());
            EXPECT_EQ(QColor(boxPixel(*tool, 16, 16)).name(), buttonFace) << "an empty box";
            continue;
        }
        EXPECT_TRUE(tool->selectButton->isEnabled()) << what;
        EXPECT_EQ(tool->IconScroll->maximum(), count - 1);
        EXPECT_EQ(tool->IconScroll->value(), 0);
        EXPECT_EQ(tool->lblCurrentIcon->text(), QStringLiteral("1"));
        if (count == 1) {
            EXPECT_FALSE(tool->IconScroll->isEnabled()) << what;
            EXPECT_EQ(tool->focusWidget(), tool->selectButton) << what;
        } else {
            EXPECT_TRUE(tool->IconScroll->isEnabled()) << what;
            EXPECT_EQ(tool->focusWidget(), tool->IconScroll) << what;
        }
        for (int i = 0; i < count; ++i) {
            tool->IconScroll->setValue(i);
            EXPECT_EQ(tool->lblCurrentIcon->text(), QString::number(i + 1));
            EXPECT_TRUE(support::ColourNear(boxPixel(*tool, 16, 16), support::IconGroupColour(i)))
                << what << " icon " << i;
            EXPECT_EQ(QColor(boxPixel(*tool, 0, 0)).name(), buttonFace) << "drawn with its alpha";
            EXPECT_EQ(QColor(boxPixel(*tool, 32, 32)).name(), buttonFace) << "the box's 33rd row and column";
        }
    }
    ASSERT_FALSE(dialogs.shown.isEmpty());
    const auto &asked = dialogs.shown.first();
    EXPECT_EQ(asked.title, QStringLiteral("Open..."));
    EXPECT_EQ(asked.filter, QStringLiteral("Supported files (*.exe;*.dll)|*.exe;*.dll|Executable files (*.exe)|*.exe|"
                                           "Dynamic Link Library files (*.dll)|*.dll|All files (*.*)|*.*"));
    EXPECT_EQ(asked.filterIndex, 1);
    EXPECT_FALSE(asked.save);
    EXPECT_EQ(GetSetting(keys::KorbelleFolder), QFileInfo(QStringLiteral(KORBELLE_EXECUTABLE)).absolutePath());
}

TEST_F(IconExtractorTest, SelectTwiceGivesTwoUnchangedWindowsOfTheShownIconAndCancelKeepsIt)
{
    load();
    SaveSetting(keys::NewImageTitle, QStringLiteral("Icon"));
    const QString twelve = module(QStringLiteral("twelve.dll"), 12, PeKind::Pe32Plus);
    IconExtractor *tool = openTool();
    ASSERT_TRUE(tool);
    choose(*tool, twelve);
    tool->IconScroll->setValue(5);
    const QImage shown = tool->IconPic->surface().image().copy();
    support::SaveSnapshot(tool, QStringLiteral("korbelle_icon_extractor"));

    // Cancel in the open dialog: the tool keeps what it showed.
    choose(*tool, QString());
    EXPECT_EQ(tool->IconCount, 12);
    EXPECT_EQ(tool->lblCurrentIcon->text(), QStringLiteral("6"));
    EXPECT_TRUE(tool->selectButton->isEnabled());

    for (int copy = 0; copy < 2; ++copy) {
        tool->selectButton->click();
        QTest::qWait(50);
        ASSERT_EQ(windows.PaintWindows().size(), copy + 1);
        EXPECT_TRUE(tool->isVisible()) << "the new window's activation does not close the tool";
        EXPECT_EQ(tool->IconCount, 12);
    }
    for (PictureWindow *window : windows.PaintWindows()) {
        EXPECT_EQ(window->caption(), QStringLiteral("Icon - 100%"));
        EXPECT_EQ(window->Tag(), QStringLiteral("Icon"));
        EXPECT_FALSE(window->Dirty());
        EXPECT_TRUE(window->document().BufferTag.isEmpty());
        const QImage picture = window->document().Buffer.image();
        ASSERT_EQ(picture.size(), QSize(33, 33));
        EXPECT_EQ(picture.convertToFormat(QImage::Format_RGB32), shown.convertToFormat(QImage::Format_RGB32));
    }
    EXPECT_TRUE(QTest::qWaitFor([tool] { return tool->isActiveWindow(); }, 2000)) << "the focus comes back";
}

TEST_F(IconExtractorTest, TurningToTheMainWindowClosesTheToolWhichOpensEmptyNextTime)
{
    load();
    const QString one = module(QStringLiteral("one.dll"), 1, PeKind::Pe32);
    IconExtractor *tool = openTool();
    ASSERT_TRUE(tool);
    choose(*tool, one);
    ASSERT_EQ(tool->IconCount, 1);
    form->activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([tool] { return !tool->isVisible(); }, 2000));
    EXPECT_TRUE(tool->isLoaded()) << "hidden, not unloaded";

    tool = openTool();
    ASSERT_TRUE(tool);
    EXPECT_EQ(tool->IconCount, 0);
    EXPECT_TRUE(tool->IconFileName.isEmpty());
    EXPECT_TRUE(tool->lblNumIcons->text().isEmpty());
    EXPECT_TRUE(tool->lblCurrentIcon->text().isEmpty());
    EXPECT_FALSE(tool->selectButton->isEnabled());
    EXPECT_FALSE(tool->IconScroll->isEnabled());

    // Close and Esc hide it too.
    choose(*tool, one);
    tool->closeButton->click();
    EXPECT_FALSE(tool->isVisible());
    tool = openTool();
    EXPECT_EQ(tool->IconCount, 0);
    choose(*tool, one);
    QTest::keyClick(tool->openButton, Qt::Key_Escape);
    EXPECT_FALSE(tool->isVisible());
    EXPECT_TRUE(tool->isLoaded());
}
