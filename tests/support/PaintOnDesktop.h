#pragma once
// The paint program on the test's desktop (a test under a window manager):
// the program started with its questions shown, and the places of its main
// window a user clicks: the tool buttons, the child-window area with the
// white picture in its grey, the OK buttons of its dialogs; a new picture
// made through File > New as a user makes one. The test defines
// KORBELLE_EXECUTABLE.
#include "platform/settings/Settings.h"
#include "tests/support/ProgramProcess.h"
#include "tests/support/RealDesktop.h"
#include "tests/support/TempProgramFolder.h"
#include "tests/support/Waiting.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace support {


class PaintOnDesktop : public ::testing::Test {
protected:
    static constexpr QRgb White = 0xFFFFFF;
    // Round the picture in its window.
    static constexpr QRgb Back = 0x808080;

    void SetUp() override
    {
        ASSERT_TRUE(WindowManagerRuns());
        SaveSetting(keys::ShowSplashScreen, QStringLiteral("0"));
        SaveSetting(keys::KorbelleMaximized, QStringLiteral("No"));
        SaveSetting(keys::NewImageWidth, QStringLiteral("400"));
        SaveSetting(keys::NewImageHeight, QStringLiteral("300"));
        SaveSetting(keys::ImageKeepProportions, QStringLiteral("0"));
        PrepareForDesktop(program);
        // The questions are shown, to be answered on the screen.
        program.setEnvironmentValue(QStringLiteral("QUORVANE_MESSAGE_LOG"), QString());
        ASSERT_TRUE(program.start());
        ASSERT_TRUE(program.waitForErrorLine(QStringLiteral("korbelle.startup: ready"), 30000))
            << program.errorOutput().toStdString();
        main = WaitForWindow(QStringLiteral("^ Korbelle$"));
        ASSERT_FALSE(main.isEmpty()) << program.errorOutput().toStdString();
        ASSERT_TRUE(WaitForActiveWindow(main));
        Settle(300);
    }

    void TearDown() override
    {
        if (HasFailure())
            SaveScreenSnapshot(
                QStringLiteral("korbelle-desktop-%1-failed")
                    .arg(QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name())));
    }

    QRect inside() const { return InnerGeometry(main); }

    // The child-window area between the panels: the menu bar and the top
    // panel (495 twips) above, the tool panel (975) left, the colour panel
    // (2205) right, the processing strip (315) below.
    QRect pictureArea() const
    {
        const QRect area = inside();
        return area.adjusted(65, MenuBarHeight + 33, -147, -21);
    }
    // The picture shown: the first block of white inside the grey round it
    // (a white line of a frame, the white of an icon aside), as far as its
    // white runs.
    static QRect pictureIn(const QImage &screen)
    {
        const QImage image = screen.convertToFormat(QImage::Format_RGB32);
        const QRect grey = BoundsOfRgb(image, Back);
        const auto white = [&](int x, int y) { return grey.contains(x, y) && (image.pixel(x, y) & 0xFFFFFF) == White; };
        const auto solid = [&](int x, int y) {
            for (int dy = -3; dy <= 3; ++dy)
                for (int dx = -3; dx <= 3; ++dx)
                    if (!white(x + dx, y + dy))
                        return false;
            return true;
        };
        for (int y = grey.top(); y <= grey.bottom(); ++y) {
            for (int x = grey.left(); x <= grey.right(); ++x) {
                if (!solid(x, y))
                    continue;
                int left = x, right = x, top = y, bottom = y;
                while (white(left - 1, y))
                    --left;
                while (white(right + 1, y))
                    ++right;
                while (white(x, top - 1))
                    --top;
                while (white(x, bottom + 1))
                    ++bottom;
                return QRect(QPoint(left, top), QPoint(right, bottom));
            }
        }
        return {};
    }
    // For a failure's message.
    std::string sizeShown() const
    {
        const QSize size = pictureIn(GrabScreen(pictureArea())).size();
        return QStringLiteral("shown %1 x %2; ").arg(size.width()).arg(size.height()).toStdString();
    }
    bool waitForSize(QSize size) const
    {
        return WaitForScreen(pictureArea(), [&](const QImage &screen) { return pictureIn(screen).size() == size; });
    }
    QRect pictureShown() const
    {
        const QRect area = pictureArea();
        return pictureIn(GrabScreen(area)).translated(area.topLeft());
    }

    // The middle of a tool button: two columns 480 twips apart, 420 wide,
    // at the tops of the tool table.
    QPoint toolButton(int column, int topTwips) const
    {
        return inside().topLeft() + QPoint(column * 32 + 14, MenuBarHeight + 33 + topTwips / 15 + 14);
    }

    // File > New, the sides typed into the number boxes, and a click on OK:
    // the dialog goes at the first click, the white picture comes.
    void newPicture(int width, int height)
    {
        Keys(QStringLiteral("alt+f"));
        Keys(QStringLiteral("n"));
        const QString dialog = WaitForWindow(QStringLiteral("^ New Image$"));
        ASSERT_FALSE(dialog.isEmpty()) << program.errorOutput().toStdString();
        ASSERT_TRUE(WaitForActiveWindow(dialog));
        Keys(QStringLiteral("Tab"));
        TypeText(QString::number(width));
        Keys(QStringLiteral("Tab"));
        TypeText(QString::number(height));
        SaveScreenSnapshot(QStringLiteral("korbelle-focus-new-image-typed"), FrameGeometry(dialog));
        Click(InnerGeometry(dialog).topLeft() + NewImageOk);
        EXPECT_TRUE(WaitForWindowGone(dialog, 5000)) << "the first click on OK acts";
        ASSERT_TRUE(waitForSize(QSize(width, height))) << sizeShown() << program.errorOutput().toStdString();
        Settle(300);
    }

    // Places on the colour panel along the right edge (2205 twips wide):
    // the R box of the colour bars, the swatch area below them, the
    // foreground colour box at the top.
    QPoint redBox() const { return inside().topRight() + QPoint(-15, 110); }
    QPoint swatchArea() const { return inside().topRight() + QPoint(-82, 246); }
    QPoint foregroundBox() const { return inside().topRight() + QPoint(-100, 70); }

    static constexpr int MenuBarHeight = 18;
    // OK of the New Image dialog, in its inside.
    static constexpr QPoint NewImageOk{72, 163};
    // OK of the Image Size dialog.
    static constexpr QPoint ImageSizeOk{50, 110};

    TempProgramFolder folder;
    ProgramProcess program{QStringLiteral(KORBELLE_EXECUTABLE), folder.path()};
    QString main;
};

} // namespace support
