#pragma once
// The horizontal slider of the players and the command bar: a drawn groove
// with a coloured thumb holding a whole number from 0 to Max, moved with
// the mouse or the arrow keys. It is built from line and shape children
// whose places it sets itself. Scroll tells of dragging and arrow-key steps,
// Changed of the end of a drag, ValueSet of every setting of the value.
#include "platform/ui/GraphicControls.h"
#include "platform/ui/UserControl.h"

#include <array>
#include <memory>

class NewSlider : public ui::UserControl {
    Q_OBJECT
public:
    explicit NewSlider(QWidget *parent = nullptr);
    ~NewSlider() override;

    // Taken unchecked: a value beyond Max puts the thumb beyond the groove.
    int value() const { return m_value; }
    void setValue(int New_Value);
    // Lays the groove out again; the thumb stays until the value is set.
    int Max() const { return m_max; }
    void setMax(int New_Max);
    // Kept for the hosts; the slider itself does not use it.
    int LargeChange() const { return m_largeChange; }
    void setLargeChange(int New_LargeChange);
    qint32 hwnd() const { return static_cast<qint32>(windowId()); }
    Colour BackColor() const { return m_backColor; }
    void setBackColor(Colour New_BackColor);
    // 0 a rectangular thumb, 1 an oval one.
    int SliderShape() const { return m_sliderShape; }
    void setSliderShape(int New_Shape);
    // True while the user drags the thumb.
    bool Scrolling() const { return m_scrolling; }
    bool Enabled() const { return m_enabled; }
    void setEnabled(bool New_Enabled);
    bool ShowBorder() const { return m_showBorder; }
    void setShowBorder(bool New_ShowBorder);

    // Groove length per unit of value and the groove's right end, in twips.
    float TwipsPerUnit() const { return m_twipsPerUnit; }
    double GrooveEnd() const { return m_grooveEnd; }
    // The thumb's left edge in twips.
    double ThumbLeft() const;

    ui::Event<int> Scroll;
    ui::Event<int> Changed;
    ui::Event<int> ValueSet;

protected:
    void InitProperties() override;
    void ReadProperties(const PropertyBag &bag) override;
    void WriteProperties(PropertyBag &bag) const override;
    void onResize() override;
    void onMouseDown(int button, int shift, double x, double y) override;
    void onMouseMove(int button, int shift, double x, double y) override;
    void onMouseUp(int button, int shift, double x, double y) override;
    void onClick() override {}
    void onDblClick() override {}
    int onKeyDown(int keyCode, int shift) override;
    int onKeyPress(int keyAscii) override { return keyAscii; }
    int onKeyUp(int keyCode, int shift) override
    {
        Q_UNUSED(shift);
        return keyCode;
    }
    void onGotFocus() override;
    void onLostFocus() override;

private:
    void layoutToWidth();
    void ensureLayout();
    void LayoutTrack();
    int ThumbLeftFromX(double x) const;
    void ApplySliderShape();
    void ApplyBorder();
    void applyEnabled();
    void placeThumb(double left);
    int valueAtThumb() const;

    std::array<std::unique_ptr<ui::LineControl>, 5> m_lineMiddle;
    std::unique_ptr<ui::ShapeControl> m_picture1;
    std::unique_ptr<ui::LineControl> m_lineTop, m_lineBottom, m_lineLeft, m_lineRight;
    std::unique_ptr<ui::LineControl> m_dottedTop, m_dottedBottom, m_dottedLeft, m_dottedRight;

    float m_twipsPerUnit = 0;
    double m_grooveEnd = 0;
    int m_laidOutWidth = -1; // the width the children were last laid out for
    bool m_scrolling = false;
    bool m_showBorder = true;
    bool m_enabled = true;
    Colour m_backColor = SystemColour::ButtonFace;
    int m_value = 0;
    int m_max = 100;
    int m_largeChange = 1;
    int m_sliderShape = 0;
};
