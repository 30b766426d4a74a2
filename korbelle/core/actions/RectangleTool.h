#pragma once
// The rectangle tool: a rubber band while dragging; the release draws the
// box (rounded when "Round corners?" is ticked) from the press point to the
// release point, bordered and filled by the fill style.
#include "korbelle/core/actions/Tool.h"

namespace korbelle {

class RectangleTool : public Tool {
public:
    void call(PictureDocument &doc, const ToolCall &at) override;
};

} // namespace korbelle
