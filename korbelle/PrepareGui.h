#pragma once
// The main window's set-up at its load: the panels' edges, the tool panel's
// option strips docked in the top bar at (5, 3), the size, font and
// font-style drop-downs made children of the main window and hidden, the
// Effects menu, the tool settings, the start colours (black and white) and
// the gradient strip. While the splash shows, five of its steps show a
// status text and wait a second.
#include "platform/core/Colours.h"

namespace ui {
class Surface;
}

namespace korbelle {

class MainForm;

void PrepareGui(MainForm &main);

// The edges of the panels, in system colours on the surface's current
// inner size (pixels).
void DrawGrooveTop(ui::Surface &s);
void DrawGrooveLeft(ui::Surface &s);
void DrawGrooveRight(ui::Surface &s);
void DrawRaisedEdge(ui::Surface &s);
// The size buttons' edge: the top and left lines in one colour, the right
// and bottom lines in the other.
void DrawEdge(ui::Surface &s, Colour topLeft, Colour bottomRight);
void DrawFramedEdge(ui::Surface &s);

} // namespace korbelle
