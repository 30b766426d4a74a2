#include "controls/Divider3D.h"
#include "platform/ui/Form.h"
#include "tests/support/Pixels.h"
#include "tests/support/Snapshot.h"

#include <gtest/gtest.h>

namespace {

constexpr Colour White = RGB(255, 255, 255);
constexpr Colour Grey128 = RGB(128, 128, 128);
constexpr Colour Grey64 = RGB(64, 64, 64);
const Colour Face = ResolveColour(SystemColour::ButtonFace);

} // namespace

TEST(Divider3D, LinesSitAtTheEdgesByColumn)
{
    struct Case {
        double width;
        std::vector<Colour> columns; // left to right
    };
    const Colour F = Face;
    const Case cases[] = {
        {105, {White, White, F, F, F, Grey128, Grey64}},
        {60, {White, White, Grey128, Grey64}},
        // Narrower than 45 twips the shadow lines are drawn over the highlight lines.
        {30, {Grey128, Grey64}},
    };
    ui::Form form;
    form.resize(300, 450);
    form.setBackColor(RGB(0, 0, 200));
    form.show();
    for (const Case &c : cases) {
        Divider3D divider(&form);
        divider.moveUnits(300, 0, c.width, 5790);
        divider.show();
        const QImage image = divider.grab().toImage();
        support::SaveSnapshot(image, QStringLiteral("divider3d_%1").arg(c.width));
        ASSERT_EQ(image.width(), static_cast<int>(c.columns.size())) << c.width;
        for (int y : {0, image.height() / 2, image.height() - 1})
            for (int x = 0; x < image.width(); ++x)
                EXPECT_EQ(support::PixelAt(image, x, y), c.columns[static_cast<size_t>(x)])
                    << "width " << c.width << " at " << x << "," << y;
    }

    // The design layout before any resize of its own.
    Divider3D design(&form);
    EXPECT_EQ(design.VLine(2).x1(), 1170);
    EXPECT_EQ(design.VLine(3).x1(), 1185);
    const QImage image = design.grab().toImage();
    EXPECT_EQ(support::PixelAt(image, 78, 100), Grey128);
    EXPECT_EQ(support::PixelAt(image, 79, 100), Grey64);
    EXPECT_EQ(support::PixelAt(image, 40, 100), Face);
}

TEST(Divider3D, HeightStretchesTheLinesAndMovingLeavesThem)
{
    ui::Form form;
    form.resize(300, 450);
    form.show();
    Divider3D divider(&form);
    divider.show();
    divider.moveUnits(300, 0, 105, 3000);
    divider.moveUnits(300, 0, 105, 6000);
    for (int i = 0; i < Divider3D::LineCount; ++i) {
        EXPECT_EQ(divider.VLine(i).y1(), 0);
        EXPECT_EQ(divider.VLine(i).y2(), 6000);
    }
    QImage image = divider.grab().toImage();
    EXPECT_EQ(support::PixelAt(image, 0, 399), White);
    EXPECT_EQ(support::PixelAt(image, 6, 399), Grey64);

    divider.moveUnits(1500, 300);
    EXPECT_EQ(divider.VLine(2).x1(), 75);
    EXPECT_EQ(divider.VLine(3).x2(), 90);
    EXPECT_EQ(divider.VLine(0).y2(), 6000);
    EXPECT_EQ(divider.grab().toImage(), image);
}
