#pragma once
// The parts the skinned players (the audio player, the CD player) build
// alike: the row of transport buttons, the four play-sequence options with
// the etched frame round them, and the window's default place. Sizes are in
// twips.
#include "platform/core/Colours.h"

#include <QPointF>
#include <array>
#include <memory>

class NewSlider;
class QCheckBox;
class QPushButton;
class QRadioButton;
class QWidget;

namespace ui {
class Form;
class LabelControl;
class LineControl;
class SurfaceWidget;
} // namespace ui

namespace tessivo {

// The eight transport buttons with their pictures, 495 x 360 side by side
// from left 240 at `top`: play, pause, stop, restart, jump back, jump
// forward, next, eject, named as given.
void MakeTransportButtons(QWidget *parent, double top, const std::array<QPushButton **, 8> &buttons,
                          const std::array<const char *, 8> &names);

// The four options with white captions, 210 apart from `top`, each as wide
// as its caption needs within the frame; named prefix0 to prefix3.
void MakeOptionButtons(QWidget *parent, double top, const char *prefix, std::array<QRadioButton *, 4> &options);

// The etched frame round the options from `top` to `bottom` (left 180,
// right 4260), open at the top from 300 to `gapEnd` where the heading
// stands: ten lines into lines[0] to lines[9].
void MakeOptionsFrame(ui::SurfaceWidget *on, std::unique_ptr<ui::LineControl> *lines, double top, double bottom,
                      double gapEnd);

// The transport button an Alt key presses on its release: Y play, P pause,
// S stop, R restart, B jump back, F jump forward and `nextKey` next, the
// buttons given in that order; null for any other key.
QPushButton *AltKeyTransportButton(int keyCode, const std::array<QPushButton *, 7> &buttons, int nextKey);

// A skinned player's look in its large or its small layout: the white
// gradient and the frame; the volume label's and the repeat box's text
// black (large) or white (small); the repeat box and the position slider on
// the layout's position shade, the volume slider on its volume shade.
struct PlayerShades {
    Colour positionLarge, positionSmall, volumeLarge, volumeSmall;
};
void PaintPlayerSkin(ui::Form *window, bool large, const PlayerShades &shades, ui::LabelControl *volumeLabel,
                     QCheckBox *repeat, NewSlider *position, NewSlider *volume);

// Clips a skinned player to its large layout's region whatever its height:
// from (2, caption height) to (width - 4, `heightTwips` - 4) in pixels.
void ClipPlayerToHeight(ui::Form *window, int heightTwips);

// Where a player opens without a stored place: its inner area on the work
// area's top-left corner.
QPointF DefaultPlayerPosition(const ui::Form *window);

} // namespace tessivo
