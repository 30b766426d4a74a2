#pragma once
// The album program on the test's desktop (a test under a window manager):
// a folder of solid-colour pictures shown as its thumbnails, the program
// started on it in a main window wide enough for thumbnails beside an open
// display window, and where to click: a thumbnail, a display window's
// picture and the buttons of its row. The test defines QUORVANE_EXECUTABLE.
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

namespace support {

class AlbumOnDesktop : public ::testing::Test {
protected:
    // The pictures of the folder shown, one solid colour each, in name
    // order; the last ones lie right of an open display window.
    static constexpr QRgb Red = 0xE01010, Green = 0x10C020, Blue = 0x2030E0, Magenta = 0xD020D0;
    // A picture shown in a display window covers many times a thumbnail.
    static constexpr int ThumbnailMost = 12000, PictureLeast = 40000;
    // The grey of the display windows.
    static constexpr QRgb WindowGrey = 0x969696;

    void SetUp() override
    {
        ASSERT_TRUE(WindowManagerRuns());
        ASSERT_TRUE(pictures.isValid());
        const std::pair<const char *, QRgb> files[] = {{"1-red.png", Red},        {"2-green.png", Green},
                                                       {"3-blue.png", Blue},      {"4-grey.png", 0x404040},
                                                       {"5-olive.png", 0x808010}, {"6-teal.png", 0x108080},
                                                       {"7-magenta.png", Magenta}};
        for (const auto &[name, rgb] : files) {
            QImage picture(640, 480, QImage::Format_RGB32);
            picture.fill(rgb);
            WriteFile(QDir(pictures.path()).filePath(QString::fromLatin1(name)), EncodePicture(picture, "png"));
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
        PrepareForDesktop(program);
        ASSERT_TRUE(program.start());
        main = WaitForWindow(QStringLiteral("^ Quorvane$"));
        ASSERT_FALSE(main.isEmpty()) << program.errorOutput().toStdString();
        ASSERT_TRUE(WaitForActiveWindow(main));
        // The thumbnails drawn.
        ASSERT_TRUE(WaitForScreen(inside(), [](const QImage &screen) { return CountRgb(screen, Blue) > 1000; }))
            << program.errorOutput().toStdString();
        Settle(500);
    }

    void TearDown() override
    {
        if (HasFailure())
            SaveScreenSnapshot(
                QStringLiteral("quorvane-desktop-%1-failed")
                    .arg(QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name())));
    }

    QRect inside() const { return InnerGeometry(main); }

    // Where the thumbnail of a colour lies on the screen.
    QPoint thumbnail(QRgb rgb) const
    {
        const QRect area = inside();
        const QRect bounds = BoundsOfRgb(GrabScreen(area), rgb);
        return bounds.isEmpty() ? QPoint() : area.topLeft() + bounds.center();
    }

    int shown(QRgb rgb) const { return CountRgb(GrabScreen(inside()), rgb); }

    // The colour fills a display window / is back to its thumbnail alone.
    bool pictureShown(QRgb rgb) const
    {
        return WaitForScreen(inside(), [rgb](const QImage &screen) { return CountRgb(screen, rgb) > PictureLeast; });
    }
    bool pictureGone(QRgb rgb) const
    {
        return WaitForScreen(inside(), [rgb](const QImage &screen) { return CountRgb(screen, rgb) < ThumbnailMost; });
    }

    // Opens the picture of a colour with a click on its thumbnail.
    void open(QRgb rgb)
    {
        const QPoint at = thumbnail(rgb);
        ASSERT_FALSE(at.isNull());
        Click(at);
        ASSERT_TRUE(pictureShown(rgb)) << program.errorOutput().toStdString();
        Settle(300);
    }

    // The middle of the picture in its display window.
    QPoint picture(QRgb rgb) const
    {
        const QRect area = inside();
        return area.topLeft() + BoundsOfRgb(GrabScreen(area), rgb).center();
    }

    // The middle of button `n` (0 First, 1 Previous, 2 Next ...) of the
    // display window's row above its picture: the buttons stand on the
    // window's grey, a few pixels apart.
    QPoint rowButton(QRgb rgb, int n) const
    {
        const QRect area = inside();
        const QImage screen = GrabScreen(area).convertToFormat(QImage::Format_RGB32);
        const int y = BoundsOfRgb(screen, rgb).top() - 16;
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
    TempProgramFolder folder;
    ProgramProcess program{QStringLiteral(QUORVANE_EXECUTABLE), folder.path()};
    QString main;
};

} // namespace support
