// The album program's display windows as a user meets them: the real
// program under a window manager, real clicks and keys. A picture window
// opened from a thumbnail takes the keys (Esc closes it, F2 minimises the
// program), after any click inside it too; once it closed, the next click
// and key reach the thumbnails; a right click on its controls opens no menu.
#include "tests/support/AlbumOnDesktop.h"

namespace {

using AlbumDisplayWindows = support::AlbumOnDesktop;

TEST_F(AlbumDisplayWindows, AfterEscTheNextClickAndKeyReachTheThumbnails)
{
    ASSERT_NO_FATAL_FAILURE(open(Red));
    support::Keys(QStringLiteral("Escape"));
    ASSERT_TRUE(pictureGone(Red)) << program.errorOutput().toStdString();
    EXPECT_TRUE(program.running());

    // The click on a thumbnail opens its picture.
    ASSERT_NO_FATAL_FAILURE(open(Green));
    support::SaveScreenSnapshot(QStringLiteral("quorvane-focus-picture-after-escape"), support::FrameGeometry(main));
    support::Keys(QStringLiteral("Escape"));
    ASSERT_TRUE(pictureGone(Green)) << program.errorOutput().toStdString();

    // The keys reach the thumbnails: the focus is on the green one, Right
    // moves it on and Enter opens the blue picture.
    support::Keys(QStringLiteral("Right"));
    support::Keys(QStringLiteral("Return"));
    EXPECT_TRUE(pictureShown(Blue)) << program.errorOutput().toStdString();
    EXPECT_TRUE(program.running());

    // With the blue picture open, a click on a thumbnail beside it: the
    // thumbnails become active with the click, and the click opens it.
    const QPoint magenta = thumbnail(Magenta);
    ASSERT_FALSE(magenta.isNull());
    support::Click(magenta);
    EXPECT_TRUE(pictureShown(Magenta)) << program.errorOutput().toStdString();
    support::SaveScreenSnapshot(QStringLiteral("quorvane-focus-picture-from-a-thumbnail-beside-it"),
                                support::FrameGeometry(main));
}

TEST_F(AlbumDisplayWindows, AfterAClickInsideEscClosesAndF2MinimisesTheProgram)
{
    // A click on the picture, then Esc.
    ASSERT_NO_FATAL_FAILURE(open(Red));
    support::Click(picture(Red));
    support::Keys(QStringLiteral("Escape"));
    EXPECT_TRUE(pictureGone(Red)) << program.errorOutput().toStdString();

    // A click on Next shows the next picture; Esc closes the window.
    ASSERT_NO_FATAL_FAILURE(open(Red));
    const QPoint next = rowButton(Red, 2);
    ASSERT_FALSE(next.isNull());
    support::Click(next);
    ASSERT_TRUE(pictureShown(Green)) << program.errorOutput().toStdString();
    support::Keys(QStringLiteral("Escape"));
    EXPECT_TRUE(pictureGone(Green)) << program.errorOutput().toStdString();

    // F2 after a click on the picture minimises the program.
    ASSERT_NO_FATAL_FAILURE(open(Blue));
    support::Click(picture(Blue));
    support::Keys(QStringLiteral("F2"));
    EXPECT_TRUE(support::WaitFor([&] { return support::WindowMinimized(main); }))
        << program.errorOutput().toStdString();
    EXPECT_TRUE(program.running());
}

TEST_F(AlbumDisplayWindows, ARightClickOnTheButtonRowOpensNoMenu)
{
    ASSERT_NO_FATAL_FAILURE(open(Green));
    const QPoint next = rowButton(Green, 2);
    ASSERT_FALSE(next.isNull());
    support::Click(next, 3);
    support::Settle(800);
    EXPECT_FALSE(support::PopupMenuShown());
    support::SaveScreenSnapshot(QStringLiteral("quorvane-focus-right-click-on-the-buttons"),
                                support::FrameGeometry(main));
    // The click changed nothing: Esc still closes the window.
    support::Keys(QStringLiteral("Escape"));
    EXPECT_TRUE(pictureGone(Green)) << program.errorOutput().toStdString();
}

} // namespace
