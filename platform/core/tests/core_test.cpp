#include "platform/core/Colours.h"
#include "platform/core/FontMap.h"
#include "platform/core/KeyCodes.h"
#include "platform/core/PropertyBag.h"
#include "platform/core/Twips.h"

#include <QFontInfo>
#include <gtest/gtest.h>

TEST(Twips, RoundsHalvesToEven)
{
    const std::pair<double, int> cases[] = {{0.5, 0},   {1.5, 2},   {2.5, 2},    {3.5, 4},    {-0.5, 0},
                                            {-1.5, -2}, {-2.5, -2}, {2.4999, 2}, {2.5001, 3}, {7.0, 7}};
    for (const auto &[value, expected] : cases)
        EXPECT_EQ(twips::roundHalfEven(value), expected) << value;
}

TEST(Twips, ConvertsAtFifteenPerPixel)
{
    EXPECT_EQ(twips::perPixelX(), 15);
    EXPECT_EQ(twips::toPixelsX(360), 24);
    EXPECT_EQ(twips::toPixelsY(1500), 100);
    EXPECT_EQ(twips::toPixelsX(22.5), 2); // 1.5 -> 2
    EXPECT_EQ(twips::toPixelsX(37.5), 2); // 2.5 -> 2
    EXPECT_EQ(twips::fromPixelsX(24), 360);
    twips::setTwipsPerPixel(12, 12);
    EXPECT_EQ(twips::toPixelsX(360), 30);
    twips::setTwipsPerPixel(15, 15);
}

TEST(Colours, PacksRedInTheLowByte)
{
    EXPECT_EQ(RGB(150, 150, 150), 0x969696u);
    EXPECT_EQ(RGB(1, 2, 3), 0x030201u);
    EXPECT_EQ(RedOf(0x030201), 1);
    EXPECT_EQ(GreenOf(0x030201), 2);
    EXPECT_EQ(BlueOf(0x030201), 3);
    EXPECT_EQ(FromQColor(QColor(10, 20, 30)), RGB(10, 20, 30));
}

TEST(Colours, ResolvesSystemColoursThroughTheClassicTable)
{
    const std::pair<Colour, Colour> cases[] = {
        {SystemColour::ButtonFace, RGB(192, 192, 192)},
        {SystemColour::ButtonText, RGB(0, 0, 0)},
        {SystemColour::ActiveCaption, RGB(0, 0, 128)},
        {SystemColour::InactiveCaption, RGB(128, 128, 128)},
        {SystemColour::HighlightText, RGB(255, 255, 255)},
        {SystemColour::WindowText, RGB(0, 0, 0)},
        {SystemColour::ButtonShadow, RGB(128, 128, 128)},
        {SystemColour::ButtonHighlight, RGB(255, 255, 255)},
        {RGB(12, 34, 56), RGB(12, 34, 56)},
        {0x800000FF, RGB(0, 0, 0)},
    };
    for (const auto &[colour, expected] : cases)
        EXPECT_EQ(ResolveColour(colour), expected) << std::hex << colour;
    EXPECT_TRUE(IsSystemColour(0x8000000F));
    EXPECT_FALSE(IsSystemColour(0x00FFFFFF));
    EXPECT_EQ(ToQColor(SystemColour::ActiveCaption), QColor(0, 0, 128));
}

TEST(KeyCodes, MapsQtKeysToVirtualKeys)
{
    const struct {
        int qt;
        Qt::KeyboardModifiers mods;
        int vk;
    } cases[] = {
        {Qt::Key_Return, {}, 13},
        {Qt::Key_Enter, Qt::KeypadModifier, 13},
        {Qt::Key_Escape, {}, 27},
        {Qt::Key_F1, {}, 112},
        {Qt::Key_F16, {}, 127},
        {Qt::Key_A, {}, 65},
        {Qt::Key_Z, {}, 90},
        {Qt::Key_0, {}, 48},
        {Qt::Key_5, Qt::KeypadModifier, 101},
        {Qt::Key_Left, {}, 37},
        {Qt::Key_Down, {}, 40},
        {Qt::Key_Delete, {}, 46},
        {Qt::Key_Space, {}, 32},
        {Qt::Key_Tab, {}, 9},
        {Qt::Key_Backtab, {}, 9},
        {Qt::Key_Plus, Qt::KeypadModifier, 107},
        {Qt::Key_Minus, {}, 189},
        {Qt::Key_unknown, {}, 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(VirtualKeyFromQt(c.qt, c.mods), c.vk) << c.qt;
}

TEST(KeyCodes, MapsBackAndCarriesTheShiftMask)
{
    for (int code : {8, 9, 13, 27, 32, 37, 46, 65, 90, 48, 112, 127, 135, 186, 222})
        EXPECT_EQ(VirtualKeyFromQt(QtKeyFromVirtualKey(code)), code) << code;
    EXPECT_EQ(QtKeyFromVirtualKey(127), Qt::Key_F16);
    EXPECT_EQ(ShiftState(Qt::ShiftModifier | Qt::AltModifier), 5);
    EXPECT_EQ(ShiftState(Qt::ControlModifier), 2);
    EXPECT_EQ(ModifiersFromShiftState(3), Qt::ShiftModifier | Qt::ControlModifier);
}

TEST(FontMap, MapsTheOriginalFontsToInstalledOnes)
{
    EXPECT_EQ(InstalledFontFamily(QStringLiteral("MS Sans Serif")), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(InstalledFontFamily(QStringLiteral("arial")), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(InstalledFontFamily(QStringLiteral("Comic Sans MS")), QStringLiteral("Comic Neue"));
    EXPECT_EQ(InstalledFontFamily(QStringLiteral("Some Other")), QStringLiteral("Some Other"));
    QFont font = OriginalFont(QStringLiteral("Arial"), 10, true);
    EXPECT_EQ(QFontInfo(font).family(), QStringLiteral("Liberation Sans"));
    EXPECT_TRUE(font.bold());
}

TEST(PropertyBag, WritesOnlyValuesOtherThanTheirDefaults)
{
    PropertyBag bag;
    bag.WriteProperty(QStringLiteral("Caption"), QStringLiteral("OK"), QStringLiteral("OK"));
    bag.WriteProperty(QStringLiteral("BackColor"), 0x8000000Fu, 0x8000000Fu);
    bag.WriteProperty(QStringLiteral("Shape"), 1, 0);
    bag.WriteProperty(QStringLiteral("Enabled"), false, true);
    EXPECT_EQ(bag.keys(), (QStringList{QStringLiteral("Enabled"), QStringLiteral("Shape")}));

    EXPECT_EQ(bag.ReadProperty(QStringLiteral("Caption"), QStringLiteral("Button1")).toString(),
              QStringLiteral("Button1"));
    EXPECT_EQ(bag.ReadProperty(QStringLiteral("Shape"), 0).toInt(), 1);
    EXPECT_FALSE(bag.ReadProperty(QStringLiteral("Enabled"), true).toBool());

    // Writing the default again removes the entry.
    bag.WriteProperty(QStringLiteral("Shape"), 0, 0);
    EXPECT_FALSE(bag.contains(QStringLiteral("Shape")));
    // A default of another type that reads as the same text is still the default.
    bag.WriteProperty(QStringLiteral("Max"), QStringLiteral("10"), 10);
    EXPECT_FALSE(bag.contains(QStringLiteral("Max")));
}

TEST(PropertyBag, TellsTheHostOfEveryChange)
{
    PropertyBag bag;
    QStringList heard;
    bag.setChangeNotice([&](const QString &key) { heard << key; });
    bag.PropertyChanged(QStringLiteral("Caption"));
    bag.PropertyChanged(QStringLiteral("Value"));
    EXPECT_EQ(heard, (QStringList{QStringLiteral("Caption"), QStringLiteral("Value")}));
}
