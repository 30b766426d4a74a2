// The palette window's colours: distinct, in scan order, black left out,
// at most 2000.
#include "korbelle/core/PaletteScan.h"

#include <QImage>
#include <gtest/gtest.h>

using namespace korbelle;

namespace {

QImage Filled(QSize size, QRgb colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

} // namespace

TEST(PaletteScan, DistinctColoursComeInScanOrderWithoutBlack)
{
    EXPECT_TRUE(ScanPaletteColours(Filled({30, 20}, qRgb(0, 0, 0))).empty());
    EXPECT_EQ(ScanPaletteColours(Filled({30, 20}, qRgb(10, 20, 30))), std::vector<Colour>{RGB(10, 20, 30)});

    QImage picture = Filled({4, 3}, qRgb(0, 0, 0));
    picture.setPixel(3, 0, qRgb(1, 0, 0));
    picture.setPixel(0, 1, qRgb(0, 2, 0));
    picture.setPixel(2, 1, qRgb(1, 0, 0));
    picture.setPixel(1, 2, qRgb(0, 0, 3));
    EXPECT_EQ(ScanPaletteColours(picture), (std::vector<Colour>{RGB(1, 0, 0), RGB(0, 2, 0), RGB(0, 0, 3)}));
    picture.setPixel(0, 0, qRgb(9, 9, 9));
    EXPECT_EQ(ScanPaletteColours(picture).front(), RGB(9, 9, 9)) << "the top left pixel first";
}

TEST(PaletteScan, TheScanEndsAtThePixelThatBroughtThe2000th)
{
    // 3000 colours, each once, row by row.
    QImage picture(100, 30, QImage::Format_RGB32);
    for (int i = 0; i < 3000; ++i)
        picture.setPixel(i % 100, i / 100, qRgb((i + 1) & 0xFF, ((i + 1) >> 8) & 0xFF, 7));
    const std::vector<Colour> colours = ScanPaletteColours(picture);
    ASSERT_EQ(colours.size(), 2000u);
    EXPECT_EQ(colours.front(), RGB(1, 0, 7));
    EXPECT_EQ(colours.back(), RGB(2000 & 0xFF, 2000 >> 8, 7));
    EXPECT_EQ(ScanPaletteColours(picture, 5).size(), 5u);
}
