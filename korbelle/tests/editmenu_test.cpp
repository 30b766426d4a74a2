// The Edit and Image menus and the image size dialog on the real main and
// picture windows, offscreen, with the in-process clipboard.
#include "controls/Ciferra.h"
#include "korbelle/EditMenu.h"
#include "korbelle/ImageMenu.h"
#include "korbelle/core/DrawingState.h"
#include "korbelle/frmPaint.h"
#include "korbelle/frmSize.h"
#include "platform/settings/Settings.h"
#include "platform/ui/PictureBox.h"
#include "tests/support/KorbelleShell.h"
#include "tests/support/MessageBoxAnswers.h"
#include "tests/support/Pixels.h"
#include "tests/support/Snapshot.h"
#include "tests/support/TestPictures.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>

using namespace korbelle;

namespace {

class EditMenuTest : public support::KorbelleShellTest {
protected:
    frmPaint *open(QSize size)
    {
        auto *w = static_cast<frmPaint *>(newPicture(QStringLiteral("Untitled"), false, size));
        w->document().setPicture(support::NoisePicture(size));
        return w;
    }
    QList<bool> editStates()
    {
        form->Edit->aboutToShow();
        const EditMenu &m = *form->EditCommands;
        return {m.Undo->isEnabled(),          m.Cut->isEnabled(),          m.Copy->isEnabled(),
                m.Paste->isEnabled(),         m.PasteSpecial->isEnabled(), m.SelectAll->isEnabled(),
                m.ClearSelection->isEnabled()};
    }
};

} // namespace

TEST_F(EditMenuTest, TheEditMenuStatesFollowTheWindowSelectionAndClipboard)
{
    load();
    QGuiApplication::clipboard()->clear();
    EXPECT_EQ(editStates(), (QList<bool>{false, false, false, false, false, false, false}));
    QGuiApplication::clipboard()->setImage(support::NoisePicture({5, 5}));
    EXPECT_EQ(editStates(), (QList<bool>{false, false, false, false, true, false, false}));
    // With no window the keys do nothing.
    form->EditCommands->SelectAll->trigger();
    frmPaint *w = open({40, 30});
    QTest::qWait(20);
    EXPECT_EQ(editStates(), (QList<bool>{true, true, true, true, true, true, false}));
    form->EditCommands->SelectAll->trigger();
    EXPECT_TRUE(w->document().SelectArea.shown);
    EXPECT_EQ(editStates(), (QList<bool>{true, true, true, true, true, true, true}));
    const QStringList names = {QStringLiteral("Undo"),          QStringLiteral("Cut"),
                               QStringLiteral("Copy"),          QStringLiteral("Paste"),
                               QStringLiteral("PasteSpecial"),  QStringLiteral("SelectAll"),
                               QStringLiteral("ClearSelection")};
    for (const QString &name : names)
        EXPECT_NE(form->Edit->findChild<QAction *>(name), nullptr) << name.toStdString();
    EXPECT_EQ(form->EditCommands->PasteSpecial->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_B));
    EXPECT_EQ(form->EditCommands->ClearSelection->shortcut(), QKeySequence(Qt::Key_Delete));
}

TEST_F(EditMenuTest, CopyAndPasteGoThroughTheClipboardPixelForPixel)
{
    load();
    frmPaint *w = open({60, 40});
    QTest::qWait(20);
    const QImage original = w->document().Buffer.image().copy();
    form->EditCommands->Copy->trigger();
    const QImage onClipboard = QGuiApplication::clipboard()->image();
    EXPECT_TRUE(support::SamePixels(onClipboard, original, QStringLiteral("editmenu-copy")));
    // A picture from elsewhere, pasted at the top left.
    QImage other(20, 10, QImage::Format_ARGB32);
    other.fill(qRgba(0, 128, 0, 255));
    QGuiApplication::clipboard()->setImage(other);
    form->EditCommands->Paste->trigger();
    EXPECT_EQ(w->document().BufferSelectedRect, QRect(0, 0, 20, 10));
    EXPECT_EQ(support::PixelAt(w->document().Buffer.image(), 19, 9), RGB(0, 128, 0));
    EXPECT_TRUE(w->Dirty());
    // Neither Copy nor Paste takes an undo copy: with none yet, Undo does nothing.
    form->EditCommands->Undo->trigger();
    EXPECT_EQ(support::PixelAt(w->document().Buffer.image(), 19, 9), RGB(0, 128, 0));
}

TEST_F(EditMenuTest, PasteSpecialOpensTheClipboardPictureAsANewChangedWindow)
{
    load();
    QGuiApplication::clipboard()->setImage(support::QuadrantPicture({64, 48}));
    form->EditCommands->PasteSpecial->trigger();
    QTest::qWait(20);
    PictureWindow *made = Windows().ActivePaintWindow();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->caption(), QStringLiteral("Untitled - 100%"));
    EXPECT_EQ(made->Tag(), QStringLiteral("Untitled"));
    EXPECT_EQ(made->document().pictureSize(), QSize(64, 48));
    EXPECT_TRUE(made->document().BufferTag.isEmpty());
    EXPECT_TRUE(made->Dirty());
    EXPECT_EQ(static_cast<frmPaint *>(made->form())->PaintArea->size(), QSize(66, 50));
    EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget *>(form->LeftBar));
    support::SaveSnapshot(form.get(), QStringLiteral("korbelle_paste_special"));
}

TEST_F(EditMenuTest, TheImageMenuFlipsAndKeepsItsHiddenItemsHidden)
{
    load();
    ImageMenu &m = *form->ImageCommands;
    form->Image->aboutToShow();
    EXPECT_FALSE(m.FlipHorizontal->isEnabled());
    EXPECT_FALSE(m.ImageSize->isEnabled());
    frmPaint *w = open({30, 20});
    QTest::qWait(20);
    form->Image->aboutToShow();
    EXPECT_TRUE(m.FlipHorizontal->isEnabled());
    EXPECT_TRUE(m.ImagePalette->isEnabled());
    EXPECT_FALSE(m.InvertImage->isVisible());
    EXPECT_FALSE(m.GreyScalemenu->isVisible());
    EXPECT_FALSE(m.split009->isVisible());
    EXPECT_EQ(m.InvertImage->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_I));
    const QImage original = w->document().Buffer.image().copy();
    QTest::keyClick(form.get(), Qt::Key_I, Qt::ControlModifier);
    EXPECT_TRUE(support::SamePixels(w->document().Buffer.image(), original, QStringLiteral("image-ctrl-i")));
    m.FlipHorizontal->trigger();
    EXPECT_TRUE(support::SamePixels(w->document().Buffer.image(), original.mirrored(true, false),
                                    QStringLiteral("image-flip")));
    EXPECT_TRUE(w->Dirty());
    m.ImagePalette->trigger();
    ui::Form *palette = windows.Window(KorbelleWindow::frmPalette);
    ASSERT_NE(palette, nullptr);
    EXPECT_TRUE(palette->isVisible());
}

TEST_F(EditMenuTest, TheImageSizeDialogKeepsProportionsAndResizes)
{
    SaveSetting(keys::ImageKeepProportions, QStringLiteral("yes"));
    load();
    frmPaint *w = open({400, 300});
    QTest::qWait(20);
    form->ImageCommands->ImageSize->trigger();
    auto *dialog = qobject_cast<frmSize *>(Windows().Window(KorbelleWindow::frmSize));
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(form->isEnabled());
    EXPECT_EQ(dialog->caption(), QStringLiteral(" Image Size"));
    EXPECT_FALSE(dialog->Check1->isChecked()) << "only the stored 1 ticks it";
    EXPECT_EQ(dialog->txtWidth->value(), 400);
    EXPECT_EQ(dialog->txtHeight->value(), 300);
    // Ticking at 800 wide gives 600 high; 200 wide gives 150.
    dialog->txtWidth->setValue(800);
    dialog->Check1->click();
    EXPECT_EQ(dialog->txtHeight->value(), 600);
    EXPECT_EQ(GetSetting(keys::ImageKeepProportions), QStringLiteral("1"));
    EXPECT_TRUE(dialog->Constrain->isVisible());
    dialog->txtWidth->setValue(200);
    dialog->txtWidth_KeyUp();
    EXPECT_EQ(dialog->txtHeight->value(), 150);
    dialog->txtHeight->setValue(600);
    dialog->txtHeight_KeyUp();
    EXPECT_EQ(dialog->txtWidth->value(), 800);
    // 0 is refused with the message; the dialog stays.
    dialog->txtWidth->setValue(0);
    {
        support::MessageBoxAnswers answers({QStringLiteral("&OK")});
        dialog->Command1_Click(1);
        EXPECT_EQ(answers.titles().size(), 1);
    }
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(w->document().pictureSize(), QSize(400, 300));
    dialog->txtWidth->setValue(200);
    dialog->txtHeight->setValue(150);
    dialog->Command1_Click(1);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(form->isEnabled());
    EXPECT_EQ(w->document().pictureSize(), QSize(200, 150));
    EXPECT_EQ(w->PaintArea->size(), QSize(202, 152));
    EXPECT_TRUE(w->Dirty());
    // The tick stays for the next use.
    form->ImageCommands->ImageSize->trigger();
    EXPECT_TRUE(dialog->Check1->isChecked());
    EXPECT_EQ(dialog->txtWidth->value(), 200);
    support::SaveSnapshot(dialog, QStringLiteral("korbelle_image_size"));
    dialog->Command1_Click(0);
    EXPECT_EQ(w->document().pictureSize(), QSize(200, 150));
}
