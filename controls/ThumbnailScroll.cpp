#include "controls/ThumbnailScroll.h"

#include "common/ProgramVariables.h"
#include "platform/core/Twips.h"

#include <algorithm>
#include <cmath>

namespace {

const QString MaxKey = QStringLiteral("Max");
const QString ValueKey = QStringLiteral("Value");
const QString MouseWheelKey = QStringLiteral("MouseWheel");

constexpr int LargestMax = 32766; // Max + 1 still fits the 16-bit values of the hosts
constexpr Colour Hidden = 0xFFFFFFFFu;

// An arrow box's frame: colours at rest and pressed, ends relative to the box's top t.
struct ArrowLineDesign {
    Colour rest, pressed;
    int x1, dy1, x2, dy2;
};
constexpr ArrowLineDesign arrowLines[10] = {
    {0xE0E0E0, 0x808080, 0, 0, 300, 0},      // Top1
    {0xFFFFFF, 0x404040, 0, 15, 270, 15},    // Top2
    {0xE0E0E0, 0x808080, 0, 0, 0, 210},      // Left1
    {0xFFFFFF, 0x404040, 15, 0, 15, 195},    // Left2
    {0x404040, 0xFFFFFF, 0, 210, 300, 210},  // Bottom1
    {0x808080, 0xE0E0E0, 15, 195, 285, 195}, // Bottom2
    {0x808080, Hidden, 30, 180, 270, 180},   // Bottom3
    {0x404040, 0xFFFFFF, 285, 0, 285, 210},  // Right1
    {0x808080, 0xE0E0E0, 270, 15, 270, 195}, // Right2
    {0x808080, Hidden, 255, 30, 255, 180},   // Right3
};

// The thumb's frame: each end is the thumb's top (S) or bottom (B) plus an offset.
struct ThumbLineDesign {
    Colour colour;
    int x1;
    bool fromBottom1;
    int dy1, x2;
    bool fromBottom2;
    int dy2;
};
constexpr ThumbLineDesign thumbLines[10] = {
    {0xE0E0E0, 0, false, 0, 300, false, 0},     // Top1
    {0xFFFFFF, 0, false, 15, 285, false, 15},   // Top2
    {0xE0E0E0, 0, false, 0, 0, true, 0},        // Left1
    {0xFFFFFF, 15, false, 0, 15, true, -15},    // Left2
    {0x404040, 0, true, 0, 300, true, 0},       // Bottom1
    {0x808080, 15, true, -15, 285, true, -15},  // Bottom2
    {0x808080, 30, true, -30, 270, true, -30},  // Bottom3
    {0x404040, 285, false, 0, 285, true, 0},    // Right1
    {0x808080, 270, false, 15, 270, true, -15}, // Right2
    {0x808080, 255, false, 30, 255, true, -30}, // Right3
};

// A black triangle, 6 rows with a base of 11 pixels, on a grey 16 x 12 picture.
QImage arrowPicture(bool up, QColor background)
{
    QImage image(16, 12, QImage::Format_RGB32);
    image.fill(background);
    for (int row = 0; row < 6; ++row) {
        const int half = up ? row : 5 - row;
        for (int x = 7 - half; x <= 7 + half; ++x)
            image.setPixel(x, 3 + row, qRgb(0, 0, 0));
    }
    return image;
}

} // namespace

ThumbnailScroll::ThumbnailScroll(QWidget *parent) : ui::UserControl(parent)
{
    setBackColor(MediumGrey);

    Backdrop = std::make_unique<ui::ShapeControl>(this);
    Backdrop->setFilled(true);
    Backdrop->setFillColor(RGB(192, 192, 192));
    Backdrop->setBorderWidth(0);

    Scroller = std::make_unique<ui::ShapeControl>(this);
    Scroller->setFilled(true);
    Scroller->setFillColor(MediumGrey);
    Scroller->setBorderWidth(0);

    for (std::size_t i = 0; i < m_thumbLines.size(); ++i) {
        m_thumbLines[i] = std::make_unique<ui::LineControl>(this);
        m_thumbLines[i]->setBorderColor(thumbLines[i].colour);
    }

    auto makeFrame = [this](ArrowFrame &frame) {
        for (std::size_t i = 0; i < frame.size(); ++i) {
            frame[i] = {std::make_unique<ui::LineControl>(this), arrowLines[i].rest, arrowLines[i].pressed};
            frame[i].line->setBorderColor(arrowLines[i].rest);
        }
    };
    ArrowUp = std::make_unique<ui::ImageControl>(this);
    ArrowUp->setStretch(true);
    ArrowUp->setPicture(arrowPicture(true, QColor(160, 160, 160)));
    ArrowUp->move(30, 0, 240, 180);
    makeFrame(m_upFrame);
    placeArrowFrame(m_upFrame, 0);

    ArrowDown = std::make_unique<ui::ImageControl>(this);
    ArrowDown->setStretch(true);
    ArrowDown->setPicture(arrowPicture(false, QColor(150, 150, 150)));
    makeFrame(m_downFrame);

    ArrowUp->MouseDown.connect([this](int &button, int &, double &, double &) {
        if (button == ui::mouse::Left)
            ArrowUpDown();
    });
    ArrowUp->MouseMove.connect([this](int &, int &, double &, double &) {
        m_dragging = false;
        TimerDown->stop();
    });
    ArrowUp->MouseUp.connect([this](int &button, int &, double &, double &) {
        if (button == ui::mouse::Left)
            ArrowUpUp();
    });
    ArrowDown->MouseDown.connect([this](int &button, int &, double &, double &) {
        if (button == ui::mouse::Left)
            ArrowDownDown();
    });
    ArrowDown->MouseMove.connect([this](int &, int &, double &, double &) {
        m_dragging = false;
        TimerUp->stop();
    });
    ArrowDown->MouseUp.connect([this](int &button, int &, double &, double &) {
        if (button == ui::mouse::Left)
            ArrowDownUp();
    });

    auto makeTimer = [this](const char *name, int interval, void (ThumbnailScroll::*tick)()) {
        auto *timer = new QTimer(this);
        timer->setObjectName(QLatin1String(name));
        timer->setInterval(interval);
        connect(timer, &QTimer::timeout, this, tick);
        return timer;
    };
    TimerUp = makeTimer("TimerUp", RepeatInterval, &ThumbnailScroll::TimerUpTick);
    TimerDown = makeTimer("TimerDown", RepeatInterval, &ThumbnailScroll::TimerDownTick);
    TimerWheel = makeTimer("TimerWheel", WheelGestureEnd, &ThumbnailScroll::TimerWheelTick);

    MouseWheel1 = new ::MouseWheel(this);
    MouseWheel1->initNew();
    MouseWheel1->WheelMoved.connect([this](int direction) { WheelMoved(direction); });

    layout();
}

ThumbnailScroll::~ThumbnailScroll() = default;

// ---- Properties

void ThumbnailScroll::setMax(int New_Max)
{
    m_max = std::clamp(New_Max, 0, LargestMax);
    m_thumbHeight = step();
    FrameScroller();
    PropertyChanged(MaxKey);
}

void ThumbnailScroll::setValue(int New_Value)
{
    if (New_Value == m_value)
        return;
    const int old = m_value;
    m_value = std::min(std::max(New_Value, 0), m_max);
    if (m_value == old)
        return;
    setThumbFill(ActiveThumb);
    PlaceScroller();
    Scrolled(m_value);
    setThumbFill(MediumGrey);
    PropertyChanged(ValueKey);
}

bool ThumbnailScroll::setMouseWheel(bool New_Wheel, MouseHook::HookError *error)
{
    m_wheelEnabled = New_Wheel;
    const bool ok = MouseWheel1->setEnabled(New_Wheel, error);
    PropertyChanged(MouseWheelKey);
    return ok;
}

Colour ThumbnailScroll::thumbColour() const
{
    return Scroller->fillColor();
}

bool ThumbnailScroll::upArrowPressed() const
{
    return !m_upFrame[6].line->visible();
}

bool ThumbnailScroll::downArrowPressed() const
{
    return !m_downFrame[6].line->visible();
}

void ThumbnailScroll::InitProperties()
{
    m_max = 0;
    m_value = 0;
    m_wheelEnabled = false;
}

void ThumbnailScroll::ReadProperties(const PropertyBag &bag)
{
    m_max = std::clamp(bag.ReadProperty(MaxKey, 0).toInt(), 0, LargestMax);
    layout();
    m_value = bag.ReadProperty(ValueKey, 0).toInt();
    PlaceScroller();
    m_wheelEnabled = Ambient().UserMode;
    MouseWheel1->setEnabled(m_wheelEnabled);
}

void ThumbnailScroll::WriteProperties(PropertyBag &bag) const
{
    bag.WriteProperty(MaxKey, m_max, 0);
    bag.WriteProperty(ValueKey, m_value, 0);
}

// ---- Layout

int ThumbnailScroll::controlHeight() const
{
    return twips::roundHalfEven(height() * double(twips::perPixelY()));
}

int ThumbnailScroll::step() const
{
    return m_trackLength / (m_max + 1);
}

void ThumbnailScroll::onResize()
{
    layout();
    ui::UserControl::onResize();
}

void ThumbnailScroll::layout()
{
    if (m_laying)
        return;
    const int wantWidth = twips::roundHalfEven(ControlWidth / double(twips::perPixelX()));
    const int leastHeight = int(std::ceil(MinimumHeight / double(twips::perPixelY())));
    if (width() != wantWidth || height() < leastHeight) {
        m_laying = true;
        resize(wantWidth, std::max(height(), leastHeight));
        m_laying = false;
    }
    const int h = controlHeight();
    Backdrop->move(15, 0, 270, h);
    ArrowDown->move(30, h - ArrowBox, 240, 180);
    m_trackLength = h - 2 * ArrowBox;
    m_thumbHeight = step();
    FrameScroller();
    placeArrowFrame(m_downFrame, h - ArrowBox);
}

void ThumbnailScroll::FrameScroller()
{
    if (m_thumbHeight < MinimumThumb)
        m_thumbHeight = MinimumThumb;
    Scroller->move(0, m_thumbTop, ControlWidth, m_thumbHeight);
    const int s = m_thumbTop, b = m_thumbTop + m_thumbHeight;
    for (std::size_t i = 0; i < m_thumbLines.size(); ++i) {
        const ThumbLineDesign &d = thumbLines[i];
        m_thumbLines[i]->setPoints(d.x1, (d.fromBottom1 ? b : s) + d.dy1, d.x2, (d.fromBottom2 ? b : s) + d.dy2);
    }
}

void ThumbnailScroll::PlaceScroller()
{
    if (m_value == m_max)
        m_thumbTop = controlHeight() - ArrowBox - m_thumbHeight;
    else
        m_thumbTop = m_value * step() + ArrowBox;
    FrameScroller();
    // The bar shows each step at once, also while an arrow repeats.
    repaint();
}

void ThumbnailScroll::placeArrowFrame(ArrowFrame &frame, int t)
{
    for (std::size_t i = 0; i < frame.size(); ++i) {
        const ArrowLineDesign &d = arrowLines[i];
        frame[i].line->setPoints(d.x1, t + d.dy1, d.x2, t + d.dy2);
    }
}

void ThumbnailScroll::showArrowFrame(ArrowFrame &frame, bool pressed)
{
    for (FrameLine &l : frame) {
        const Colour c = pressed ? l.pressed : l.rest;
        l.line->setVisible(c != Hidden);
        if (c != Hidden)
            l.line->setBorderColor(c);
    }
}

void ThumbnailScroll::setThumbFill(Colour c)
{
    Scroller->setFillColor(c);
}

// ---- Value under a point

void ThumbnailScroll::JumpToPoint(double y)
{
    pointToValue(y, true);
}

void ThumbnailScroll::SnapToPoint(double y)
{
    pointToValue(y, false);
}

void ThumbnailScroll::pointToValue(double y, bool skipCurrent)
{
    const int st = step();
    y = std::max(y, double(ArrowBox));
    if (y > controlHeight() - ArrowBox - m_thumbHeight) {
        m_value = m_max;
        PlaceScroller();
        return;
    }
    for (int i = 0; i <= m_max; ++i) {
        const int top = i * st + ArrowBox;
        if (top > y)
            break; // the slots only move down from here
        if (skipCurrent && i == m_value)
            continue;
        if (y < top + m_thumbHeight) {
            m_value = i;
            PlaceScroller();
            return;
        }
    }
}

// ---- The pointer on the track

void ThumbnailScroll::onMouseDown(int button, int shift, double x, double y)
{
    ui::UserControl::onMouseDown(button, shift, x, y);
    if (button != ui::mouse::Left)
        return;
    if (y <= ArrowBox) {
        ArrowUpDown();
    } else if (y >= controlHeight() - ArrowBox) {
        ArrowDownDown();
    } else {
        m_dragging = true;
        setThumbFill(ActiveThumb);
        m_savedValue = m_value;
        m_lastDragY = y;
        JumpToPoint(y);
    }
}

void ThumbnailScroll::onMouseMove(int button, int shift, double x, double y)
{
    ui::UserControl::onMouseMove(button, shift, x, y);
    if (!(button & ui::mouse::Left) || !m_dragging || y == m_lastDragY)
        return;
    const double lowest = controlHeight() - ArrowBox - m_thumbHeight;
    const double top = std::clamp(m_thumbTop + (y - m_lastDragY), double(ArrowBox), std::max(lowest, double(ArrowBox)));
    m_thumbTop = twips::roundHalfEven(top);
    FrameScroller();
    m_lastDragY = y;
}

void ThumbnailScroll::onMouseUp(int button, int shift, double x, double y)
{
    ui::UserControl::onMouseUp(button, shift, x, y);
    if (button != ui::mouse::Left)
        return;
    if (y <= ArrowBox && !m_dragging) {
        ArrowUpUp();
    } else if (y >= controlHeight() - ArrowBox && !m_dragging) {
        ArrowDownUp();
    } else {
        TimerUp->stop();
        TimerDown->stop();
        m_dragging = false;
        SnapToPoint(y);
        if (m_value != m_savedValue)
            Scrolled(m_value);
        setThumbFill(MediumGrey);
    }
}

// ---- Arrows

void ThumbnailScroll::ArrowUpDown()
{
    m_savedValue = m_value;
    m_arrowPressed = 1;
    m_dragging = false;
    setThumbFill(ActiveThumb);
    showArrowFrame(m_upFrame, true);
    TimerUpTick();
}

void ThumbnailScroll::ArrowDownDown()
{
    m_savedValue = m_value;
    m_arrowPressed = 2;
    m_dragging = false;
    setThumbFill(ActiveThumb);
    showArrowFrame(m_downFrame, true);
    TimerDownTick();
}

void ThumbnailScroll::ArrowUpUp()
{
    if (m_arrowPressed != 1)
        return;
    TimerUp->stop();
    m_arrowPressed = 0;
    showArrowFrame(m_upFrame, false);
    if (m_value != m_savedValue)
        Scrolled(m_value);
    setThumbFill(MediumGrey);
}

void ThumbnailScroll::ArrowDownUp()
{
    if (m_arrowPressed != 2)
        return;
    TimerDown->stop();
    m_arrowPressed = 0;
    showArrowFrame(m_downFrame, false);
    if (m_value != m_savedValue)
        Scrolled(m_value);
    setThumbFill(MediumGrey);
}

void ThumbnailScroll::TimerUpTick()
{
    TimerDown->stop();
    if (m_value < 1) {
        TimerUp->stop();
        return;
    }
    if (!TimerUp->isActive())
        TimerUp->start();
    --m_value;
    PlaceScroller();
}

void ThumbnailScroll::TimerDownTick()
{
    TimerUp->stop();
    if (m_value < m_max) {
        if (!TimerDown->isActive())
            TimerDown->start();
        ++m_value;
        PlaceScroller();
    } else {
        TimerDown->stop();
    }
}

// ---- Wheel

void ThumbnailScroll::WheelMoved(int direction)
{
    if (!m_wheelEnabled)
        return;
    setThumbFill(ActiveThumb);
    if (TimerWheel->isActive())
        TimerWheel->stop();
    else
        m_wheelStartValue = m_value;
    if (direction >= 0) {
        if (m_value < m_max) {
            ++m_value;
            PlaceScroller();
        }
    } else if (m_value >= 1) {
        --m_value;
        PlaceScroller();
    }
    TimerWheel->start();
}

void ThumbnailScroll::TimerWheelTick()
{
    TimerWheel->stop();
    if (m_value != m_wheelStartValue)
        Scrolled(m_value);
    setThumbFill(MediumGrey);
}
