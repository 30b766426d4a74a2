#pragma once
// Colour values as the programs store them: 32 bits, red in the low byte
// (&H00BBGGRR), or &H80000000 + n for system colour n.
#include <QColor>
#include <cstdint>

using Colour = std::uint32_t;

constexpr Colour RGB(int red, int green, int blue)
{
    return static_cast<Colour>(red & 0xFF) | (static_cast<Colour>(green & 0xFF) << 8)
           | (static_cast<Colour>(blue & 0xFF) << 16);
}

constexpr int RedOf(Colour c)
{
    return static_cast<int>(c & 0xFF);
}
constexpr int GreenOf(Colour c)
{
    return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int BlueOf(Colour c)
{
    return static_cast<int>((c >> 16) & 0xFF);
}

constexpr bool IsSystemColour(Colour c)
{
    return (c & 0xFF000000u) == 0x80000000u;
}

// The system colours the programs name.
namespace SystemColour {
constexpr Colour ScrollBar = 0x80000000;
constexpr Colour Desktop = 0x80000001;
constexpr Colour ActiveCaption = 0x80000002;
constexpr Colour InactiveCaption = 0x80000003;
constexpr Colour Menu = 0x80000004;
constexpr Colour Window = 0x80000005;
constexpr Colour WindowFrame = 0x80000006;
constexpr Colour MenuText = 0x80000007;
constexpr Colour WindowText = 0x80000008;
constexpr Colour CaptionText = 0x80000009;
constexpr Colour Highlight = 0x8000000D;
constexpr Colour HighlightText = 0x8000000E;
constexpr Colour ButtonFace = 0x8000000F;
constexpr Colour ButtonShadow = 0x80000010;
constexpr Colour GrayText = 0x80000011;
constexpr Colour ButtonText = 0x80000012;
constexpr Colour InactiveCaptionText = 0x80000013;
constexpr Colour ButtonHighlight = 0x80000014;
constexpr Colour DarkShadow3D = 0x80000015;
constexpr Colour Light3D = 0x80000016;
constexpr Colour InfoText = 0x80000017;
constexpr Colour InfoBackground = 0x80000018;
} // namespace SystemColour

// The RGB value of system colour `index` in the classic colour scheme;
// an index outside the table gives black.
Colour SystemColourValue(int index);

// A system colour resolved to its RGB value; an RGB value unchanged
// (the top byte cleared).
Colour ResolveColour(Colour c);

QColor ToQColor(Colour c);
Colour FromQColor(const QColor &c);
