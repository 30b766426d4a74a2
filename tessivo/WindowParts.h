#pragma once
// What the player program's windows do alike when they build their
// controls (placed with PlaceControl of common/FormUtilities.h): the
// windows' font, back and text colours of a widget, windowless labels and
// push buttons.
#include "platform/core/Colours.h"

#include <QFont>
#include <QString>
#include <memory>

class QPushButton;
class QWidget;

namespace ui {
class LabelControl;
class SurfaceWidget;
} // namespace ui

namespace tessivo {

// The font of the windows' controls.
QFont WindowFont();
// A widget's (or button's) back colour, filled.
void SetControlBackColour(QWidget *control, Colour colour);
void SetControlTextColour(QWidget *control, Colour colour);
// A transparent windowless label in the window's font.
std::unique_ptr<ui::LabelControl> MakeWindowLabel(ui::SurfaceWidget *on, const QString &caption, double left,
                                                  double top, double width, double height, Colour fore);
// A push button named `name`.
QPushButton *MakeWindowButton(QWidget *parent, const char *name, const QString &caption, double left, double top,
                              double width, double height);

} // namespace tessivo
