#pragma once
// A drawing tool: the branch of the engine that one tool button selects.
// The engine runs its common steps first and then calls the tool at the
// press, at every drag step and at the release (DrawingFlag false).
#include <QtGlobal>

namespace korbelle {

class PictureDocument;

// One call of a tool: the picture pixel under the pointer, the window's zoom
// (100 to 800) and its drawing flag (true for the press and the drags).
struct ToolCall {
    qint16 X = 0;
    qint16 Y = 0;
    double Zoom = 100;
    bool DrawingFlag = false;
};

class Tool {
public:
    virtual ~Tool() = default;
    virtual void call(PictureDocument &doc, const ToolCall &at) = 0;
};

} // namespace korbelle
