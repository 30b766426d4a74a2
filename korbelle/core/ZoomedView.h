#pragma once
// The picture window's view: the part of the zoomed picture a viewport
// shows, drawn on demand. A picture pixel is a k x k block (k = zoom / 100)
// at any scroll offset, in step with the pointer mapping of PictureDocument
// (view pixel v shows picture pixel floor(v / k)); only the viewport's
// pixels are made. The frames and lines the tools show lie over it, drawn
// with an inverting pen (each pixel's colour XOR white; the selection and
// crop frames dotted); `Temp` and `Temp2` are never drawn. The picture
// itself is never touched.
#include <QImage>
#include <QPoint>
#include <QSize>

namespace korbelle {

class PictureDocument;

// The view pixels from `scroll` (the viewport's corner in the paint area's
// inner area) over `viewport`; what lies beyond the picture is grey.
QImage RenderView(const PictureDocument &doc, QPoint scroll, QSize viewport);
// The same into `into`, whose pixels are reused when it has the size already
// (a view painted again and again allocates nothing).
void RenderView(const PictureDocument &doc, QPoint scroll, QSize viewport, QImage &into);

// Whether the view is the picture itself (100 %, no frame or line shown),
// so that a window may draw the picture's pixels straight.
bool ViewIsPicture(const PictureDocument &doc);

// The grey beyond the picture.
inline constexpr QRgb OutsideColour = 0xFF808080;

} // namespace korbelle
