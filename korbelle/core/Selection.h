#pragma once
// The floating selection: a rectangle of whole picture pixels that
// `BufferSelected` (its pixels) and `SelectedBack` (what lies under it)
// share (`BufferSelectedRect`), shown as the frame `SelectArea`, that
// rectangle times k in view pixels. It exists while the frame shows.
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace ui {
class PixelRows;
}

namespace korbelle {

class PictureDocument;
struct ViewFrame;

// The rectangle a drag spans from the press pixel to (x, y), cut to the
// picture: the smaller coordinate and the distance on each axis, then cut
// at the right and bottom, then at the left and top. Never negative.
QRect DraggedRect(QPoint press, QPoint to, QSize picture);

// The press point rounded to the pixel (Buffer's current point).
QPoint PressPixel(const PictureDocument &doc);

// Places a frame at a rectangle of picture pixels (times the zoom) and shows it.
void PlaceFrame(const PictureDocument &doc, ViewFrame &frame, QRect rect);
// The rectangle of picture pixels a frame shows.
QRect FrameRect(const PictureDocument &doc, const ViewFrame &frame);

// Lifts the pixels under the selection frame into a floating selection:
// `BufferSelected` takes them, `SelectedBack` is a block of the background
// colour of the same rectangle, both layers' current points are the press
// point relative to it, and `SelectionOrigin` is the frame's corner. The
// picture itself does not change. A frame of no pixels (0 wide or high, or
// off the picture) is hidden and nothing else happens: false.
bool LiftSelection(PictureDocument &doc);

// Fills the floating selection with the background colour, stamps it into
// the picture, drops it and marks the picture changed (Cut, Clear Selection).
void ClearAndDropSelection(PictureDocument &doc);

// Copies `size` pixels of `from` from `fromAt` into `to` at `toAt`; only
// pixels that lie on both move (either corner may lie outside).
void CopyPixels(const QImage &from, QPoint fromAt, ui::PixelRows &to, QPoint toAt, QSize size);

// Copies what lies under the selection's rectangle into `SelectedBack` /
// back into the picture (only the part on the picture in each case).
void KeepBackground(PictureDocument &doc);
void PutBackground(PictureDocument &doc);

} // namespace korbelle
