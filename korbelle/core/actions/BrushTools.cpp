#include "korbelle/core/actions/BrushTools.h"

#include "korbelle/core/Brushes.h"
#include "korbelle/core/DrawingState.h"
#include "korbelle/core/Engine.h"
#include "korbelle/core/PictureDocument.h"

namespace korbelle {

namespace {

// One dab of the size entry's brush while drawing, then the view.
template <typename Dab>
void Brush(PictureDocument &doc, const ToolCall &at, int sizeEntry, Dab dab)
{
    if (at.DrawingFlag) {
        const int S = nearest(Drawing().settingValue(sizeEntry));
        const int n = nearest(S / 2.0);
        const QPoint centre = QPoint(at.X, at.Y) - TargetOrigin(doc);
        TargetLayer(doc).editPixels([&](ui::PixelRows &pixels) { dab(pixels, centre.x(), centre.y(), S, n); });
    }
    RefreshZoomedView(doc, at.X, at.Y, at.Zoom);
}

} // namespace

void AirbrushTool::call(PictureDocument &doc, const ToolCall &at)
{
    Brush(doc, at, setting::AirbrushSize, PaintAirbrush);
}

void BrightenTool::call(PictureDocument &doc, const ToolCall &at)
{
    const bool darken = Drawing().BrightenMode != 0;
    Brush(doc, at, setting::BrightenSize, [darken](ui::PixelRows &pixels, double x, double y, int S, int n) {
        PaintBrightenBrush(pixels, x, y, S, n, darken);
    });
}

void BlurTool::call(PictureDocument &doc, const ToolCall &at)
{
    Brush(doc, at, setting::BlurSize, PaintBlurBrush);
}

} // namespace korbelle
