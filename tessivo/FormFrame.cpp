#include "tessivo/FormFrame.h"

#include "common/FormUtilities.h"
#include "platform/core/Twips.h"
#include "platform/ui/Form.h"

#include <QRegion>

namespace tessivo {

void SetFormRegion(ui::Form *form)
{
    if (!form)
        return;
    const int widthPixels = twips::roundHalfEven(form->Width() / twips::perPixelX());
    const int heightPixels = twips::roundHalfEven(form->Height() / twips::perPixelY());
    const int titlePixels = twips::roundHalfEven(double(MeasureTitleHeight(form)) / twips::perPixelY());
    // In the window's own pixels; the mask is given in those of its client area.
    QRect region(QPoint(2, titlePixels), QPoint(widthPixels - 4, heightPixels - 4));
    region.translate(form->frameGeometry().topLeft() - form->geometry().topLeft());
    if (region.isEmpty()) {
        // An empty mask would show the whole window: one pixel outside it shows nothing.
        form->setMask(QRegion(-1, -1, 1, 1));
        return;
    }
    form->setMask(QRegion(region));
}

void DrawFormFrame(ui::Form *form)
{
    if (!form)
        return;
    SetFormRegion(form);
    const double T = MeasureTitleHeight(form);
    ui::Surface &surface = form->surface();
    for (int step = 0; step < 8; ++step) {
        const double d = 15.0 * step;
        const int g = 255 - 13 * step;
        const double W = form->Width(), H = form->Height();
        surface.line(d, d, W - d - 45, d, RGB(g, g, g));
        surface.line(d, d, d, H - T - d - 45, RGB(g, g, g));
    }
    for (int step = 0; step < 10; ++step) {
        const double d = 90.0 + 15.0 * step;
        const int g = 21 * step;
        const double W = form->Width(), H = form->Height();
        surface.line(d - 105, H - T - d + 30, W - d + 15, H - T - d + 30, RGB(g, g, g));
        surface.line(W - d, d - 120, W - d, H - T - d + 45, RGB(g, g, g));
    }
}

int GetFormInnerWidth(const ui::Form *form)
{
    if (!form)
        return 0;
    return twips::roundHalfEven(ui::ConvertScale(form->scaleWidth(), form->scaleMode(), ui::ScaleMode::Twips));
}

} // namespace tessivo
