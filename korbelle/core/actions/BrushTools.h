#pragma once
// The airbrush, brighten and blur tools: each call with the drawing flag
// set lays one dab (korbelle/core/Brushes.h) of the tool's size on the
// target layer at the pointer; every call then redraws the view.
#include "korbelle/core/actions/Tool.h"

namespace korbelle {

class AirbrushTool : public Tool {
public:
    void call(PictureDocument &doc, const ToolCall &at) override;
};

class BrightenTool : public Tool {
public:
    void call(PictureDocument &doc, const ToolCall &at) override;
};

class BlurTool : public Tool {
public:
    void call(PictureDocument &doc, const ToolCall &at) override;
};

} // namespace korbelle
