// The paint program as a user meets it: the real program under a window
// manager, real clicks and keys. A click after typing in a number box acts
// at once; a dialog stays above the main window it disables; after a
// question the keys go to the picture again; and a right click with the
// magnifier zooms out, opening no menu.
#include "tests/support/PaintOnDesktop.h"

namespace {

using PaintOnDesktop = support::PaintOnDesktop;

TEST_F(PaintOnDesktop, AClickAfterTypingInANumberBoxActsAtOnce)
{
    // A value typed into the R box, then a click on the swatch area: the
    // New Swatch dialog opens.
    support::Click(redBox());
    support::TypeText(QStringLiteral("200"));
    support::Click(swatchArea());
    const QString swatch = support::WaitForWindow(QStringLiteral("^ New Swatch$"), 5000);
    EXPECT_FALSE(swatch.isEmpty()) << "the first click on the swatch area acts";
    if (!swatch.isEmpty()) {
        support::Keys(QStringLiteral("Escape"));
        EXPECT_TRUE(support::WaitForWindowGone(swatch));
    }

    // File > New, sizes typed, OK.
    ASSERT_NO_FATAL_FAILURE(newPicture(60, 45));

    // Image > Image Size: a new width typed, then OK.
    support::Keys(QStringLiteral("alt+i"));
    support::Keys(QStringLiteral("s"));
    const QString dialog = support::WaitForWindow(QStringLiteral("^ Image Size$"));
    ASSERT_FALSE(dialog.isEmpty()) << program.errorOutput().toStdString();
    ASSERT_TRUE(support::WaitForActiveWindow(dialog));
    support::TypeText(QStringLiteral("90"));
    support::SaveScreenSnapshot(QStringLiteral("korbelle-focus-image-size-typed"), support::FrameGeometry(dialog));
    support::Click(support::InnerGeometry(dialog).topLeft() + ImageSizeOk);
    EXPECT_TRUE(support::WaitForWindowGone(dialog, 5000)) << "the first click on OK acts";
    EXPECT_TRUE(waitForSize(QSize(90, 45))) << sizeShown() << program.errorOutput().toStdString();
}

TEST_F(PaintOnDesktop, ADialogStaysAboveTheMainWindowItDisables)
{
    ASSERT_NO_FATAL_FAILURE(newPicture(60, 45));
    support::Keys(QStringLiteral("alt+i"));
    support::Keys(QStringLiteral("s"));
    const QString dialog = support::WaitForWindow(QStringLiteral("^ Image Size$"));
    ASSERT_FALSE(dialog.isEmpty()) << program.errorOutput().toStdString();
    // A click on the disabled main window, away from the dialog, as a user
    // clicks a program that seems to hang.
    const QRect area = pictureArea();
    support::Click(QPoint(area.right() - 20, area.bottom() - 20));
    support::Settle(500);
    const QStringList order = support::StackingOrder();
    EXPECT_GT(order.indexOf(dialog), order.indexOf(main)) << order.join(QLatin1Char(' ')).toStdString();
    support::SaveScreenSnapshot(QStringLiteral("korbelle-focus-dialog-above-its-owner"), support::FrameGeometry(main));
    // It is the active window again and takes its keys: Esc closes it.
    EXPECT_TRUE(support::WaitForActiveWindow(dialog));
    support::Keys(QStringLiteral("Escape"));
    EXPECT_TRUE(support::WaitForWindowGone(dialog, 5000));
    EXPECT_TRUE(support::WaitForActiveWindow(main));
}

TEST_F(PaintOnDesktop, AfterAQuestionTheKeysGoToThePictureAgain)
{
    ASSERT_NO_FATAL_FAILURE(newPicture(60, 45));
    const QRect picture = pictureShown();
    ASSERT_FALSE(picture.isEmpty());

    // The crop tool, a rectangle dragged inside the picture, Yes.
    support::Click(toolButton(0, 540));
    support::Drag(picture.topLeft() + QPoint(10, 10), picture.topLeft() + QPoint(40, 30));
    const QString question = support::WaitForWindow(QStringLiteral("^Crop\\?$"));
    ASSERT_FALSE(question.isEmpty()) << program.errorOutput().toStdString();
    const QRect box = support::InnerGeometry(question);
    support::SaveScreenSnapshot(QStringLiteral("korbelle-focus-crop-question"), box);
    // Yes: the first of the two buttons, left of the middle.
    support::Click(box.topLeft() + QPoint(box.width() * 32 / 100, box.height() * 75 / 100));
    ASSERT_TRUE(support::WaitForWindowGone(question, 5000));
    ASSERT_TRUE(support::WaitForScreen(pictureArea(),
                                       [](const QImage &screen) {
                                           const QSize size = pictureIn(screen).size();
                                           return !size.isEmpty() && size.width() < 60 && size.height() < 45;
                                       }))
        << sizeShown() << program.errorOutput().toStdString();

    // Ctrl+Z at once, with no click first: the whole picture is back.
    support::Keys(QStringLiteral("ctrl+z"));
    EXPECT_TRUE(waitForSize(QSize(60, 45))) << sizeShown() << program.errorOutput().toStdString();
}

TEST_F(PaintOnDesktop, ARightClickWithTheMagnifierZoomsOutAndOpensNoMenu)
{
    ASSERT_NO_FATAL_FAILURE(newPicture(40, 30));
    const QRect picture = pictureShown();
    ASSERT_FALSE(picture.isEmpty());

    support::Click(toolButton(1, 540));
    support::Click(picture.center());
    ASSERT_TRUE(waitForSize(QSize(80, 60))) << sizeShown();
    support::Settle(300);
    support::Click(picture.center());
    ASSERT_TRUE(waitForSize(QSize(120, 90))) << sizeShown();
    support::Settle(300);

    // The right button: 200 %, and no menu.
    const QRect zoomed = pictureShown();
    support::Click(zoomed.center(), 3);
    EXPECT_TRUE(waitForSize(QSize(80, 60))) << sizeShown();
    support::Settle(500);
    EXPECT_FALSE(support::PopupMenuShown());
    support::SaveScreenSnapshot(QStringLiteral("korbelle-focus-magnifier-right-click"), support::FrameGeometry(main));
}

} // namespace
