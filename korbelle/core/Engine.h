#pragma once
// The drawing-tool engine: every press, drag and release on a picture
// window's paint area comes here from the document's mouse steps. It runs
// the steps common to every tool and then the current tool's branch (the
// tool table). It keeps no state of its own: a drag's state lies in the
// document. It never takes an undo copy and never marks the picture changed;
// those belong to the picture window's mouse steps.
#include "platform/core/Colours.h"

#include <QPoint>
#include <QtGlobal>

namespace ui {
class Surface;
}

namespace korbelle {

class PictureDocument;

// One mouse step: (X, Y) the picture pixel under the pointer, Zoom the
// window's (100 to 800), DrawingFlag true for the press and every drag,
// false for the release (only read).
// Common steps: a tool other than Select Area hides the crop frame; the pen
// colour of the picture and of the selection is the foreground colour for
// the left button, else the background colour. Then the tool's branch; a
// tool outside 0 to 14, or one without a branch, does nothing more.
void PaintAreaMouse(PictureDocument &doc, qint16 &X, qint16 &Y, double &Zoom, bool &DrawingFlag);

// The layer a painting tool paints into: the floating selection while its
// frame shows, else the picture; and where that layer's corner lies in the
// picture (what a tool takes off a picture point to paint into it).
ui::Surface &TargetLayer(PictureDocument &doc);
QPoint TargetOrigin(const PictureDocument &doc);

// The colour of the button held: the foreground colour for the left button,
// else the background colour.
Colour ToolColour();

// Redraws the view of the picture: while the selection frame shows, its
// pixels are stamped into the picture first (only the part inside it);
// then the window repaints. X, Y and Zoom are accepted and not used.
void RefreshZoomedView(PictureDocument &doc, int X = 0, int Y = 0, double Zoom = 100);

// Stamps the floating selection into the picture at its rectangle (the part
// inside the picture), whether or not its frame shows.
void StampSelection(PictureDocument &doc);

} // namespace korbelle
