#pragma once
// The gradient tool: while the user drags, the rubber-band line and its
// angle in the tool panel, and the cross lines through the press point and
// the pointer (Temp and Temp2, never shown); at the release the band between
// them, from the foreground colour at the press point to the background
// colour at the last drag point, in 3-pixel cross lines half a pixel apart.
#include "korbelle/core/actions/Tool.h"

namespace korbelle {

class GradientTool : public Tool {
public:
    void call(PictureDocument &doc, const ToolCall &at) override;
};

} // namespace korbelle
