#pragma once
// The paint program's drawing state: one per program, read and written on
// its one thread by the tool panel, the picture windows and the drawing
// engine. The tool panel and the engine add their option values here.
#include "platform/core/Colours.h"

#include <QtGlobal>
#include <array>

namespace korbelle {

struct DrawingState {
    // The current tool, 0 to 14 (0 move selection, 1 pen, 2 magnifier,
    // 5 select area, 8 eyedropper among them).
    qint16 CurrentTool = 0;
    // The mouse button held on a picture: 0 none, 1 left (the foreground
    // colour), 2 right (the background colour).
    qint16 MouseButtonHeld = 0;
    // The two current colours: 0 the foreground, 1 the background.
    std::array<Colour, 2> SelColor{RGB(0, 0, 0), RGB(255, 255, 255)};
};

// The program's drawing state.
DrawingState &Drawing();
// Back to its start values (a new run; the tests).
void ResetDrawingState();

} // namespace korbelle
