#pragma once
// What the player program's windows build their controls from: the
// window font, placing a widget in twips, its back and text colours, a
// windowless label, a picture button, and the window's place from its
// stored top and left.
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

// The font the windows were designed in (8.25 point).
QFont WindowFont();

// Puts a child widget at a place in twips of its window.
void PlaceControl(QWidget *control, double left, double top, double width, double height);

void SetBackground(QWidget *control, Colour colour);
void SetTextColour(QWidget *control, Colour colour);

// A transparent windowless label in the window font.
std::unique_ptr<ui::LabelControl> MakeLabel(ui::SurfaceWidget *on, const QString &caption, double left, double top,
                                            double width, double height, Colour fore);

// A button showing a picture, named for the tests.
QPushButton *MakePictureButton(QWidget *parent, const char *name, const QImage &picture, double left, double top,
                               double width, double height);

// Where the window goes: its stored Top and Left, unless either is no
// number or none of the window would show in the work area; then
// `fallback`.
QPointF StoredPlace(ui::Form *window, const SettingKey &topKey, const SettingKey &leftKey, QPointF fallback);

// Stores the window's Top and Left (whole twips) under the keys.
void SavePlace(const ui::Form *window, const SettingKey &topKey, const SettingKey &leftKey);

} // namespace tessivo
