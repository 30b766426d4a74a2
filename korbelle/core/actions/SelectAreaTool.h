#pragma once
// The Select Area tool: a frame follows the drag, cut to the picture; the
// release lifts what it holds into a floating selection. A click, or a drag
// that ends within one pixel of the press, drops the floating selection.
#include "korbelle/core/actions/Tool.h"

namespace korbelle {

class SelectAreaTool : public Tool {
public:
    void call(PictureDocument &doc, const ToolCall &at) override;
};

} // namespace korbelle
