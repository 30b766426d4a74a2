#pragma once
// The Cursor tool: drags the floating selection by whole picture pixels;
// without one it does nothing.
#include "korbelle/core/actions/Tool.h"

namespace korbelle {

class CursorTool : public Tool {
public:
    void call(PictureDocument &doc, const ToolCall &at) override;
};

} // namespace korbelle
