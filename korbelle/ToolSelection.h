#pragma once
// Choosing tools and options on the tool panel: the settings' start values
// in the drawing state and the number boxes, the current tool with its
// strip, pressed button and pointer, the three option groups (fill style,
// pen style, brighten mode), and the looks of the tool and option buttons:
// flat, raised under the pointer, sunken while pressed.
#include <QPoint>
#include <QtGlobal>
#include <span>

class QWidget;

namespace ui {
class PictureBox;
class SurfaceWidget;
} // namespace ui

namespace korbelle {

class frmControls;

enum class ButtonLook { Flat, Raised, Sunken };

// The option and tool buttons' looks, over their icon.
void DrawOptionLook(ui::SurfaceWidget *button, ButtonLook look);
// The size, font and text buttons' looks: raised, or sunken when down.
void DrawSizeLook(ui::SurfaceWidget *button, bool down);

// Whether the pointer (screen pixels) lies on one of the widget's pixels.
bool PointerOver(const QWidget *widget, QPoint globalPos);
// A group's hover: its pressed buttons stay as they are, the others are
// drawn raised under the pointer and flat elsewhere.
void TrackGroupHover(std::span<ui::PictureBox *const> buttons, std::span<const bool> pressed, QPoint globalPos);

// Every setting 0 to 9 takes its start bounds and value, and so does its
// number box (bounds first, then the value).
void InitToolSettings(frmControls &panel);
// Makes the tool current: its strip alone shown, its button sunken, the
// active picture's pointer, the coordinates box placed after the strip,
// the active picture's text box emptied for any tool but text, and every
// size button released. A step that has nothing to work on is skipped.
void SelectTool(frmControls &panel, qint16 tool);
// The option groups: the old value's button(s) flat, the new one's sunken
// (both strips' for the fill style), even when the value stays.
void SelectShapeFill(frmControls &panel, qint16 style);
void SelectPenStyle(frmControls &panel, qint16 style);
void SelectBrightenMode(frmControls &panel, qint16 mode);
// The main window's tool buttons' hover.
void TrackToolButtonHover(QPoint globalPos);

} // namespace korbelle
