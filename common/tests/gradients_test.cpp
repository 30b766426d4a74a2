#include "common/GradientRoutines.h"
#include "platform/ui/Form.h"
#include "platform/ui/PictureBox.h"
#include "tests/support/Snapshot.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {
QRgb rgb(int r, int g, int b)
{
    return static_cast<QRgb>((r << 16) | (g << 8) | b);
}

QRgb pixel(const ui::SurfaceWidget &w, int x, int y)
{
    return w.surface().image().pixel(x, y) & 0xFFFFFF;
}
} // namespace

TEST(PaintLinearGradient, BandsFromTheColourDownward)
{
    ui::Form form;
    ui::PictureBox box(&form);
    box.moveUnits(0, 0, 300, 85 * 30); // bands of two pixels
    PaintLinearGradient(&box, RGB(255, 255, 255), 1, false, false);
    support::SaveSnapshot(box.surface().image(), QStringLiteral("linear_gradient_down"));
    EXPECT_TRUE(box.autoRedraw());
    EXPECT_EQ(pixel(box, 5, 1), rgb(255, 255, 255)); // the first band is the colour itself
    EXPECT_EQ(pixel(box, 5, 3), rgb(252, 252, 252));
    EXPECT_EQ(pixel(box, 5, 169), rgb(3, 3, 3)); // the 85th band

    // 1000 twips high: bands of 12 reach 1020, past the bottom; upward the last band reaches the top.
    ui::PictureBox odd(&form);
    odd.moveUnits(0, 0, 300, 1005); // 67 pixels
    PaintLinearGradient(&odd, RGB(255, 255, 255), 2, false, false);
    EXPECT_GE(qRed(pixel(odd, 5, 66)), 249);
    EXPECT_EQ(pixel(odd, 5, 0), rgb(3, 3, 3));

    // A system colour starts from its current value; direction 7 paints as 1.
    PaintLinearGradient(&box, SystemColour::ActiveCaption, 7, false, false);
    EXPECT_EQ(pixel(box, 5, 1), rgb(0, 0, 128));
    EXPECT_EQ(pixel(box, 5, 3), rgb(0, 0, 125));
}

TEST(PaintLinearGradient, LightensQuickOrSlow)
{
    ui::Form form;
    ui::PictureBox box(&form);
    box.moveUnits(0, 0, 85 * 30, 300); // vertical bands, two pixels each
    auto band = [&](int n) { return pixel(box, 2 * n - 1, 5); };
    PaintLinearGradient(&box, RGB(0, 0, 100), 3, true, false);
    EXPECT_EQ(band(1), rgb(0, 0, 100));
    EXPECT_EQ(band(3), rgb(0, 0, 100));
    EXPECT_EQ(band(4), rgb(3, 3, 103)); // + 3 after every third band
    EXPECT_EQ(band(85), rgb(84, 84, 184));
    PaintLinearGradient(&box, RGB(0, 0, 100), 3, true, true);
    EXPECT_EQ(band(2), rgb(0, 0, 100));
    EXPECT_EQ(band(3), rgb(3, 3, 103)); // after band 2 (even)
    EXPECT_EQ(band(30), rgb(42, 42, 142));
    EXPECT_EQ(band(31), rgb(45, 45, 145));   // every band from the 30th
    EXPECT_EQ(band(85), rgb(207, 207, 255)); // capped at 255

    // From the right: the first band at the far edge.
    PaintLinearGradient(&box, RGB(200, 0, 0), 4, false, false);
    EXPECT_EQ(pixel(box, 169, 5), rgb(200, 0, 0));
    EXPECT_EQ(pixel(box, 0, 5), rgb(0, 0, 0));
}

TEST(PaintLinearGradient, NoColourKeepsThePicture)
{
    ui::Form form;
    ui::PictureBox box(&form);
    box.moveUnits(0, 0, 300, 300);
    box.surface().setBackColor(RGB(1, 2, 3));
    PaintLinearGradient(&box, NoColour, 1, false, false);
    EXPECT_EQ(pixel(box, 5, 5), rgb(1, 2, 3));
}

TEST(PaintStyledGradient, RingsBetweenBlackAndTheColour)
{
    ui::Form form;
    ui::PictureBox box(&form);
    box.moveUnits(0, 0, 256 * 15, 256 * 15);
    Colour red = RGB(255, 0, 0);
    int style = 7;
    ASSERT_TRUE(PaintStyledGradient(&box, red, style));
    support::SaveSnapshot(box.surface().image(), QStringLiteral("styled_gradient_7"));
    EXPECT_EQ(box.scaleMode(), ui::ScaleMode::Twips); // the scale is put back
    EXPECT_EQ(box.surface().drawWidth(), 12);
    // A ring of radius p is drawn in p with a 12-pixel pen: a point at radius r shows about r.
    auto redAt = [&](int x, int y) { return qRed(box.surface().image().pixel(x, y)); };
    EXPECT_LE(redAt(128, 128), 8);
    EXPECT_NEAR(redAt(128 + 100, 128), 104, 6);
    EXPECT_NEAR(redAt(128, 128 - 60), 64, 6);
    EXPECT_EQ(qGreen(box.surface().image().pixel(200, 128)), 0);
    EXPECT_NEAR(redAt(0, 0), 187, 8); // the corner lies at radius 181

    style = 8;
    ASSERT_TRUE(PaintStyledGradient(&box, red, style));
    support::SaveSnapshot(box.surface().image(), QStringLiteral("styled_gradient_8"));
    EXPECT_GE(redAt(128, 128), 245);
    EXPECT_NEAR(redAt(128 + 100, 128), 151, 6);

    // Top left: black at the corner, the colour far away; diamonds over the colour.
    style = 9;
    ASSERT_TRUE(PaintStyledGradient(&box, red, style));
    EXPECT_LE(redAt(1, 1), 10);
    EXPECT_GE(redAt(255, 255), 240);
    Colour blue = RGB(0, 0, 255);
    style = 5;
    ASSERT_TRUE(PaintStyledGradient(&box, blue, style));
    support::SaveSnapshot(box.surface().image(), QStringLiteral("styled_gradient_5"));
    EXPECT_EQ(box.surface().image().pixel(2, 2) & 0xFFFFFF, rgb(0, 0, 255));
    EXPECT_LE(qBlue(box.surface().image().pixel(128, 128)), 30); // the first diamonds wide enough to show
}

TEST(PaintStyledGradient, ReplacesASystemColourAndRefusesNoColour)
{
    ui::Form form;
    ui::PictureBox box(&form);
    box.moveUnits(0, 0, 600, 600);
    Colour colour = SystemColour::ActiveCaption;
    int style = 6;
    EXPECT_TRUE(PaintStyledGradient(&box, colour, style));
    EXPECT_EQ(colour, RGB(0, 0, 128));
    Colour none = NoColour;
    EXPECT_FALSE(PaintStyledGradient(&box, none, style));
}
