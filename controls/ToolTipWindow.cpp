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
constexpr int IconGap = 4;     // between the title's icon and its text
constexpr int TitleGap = 4;    // between the title line and the text
constexpr int IconSize = 16;

// The title line's icon, drawn here: a round badge with its sign.
QImage TitleIcon(int kind)
{
    if (kind < ToolTipWindow::InformationIcon || kind > ToolTipWindow::ErrorIcon)
        return {};
    QImage image(IconSize, IconSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor badge = kind == ToolTipWindow::InformationIcon ? QColor(30, 90, 200)
                         : kind == ToolTipWindow::WarningIcon   ? QColor(230, 170, 0)
                                                                : QColor(200, 30, 30);
    p.setPen(badge.darker(130));
    p.setBrush(badge);
    p.drawEllipse(QRectF(0.5, 0.5, IconSize - 1, IconSize - 1));
    p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
    if (kind == ToolTipWindow::InformationIcon) {
        p.drawPoint(QPointF(8, 4.5));
        p.drawLine(QPointF(8, 7.5), QPointF(8, 12));
    } else if (kind == ToolTipWindow::WarningIcon) {
        p.drawLine(QPointF(8, 3.5), QPointF(8, 9));
        p.drawPoint(QPointF(8, 12));
    } else {
        p.drawLine(QPointF(5, 5), QPointF(11, 11));
        p.drawLine(QPointF(11, 5), QPointF(5, 11));
    }
    return image;
}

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
    m_titleFont = m_tipFont;
    m_titleFont.setBold(true);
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

int ToolTipWindow::indexOf(const QWidget *id, const ui::GraphicControl *graphic) const
{
    for (size_t i = 0; i < m_tools.size(); ++i) {
        if (m_tools[i].id == id && m_tools[i].graphic == graphic)
            return static_cast<int>(i);
    }
    return -1;
}

bool ToolTipWindow::hostsTools(const QWidget *w) const
{
    return std::any_of(m_tools.begin(), m_tools.end(), [w](const Tool &t) { return t.id == w; });
}

bool ToolTipWindow::graphicAlive(const Tool &tool) const
{
    if (!tool.graphic)
        return true;
    // A windowless control has no window to tell when it goes: it is alive
    // while its container still paints it.
    const auto *container = qobject_cast<const ui::SurfaceWidget *>(tool.id.data());
    if (!container)
        return false;
    const auto &graphics = container->graphics();
    return std::find(graphics.begin(), graphics.end(), tool.graphic) != graphics.end();
}

void ToolTipWindow::dropDeadGraphics()
{
    std::vector<QPointer<QWidget>> hosts;
    std::erase_if(m_tools, [&](const Tool &t) {
        if (graphicAlive(t))
            return false;
        hosts.push_back(t.id);
        return true;
    });
    for (const QPointer<QWidget> &w : hosts)
        watch(w, false);
    if (m_hoverGraphic && indexOf(m_hover, m_hoverGraphic) < 0) {
        m_showTimer.stop();
        m_hover = nullptr;
        m_hoverGraphic = nullptr;
    }
    if (m_shownGraphic && indexOf(m_shown, m_shownGraphic) < 0)
        hideTip();
}

void ToolTipWindow::watch(QWidget *w, bool on)
{
    if (!w)
        return;
    if (on) {
        w->installEventFilter(this);
        connect(w, &QObject::destroyed, this, &ToolTipWindow::forget, Qt::UniqueConnection);
        // A container follows the mouse over its windowless tools.
        if (std::any_of(m_tools.begin(), m_tools.end(), [w](const Tool &t) { return t.id == w && t.graphic; }))
            w->setMouseTracking(true);
    } else if (!hostsTools(w)) {
        w->removeEventFilter(this);
        disconnect(w, &QObject::destroyed, this, &ToolTipWindow::forget);
    }
}

bool ToolTipWindow::addTool(const Tool &tool)
{
    if (!tool.id)
        return false;
    Tool t = tool;
    if (!graphicAlive(t))
        return false;
    t.text = beforeNul(tool.text);
    m_tools.push_back(t);
    watch(t.id, true);
    return true;
}

void ToolTipWindow::deleteTool(const QWidget *id, const ui::GraphicControl *graphic)
{
    const int i = indexOf(id, graphic);
    if (i < 0)
        return;
    QPointer<QWidget> w = m_tools[i].id;
    m_tools.erase(m_tools.begin() + i);
    watch(w, false);
    if (m_hover == id && m_hoverGraphic == graphic) {
        m_showTimer.stop();
        m_hover = nullptr;
        m_hoverGraphic = nullptr;
    }
    if (m_shown == id && m_shownGraphic == graphic)
        hideTip();
}

void ToolTipWindow::deleteAllTools()
{
    const std::vector<Tool> tools = std::move(m_tools);
    m_tools.clear();
    for (const Tool &t : tools)
        watch(t.id, false);
    m_showTimer.stop();
    m_hover = nullptr;
    m_hoverGraphic = nullptr;
    hideTip();
}

int ToolTipWindow::toolCount() const
{
    return static_cast<int>(std::count_if(m_tools.begin(), m_tools.end(),
                                          [this](const Tool &t) { return !t.id.isNull() && graphicAlive(t); }));
}

void ToolTipWindow::forget(QObject *id)
{
    // The control is going: its QPointer already reads null, so match by address.
    std::erase_if(m_tools, [id](const Tool &t) { return t.id.isNull() || t.id.data() == id; });
    if (m_hover.isNull()) {
        m_showTimer.stop();
        m_hoverGraphic = nullptr;
    }
    if (m_shown.isNull() && isVisible())
        hideTip();
}

std::optional<ToolTipWindow::Tool> ToolTipWindow::tool(int index) const
{
    int n = 0;
    for (const Tool &t : m_tools) {
        if (t.id.isNull() || !graphicAlive(t))
            continue;
        if (n++ == index)
            return t;
    }
    return std::nullopt;
}

void ToolTipWindow::updateTipText(const QWidget *id, const QString &text)
{
    const int i = indexOf(id);
    if (i < 0)
        return;
    m_tools[i].text = beforeNul(text);
    if (m_shown == id && !m_shownGraphic && isVisible()) {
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

int ToolTipWindow::toolAt(QWidget *w, QPoint global) const
{
    if (auto *container = qobject_cast<ui::SurfaceWidget *>(w)) {
        const QPoint local = w->mapFromGlobal(global) - container->contentRect().topLeft();
        const auto &graphics = container->graphics();
        // From the top of the painting order down.
        for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
            const ui::GraphicControl *g = *it;
            if (!g->visible() || !g->pixelBounds().contains(local))
                continue;
            const int i = indexOf(w, g);
            if (i >= 0)
                return i;
        }
    }
    return indexOf(w);
}

void ToolTipWindow::hoverTool(QWidget *w, const ui::GraphicControl *graphic, QPoint global)
{
    m_mouse = global;
    // The last tip went a moment ago (the mouse came from another tool): come back sooner.
    const bool justHidden = isVisible() || (m_sinceHidden.isValid() && m_sinceHidden.elapsed() <= m_initial);
    hideTip();
    m_hover = w;
    m_hoverGraphic = graphic;
    m_doneForVisit = false;
    startShowTimer(justHidden ? m_reshow : m_initial);
}

void ToolTipWindow::leaveTool()
{
    m_showTimer.stop();
    m_hover = nullptr;
    m_hoverGraphic = nullptr;
    if (isVisible())
        m_sinceHidden.start();
    hideTip();
}

bool ToolTipWindow::eventFilter(QObject *watched, QEvent *event)
{
    auto *w = qobject_cast<QWidget *>(watched);
    if (!w || !hostsTools(w))
        return false;
    switch (event->type()) {
    case QEvent::Enter:
    case QEvent::MouseMove: {
        QPoint global;
        if (event->type() == QEvent::Enter) {
            auto *enter = dynamic_cast<QEnterEvent *>(event);
            global = enter ? enter->globalPosition().toPoint() : QCursor::pos();
        } else {
            global = static_cast<QMouseEvent *>(event)->globalPosition().toPoint();
        }
        dropDeadGraphics();
        const int i = toolAt(w, global);
        if (i < 0) {
            if (m_hover == w) // off a windowless tool, onto the bare container
                leaveTool();
            break;
        }
        const ui::GraphicControl *graphic = m_tools[i].graphic;
        if (m_hover == w && m_hoverGraphic == graphic)
            m_mouse = global;
        else if (event->type() == QEvent::Enter || m_hover != w || m_hoverGraphic != graphic)
            hoverTool(w, graphic, global); // also a tool the mouse was over when it was added
        break;
    }
    case QEvent::Leave:
        if (w == m_hover)
            leaveTool();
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
            m_hoverGraphic = nullptr;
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
    dropDeadGraphics();
    QWidget *w = m_hover ? m_hover.data() : m_shown.data();
    const ui::GraphicControl *graphic = m_hover ? m_hoverGraphic : m_shownGraphic;
    const int i = indexOf(w, graphic);
    if (i < 0 || !w->isVisible() || (graphic && !graphic->visible()) || (m_doneForVisit && !isVisible())
        || (m_tools[i].text.isEmpty() && m_tools[i].title.isEmpty()))
        return;
    const bool wasUp = isVisible() && m_shown == w && m_shownGraphic == graphic;
    m_shown = w;
    m_shownGraphic = graphic;
    layoutAndPaint(m_tools[i]);
    if (!wasUp) {
        m_doneForVisit = true;
        show(); // a tool-tip window stays above the others by itself
        m_popTimer.start(std::max(0, m_tools[i].visibleMs >= 0 ? m_tools[i].visibleMs : m_autoPop));
    }
}

void ToolTipWindow::hideTip()
{
    m_popTimer.stop();
    if (isVisible())
        hide();
    m_shown = nullptr;
    m_shownGraphic = nullptr;
    m_shownText.clear();
    m_shownTitle.clear();
}

void ToolTipWindow::layoutAndPaint(const Tool &tool)
{
    QWidget *w = tool.id;
    if (!w)
        return;
    m_shownText = tool.text;
    m_shownTitle = tool.title;
    const bool balloonLook = tool.look >= 0 ? tool.look == 1 : m_balloon;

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
    QSize text(std::max(textRect.width(), 1), std::max(textRect.height(), fm.height()));
    if (tool.text.isEmpty())
        text = QSize(0, 0);

    // The title line: the icon, then the title in bold, above the text.
    const QImage icon = TitleIcon(tool.icon);
    QSize titleLine(0, 0);
    if (!tool.title.isEmpty() || !icon.isNull()) {
        const QFontMetrics tm(m_titleFont);
        const int iconPart = icon.isNull() ? 0 : icon.width() + (tool.title.isEmpty() ? 0 : IconGap);
        titleLine = QSize(iconPart + tm.horizontalAdvance(tool.title), std::max(icon.height(), tm.height()));
    }
    const int titleGap = titleLine.height() > 0 && text.height() > 0 ? TitleGap : 0;
    const QSize content(std::max(text.width(), titleLine.width()), titleLine.height() + titleGap + text.height());

    const bool centred = tool.flags & CentreTip;
    QRect toolRect(w->mapToGlobal(QPoint(0, 0)), w->size());
    if (tool.graphic) {
        const auto *container = static_cast<const ui::SurfaceWidget *>(w);
        const QRect bounds = tool.graphic->pixelBounds().translated(container->contentRect().topLeft());
        toolRect = QRect(w->mapToGlobal(bounds.topLeft()), bounds.size());
    }
    QScreen *screen = QGuiApplication::screenAt(centred ? toolRect.center() : m_mouse);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1 << 20, 1 << 20);

    const int pad = balloonLook ? BalloonTextMargin : TextMargin + 1; // the plain look has a 1-pixel border
    const QSize body(content.width() + 2 * pad + m_margin.left() + m_margin.right(),
                     content.height() + 2 * pad + m_margin.top() + m_margin.bottom());

    QRect frame;
    QPolygon stem;
    bool stemOnTop = true;
    if (!balloonLook) {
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
    if (balloonLook) {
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
    const QPoint origin(bodyRect.left() + pad + m_margin.left(), bodyRect.top() + pad + m_margin.top());
    const QRect textArea(origin + QPoint(0, titleLine.height() + titleGap), text);
    s.draw([&](QPainter &p) {
        if (titleLine.height() > 0) {
            int x = origin.x();
            if (!icon.isNull()) {
                p.drawImage(QPoint(x, origin.y() + (titleLine.height() - icon.height()) / 2), icon);
                x += icon.width() + IconGap;
            }
            p.setFont(m_titleFont);
            p.setPen(fore);
            p.drawText(QRect(x, origin.y(), titleLine.width(), titleLine.height()), Qt::AlignLeft | Qt::AlignVCenter,
                       tool.title);
        }
        p.setFont(m_tipFont);
        p.setPen(fore);
        p.drawText(textArea, flags, tool.text);
    });
    update();
}
