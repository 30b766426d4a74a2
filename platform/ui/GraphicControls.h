#pragma once
// Windowless controls: lines, shapes, images and labels. They have no window
// of their own; their container paints them in order above its surface and
// hands them the mouse events that fall on them. Positions are in the
// container's scale.
#include "platform/core/Colours.h"
#include "platform/ui/Event.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>
#include <vector>

class QPainter;

namespace ui {

class SurfaceWidget;

class GraphicControl {
public:
    explicit GraphicControl(SurfaceWidget *container);
    virtual ~GraphicControl();
    GraphicControl(const GraphicControl &) = delete;
    GraphicControl &operator=(const GraphicControl &) = delete;

    SurfaceWidget *container() const { return m_container; }

    bool visible() const { return m_visible; }
    void setVisible(bool on);

    // To the top (true) or the bottom of the painting order.
    void zOrder(bool top = true);

    // Asks the container to repaint this control's area.
    void refresh() const;

    // Painting and hit testing, in container pixels.
    virtual void paint(QPainter &painter) const = 0;
    virtual QRect pixelBounds() const = 0;
    virtual bool takesMouse() const { return false; }

    // Mouse events, positions relative to the control in the container's scale.
    Event<> Click;
    Event<> DblClick;
    Event<int &, int &, double &, double &> MouseDown;
    Event<int &, int &, double &, double &> MouseMove;
    Event<int &, int &, double &, double &> MouseUp;

protected:
    // Container units <-> container pixels.
    int px(double x) const;
    int py(double y) const;
    double unitsX(double pixels) const;
    double unitsY(double pixels) const;

private:
    friend class SurfaceWidget;
    SurfaceWidget *m_container;
    bool m_visible = true;
};

// Raises a windowless child's clicks and mouse events as the control's own
// (positions stay relative to the child), for controls built of one.
void RelayMouseEvents(GraphicControl &child, SurfaceWidget &control);

// A control with a position and size.
class BoxedGraphic : public GraphicControl {
public:
    using GraphicControl::GraphicControl;
    double left() const { return m_left; }
    double top() const { return m_top; }
    double width() const { return m_width; }
    double height() const { return m_height; }
    virtual void move(double left, double top, std::optional<double> width = std::nullopt,
                      std::optional<double> height = std::nullopt);
    QRect pixelBounds() const override;

protected:
    double m_left = 0, m_top = 0, m_width = 0, m_height = 0;
};

class LineControl : public GraphicControl {
public:
    explicit LineControl(SurfaceWidget *container);
    double x1() const { return m_x1; }
    double y1() const { return m_y1; }
    double x2() const { return m_x2; }
    double y2() const { return m_y2; }
    void setPoints(double x1, double y1, double x2, double y2);
    Colour borderColor() const { return m_colour; }
    void setBorderColor(Colour c);
    int borderWidth() const { return m_width; }
    void setBorderWidth(int w);

    void paint(QPainter &painter) const override;
    QRect pixelBounds() const override;

private:
    double m_x1 = 0, m_y1 = 0, m_x2 = 0, m_y2 = 0;
    Colour m_colour = SystemColour::WindowText;
    int m_width = 1;
};

class ShapeControl : public BoxedGraphic {
public:
    enum Kind { Rectangle = 0, Square = 1, Oval = 2, Circle = 3, RoundedRectangle = 4, RoundedSquare = 5 };
    explicit ShapeControl(SurfaceWidget *container);
    int shape() const { return m_shape; }
    void setShape(int kind);
    bool backOpaque() const { return m_backOpaque; }
    void setBackOpaque(bool on);
    Colour backColor() const { return m_backColor; }
    void setBackColor(Colour c);
    bool filled() const { return m_filled; }
    void setFilled(bool on); // a solid fill in the fill colour
    Colour fillColor() const { return m_fillColor; }
    void setFillColor(Colour c);
    Colour borderColor() const { return m_borderColor; }
    void setBorderColor(Colour c);
    int borderWidth() const { return m_borderWidth; }
    void setBorderWidth(int w);

    void paint(QPainter &painter) const override;

private:
    int m_shape = Rectangle;
    bool m_backOpaque = false;
    Colour m_backColor = SystemColour::Window;
    bool m_filled = false;
    Colour m_fillColor = RGB(0, 0, 0);
    Colour m_borderColor = SystemColour::WindowText;
    int m_borderWidth = 1;
};

class ImageControl : public BoxedGraphic {
public:
    explicit ImageControl(SurfaceWidget *container);
    const QImage &picture() const { return m_picture; }
    // Without stretch the control takes the picture's size.
    void setPicture(const QImage &picture);
    bool stretch() const { return m_stretch; }
    void setStretch(bool on);
    void move(double left, double top, std::optional<double> width = std::nullopt,
              std::optional<double> height = std::nullopt) override;

    void paint(QPainter &painter) const override;
    bool takesMouse() const override { return true; }

private:
    void fitToPicture();
    QImage m_picture;
    bool m_stretch = false;
};

// A label shows its caption as plain text, always: markup in a file name is shown as typed.
// Its border is a plain black line (flat) or the sunken frame (three-dimensional).
class LabelControl : public BoxedGraphic {
public:
    enum Alignment { LeftJustify = 0, RightJustify = 1, Center = 2 };
    enum Appearance { Flat = 0, ThreeD = 1 };
    explicit LabelControl(SurfaceWidget *container);
    const QString &caption() const { return m_caption; }
    void setCaption(const QString &text);
    int alignment() const { return m_alignment; }
    void setAlignment(int a);
    bool autoSize() const { return m_autoSize; }
    void setAutoSize(bool on);
    bool wordWrap() const { return m_wordWrap; }
    void setWordWrap(bool on);
    bool backOpaque() const { return m_backOpaque; }
    void setBackOpaque(bool on);
    Colour backColor() const { return m_backColor; }
    void setBackColor(Colour c);
    Colour foreColor() const { return m_foreColor; }
    void setForeColor(Colour c);
    const QFont &font() const { return m_font; }
    void setFont(const QFont &font);
    bool bordered() const { return m_bordered; }
    void setBordered(bool on);
    int appearance() const { return m_appearance; }
    void setAppearance(int a);
    bool enabled() const { return m_enabled; }
    void setEnabled(bool on);

    void move(double left, double top, std::optional<double> width = std::nullopt,
              std::optional<double> height = std::nullopt) override;
    void paint(QPainter &painter) const override;
    bool takesMouse() const override { return m_enabled; }

    // The text's size in container units (what AutoSize takes).
    double textWidth() const;
    double textHeight() const;

private:
    // The caption's lines at a width, kept until the caption, the font or
    // the width changes: painting measures nothing again.
    struct Layout {
        QString caption;
        QFont font;
        int width = -1;
        bool wrap = false;
        QStringList lines;
        std::vector<int> widths; // of each line, measured when an alignment needs them
    };
    void fitToText();
    QStringList textLines(const QFontMetrics &metrics, int width) const;
    const Layout &layout(const QFontMetrics &metrics, int width) const;
    QFontMetrics metrics() const;
    mutable Layout m_layout;
    QString m_caption;
    int m_alignment = LeftJustify;
    bool m_autoSize = false;
    bool m_wordWrap = false;
    bool m_backOpaque = true;
    Colour m_backColor = SystemColour::ButtonFace;
    Colour m_foreColor = SystemColour::ButtonText;
    QFont m_font;
    bool m_bordered = false;
    int m_appearance = Flat;
    bool m_enabled = true;
};

} // namespace ui
