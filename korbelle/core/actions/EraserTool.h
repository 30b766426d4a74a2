#pragma once
// The eraser: freehand strokes in white, whichever button, the eraser width.
#include "korbelle/core/actions/Tool.h"

namespace korbelle {

class EraserTool : public Tool {
public:
    void call(PictureDocument &doc, const ToolCall &at) override;
};

} // namespace korbelle
