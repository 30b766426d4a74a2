#pragma once
// The vertical scroll bar of the thumbnail pages: a value from 0 to Max moved
// by the arrows (held down they repeat), by clicking or dragging on the
// track and by the mouse wheel. The host hears of a new value once per
// gesture, through Scrolled. Always 300 twips wide and at least 855 high;
// all lengths are twips.
#include "controls/MouseWheel.h"
#include "platform/ui/GraphicControls.h"
#include "platform/ui/UserControl.h"

#include <QTimer>
#include <array>
#include <memory>

class ThumbnailScroll : public ui::UserControl {
    Q_OBJECT
public:
    explicit ThumbnailScroll(QWidget *parent = nullptr);
    ~ThumbnailScroll() override;

    // 0 to 32766. Changing it sizes the thumb; value and the thumb's place stay.
    int Max() const { return m_max; }
    void setMax(int New_Max);

    int value() const { return m_value; }
    // Clamped to 0..Max; a change moves the thumb and raises Scrolled.
    void setValue(int New_Value);

    bool MouseWheel() const { return m_wheelEnabled; }
    bool setMouseWheel(bool New_Wheel, MouseHook::HookError *error = nullptr);

    // The new value, once per gesture (press to release, or a wheel turn
    // ending 500 ms after its last notch).
    ui::Event<int> Scrolled;

    // The layout, for looking at.
    int TrackLength() const { return m_trackLength; }
    int thumbTop() const { return m_thumbTop; }
    int thumbHeight() const { return m_thumbHeight; }
    Colour thumbColour() const;
    bool upArrowPressed() const;
    bool downArrowPressed() const;
    ::MouseWheel *wheelSource() const { return MouseWheel1; }

    static constexpr int ControlWidth = 300;
    static constexpr int MinimumHeight = 855;
    static constexpr int ArrowBox = 225;
    static constexpr int MinimumThumb = 120;
    static constexpr int RepeatInterval = 400;
    static constexpr int WheelGestureEnd = 500;
    static constexpr Colour ActiveThumb = 0x8080FF;

protected:
    void InitProperties() override;
    void ReadProperties(const PropertyBag &bag) override;
    void WriteProperties(PropertyBag &bag) const override;

    void onResize() override;
    void onMouseDown(int button, int shift, double x, double y) override;
    void onMouseMove(int button, int shift, double x, double y) override;
    void onMouseUp(int button, int shift, double x, double y) override;

private:
    struct FrameLine {
        std::unique_ptr<ui::LineControl> line;
        Colour rest;
        Colour pressed; // NoColour: hidden while pressed
    };
    using ArrowFrame = std::array<FrameLine, 10>;

    void layout();
    int controlHeight() const;
    int step() const;
    void JumpToPoint(double y);
    void SnapToPoint(double y);
    void pointToValue(double y, bool skipCurrent);
    void PlaceScroller();
    void FrameScroller();
    void placeArrowFrame(ArrowFrame &frame, int t);
    void showArrowFrame(ArrowFrame &frame, bool pressed);
    void setThumbFill(Colour c);

    void ArrowUpDown();
    void ArrowUpUp();
    void ArrowDownDown();
    void ArrowDownUp();
    void TimerUpTick();
    void TimerDownTick();
    void TimerWheelTick();
    void WheelMoved(int direction);

    // The control owns its windowless parts; they leave its surface as they go.
    std::unique_ptr<ui::ShapeControl> Backdrop;
    std::unique_ptr<ui::ShapeControl> Scroller;
    std::array<std::unique_ptr<ui::LineControl>, 10> m_thumbLines{};
    std::unique_ptr<ui::ImageControl> ArrowUp;
    ArrowFrame m_upFrame{};
    std::unique_ptr<ui::ImageControl> ArrowDown;
    ArrowFrame m_downFrame{};
    QTimer *TimerUp;
    QTimer *TimerDown;
    QTimer *TimerWheel;
    ::MouseWheel *MouseWheel1;

    int m_max = 0;
    int m_value = 0;
    int m_savedValue = 0;
    int m_arrowPressed = 0;
    int m_wheelStartValue = 0;
    int m_trackLength = 0;
    double m_lastDragY = 0;
    bool m_dragging = false;
    bool m_wheelEnabled = false;
    int m_thumbTop = ArrowBox;
    int m_thumbHeight = 0;
    bool m_laying = false;
};
