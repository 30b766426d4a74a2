#include "controls/ToolTipWindow.h"

#include "platform/core/FontMap.h"

#include <QCursor>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QStyleHints>
#include <algorithm>

namespace {
constexpr int TextMargin = 2;         // between the border and the text of the plain look
constexpr int BalloonTextMargin = 10; // between the balloon's edge and its text
constexpr int BalloonRounding = 20;   // diameter of the balloon's corners
constexpr int StemHeight = 13;
constexpr int StemWidth = 10;
constexpr int CursorDrop = 20; // a plain tip sits this far below the mouse pointer
constexpr int CentreGap = 2;   // between a tool and its centred tip

int doubleClickTime()
{
    return QGuiApplication::styleHints()->mouseDoubleClickInterval();
}

QString beforeNul(const QString &text)
{
    const qsizetype nul = text.indexOf(QChar(0));
    return nul < 0 ? text : text.left(nul);
}
} // namespace

ToolTipWindow::ToolTipWindow(QWidget *owner)
    : ui::SurfaceWidget(owner, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus
                                   | Qt::WindowTransparentForInput),
      m_initial(doubleClickTime()), m_autoPop(doubleClickTime() * 10), m_reshow(doubleClickTime() / 5),
      m_backColor(ResolveColour(SystemColour::InfoBackground)), m_textColor(ResolveColour(SystemColour::InfoText))
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAutoRedraw(true);
    m_tipFont = OriginalFont(QStringLiteral("MS Sans Serif"), 8.25);
    m_tipFont.setStyleStrategy(QFont::NoAntialias);
    m_showTimer.setSingleShot(true);
    m_showTimer.setTimerType(Qt::PreciseTimer);
    m_popTimer.setSingleShot(true);
    m_popTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_showTimer, &QTimer::timeout, this, &ToolTipWindow::showTip);
    connect(&m_popTimer, &QTimer::timeout, this, [this] {
        hideTip();
        m_doneForVisit = true;
    });
}

ToolTipWindow::~ToolTipWindow()
{
    const std::vector<Tool> tools = std::move(m_tools);
    m_tools.clear();
    for (const Tool &t : tools)
        watch(t.id, false);
}

int ToolTipWindow::indexOf(const QWidget *id) const
{
    for (size_t i = 0; i < m_tools.size(); ++i) {
        if (m_tools[i].id == id)
            return static_cast<int>(i);
    }
    return -1;
}

void ToolTipWindow::watch(QWidget *w, bool on)
{
    if (!w)
        return;
    if (on) {
        w->installEventFilter(this);
        connect(w, &QObject::destroyed, this, &ToolTipWindow::forget, Qt::UniqueConnection);
    } else if (indexOf(w) < 0) {
        w->removeEventFilter(this);
        disconnect(w, &QObject::destroyed, this, &ToolTipWindow::forget);
    }
}

bool ToolTipWindow::addTool(const Tool &tool)
{
    if (!tool.id)
        return false;
    Tool t = tool;
    t.text = beforeNul(tool.text);
    m_tools.push_back(t);
    watch(t.id, true);
    return true;
}

void ToolTipWindow::deleteTool(const QWidget *id)
{
    const int i = indexOf(id);
    if (i < 0)
        return;
    QPointer<QWidget> w = m_tools[i].id;
    m_tools.erase(m_tools.begin() + i);
    watch(w, false);
    if (m_hover == id) {
        m_showTimer.stop();
        m_hover = nullptr;
    }
    if (m_shown == id)
        hideTip();
}

void ToolTipWindow::forget(QObject *id)
{
    // The control is going: its QPointer already reads null, so match by address.
    std::erase_if(m_tools, [id](const Tool &t) { return t.id.isNull() || t.id.data() == id; });
    if (m_hover.isNull())
        m_showTimer.stop();
    if (m_shown.isNull() && isVisible())
        hideTip();
}

std::optional<ToolTipWindow::Tool> ToolTipWindow::tool(int index) const
{
    if (index < 0 || index >= toolCount())
        return std::nullopt;
    return m_tools[index];
}

void ToolTipWindow::updateTipText(const QWidget *id, const QString &text)
{
    const int i = indexOf(id);
    if (i < 0)
        return;
    m_tools[i].text = beforeNul(text);
    if (m_shown == id && isVisible()) {
        if (m_tools[i].text.isEmpty())
            hideTip();
        else
            layoutAndPaint(m_tools[i]);
    }
}

void ToolTipWindow::setDelayTime(int kind, int milliseconds)
{
    switch (kind & 3) {
    case Automatic: {
        const int t = milliseconds > 0 ? milliseconds : doubleClickTime();
        m_initial = t;
        m_autoPop = t * 10;
        m_reshow = t / 5;
        break;
    }
    case Reshow: m_reshow = milliseconds < 0 ? doubleClickTime() / 5 : milliseconds; break;
    case AutoPop: m_autoPop = milliseconds < 0 ? doubleClickTime() * 10 : milliseconds; break;
    case Initial: m_initial = milliseconds < 0 ? doubleClickTime() : milliseconds; break;
    }
}

int ToolTipWindow::delayTime(int kind) const
{
    switch (kind & 3) {
    case Reshow: return m_reshow;
    case AutoPop: return m_autoPop;
    default: return m_initial;
    }
}

void ToolTipWindow::setTipBackColor(Colour c)
{
    m_backColor = c;
    if (isVisible() && m_shown)
        showTip();
}

void ToolTipWindow::setTipTextColor(Colour c)
{
    m_textColor = c;
    if (isVisible() && m_shown)
        showTip();
}

void ToolTipWindow::setMaxTipWidth(int pixels)
{
    m_maxWidth = pixels;
}

void ToolTipWindow::setMargin(const QMargins &margin)
{
    m_margin = margin;
}

void ToolTipWindow::setBalloon(bool on)
{
    m_balloon = on;
}

bool ToolTipWindow::eventFilter(QObject *watched, QEvent *event)
{
    auto *w = qobject_cast<QWidget *>(watched);
    if (!w || indexOf(w) < 0)
        return false;
    switch (event->type()) {
    case QEvent::Enter: {
        auto *enter = dynamic_cast<QEnterEvent *>(event);
        m_mouse = enter ? enter->globalPosition().toPoint() : QCursor::pos();
        // The last tip went a moment ago (the mouse came from another tool): come back sooner.
        const bool justHidden = isVisible() || (m_sinceHidden.isValid() && m_sinceHidden.elapsed() <= m_initial);
        hideTip();
        m_hover = w;
        m_doneForVisit = false;
        startShowTimer(justHidden ? m_reshow : m_initial);
        break;
    }
    case QEvent::MouseMove:
        if (w == m_hover)
            m_mouse = static_cast<QMouseEvent *>(event)->globalPosition().toPoint();
        else if (!m_hover) {
            // The mouse was already over the tool when it was added.
            m_hover = w;
            m_mouse = static_cast<QMouseEvent *>(event)->globalPosition().toPoint();
            m_doneForVisit = false;
            startShowTimer(m_initial);
        }
        break;
    case QEvent::Leave:
        if (w == m_hover) {
            m_showTimer.stop();
            m_hover = nullptr;
            if (isVisible())
                m_sinceHidden.start();
            hideTip();
        }
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
        if (w == m_hover) {
            m_showTimer.stop();
            m_doneForVisit = true;
            hideTip();
        }
        break;
    case QEvent::Hide:
    case QEvent::EnabledChange:
        if (w == m_hover || w == m_shown) {
            m_showTimer.stop();
            m_hover = nullptr;
            hideTip();
        }
        break;
    default: break;
    }
    return false;
}

void ToolTipWindow::startShowTimer(int milliseconds)
{
    m_showTimer.start(std::max(0, milliseconds));
}

void ToolTipWindow::showTip()
{
    QWidget *w = m_hover ? m_hover.data() : m_shown.data();
    const int i = indexOf(w);
    if (i < 0 || !w->isVisible() || (m_doneForVisit && !isVisible()) || m_tools[i].text.isEmpty())
        return;
    const bool wasUp = isVisible() && m_shown == w;
    m_shown = w;
    layoutAndPaint(m_tools[i]);
    if (!wasUp) {
        m_doneForVisit = true;
        show(); // a tool-tip window stays above the others by itself
        m_popTimer.start(std::max(0, m_autoPop));
    }
}

void ToolTipWindow::hideTip()
{
    m_popTimer.stop();
    if (isVisible())
        hide();
    m_shown = nullptr;
    m_shownText.clear();
}

void ToolTipWindow::layoutAndPaint(const Tool &tool)
{
    QWidget *w = tool.id;
    if (!w)
        return;
    m_shownText = tool.text;

    // The text's size, wrapped at the maximum width when there is one.
    const QFontMetrics fm(m_tipFont);
    int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextExpandTabs;
    QRect textRect;
    if (m_maxWidth > 0) {
        flags |= Qt::TextWordWrap;
        textRect = fm.boundingRect(QRect(0, 0, m_maxWidth, 1 << 20), flags, tool.text);
    } else {
        textRect = fm.boundingRect(QRect(0, 0, 1 << 20, 1 << 20), flags, tool.text);
    }
    const QSize text(std::max(textRect.width(), 1), std::max(textRect.height(), fm.height()));

    const bool centred = tool.flags & CentreTip;
    const QRect toolRect(w->mapToGlobal(QPoint(0, 0)), w->size());
    QScreen *screen = QGuiApplication::screenAt(centred ? toolRect.center() : m_mouse);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1 << 20, 1 << 20);

    const int pad = m_balloon ? BalloonTextMargin : TextMargin + 1; // the plain look has a 1-pixel border
    const QSize body(text.width() + 2 * pad + m_margin.left() + m_margin.right(),
                     text.height() + 2 * pad + m_margin.top() + m_margin.bottom());

    QRect frame;
    QPolygon stem;
    bool stemOnTop = true;
    if (!m_balloon) {
        QPoint at =
            centred ? QPoint(toolRect.left() + (toolRect.width() - body.width()) / 2, toolRect.bottom() + 1 + CentreGap)
                    : m_mouse + QPoint(0, CursorDrop);
        if (at.y() + body.height() > area.bottom() + 1)
            at.setY(centred ? toolRect.top() - CentreGap - body.height() : m_mouse.y() - body.height());
        at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() + 1 - body.width())));
        frame = QRect(at, body);
    } else {
        // The stem's point touches the mouse or the middle of the tool's bottom edge.
        const QPoint point = centred ? QPoint(toolRect.left() + toolRect.width() / 2, toolRect.bottom() + 1) : m_mouse;
        const int width = std::max(body.width(), BalloonRounding + StemWidth + BalloonRounding);
        const int height = body.height() + StemHeight;
        const bool below = point.y() + height <= area.bottom() + 1;
        stemOnTop = below;
        int left =
            std::clamp(point.x() - BalloonRounding, area.left(), std::max(area.left(), area.right() + 1 - width));
        frame = QRect(left, below ? point.y() : point.y() - height, width, height);
        const int tipX = std::clamp(point.x() - left, 0, width - 1);
        const int baseX = std::clamp(tipX, BalloonRounding / 2, width - BalloonRounding / 2 - StemWidth);
        const int tipY = below ? 0 : height - 1, baseY = below ? StemHeight + 1 : height - StemHeight - 2;
        stem << QPoint(tipX, tipY) << QPoint(baseX, baseY) << QPoint(baseX + StemWidth, baseY);
    }
    setGeometry(frame);

    const QColor back = ToQColor(m_backColor), fore = ToQColor(m_textColor);
    ui::Surface &s = surface();
    QRect bodyRect(QPoint(0, 0), frame.size());
    if (m_balloon) {
        bodyRect = QRect(0, stemOnTop ? StemHeight : 0, frame.width(), frame.height() - StemHeight);
        // The window is cut to the balloon; its frame is drawn one pixel inside the cut's right and bottom edges.
        auto outline = [&](const QRectF &r) {
            QPainterPath shape;
            shape.addRoundedRect(r, BalloonRounding / 2.0, BalloonRounding / 2.0);
            QPainterPath point;
            point.addPolygon(QPolygonF(stem));
            point.closeSubpath();
            return shape.united(point).simplified();
        };
        setMask(QRegion(outline(QRectF(bodyRect)).toFillPolygon().toPolygon(), Qt::WindingFill));
        const QPainterPath frameLine = outline(QRectF(bodyRect).adjusted(0, 0, -1, -1));
        s.draw([&](QPainter &p) {
            p.fillRect(QRect(QPoint(0, 0), frame.size()), back);
            p.setRenderHint(QPainter::Antialiasing, false);
            p.setPen(fore);
            p.setBrush(Qt::NoBrush);
            p.drawPath(frameLine);
        });
    } else {
        clearMask();
        s.draw([&](QPainter &p) {
            p.fillRect(QRect(QPoint(0, 0), frame.size()), back);
            p.setPen(QColor(0, 0, 0));
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRect(QPoint(0, 0), frame.size()).adjusted(0, 0, -1, -1));
        });
    }
    const QRect textArea(bodyRect.left() + pad + m_margin.left(), bodyRect.top() + pad + m_margin.top(), text.width(),
                         text.height());
    s.draw([&](QPainter &p) {
        p.setFont(m_tipFont);
        p.setPen(fore);
        p.drawText(textArea, flags, tool.text);
    });
    update();
}
