#include "tessivo/PlayerParts.h"

#include "common/FormUtilities.h"
#include "controls/NewSlider.h"
#include "controls/WorkAreaInfo.h"
#include "platform/core/Twips.h"
#include "platform/ui/Form.h"
#include "platform/ui/GraphicControls.h"
#include "tessivo/FormFrame.h"
#include "tessivo/PlayerPictures.h"
#include "tessivo/WindowParts.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegion>
#include <algorithm>

namespace tessivo {

namespace {

const char *const OptionCaptions[4] = {"Sequential order, single play", "Sequential order, continuous play",
                                       "Random order, continuous play", "Selected songs, continuous play"};

} // namespace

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
