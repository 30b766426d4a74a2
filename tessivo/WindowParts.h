#pragma once
// What the player program's windows do alike when they build their
// controls (placed with PlaceControl of common/FormUtilities.h): the
// windows' font, back and text colours of a widget, windowless labels and
// push buttons, and the window's place from its stored top and left.
#include "platform/core/Colours.h"
#include "platform/settings/SettingKeys.h"

#include <QFont>
#include <QPointF>
#include <QString>
#include <memory>

class QImage;
class QPushButton;
class QWidget;

namespace ui {
class Form;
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
// A push button showing a picture, named `name`.
QPushButton *MakePictureButton(QWidget *parent, const char *name, const QImage &picture, double left, double top,
                               double width, double height);

// Where the window goes: its stored Top and Left, unless either is no
// number or none of the window would show in the work area; then
// `fallback`.
QPointF StoredPlace(ui::Form *window, const SettingKey &topKey, const SettingKey &leftKey, QPointF fallback);

// Stores the window's Top and Left (whole twips) under the keys.
void SavePlace(const ui::Form *window, const SettingKey &topKey, const SettingKey &leftKey);

} // namespace tessivo
