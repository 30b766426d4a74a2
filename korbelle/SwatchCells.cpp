#include "korbelle/SwatchCells.h"

#include "korbelle/core/SwatchGrid.h"
#include "platform/ui/SurfaceWidget.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>

namespace korbelle {

SwatchCells::SwatchCells(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Display"));
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SwatchCells::setCells(std::vector<Cell> cells)
{
    m_cells = std::move(cells);
    update();
}

QRect SwatchCells::CellRect(int index) const
{
    if (index < 0 || index >= int(m_cells.size()))
        return QRect();
    return QRect(m_cells[size_t(index)].place, QSize(SwatchCell, SwatchCell));
}

int SwatchCells::CellAt(QPoint point) const
{
    for (int i = int(m_cells.size()) - 1; i >= 0; --i) {
        if (CellRect(i).contains(point))
            return i;
    }
    return -1;
}

void SwatchCells::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    p.fillRect(event->rect(), ToQColor(SystemColour::Window));
    p.setPen(Qt::black);
    for (int i = 0; i < int(m_cells.size()); ++i) {
        const QRect cell = CellRect(i);
        if (!cell.intersects(event->rect()))
            continue;
        p.fillRect(cell.adjusted(1, 1, -1, -1), ToQColor(m_cells[size_t(i)].colour));
        p.drawRect(cell.adjusted(0, 0, -1, -1));
    }
}

void SwatchCells::mousePressEvent(QMouseEvent *event)
{
    const int index = CellAt(event->position().toPoint());
    if (index >= 0 && onPress)
        onPress(index, ui::MouseButtonCode(event->button()));
}

void SwatchCells::mouseMoveEvent(QMouseEvent *event)
{
    const bool onCell = onPress && CellAt(event->position().toPoint()) >= 0;
    setCursor(onCell ? Qt::PointingHandCursor : Qt::ArrowCursor);
    QWidget::mouseMoveEvent(event);
}

bool SwatchCells::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        const int index = CellAt(help->pos());
        const QString tip = index >= 0 && toolTip ? toolTip(index) : QString();
        if (!tip.isEmpty())
            QToolTip::showText(help->globalPos(), tip, this, CellRect(index));
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

} // namespace korbelle
