// The colour chooser's arithmetic: the hue strip's bands, the shade field
// reached by repeated subtraction, the pointer held on the field and the
// dialog's top against the work area.
#include "korbelle/core/ColorChooser.h"
#include "korbelle/core/DrawingState.h"
#include "platform/core/Twips.h"
#include "platform/ui/Surface.h"

#include <QImage>
#include <algorithm>
#include <gtest/gtest.h>

using namespace korbelle;

TEST(ColorChooser, TheHueStripRunsThroughTheSixBandsAndEveryRowIsAFullHue)
{
    const std::vector<Colour> rows = HueStripRows(255);
    ASSERT_EQ(rows.size(), 255u);
    EXPECT_EQ(rows[0], RGB(255, 0, 0)) << "red at the top";
    EXPECT_EQ(rows[1], RGB(255, 0, 6));
    // The boxes are drawn step by step, all six bands each step: a band's
    // last rows cover the next band's first box.
    EXPECT_EQ(rows[42], RGB(255, 0, 252));
    EXPECT_EQ(rows[44], RGB(243, 0, 255));
    EXPECT_EQ(rows[86], RGB(3, 0, 255));
    EXPECT_EQ(rows[87], RGB(0, 12, 255));
    EXPECT_EQ(rows[128], RGB(0, 252, 255));
    EXPECT_EQ(rows[254], RGB(255, 3, 0)) << "the last step: 3 on the falling channel";
    for (int y = 0; y < 255; ++y) {
        const ColourChannels c = SplitColor(qint32(rows[size_t(y)]));
        const int channels[] = {c.R, c.G, c.B};
        EXPECT_EQ(*std::max_element(channels, channels + 3), 255) << y;
        EXPECT_EQ(*std::min_element(channels, channels + 3), 0) << y;
    }
    // A height whose sixth rounds up: the last steps go past the ends and are held.
    for (Colour c : HueStripRows(257)) {
        const ColourChannels s = SplitColor(qint32(c));
        EXPECT_TRUE(s.R >= 0 && s.R <= 255 && s.G >= 0 && s.G <= 255 && s.B >= 0 && s.B <= 255);
    }
    EXPECT_TRUE(HueStripRows(0).empty());
}

TEST(ColorChooser, TheShadeFieldFadesEachColumnFromWhiteToTheHueAndDownToBlack)
{
    QImage image(255, 255, QImage::Format_RGB32);
    ui::PixelRows field(image);
    const Colour hue = RGB(0, 128, 255);
    PaintShadeField(field, hue);
    EXPECT_EQ(field.get(0, 0), RGB(255, 255, 255));
    EXPECT_EQ(field.get(254, 0), hue);
    EXPECT_EQ(field.get(0, 254), RGB(0, 0, 0));
    EXPECT_EQ(field.get(254, 254), RGB(0, 0, 0));
    const int hueChannels[] = {0, 128, 255};
    for (int x = 0; x < 255; x += 7) {
        for (int y = 0; y < 255; y += 5) {
            const ColourChannels c = SplitColor(qint32(field.get(x, y)));
            const int got[] = {c.R, c.G, c.B};
            for (int i = 0; i < 3; ++i) {
                const double top = 255 - (255.0 - hueChannels[i]) * x / 254;
                EXPECT_NEAR(got[i], top * (1 - y / 254.0), 1.0) << x << ", " << y << " channel " << i;
            }
        }
    }
    // A field one pixel across takes no steps and draws no more than it has.
    QImage thin(1, 3, QImage::Format_RGB32);
    ui::PixelRows line(thin);
    PaintShadeField(line, hue);
    EXPECT_EQ(line.get(0, 0), RGB(255, 255, 255));
}

TEST(ColorChooser, ThePointerIsHeldOnTheFieldAndTheDialogAboveTheWorkAreasBottom)
{
    EXPECT_EQ(HoldOnField(-50, 400, 255, 255), QPoint(0, 254));
    EXPECT_EQ(HoldOnField(300, -1, 255, 255), QPoint(254, 0));
    EXPECT_EQ(HoldOnField(12.4, 30.6, 255, 255), QPoint(12, 31));

    twips::setTwipsPerPixel(15, 15);
    // Under the swatch panel: 134 pixels, the window's top, its title bar, 720.
    EXPECT_EQ(ChooserTop(134, 450, 300, 4500, 15000), 134 * 15 + 450 + 300 + 720);
    // Reaching below the bottom: it ends 30 twips above it.
    EXPECT_EQ(ChooserTop(134, 450, 300, 4500, 6000), 6000 - 4500 - 30);
    twips::setTwipsPerPixel(0, 0);
}
