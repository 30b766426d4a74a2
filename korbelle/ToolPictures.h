#pragma once
// The paint program's own pictures, built into the program from
// korbelle/icons/: the fifteen tools' icons (tool buttons and option
// strips), their pointers over a picture, and the option strips' button
// icons.
#include <QCursor>
#include <QImage>
#include <QPoint>
#include <QString>

namespace korbelle {

// The tool's icon, `side` pixels square; an empty square for a number
// that is no tool.
QImage ToolPicture(int tool, int side = 28);

// The tool buttons' tool-tips, by tool number.
QString ToolName(int tool);

// The pointer of tools 1 to 14 over a picture: a 32 x 32 picture and its
// hot spot; tool 0 and any other number: the standard arrow.
QPoint ToolPointerHotSpot(int tool);
QCursor ToolPointer(int tool);

// The option buttons' and size buttons' icons, by name ("fill-0" ...
// "fill-2", "penstyle-0/1", "brighten-0/1", "text-apply", "text-cancel",
// "dropdown"); a null picture for a name that is none.
QImage ButtonPicture(const QString &name);

} // namespace korbelle
