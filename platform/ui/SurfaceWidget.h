#pragma once
// The base of every window, picture box and user control: a widget showing a
// retained Surface, with back and fore colour, a scale, windowless graphic
// children painted in order above the surface, a window id for `hwnd`, and
// the standard events raised to the host (mouse positions in the scale of
// the widget, mouse button codes 1/2/4, key codes as virtual keys, the Shift
// argument as the 1/2/4 mask). Subclasses override the on* handlers; the
// defaults raise the events.
#include "platform/core/Colours.h"
#include "platform/ui/Event.h"
#include "platform/ui/Surface.h"

#include <QPointer>
#include <QWidget>
#include <vector>

namespace ui {

class GraphicControl;

class SurfaceWidget : public QWidget {
    Q_OBJECT
public:
    explicit SurfaceWidget(QWidget *parent = nullptr, Qt::WindowFlags flags = {});
    ~SurfaceWidget() override;

    // The surface always has the widget's current inner size, also before the
    // widget is first shown (a window's scale is known right after Move).
    Surface &surface()
    {
        syncSurfaceSize();
        return m_surface;
    }
    const Surface &surface() const
    {
        syncSurfaceSize();
        return m_surface;
    }

    // Colours and font; each change tells the controls hosted here (their ambient properties).
    Colour backColor() const { return m_surface.backColor(); }
    void setBackColor(Colour c);
    Colour foreColor() const { return m_surface.foreColor(); }
    void setForeColor(Colour c);
    void setSurfaceFont(const QFont &font);

    // With autoRedraw false the paint handler runs before every repaint;
    // with it true the surface is shown as drawn.
    bool autoRedraw() const { return m_autoRedraw; }
    void setAutoRedraw(bool on);

    // The scale (shortcuts to the surface).
    ScaleMode scaleMode() const { return surface().scaleMode(); }
    void setScaleMode(ScaleMode mode) { surface().setScaleMode(mode); }
    double scaleWidth() const { return surface().scaleWidth(); }
    double scaleHeight() const { return surface().scaleHeight(); }

    // A border drawn around the surface, in pixels (0 none, 2 the sunken frame).
    int borderPixels() const { return m_border; }
    void setBorderPixels(int pixels);
    // The inner area in widget pixels.
    QRect contentRect() const;

    // A window's outer rectangle on the screen, its frame included.
    virtual QRect outerGeometry() const { return frameGeometry(); }

    // Position and size of this widget in its container's scale (twips when
    // the container is not a surface widget; the screen's twips for windows).
    double leftUnits() const;
    double topUnits() const;
    double widthUnits() const;
    double heightUnits() const;
    void moveUnits(double left, double top, std::optional<double> width = std::nullopt,
                   std::optional<double> height = std::nullopt);

    // The window handle as decimal text: a number unique to this widget.
    QString hwnd() const { return QString::number(m_id); }
    quint64 windowId() const { return m_id; }
    // Why the focus came last: a click or key, or the window becoming
    // active again (Qt::ActiveWindowFocusReason) or a menu closing.
    Qt::FocusReason lastFocusReason() const { return m_focusReason; }

    // Windowless children, in painting order (the last is on top).
    const std::vector<GraphicControl *> &graphics() const { return m_graphics; }

    // Gives every windowless label here the font (a control taking its host's font).
    void setLabelsFont(const QFont &font);

    // While held (the calls nest), windowless children that change ask for
    // no repaint of their own: the caller repaints, or scrolls, what changed.
    void holdChildRepaints(bool on) { m_heldRepaints += on ? 1 : -1; }
    bool childRepaintsHeld() const { return m_heldRepaints > 0; }

    // Asks for the whole widget to be drawn again: the paint handler runs
    // before the next repaint (invalidate) or at once (refresh). Drawing on
    // the surface alone only shows what was drawn.
    void invalidate();
    void refresh();

    // Events raised to the host.
    Event<> Click;
    Event<> DblClick;
    Event<int &, int &, double &, double &> MouseDown;
    Event<int &, int &, double &, double &> MouseMove;
    Event<int &, int &, double &, double &> MouseUp;
    Event<int &, int &> KeyDown;
    Event<int &> KeyPress;
    Event<int &, int &> KeyUp;
    Event<> GotFocus;
    Event<> LostFocus;
    Event<> Resize;
    Event<> Paint;

    // Called on the controls hosted here when one of their ambient
    // properties changes ("BackColor", "ForeColor", "Font").
    virtual void ambientPropertyChanged(const QString &name) { Q_UNUSED(name); }

    // Where on the screen the last mouse press on any surface widget happened.
    static QPoint lastPressGlobal();

    // The surface widget whose scale and colours this one lives in, or null.
    SurfaceWidget *hostSurface() const;

    // A window in its own right, though it may lie inside another widget (a
    // form in the main window's child-window area): it has no host surface.
    bool standsAlone() const { return isWindow() || m_standsAlone; }

protected:
    virtual void onPaint() { Paint(); }
    virtual void onResize() { Resize(); }
    virtual void onClick() { Click(); }
    virtual void onDblClick() { DblClick(); }
    virtual void onMouseDown(int button, int shift, double x, double y) { MouseDown(button, shift, x, y); }
    virtual void onMouseMove(int button, int shift, double x, double y) { MouseMove(button, shift, x, y); }
    virtual void onMouseUp(int button, int shift, double x, double y) { MouseUp(button, shift, x, y); }
    // Answers the key code after the handlers (0: the key is consumed).
    virtual int onKeyDown(int keyCode, int shift);
    virtual int onKeyPress(int keyAscii);
    virtual int onKeyUp(int keyCode, int shift);
    virtual void onGotFocus() { GotFocus(); }
    virtual void onLostFocus() { LostFocus(); }

    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void changeEvent(QEvent *event) override;

    // Tells the controls hosted here of an ambient change.
    void notifyAmbient(const QString &name);

    void setStandsAlone(bool on) { m_standsAlone = on; }

private:
    friend class GraphicControl;
    friend class KeyRelay; // an inner widget's keys go through the control's own key handlers
    void addGraphic(GraphicControl *g);
    void removeGraphic(GraphicControl *g);
    void raiseGraphic(GraphicControl *g, bool top);
    GraphicControl *graphicAt(QPoint pixel) const;
    QPointF unitsAt(QPointF widgetPixel) const;

    void syncSurfaceSize() const;

    mutable Surface m_surface;
    std::vector<GraphicControl *> m_graphics;
    GraphicControl *m_mouseGraphic = nullptr; // the graphic that took the press
    bool m_pressInside = false;
    bool m_doubleClicked = false;
    bool m_autoRedraw = false;
    bool m_inPaint = false;
    bool m_paintPending = true;
    bool m_standsAlone = false;
    int m_border = 0;
    Qt::FocusReason m_focusReason = Qt::OtherFocusReason;
    int m_heldRepaints = 0;
    quint64 m_id;
};

// A window's outer rectangle, its frame included (a form's also before the
// window manager framed it).
QRect OuterGeometry(const QWidget *window);

// The mouse button code of a Qt button (1 left, 2 right, 4 middle) and of the held buttons.
int MouseButtonCode(Qt::MouseButton button);
int MouseButtonsCode(Qt::MouseButtons buttons);

// The ANSI code a key press types (13 Enter, 8 Backspace, 27 Esc, 1-26 Ctrl+letter), 0 for none.
int KeyAsciiOf(const QKeyEvent *event);

} // namespace ui
