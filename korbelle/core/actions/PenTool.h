#pragma once
// The pen (freehand strokes or straight lines in the button's colour and
// the pen width) and the eraser (freehand, white, the eraser width). Both
// paint into the floating selection while it shows.
#include "korbelle/core/actions/Tool.h"

namespace korbelle {

class PictureDocument;

// One freehand step: a segment from the target layer's current point when
// the pointer moved more than half a pixel from it, else (press and drag
// only) a dot; then the view.
void FreehandStep(PictureDocument &doc, const ToolCall &at, int width);

class PenTool : public Tool {
public:
    void call(PictureDocument &doc, const ToolCall &at) override;
};

} // namespace korbelle
