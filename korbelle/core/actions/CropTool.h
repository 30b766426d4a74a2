#pragma once
// The Crop tool: drops the floating selection, frames the area like the
// Select Area tool and, when the user confirms, cuts the picture down to it.
#include "korbelle/core/actions/Tool.h"

namespace korbelle {

class CropTool : public Tool {
public:
    void call(PictureDocument &doc, const ToolCall &at) override;
};

} // namespace korbelle
