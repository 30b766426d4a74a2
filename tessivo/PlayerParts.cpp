#include "tessivo/PlayerParts.h"

#include "common/FormUtilities.h"
#include "controls/NewHeader.h"
#include "controls/NewSlider.h"
#include "controls/WorkAreaInfo.h"
#include "platform/core/KeyCodes.h"
#include "platform/core/Twips.h"
#include "platform/ui/Form.h"
#include "platform/ui/GraphicControls.h"
#include "tessivo/FormFrame.h"
#include "tessivo/FormRoutines.h"
#include "tessivo/PlayerPictures.h"
#include "tessivo/WindowParts.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegion>
#include <QTimer>
#include <algorithm>

namespace tessivo {

namespace {

const char *const OptionCaptions[4] = {"Sequential order, single play", "Sequential order, continuous play",
                                       "Random order, continuous play", "Selected songs, continuous play"};

} // namespace

PlayerControls::PlayerControls() = default;
PlayerControls::~PlayerControls() = default;

void MakePlayerHeader(ui::Form *window, PlayerControls &controls, const QString &caption, const QImage &icon)
{
    NewHeader *header = new NewHeader(window);
    header->setObjectName(QStringLiteral("Header"));
    header->initNew();
    header->setCaption(caption);
    header->setIcon(icon);
    header->moveUnits(120, 120, 4215, 375);
    header->FormMinimize.connect([window] { window->setWindowStateCode(ui::state::Minimized); });
    header->FormClose.connect([window] { window->Unload(ui::unload::FormControlMenu); });
    controls.Header = header;
}

void DragPlayerBy(ui::Form *window, NewHeader *header, std::initializer_list<MouseDownEvent *> more)
{
    const auto drag = [window](int &button, int &, double &, double &) {
        if (button != 2)
            DragForm(window);
    };
    header->MouseDown.connect(drag);
    for (MouseDownEvent *event : more)
        event->connect(drag);
}

void MakePlayerControls(ui::Form *window, PlayerControls &c, const PlayerDesign &design)
{
    c.Slider1 = new NewSlider(window);
    c.Slider1->setObjectName(QStringLiteral("Slider1"));
    c.Slider1->initNew();
    c.Slider1->moveUnits(210, design.positionTop, design.positionWidth, 285);

    c.Check1 = new QCheckBox(QStringLiteral("Continuous play"), window);
    c.Check1->setObjectName(QStringLiteral("Check1"));
    c.Check1->setFont(WindowFont());
    PlaceControl(c.Check1, 2775, design.positionTop + 45, 1500, 195);

    MakeTransportButtons(window, design.positionTop + 285,
                         {&c.playButton, &c.pauseButton, &c.stopButton, &c.restartButton, &c.fbButton, &c.ffButton,
                          &c.nextButton, &c.ejectButton},
                         {"playButton", "pauseButton", "stopButton", "restartButton", "fbButton", "ffButton",
                          "nextButton", "ejectButton"});

    const Colour white = RGB(255, 255, 255);
    c.Label1 = MakeWindowLabel(window, QStringLiteral("Volume:"), 240, design.volumeLabelTop, design.volumeLabelWidth,
                               255, white);
    c.Slider2 = new NewSlider(window);
    c.Slider2->setObjectName(QStringLiteral("Slider2"));
    c.Slider2->initNew();
    c.Slider2->moveUnits(975, design.volumeTop, 1680, 285);
    c.Volume = MakeWindowLabel(window, QStringLiteral("100%"), 2670, design.percentTop, 510, 225, white);
    c.Volume->setBackOpaque(true);
    c.Volume->setBackColor(RGB(64, 64, 64));
    c.Volume->setAlignment(ui::LabelControl::Center);

    c.muteButton =
        MakePictureButton(window, "muteButton", design.mutePicture, 3255, design.volumeTop, design.muteWidth, 315);
    c.ArrowUp = pictures::ArrowPicture(true);
    c.ArrowDown = pictures::ArrowPicture(false);
    c.sizeButton = MakePictureButton(window, "sizeButton", c.ArrowUp, 3780, design.volumeTop, 420, 315);

    c.Timer1 = new QTimer(window);
    c.Timer1->setObjectName(QStringLiteral("Timer1"));
    c.Timer1->setInterval(design.positionInterval);
    c.Timer2 = new QTimer(window);
    c.Timer2->setObjectName(QStringLiteral("Timer2"));
    c.Timer2->setInterval(500);
}

void PlayerKeyDown(ui::Form *window, int keyCode, int shift, const std::function<void()> &home,
                   const std::function<void()> &toggleRepeat)
{
    if (keyCode == vk::Home)
        home();
    else if (keyCode == vk::F1 + 1)
        window->setWindowStateCode(ui::state::Minimized);
    else if (keyCode == vk::F1 + 11 && toggleRepeat)
        toggleRepeat();
    else if (shift != vk::AltMask)
        HandleFormKeyDown(window, keyCode, shift, false, false);
}

void PlayerAltKeyUp(ui::Form *window, int keyCode, int shift, const std::array<QPushButton *, 7> &buttons, int nextKey,
                    QPushButton *upDown, bool othersToForm)
{
    if (shift != vk::AltMask)
        return;
    QPushButton *button = AltKeyTransportButton(keyCode, buttons, nextKey);
    if (!button && (keyCode == vk::Up || keyCode == vk::Down))
        button = upDown;
    if (!button) {
        if (othersToForm)
            HandleFormKeyDown(window, keyCode, shift, false, false);
        return;
    }
    if (button->isEnabled())
        button->click();
}

void MakeTransportButtons(QWidget *parent, double top, const std::array<QPushButton **, 8> &buttons,
                          const std::array<const char *, 8> &names)
{
    const pictures::Transport pictureOf[8] = {
        pictures::Transport::Play,    pictures::Transport::Pause,    pictures::Transport::Stop,
        pictures::Transport::Restart, pictures::Transport::JumpBack, pictures::Transport::JumpForward,
        pictures::Transport::Next,    pictures::Transport::Eject,
    };
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        *buttons[i] = MakePictureButton(parent, names[i], pictures::TransportPicture(pictureOf[i]),
                                        240 + 495.0 * double(i), top, 495, 360);
    }
}

void MakeOptionButtons(QWidget *parent, double top, const char *prefix, std::array<QRadioButton *, 4> &options)
{
    const int widths[4] = {2295, 2670, 2520, 2610};
    for (int i = 0; i < 4; ++i) {
        auto *option = new QRadioButton(QString::fromLatin1(OptionCaptions[i]), parent);
        option->setObjectName(QString::fromLatin1(prefix) + QString::number(i));
        option->setFont(WindowFont());
        SetControlTextColour(option, RGB(255, 255, 255));
        // The fonts standing in for the original one are wider: each takes
        // the room its caption needs, within the frame.
        const double needed = twips::fromPixelsX(option->sizeHint().width());
        PlaceControl(option, 315, top + 210 * i, std::clamp(needed, double(widths[i]), 4200.0 - 315), 225);
        options[std::size_t(i)] = option;
    }
}

void MakeOptionsFrame(ui::SurfaceWidget *on, std::unique_ptr<ui::LineControl> *lines, double top, double bottom,
                      double gapEnd)
{
    const Colour dark = RGB(64, 64, 64), light = RGB(255, 255, 255);
    const struct {
        double x1, y1, x2, y2;
        Colour colour;
    } frame[10] = {
        {180, top, 300, top, dark},
        {195, top + 15, 300, top + 15, light},
        {gapEnd, top, 4260, top, dark},
        {gapEnd, top + 15, 4245, top + 15, light},
        {180, top, 180, bottom, dark},
        {195, top + 15, 195, bottom - 15, light},
        {4245, top + 15, 4245, bottom - 15, dark},
        {4260, top, 4260, bottom, light},
        {195, bottom - 15, 4245, bottom - 15, dark},
        {180, bottom, 4260, bottom, light},
    };
    for (int n = 0; n < 10; ++n) {
        lines[n] = std::make_unique<ui::LineControl>(on);
        lines[n]->setBorderColor(frame[n].colour);
        lines[n]->setPoints(frame[n].x1, frame[n].y1, frame[n].x2, frame[n].y2);
    }
}

QPointF DefaultPlayerPosition(const ui::Form *window)
{
    auto *form = const_cast<ui::Form *>(window);
    const WorkAreaInfo area(form);
    return QPointF(area.WorkAreaLeft() - MeasureBorderWidth(form), area.WorkAreaTop() - MeasureTitleHeight(form));
}

void AddTransportTips(BalloonTips &tips, const std::array<QWidget *, 6> &buttons, const QString &media)
{
    const QString file = QStringLiteral("the current %1 file").arg(media);
    const QString tip[6][2] = {
        {QStringLiteral("Play"), QStringLiteral("Click here to start %1 playing").arg(file)},
        {QStringLiteral("Pause"), QStringLiteral("Click here to pause %1 from playing").arg(file)},
        {QStringLiteral("Stop"), QStringLiteral("Click here to stop %1 from playing").arg(file)},
        {QStringLiteral("Restart"), QStringLiteral("Click here to return to the beginning of %1").arg(file)},
        {QStringLiteral("Jump Backwards"), QStringLiteral("Click here to jump backwards in %1").arg(file)},
        {QStringLiteral("Jump Forwards"), QStringLiteral("Click here to jump forwards in %1").arg(file)},
    };
    for (std::size_t i = 0; i < buttons.size(); ++i)
        AddWindowTip(tips, buttons[i], tip[i][0], tip[i][1]);
}

QPushButton *AltKeyTransportButton(int keyCode, const std::array<QPushButton *, 7> &buttons, int nextKey)
{
    const int keys[] = {'Y', 'P', 'S', 'R', 'B', 'F', nextKey};
    for (size_t i = 0; i < buttons.size(); ++i)
        if (keyCode == keys[i])
            return buttons[i];
    return nullptr;
}

void PaintPlayerSkin(ui::Form *window, bool large, const PlayerShades &shades, ui::LabelControl *volumeLabel,
                     QCheckBox *repeat, NewSlider *position, NewSlider *volume)
{
    PaintGradient(window, 255, 255, 255, 1);
    DrawFormFrame(window);
    const Colour text = large ? RGB(0, 0, 0) : RGB(255, 255, 255);
    volumeLabel->setForeColor(text);
    SetControlTextColour(repeat, text);
    SetControlBackColour(repeat, large ? shades.positionLarge : shades.positionSmall);
    position->setBackColor(large ? shades.positionLarge : shades.positionSmall);
    volume->setBackColor(large ? shades.volumeLarge : shades.volumeSmall);
}

void ClipPlayerToHeight(ui::Form *window, int heightTwips)
{
    const int w = twips::roundHalfEven(window->Width() / twips::perPixelX());
    const int h = twips::roundHalfEven(double(heightTwips) / twips::perPixelY());
    const int t = twips::roundHalfEven(double(MeasureTitleHeight(window)) / twips::perPixelY());
    window->setMask(QRegion(QRect(QPoint(2, t), QPoint(w - 4, h - 4))));
}

} // namespace tessivo
