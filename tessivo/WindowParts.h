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
#include <functional>
#include <memory>
#include <span>

class BalloonTips;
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

// Follows the balloon-help option at an activation: the window's tips set
// up (by `setup`) when it has been turned on, all removed when turned off;
// `shown` keeps the state applied last.
void ApplyBalloonHelp(BalloonTips &tips, bool &shown, const std::function<void()> &setup);

// One balloon tip of a window's table: the control, its title and its text
// (lines joined by CR LF).
struct BalloonTip {
    QWidget *control;
    const char *title;
    const char *text;
};
// A tip as the windows show it: a balloon with the information icon,
// shown as long as it may be, at the mouse.
void AddWindowTip(BalloonTips &tips, QWidget *control, const QString &title, const QString &text);
// Adds the table's tips, in order, as the windows show them.
void AddTipTable(BalloonTips &tips, std::span<const BalloonTip> table);

// What a player window's activation does alike: it becomes ActiveForm, its
// tips follow the balloon-help option (ApplyBalloonHelp) and the caption
// height is measured again.
void ActivatePlayerWindow(ui::Form *window, BalloonTips &tips, bool &shown, const std::function<void()> &setup);

// Stores the window's Top and Left (whole twips) under the keys.
void SavePlace(const ui::Form *window, const SettingKey &topKey, const SettingKey &leftKey);

} // namespace tessivo
