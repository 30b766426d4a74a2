#include "tessivo/WebTabStrip.h"

#include "platform/core/Twips.h"
#include "tessivo/core/BrowserTabs.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

namespace tessivo {

namespace {

// The widest a tab grows, whatever its caption.
constexpr int MaxTabWidth = 3600; // twips

QCursor MoveCursor()
{
    // An arrow with a small box at its lower right.
    QPixmap picture(32, 32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    const QPoint arrow[] = {{0, 0}, {0, 16}, {4, 12}, {7, 19}, {9, 18}, {6, 11}, {11, 11}};
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    painter.drawPolygon(arrow, 7);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(14, 18, 12, 9);
    painter.end();
    return QCursor(picture, 0, 0);
}

QString Escaped(QString caption)
{
    // A tab's text takes "&" for a mnemonic.
    return caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

} // namespace

WebTabStrip::WebTabStrip(QWidget *parent) : QTabBar(parent)
{
    setObjectName(QStringLiteral("WebTabStrip"));
    setElideMode(Qt::ElideRight);
    setExpanding(false);
    setUsesScrollButtons(true);
    setIconSize(QSize(10, 10));
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QTabBar::currentChanged, this, [this](int index) {
        if (!m_syncing && m_tabs && index >= 0)
            m_tabs->TabClicked(index + 1);
    });
}

void WebTabStrip::setTabs(BrowserTabs *tabs)
{
    if (m_tabs)
        disconnect(m_tabs, nullptr, this, nullptr);
    m_tabs = tabs;
    if (!tabs)
        return;
    connect(tabs, &BrowserTabs::tabAppended, this, [this] {
        m_syncing = true;
        addTab(QString());
        m_syncing = false;
        showTab(count());
    });
    connect(tabs, &BrowserTabs::tabRemoved, this, [this](int position) {
        m_syncing = true;
        removeTab(position - 1);
        setCurrentIndex(m_tabs->SelectedTab() - 1);
        m_syncing = false;
    });
    connect(tabs, &BrowserTabs::tabChanged, this, &WebTabStrip::showTab);
    connect(tabs, &BrowserTabs::selectionChanged, this, [this](int position) {
        m_syncing = true;
        setCurrentIndex(position - 1);
        m_syncing = false;
    });
    rebuild();
}

void WebTabStrip::rebuild()
{
    m_syncing = true;
    while (count() > 0)
        removeTab(0);
    for (int p = 1; p <= m_tabs->TabCount(); ++p)
        addTab(QString());
    for (int p = 1; p <= m_tabs->TabCount(); ++p)
        showTab(p);
    setCurrentIndex(m_tabs->SelectedTab() - 1);
    m_syncing = false;
}

void WebTabStrip::showTab(int position)
{
    if (!m_tabs || position < 1 || position > count() || position > m_tabs->TabCount())
        return;
    const StripTab &tab = m_tabs->Tab(position);
    setTabText(position - 1, Escaped(tab.Caption));
    setTabToolTip(position - 1, tab.ToolTipText);
    setTabIcon(position - 1, Marker(tab.Image));
}

QIcon WebTabStrip::Marker(int image)
{
    static const QColor colours[] = {QColor(), Qt::red, Qt::yellow, QColor(0, 192, 0)};
    if (image < 1 || image > 3)
        return QIcon();
    QPixmap square(10, 10);
    square.fill(colours[image]);
    QPainter painter(&square);
    painter.setPen(Qt::black);
    painter.drawRect(0, 0, 9, 9);
    painter.end();
    return QIcon(square);
}

QSize WebTabStrip::tabSizeHint(int index) const
{
    QSize size = QTabBar::tabSizeHint(index);
    size.setWidth(qMin(size.width(), twips::toPixelsX(MaxTabWidth)));
    return size;
}

BrowserChrome::TabBounds WebTabStrip::bounds(int position) const
{
    const QRect rect = tabRect(position - 1);
    if (!rect.isValid())
        return {};
    return {double(twips::fromPixelsX(rect.left())), double(twips::fromPixelsX(rect.width()))};
}

void WebTabStrip::beginMove(QPoint cursor)
{
    m_moving = true;
    QCursor::setPos(cursor);
    grabMouse(MoveCursor());
}

void WebTabStrip::endMove()
{
    m_moving = false;
    releaseMouse();
}

void WebTabStrip::mousePressEvent(QMouseEvent *event)
{
    if (!m_tabs) {
        QTabBar::mousePressEvent(event);
        return;
    }
    const double x = twips::fromPixelsX(event->position().x());
    if (m_moving) {
        // The click that ends a move: a drop only over the strip.
        endMove();
        if (rect().contains(event->position().toPoint()))
            m_tabs->StripDragDrop(x);
        return;
    }
    const int button = event->button() == Qt::RightButton ? 2 : event->button() == Qt::LeftButton ? 1 : 4;
    m_tabs->StripMouseDown(button, x);
    if (event->button() == Qt::LeftButton)
        QTabBar::mousePressEvent(event);
}

} // namespace tessivo
