// The album program's display windows as a user meets them: the real
// program under a window manager, real clicks and keys. A picture window
// opened from a thumbnail takes the keys (Esc closes it, F2 minimises the
// program), after any click inside it too; once it closed, the next click
// and key reach the thumbnails; a right click on its controls opens no menu.
#include "platform/settings/Settings.h"
#include "tests/support/Files.h"
#include "tests/support/ProgramProcess.h"
#include "tests/support/RealDesktop.h"
#include "tests/support/TempProgramFolder.h"
#include "tests/support/TestPictures.h"
#include "tests/support/Waiting.h"

#include <QDir>
#include <QList>
#include <QPair>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString Executable = QStringLiteral(QUORVANE_EXECUTABLE);

// The pictures of the folder shown, one solid colour each, in name order;
// the last ones lie right of an open display window.
constexpr QRgb Red = 0xE01010, Green = 0x10C020, Blue = 0x2030E0, Magenta = 0xD020D0;
// A picture shown in a display window covers many times a thumbnail.
constexpr int ThumbnailMost = 12000, PictureLeast = 40000;
// The grey of the display windows.
constexpr QRgb WindowGrey = 0x969696;

class AlbumDisplayWindows : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(support::WindowManagerRuns());
        ASSERT_TRUE(pictures.isValid());
        const std::pair<const char *, QRgb> files[] = {{"1-red.png", Red},        {"2-green.png", Green},
                                                       {"3-blue.png", Blue},      {"4-grey.png", 0x404040},
                                                       {"5-olive.png", 0x808010}, {"6-teal.png", 0x108080},
                                                       {"7-magenta.png", Magenta}};
        for (const auto &[name, rgb] : files) {
            QImage picture(640, 480, QImage::Format_RGB32);
            picture.fill(rgb);
            support::WriteFile(QDir(pictures.path()).filePath(QString::fromLatin1(name)),
                               support::EncodePicture(picture, "png"));
        }
        SaveSetting(keys::ShowSplashScreen, QStringLiteral("0"));
        SaveSetting(keys::MainMaximized, QStringLiteral("No"));
        // Wide enough for thumbnails beside a display window.
        SaveSetting(keys::MainLeft, QStringLiteral("0"));
        SaveSetting(keys::MainTop, QStringLiteral("0"));
        SaveSetting(keys::MainWidth, QStringLiteral("15000"));
        SaveSetting(keys::MainHeight, QStringLiteral("10500"));
        SaveSetting(keys::Defined, QStringLiteral("Yes"));
        SaveSetting(keys::MerlinShown, QStringLiteral("Yes"));
        SaveSetting(keys::DefaultFolder, pictures.path());
        support::PrepareForDesktop(program);
        ASSERT_TRUE(program.start());
        main = support::WaitForWindow(QStringLiteral("^ Quorvane$"));
        ASSERT_FALSE(main.isEmpty()) << program.errorOutput().toStdString();
        ASSERT_TRUE(support::WaitForActiveWindow(main));
        // The thumbnails drawn.
        ASSERT_TRUE(support::WaitForScreen(inside(), [](const QImage &screen) {
            return support::CountRgb(screen, Blue) > 1000;
        })) << program.errorOutput().toStdString();
        support::Settle(500);
    }

    void TearDown() override
    {
        if (HasFailure())
            support::SaveScreenSnapshot(
                QStringLiteral("quorvane-focus-%1-failed")
                    .arg(QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name())));
    }

    QRect inside() const { return support::InnerGeometry(main); }

    // Where the thumbnail of a colour lies on the screen.
    QPoint thumbnail(QRgb rgb) const
    {
        const QRect area = inside();
        const QRect bounds = support::BoundsOfRgb(support::GrabScreen(area), rgb);
        return bounds.isEmpty() ? QPoint() : area.topLeft() + bounds.center();
    }

    int shown(QRgb rgb) const { return support::CountRgb(support::GrabScreen(inside()), rgb); }

    // The colour fills a display window / is back to its thumbnail alone.
    bool pictureShown(QRgb rgb) const
    {
        return support::WaitForScreen(inside(), [rgb](const QImage &screen) {
            return support::CountRgb(screen, rgb) > PictureLeast;
        });
    }
    bool pictureGone(QRgb rgb) const
    {
        return support::WaitForScreen(inside(), [rgb](const QImage &screen) {
            return support::CountRgb(screen, rgb) < ThumbnailMost;
        });
    }

    // Opens the picture of a colour with a click on its thumbnail.
    void open(QRgb rgb)
    {
        const QPoint at = thumbnail(rgb);
        ASSERT_FALSE(at.isNull());
        support::Click(at);
        ASSERT_TRUE(pictureShown(rgb)) << program.errorOutput().toStdString();
        support::Settle(300);
    }

    // The middle of the picture in its display window.
    QPoint picture(QRgb rgb) const
    {
        const QRect area = inside();
        return area.topLeft() + support::BoundsOfRgb(support::GrabScreen(area), rgb).center();
    }

    // The middle of button `n` (0 First, 1 Previous, 2 Next ...) of the
    // display window's row above its picture: the buttons stand on the
    // window's grey, a few pixels apart.
    QPoint rowButton(QRgb rgb, int n) const
    {
        const QRect area = inside();
        const QImage screen = support::GrabScreen(area).convertToFormat(QImage::Format_RGB32);
        const int y = support::BoundsOfRgb(screen, rgb).top() - 16;
        if (y < 0)
            return {};
        QList<QPair<int, int>> buttons;
        bool grey = false;
        int start = -1;
        for (int x = 0; x < screen.width(); ++x) {
            const bool here = (screen.pixel(x, y) & 0xFFFFFF) == WindowGrey;
            if (here && start >= 0 && x - start >= 20)
                buttons.append({start, x - 1});
            if (here)
                start = -1;
            else if (grey)
                start = x;
            grey = here;
        }
        if (n >= buttons.size())
            return {};
        return area.topLeft() + QPoint((buttons[n].first + buttons[n].second) / 2, y);
    }

    QTemporaryDir pictures;
    support::TempProgramFolder folder;
    support::ProgramProcess program{Executable, folder.path()};
    QString main;
};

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
