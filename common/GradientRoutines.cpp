#include "common/GradientRoutines.h"

#include "platform/core/Twips.h"
#include "platform/ui/SurfaceWidget.h"

#include <algorithm>
#include <cmath>

namespace {
// The RGB value of a colour; system colour codes (the negative ones) by their low 24 bits.
Colour resolved(Colour colour)
{
    if (colour & 0x80000000u)
        return SystemColourValue(static_cast<int>(colour & 0x00FFFFFFu));
    return colour & 0x00FFFFFFu;
}
} // namespace

void PaintLinearGradient(ui::SurfaceWidget *surface, Colour colour, int direction, bool lighten, bool quick)
{
    if (!surface || colour == NoColour)
        return;
    ui::Surface &s = surface->surface();
    s.cls();
    surface->setAutoRedraw(true);
    if (direction < 1 || direction > 4)
        direction = 1;
    const Colour rgb = resolved(colour);
    int red = RedOf(rgb), green = GreenOf(rgb), blue = BlueOf(rgb);

    const bool across = direction <= 2;
    const double length = across ? surface->heightUnits() : surface->widthUnits();
    const double span = across ? surface->widthUnits() : surface->heightUnits();
    const double band = twips::roundHalfEven(length / 85.0);
    const bool fromFarEdge = direction == 2 || direction == 4;
    double at = fromFarEdge ? length - band : 0;
    auto clamp = [](int c) { return std::clamp(c, 0, 255); };
    for (int n = 1; n <= 85; ++n) {
        const double start = (fromFarEdge && n == 85) ? 0 : at;
        const double end = at + band;
        red = std::max(red, 0);
        green = std::max(green, 0);
        blue = std::max(blue, 0);
        const Colour c = RGB(clamp(red), clamp(green), clamp(blue));
        if (across)
            s.box(0, start, span, end, c, true);
        else
            s.box(start, 0, end, span, c, true);
        int step = 0;
        if (!lighten)
            step = -3;
        else if (quick ? (n % 2 == 0 || n >= 30) : (n % 3 == 0))
            step = 3;
        red += step;
        green += step;
        blue += step;
        at = fromFarEdge ? at - band : end;
    }
}

bool PaintStyledGradient(ui::SurfaceWidget *surface, Colour &colour, int &style)
{
    if (!surface || colour == NoColour)
        return false;
    surface->setAutoRedraw(true);
    if (colour & 0x80000000u)
        colour = resolved(colour);
    QString text = QString::number(colour);
    const QString digits = ColourToRgbDigits(text);
    if (digits.size() != 9)
        return false;
    const int red = digits.mid(0, 3).toInt();
    const int green = digits.mid(3, 3).toInt();
    const int blue = digits.mid(6, 3).toInt();
    if (style < 5 || style > 16)
        return false;

    ui::Surface &s = surface->surface();
    const ui::ScaleMode oldMode = s.scaleMode();
    const double oldLeft = s.scaleLeft(), oldTop = s.scaleTop(), oldWidth = s.scaleWidth(), oldHeight = s.scaleHeight();
    s.setDrawMode(ui::DrawMode::CopyPen);
    s.setDrawWidth(12);
    s.setScaleMode(ui::ScaleMode::Pixels);
    s.setScaleHeight(256);
    s.setScaleWidth(256);

    const bool rising = style % 2 == 1; // odd: black at the centre out to the colour
    const bool diamonds = style == 5 || style == 6;
    const double midX = s.scaleWidth() / 2, midY = s.scaleHeight() / 2;
    double cx = midX, cy = midY;
    switch (style) {
    case 9:
    case 10:
        cx = 0;
        cy = 0;
        break;
    case 11:
    case 12:
        cx = 256;
        cy = 0;
        break;
    case 13:
    case 14:
        cx = 0;
        cy = 256;
        break;
    case 15:
    case 16:
        cx = 256;
        cy = 256;
        break;
    default: break;
    }
    s.setBackColor(rising ? RGB(red, green, blue) : RGB(0, 0, 0));
    s.cls();
    for (int p = 0; p <= 255; ++p) {
        const int c = rising ? p : 255 - p;
        const Colour stepColour = RGB(std::min(red, c), std::min(green, c), std::min(blue, c));
        if (diamonds) {
            const double t = p / 255.0, a = 1 - t, b = 1 + t;
            s.line(a * midX, midY, midX, a * midY, stepColour);
            s.line(midX, a * midY, b * midX, midY, stepColour);
            s.line(b * midX, midY, midX, b * midY, stepColour);
            s.line(midX, b * midY, a * midX, midY, stepColour);
        } else {
            s.circle(cx, cy, p, stepColour);
        }
    }
    if (oldMode == ui::ScaleMode::User)
        s.setScale(oldLeft, oldTop, oldLeft + oldWidth, oldTop + oldHeight);
    else
        s.setScaleMode(oldMode);
    return true;
}
