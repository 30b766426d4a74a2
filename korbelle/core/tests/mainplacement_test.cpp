// The main window's placement arithmetic: what the load takes of the stored
// values, the least size, the fit to a smaller work area and the tiling of
// the picture windows.
#include "korbelle/core/MainPlacement.h"

#include <gtest/gtest.h>

using namespace korbelle::placement;

namespace {

StoredPlacement stored(const char *width, const char *height, const char *left, const char *top)
{
    return {QString::fromLatin1(width), QString::fromLatin1(height), QString::fromLatin1(left),
            QString::fromLatin1(top)};
}

} // namespace

TEST(MainPlacement, TheLoadTakesTheStoredValuesUpToTheFirstThatIsNoNumber)
{
    const struct {
        StoredPlacement in;
        Placement out;
    } cases[] = {
        // Nothing stored: a 9600 x 6780 window centred in a 19200 x 14400 work area.
        {stored("", "", "", ""), {9600, 6780, 4800, 3810}},
        {stored("12000", "8000", "150", "-300"), {12000, 8000, 150, -300}},
        // A small width is taken; the first resize raises it.
        {stored("5000", "8000", "0", "0"), {5000, 8000, 0, 0}},
        // The first text that is no number ends the placement there.
        {stored("abc", "8000", "150", "300"), {}},
        {stored("12000", "8000", "99999999999", "300"), {12000, 8000, std::nullopt, std::nullopt}},
        {stored("12000", "x1", "150", "300"), {12000, std::nullopt, std::nullopt, std::nullopt}},
        {stored("12000", "8000", "150", "1e3"), {12000, 8000, 150, 1000}},
        // The run-time's numbers: hexadecimal, blanks around.
        {stored("&H2EE0", " 8000 ", "150", "300"), {12000, 8000, 150, 300}},
        {stored("12000", "8000", "-2147483649", "300"), {12000, 8000, std::nullopt, std::nullopt}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(RestoredPlacement(c.in, 19200, 14400), c.out)
            << c.in.width.toStdString() << " " << c.in.left.toStdString();
}

TEST(MainPlacement, TheNormalWindowIsRaisedToItsLeastSizeOneSideAtATime)
{
    EXPECT_EQ(RaisedToMinimum({5000, 5000}), QSize(9600, 5000));
    EXPECT_EQ(RaisedToMinimum({9600, 5000}), QSize(9600, 6780));
    EXPECT_EQ(RaisedToMinimum({9600, 6780}), std::nullopt);
    EXPECT_EQ(RaisedToMinimum({20000, 9000}), std::nullopt);
}

TEST(MainPlacement, ASmallerWorkAreaCutsOnlySidesAboveTheLeastSize)
{
    EXPECT_EQ(FittedToWorkArea({15000, 12000}, {12000, 9000}), QSize(12000, 9000));
    EXPECT_EQ(FittedToWorkArea({9600, 6780}, {6000, 5000}), std::nullopt) << "the least size stays";
    EXPECT_EQ(FittedToWorkArea({15000, 6780}, {12000, 5000}), QSize(12000, 6780));
    EXPECT_EQ(FittedToWorkArea({10000, 8000}, {19200, 14400}), std::nullopt);
}

TEST(MainPlacement, TilingGivesRowsOrColumnsThatFillTheArea)
{
    const QRect area(0, 0, 400, 301);
    EXPECT_EQ(TileRows(area, 3), (QList<QRect>{{0, 0, 400, 101}, {0, 101, 400, 100}, {0, 201, 400, 100}}));
    EXPECT_EQ(TileColumns(area, 2), (QList<QRect>{{0, 0, 200, 301}, {200, 0, 200, 301}}));
    EXPECT_TRUE(TileRows(area, 0).isEmpty());
    EXPECT_EQ(TileColumns(area, 1), QList<QRect>{area});
}
