#pragma once
// The flood fill tool (every call fills the area under the pointer with the
// colour of the button held, so a drag fills every area it crosses) and the
// eyedropper (every call inside the picture takes the pixel's colour as the
// foreground colour, or the background colour with the right button).
#include "korbelle/core/actions/Tool.h"

namespace korbelle {

class FloodFillTool : public Tool {
public:
    void call(PictureDocument &doc, const ToolCall &at) override;
};

class EyedropperTool : public Tool {
public:
    void call(PictureDocument &doc, const ToolCall &at) override;
};

} // namespace korbelle
