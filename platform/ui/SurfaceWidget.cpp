#include "platform/ui/SurfaceWidget.h"

#include "platform/core/FontMap.h"
#include "platform/core/KeyCodes.h"
#include "platform/core/Twips.h"
#include "platform/ui/GraphicControls.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <atomic>

namespace ui {
namespace {
std::atomic<quint64> nextWindowId{0x10000};
QPoint lastPress;
} // namespace

QPoint SurfaceWidget::lastPressGlobal()
{
    return lastPress;
}

QRect OuterGeometry(const QWidget *window)
{
    if (const auto *surface = qobject_cast<const SurfaceWidget *>(window))
        return surface->outerGeometry();
    return window ? window->frameGeometry() : QRect();
}

int MouseButtonCode(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton: return mouse::Left;
    case Qt::RightButton: return mouse::Right;
    case Qt::MiddleButton: return mouse::Middle;
    default: return 0;
    }
}

int MouseButtonsCode(Qt::MouseButtons buttons)
{
    int code = 0;
    if (buttons & Qt::LeftButton)
        code |= mouse::Left;
    if (buttons & Qt::RightButton)
        code |= mouse::Right;
    if (buttons & Qt::MiddleButton)
        code |= mouse::Middle;
    return code;
}

int KeyAsciiOf(const QKeyEvent *event)
{
    const int key = event->key();
    if (event->modifiers().testFlag(Qt::ControlModifier) && key >= Qt::Key_A && key <= Qt::Key_Z)
        return key - Qt::Key_A + 1;
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Tab: return 9;
    default: break;
    }
    const QString text = event->text();
    if (text.isEmpty())
        return 0;
    const char16_t c = text.at(0).unicode();
    return (c >= 32 && c <= 0xFF && c != 127) ? c : 0;
}

SurfaceWidget::SurfaceWidget(QWidget *parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), m_id(nextWindowId.fetch_add(1))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    // MouseMove is raised for a mouse that merely passes over, as hosts expect.
    setMouseTracking(true);
    if (!parent)
        QWidget::setFont(OriginalFont(QStringLiteral("MS Sans Serif"), 8.25));
    m_surface.setFont(font());
    m_surface.onChanged = [this] {
        if (!m_inPaint)
            update();
    };
    // Its picture is made at the first use, at the size the widget has then
    // (a window is often sized right after it is made).
}

SurfaceWidget::~SurfaceWidget()
{
    m_surface.onChanged = nullptr;
    for (GraphicControl *g : m_graphics)
        g->m_container = nullptr;
}

void SurfaceWidget::syncSurfaceSize() const
{
    const QSize size = contentRect().size();
    if (m_surface.pixelSize() != size)
        m_surface.resize(size);
}

void SurfaceWidget::setBackColor(Colour c)
{
    surface().setBackColor(c);
    notifyAmbient(QStringLiteral("BackColor"));
}

void SurfaceWidget::setForeColor(Colour c)
{
    m_surface.setForeColor(c);
    notifyAmbient(QStringLiteral("ForeColor"));
}

void SurfaceWidget::setSurfaceFont(const QFont &font)
{
    QFont pinned = font;
    pinned.setResolveMask(QFont::AllPropertiesResolved);
    QWidget::setFont(pinned);
    m_surface.setFont(pinned);
    notifyAmbient(QStringLiteral("Font"));
}

void SurfaceWidget::setLabelsFont(const QFont &font)
{
    for (GraphicControl *g : m_graphics)
        if (auto *label = dynamic_cast<LabelControl *>(g))
            label->setFont(font);
}

void SurfaceWidget::setAutoRedraw(bool on)
{
    m_autoRedraw = on;
}

void SurfaceWidget::setBorderPixels(int pixels)
{
    m_border = std::max(0, pixels);
    m_surface.resize(contentRect().size());
    update();
}

QRect SurfaceWidget::contentRect() const
{
    return rect().adjusted(m_border, m_border, -m_border, -m_border);
}

SurfaceWidget *SurfaceWidget::hostSurface() const
{
    if (standsAlone())
        return nullptr;
    for (QWidget *w = parentWidget(); w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        if (auto *s = qobject_cast<SurfaceWidget *>(w))
            return s;
    }
    return nullptr;
}

namespace {
// A child's position in its host's content pixels.
QPoint positionInHost(const QWidget *w, const SurfaceWidget *host)
{
    QPoint p = w->parentWidget() == host ? w->pos() : w->parentWidget()->mapTo(host, w->pos());
    return p - host->contentRect().topLeft();
}
} // namespace

double SurfaceWidget::leftUnits() const
{
    if (isWindow())
        return twips::fromPixelsX(outerGeometry().x());
    if (SurfaceWidget *host = hostSurface())
        return host->surface().fromPixelX(positionInHost(this, host).x());
    return twips::fromPixelsX(x());
}

double SurfaceWidget::topUnits() const
{
    if (isWindow())
        return twips::fromPixelsY(outerGeometry().y());
    if (SurfaceWidget *host = hostSurface())
        return host->surface().fromPixelY(positionInHost(this, host).y());
    return twips::fromPixelsY(y());
}

double SurfaceWidget::widthUnits() const
{
    if (isWindow())
        return twips::fromPixelsX(outerGeometry().width());
    if (SurfaceWidget *host = hostSurface())
        return QWidget::width() * host->surface().unitsPerPixelX();
    return twips::fromPixelsX(QWidget::width());
}

double SurfaceWidget::heightUnits() const
{
    if (isWindow())
        return twips::fromPixelsY(outerGeometry().height());
    if (SurfaceWidget *host = hostSurface())
        return QWidget::height() * host->surface().unitsPerPixelY();
    return twips::fromPixelsY(QWidget::height());
}

void SurfaceWidget::moveUnits(double left, double top, std::optional<double> width, std::optional<double> height)
{
    const double w = width.value_or(widthUnits()), h = height.value_or(heightUnits());
    if (isWindow()) {
        // Outer size in twips: take off what the frame adds around the inner area.
        const QSize frame = outerGeometry().size() - geometry().size();
        const int pw = std::max(0, twips::toPixelsX(w) - frame.width());
        const int ph = std::max(0, twips::toPixelsY(h) - frame.height());
        move(twips::toPixelsX(left), twips::toPixelsY(top));
        QWidget::resize(pw, ph);
        return;
    }
    if (SurfaceWidget *host = hostSurface()) {
        const Surface &s = host->surface();
        QPoint at(s.pixelX(left), s.pixelY(top));
        at += host->contentRect().topLeft();
        if (parentWidget() != host)
            at = parentWidget()->mapFrom(host, at);
        setGeometry(at.x(), at.y(), std::max(0, twips::roundHalfEven(w / s.unitsPerPixelX())),
                    std::max(0, twips::roundHalfEven(h / s.unitsPerPixelY())));
        return;
    }
    setGeometry(twips::toPixelsX(left), twips::toPixelsY(top), std::max(0, twips::toPixelsX(w)),
                std::max(0, twips::toPixelsY(h)));
}

void SurfaceWidget::refresh()
{
    m_paintPending = true;
    repaint();
}

void SurfaceWidget::invalidate()
{
    m_paintPending = true;
    update();
}

void SurfaceWidget::notifyAmbient(const QString &name)
{
    std::function<void(QObject *)> walk = [&](QObject *parent) {
        for (QObject *child : parent->children()) {
            auto *w = qobject_cast<QWidget *>(child);
            if (!w || w->isWindow())
                continue;
            if (auto *s = qobject_cast<SurfaceWidget *>(w)) {
                if (!s->standsAlone()) // a window inside this one has its own ambient
                    s->ambientPropertyChanged(name);
            } else {
                walk(w);
            }
        }
    };
    walk(this);
}

void SurfaceWidget::addGraphic(GraphicControl *g)
{
    m_graphics.push_back(g);
    update();
}

void SurfaceWidget::removeGraphic(GraphicControl *g)
{
    std::erase(m_graphics, g);
    if (m_mouseGraphic == g)
        m_mouseGraphic = nullptr;
    update();
}

void SurfaceWidget::raiseGraphic(GraphicControl *g, bool top)
{
    std::erase(m_graphics, g);
    if (top)
        m_graphics.push_back(g);
    else
        m_graphics.insert(m_graphics.begin(), g);
    update();
}

GraphicControl *SurfaceWidget::graphicAt(QPoint pixel) const
{
    for (auto it = m_graphics.rbegin(); it != m_graphics.rend(); ++it) {
        GraphicControl *g = *it;
        if (g->visible() && g->takesMouse() && g->pixelBounds().contains(pixel))
            return g;
    }
    return nullptr;
}

QPointF SurfaceWidget::unitsAt(QPointF widgetPixel) const
{
    const QPointF p = widgetPixel - contentRect().topLeft();
    return {surface().fromPixelX(p.x()), surface().fromPixelY(p.y())};
}

int SurfaceWidget::onKeyDown(int keyCode, int shift)
{
    KeyDown(keyCode, shift);
    return keyCode;
}

int SurfaceWidget::onKeyPress(int keyAscii)
{
    KeyPress(keyAscii);
    return keyAscii;
}

int SurfaceWidget::onKeyUp(int keyCode, int shift)
{
    KeyUp(keyCode, shift);
    return keyCode;
}

void SurfaceWidget::paintEvent(QPaintEvent *event)
{
    if (!m_autoRedraw && m_paintPending) {
        m_paintPending = false;
        m_inPaint = true;
        onPaint();
        m_inPaint = false;
    }
    QPainter p(this);
    const QRect content = contentRect();
    const Surface &shown = surface();
    if (shown.plain())
        p.fillRect(QRect(content.topLeft(), shown.pixelSize()), QColor(ToQColor(shown.backColor()).rgb()));
    else
        p.drawImage(content.topLeft(), shown.image());
    if (m_border > 0) {
        const QRect r = rect().adjusted(0, 0, -1, -1);
        if (m_border == 1) {
            p.setPen(QColor(0, 0, 0));
            p.drawRect(r);
        } else {
            DrawSunkenFrame(p, rect());
        }
    }
    if (!m_graphics.empty()) {
        p.setClipRect(content);
        p.translate(content.topLeft());
        // Only the controls in the area being painted (a label's caption
        // changing repaints that label alone).
        const QRegion dirty = event->region().translated(-content.topLeft());
        for (const GraphicControl *g : m_graphics) {
            if (g->visible() && dirty.intersects(g->pixelBounds())) {
                p.save();
                g->paint(p);
                p.restore();
            }
        }
    }
}

void SurfaceWidget::resizeEvent(QResizeEvent *)
{
    syncSurfaceSize();
    m_paintPending = true;
    onResize();
}

void SurfaceWidget::mousePressEvent(QMouseEvent *event)
{
    const int button = MouseButtonCode(event->button());
    const int shift = ShiftState(event->modifiers());
    const QPoint contentPixel = event->position().toPoint() - contentRect().topLeft();
    lastPress = event->globalPosition().toPoint();
    m_doubleClicked = false;
    m_mouseGraphic = graphicAt(contentPixel);
    const QPointF at = unitsAt(event->position());
    if (m_mouseGraphic) {
        GraphicControl *g = m_mouseGraphic;
        auto *boxed = dynamic_cast<BoxedGraphic *>(g);
        double x = at.x() - (boxed ? boxed->left() : 0), y = at.y() - (boxed ? boxed->top() : 0);
        int b = button, s = shift;
        g->MouseDown(b, s, x, y);
    } else {
        m_pressInside = true;
        onMouseDown(button, shift, at.x(), at.y());
    }
    event->accept();
}

void SurfaceWidget::mouseMoveEvent(QMouseEvent *event)
{
    const int buttons = MouseButtonsCode(event->buttons());
    const int shift = ShiftState(event->modifiers());
    const QPoint contentPixel = event->position().toPoint() - contentRect().topLeft();
    const QPointF at = unitsAt(event->position());
    GraphicControl *g = m_mouseGraphic ? m_mouseGraphic : (buttons ? nullptr : graphicAt(contentPixel));
    if (g) {
        auto *boxed = dynamic_cast<BoxedGraphic *>(g);
        double x = at.x() - (boxed ? boxed->left() : 0), y = at.y() - (boxed ? boxed->top() : 0);
        int b = buttons, s = shift;
        g->MouseMove(b, s, x, y);
    } else {
        onMouseMove(buttons, shift, at.x(), at.y());
    }
    event->accept();
}

void SurfaceWidget::mouseReleaseEvent(QMouseEvent *event)
{
    const int button = MouseButtonCode(event->button());
    const int shift = ShiftState(event->modifiers());
    const QPoint contentPixel = event->position().toPoint() - contentRect().topLeft();
    const QPointF at = unitsAt(event->position());
    const bool click = event->button() == Qt::LeftButton && !m_doubleClicked;
    if (GraphicControl *g = m_mouseGraphic) {
        m_mouseGraphic = nullptr;
        auto *boxed = dynamic_cast<BoxedGraphic *>(g);
        double x = at.x() - (boxed ? boxed->left() : 0), y = at.y() - (boxed ? boxed->top() : 0);
        int b = button, s = shift;
        QPointer<SurfaceWidget> alive(this);
        g->MouseUp(b, s, x, y);
        if (alive && click && g->pixelBounds().contains(contentPixel)
            && std::find(m_graphics.begin(), m_graphics.end(), g) != m_graphics.end())
            g->Click();
    } else if (m_pressInside) {
        m_pressInside = false;
        QPointer<SurfaceWidget> alive(this);
        onMouseUp(button, shift, at.x(), at.y());
        if (alive && click && rect().contains(event->position().toPoint()))
            onClick();
    }
    m_doubleClicked = false;
    event->accept();
}

void SurfaceWidget::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        mousePressEvent(event);
        return;
    }
    const QPoint contentPixel = event->position().toPoint() - contentRect().topLeft();
    m_doubleClicked = true;
    m_mouseGraphic = graphicAt(contentPixel);
    if (m_mouseGraphic)
        m_mouseGraphic->DblClick();
    else {
        m_pressInside = true;
        onDblClick();
    }
    event->accept();
}

void SurfaceWidget::keyPressEvent(QKeyEvent *event)
{
    // A host that sets the key code to 0 in KeyDown stops the key: no KeyPress follows.
    const int code = VirtualKeyFromQt(event->key(), event->modifiers());
    if (code == 0 || onKeyDown(code, ShiftState(event->modifiers())) != 0) {
        if (int ascii = KeyAsciiOf(event))
            onKeyPress(ascii);
    }
    event->accept();
}

void SurfaceWidget::keyReleaseEvent(QKeyEvent *event)
{
    if (int code = VirtualKeyFromQt(event->key(), event->modifiers()))
        onKeyUp(code, ShiftState(event->modifiers()));
    event->accept();
}

void SurfaceWidget::focusInEvent(QFocusEvent *event)
{
    m_focusReason = event->reason();
    onGotFocus();
}

void SurfaceWidget::focusOutEvent(QFocusEvent *)
{
    onLostFocus();
}

void SurfaceWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        m_surface.setFont(font());
    QWidget::changeEvent(event);
}

} // namespace ui
