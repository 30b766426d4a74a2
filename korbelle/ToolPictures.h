#pragma once
// The pictures of the fifteen drawing tools, drawn by the program itself:
// a small dark glyph on a transparent square, for the tool buttons and the
// option strips.
#include <QImage>
#include <QString>

namespace korbelle {

// The tool's picture, `side` pixels square; an empty square for a number
// that is no tool.
QImage ToolPicture(int tool, int side = 28);

// The tool buttons' tool-tips, by tool number.
QString ToolName(int tool);

} // namespace korbelle
