#pragma once
// The circle tool: a rubber band while dragging; the release draws the
// ellipse inscribed in the band as last shown, bordered and filled by the
// fill style.
#include "korbelle/core/actions/Tool.h"

namespace korbelle {

class CircleTool : public Tool {
public:
    void call(PictureDocument &doc, const ToolCall &at) override;
};

} // namespace korbelle
