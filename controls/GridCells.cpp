#include "controls/GridCells.h"

#include "platform/core/PropertyBag.h"
#include "platform/core/Twips.h"

#include <QScrollBar>
#include <algorithm>

namespace {
constexpr Colour HeadingBack = 0x00C0C0C0, HeadingFore = 0x00000000;
}

namespace gridkeys {
const QString Cols = QStringLiteral("Cols");
const QString Rows = QStringLiteral("Rows");
const QString Col = QStringLiteral("Col");
const QString Row = QStringLiteral("Row");
const QString ColWidth = QStringLiteral("ColWidth");
const QString ColAlignment = QStringLiteral("ColAlignment");
const QString CellData = QStringLiteral("CellData");
const QString Enabled = QStringLiteral("Enabled");
} // namespace gridkeys

std::unique_ptr<ui::LabelControl> MakeHeading(ui::SurfaceWidget *control, const QString &caption)
{
    auto heading = std::make_unique<ui::LabelControl>(control);
    heading->setAlignment(ui::LabelControl::Center);
    heading->setBordered(true);
    heading->setCaption(caption);
    ShowHeading(*heading, true);
    return heading;
}

void ShowHeading(ui::LabelControl &heading, bool shown)
{
    heading.setAppearance(shown ? ui::LabelControl::ThreeD : ui::LabelControl::Flat);
    heading.setBackColor(HeadingBack);
    heading.setForeColor(HeadingFore);
    heading.setVisible(shown);
}

void ResetCell(ui::LabelControl &cell, double left, double top, double width, double height, int alignment, Colour back,
               Colour fore)
{
    cell.setCaption(QString());
    cell.move(left, top, width, height);
    cell.setAlignment(alignment);
    cell.setBackColor(back);
    cell.setForeColor(fore);
    cell.setVisible(true);
}

QScrollBar *MakeRowScrollBar(QWidget *control)
{
    auto *bar = new QScrollBar(Qt::Vertical, control);
    bar->setObjectName(QStringLiteral("VScroll"));
    bar->setRange(0, 0);
    bar->setSingleStep(1);
    return bar;
}

void PlaceRowScrollBar(QScrollBar &bar, int width, int height, int barWidth, int pageStep)
{
    bar.setGeometry(twips::toPixelsX(width - 300), 0, twips::toPixelsX(barWidth),
                    std::max(twips::toPixelsY(height - 60), 0));
    bar.setPageStep(pageStep);
}

GridStoredProperties GridStoredProperties::Read(const PropertyBag &bag)
{
    GridStoredProperties stored;
    stored.Cols = bag.ReadProperty(gridkeys::Cols, 1).toInt();
    stored.Rows = std::max(bag.ReadProperty(gridkeys::Rows, 0).toInt(), 0);
    stored.Col = bag.ReadProperty(gridkeys::Col, 0).toInt();
    stored.Row = bag.ReadProperty(gridkeys::Row, 1).toInt();
    stored.Enabled = bag.ReadProperty(gridkeys::Enabled, true).toBool();
    return stored;
}

void GridStoredProperties::Write(PropertyBag &bag) const
{
    bag.WriteProperty(gridkeys::Cols, Cols, 1);
    bag.WriteProperty(gridkeys::Rows, Rows, 0);
    bag.WriteProperty(gridkeys::Col, Col, 0);
    bag.WriteProperty(gridkeys::Row, Row, 1);
    bag.WriteProperty(gridkeys::Enabled, Enabled, true);
}
