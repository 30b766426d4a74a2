#pragma once
// The parts the skinned players (the audio player, the CD player) build
// alike: the header, position, transport and volume controls, the four
// play-sequence options with the etched frame round them, and the window's
// default place; and what the players (the video window too) do alike with
// their keys. Sizes are in twips.
#include "platform/core/Colours.h"
#include "platform/ui/Event.h"

#include <QAbstractButton>
#include <QImage>
#include <QPointF>
#include <QString>
#include <QTimer>
#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>

class BalloonTips;
class NewHeader;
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

// The controls a skinned player has alike, by the names the windows give
// them (the windows derive from it, so that they are the window's own).
struct PlayerControls {
    PlayerControls();
    ~PlayerControls();

    NewHeader *Header = nullptr;
    NewSlider *Slider1 = nullptr; // the position
    QCheckBox *Check1 = nullptr;  // continuous play
    QPushButton *playButton = nullptr, *pauseButton = nullptr, *stopButton = nullptr, *restartButton = nullptr,
                *fbButton = nullptr, *ffButton = nullptr, *nextButton = nullptr, *ejectButton = nullptr;
    std::unique_ptr<ui::LabelControl> Label1; // "Volume:"
    NewSlider *Slider2 = nullptr;             // the speakers' volume
    std::unique_ptr<ui::LabelControl> Volume; // the volume in percent
    QPushButton *muteButton = nullptr;
    QPushButton *sizeButton = nullptr; // the one layout or the other
    // The two pictures of sizeButton.
    QImage ArrowUp, ArrowDown;
    QTimer *Timer1 = nullptr; // the position follows the player
    QTimer *Timer2 = nullptr; // 500 ms: the volume and mute follow the mixer
};

// The header at the window's top (named "Header"), with the caption and
// the icon; its minimise and close buttons work the window.
void MakePlayerHeader(ui::Form *window, PlayerControls &controls, const QString &caption, const QImage &icon);

// A press of the left or middle button on the header or on any of `more`
// drags the window; the right button opens the context menu instead.
using MouseDownEvent = ui::Event<int &, int &, double &, double &>;
void DragPlayerBy(ui::Form *window, NewHeader *header, std::initializer_list<MouseDownEvent *> more);

// Where a player's position and volume rows stand, and what else differs.
struct PlayerDesign {
    // Slider1, from left 210; Check1 stands 45 below its top, the transport
    // row under it (285 below).
    double positionTop, positionWidth;
    // Slider2, muteButton and sizeButton.
    double volumeTop;
    // "Volume:" and the volume in percent.
    double volumeLabelTop, volumeLabelWidth, percentTop;
    QImage mutePicture;
    double muteWidth;
    // Timer1, in milliseconds.
    int positionInterval;
};
// The position slider, continuous play, the transport buttons, the volume
// row, the size button (showing ArrowUp) and the two timers, in that order.
void MakePlayerControls(ui::Form *window, PlayerControls &controls, const PlayerDesign &design);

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

// The tips of the transport buttons play, pause, stop, restart, jump back
// and jump forward, given in that order, of a player of `media` ("audio",
// "video").
void AddTransportTips(BalloonTips &tips, const std::array<QWidget *, 6> &buttons, const QString &media);

// Connects the handlers a player (the audio, the CD and the video player)
// names after its controls: playButton_Click to nextButton_Click and
// muteButton_Click to the buttons' clicks, Timer1_Timer and Timer2_Timer to
// the timers.
template <class Player>
void ConnectTransportHandlers(Player *player)
{
    using Handler = void (Player::*)();
    const std::pair<QAbstractButton *, Handler> clicks[] = {
        {player->playButton, &Player::playButton_Click}, {player->pauseButton, &Player::pauseButton_Click},
        {player->stopButton, &Player::stopButton_Click}, {player->restartButton, &Player::restartButton_Click},
        {player->fbButton, &Player::fbButton_Click},     {player->ffButton, &Player::ffButton_Click},
        {player->nextButton, &Player::nextButton_Click}, {player->muteButton, &Player::muteButton_Click},
    };
    for (const auto &[button, handler] : clicks)
        QObject::connect(button, &QAbstractButton::clicked, player,
                         [player, handler = handler] { (player->*handler)(); });
    QObject::connect(player->Timer1, &QTimer::timeout, player, [player] { player->Timer1_Timer(); });
    QObject::connect(player->Timer2, &QTimer::timeout, player, [player] { player->Timer2_Timer(); });
}

// The transport button an Alt key presses on its release: Y play, P pause,
// S stop, R restart, B jump back, F jump forward and `nextKey` next, the
// buttons given in that order; null for any other key.
QPushButton *AltKeyTransportButton(int keyCode, const std::array<QPushButton *, 7> &buttons, int nextKey);

// A player's key press: Home runs `home`, F2 minimises the window, F12
// runs `toggleRepeat` when there is one; any other key, unless Alt alone is
// held (its letters act on the release), goes to HandleFormKeyDown.
void PlayerKeyDown(ui::Form *window, int keyCode, int shift, const std::function<void()> &home,
                   const std::function<void()> &toggleRepeat = {});

// A player's key release with Alt alone held: the enabled transport button
// of the key (AltKeyTransportButton) is clicked, Up and Down click
// `upDown` when there is one; any other key goes to HandleFormKeyDown when
// `othersToForm`.
void PlayerAltKeyUp(ui::Form *window, int keyCode, int shift, const std::array<QPushButton *, 7> &buttons, int nextKey,
                    QPushButton *upDown, bool othersToForm);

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
