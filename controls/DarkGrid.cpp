#include "controls/DarkGrid.h"

#include "controls/CellText.h"
#include "controls/GridCells.h"
#include "platform/core/KeyCodes.h"
#include "platform/core/Twips.h"
#include "platform/ui/KeyRelay.h"

#include <QEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

namespace {

const QString RowSelKey = QStringLiteral("RowSel");
const QString HideTotalCountKey = QStringLiteral("HideTotalCount");

using M = DarkGridModel;

constexpr int RowMarkerWidth = 6, RowMarkerHeight = 10;
constexpr int HeadingMarkerWidth = 6, HeadingMarkerHeight = 12;
constexpr int MarkerCellHeight = 210;
const QColor LightGrey(192, 192, 192);

// A marker cell's picture: light grey with the marker centred at its own size.
QImage markerCell(int widthTwips, int heightTwips, int markerWidth, int markerHeight, bool sunken)
{
    QImage cell(twips::toPixelsX(widthTwips), twips::toPixelsY(heightTwips), QImage::Format_RGB32);
    cell.fill(LightGrey);
    QPainter p(&cell);
    p.drawImage((cell.width() - markerWidth) / 2, (cell.height() - markerHeight) / 2,
                DarkGrid::MarkerPicture(markerWidth, markerHeight));
    if (sunken)
        ui::DrawSunkenFrame(p, cell.rect());
    return cell;
}

int slotTop(int slot)
{
    return M::HeadingHeight + slot * M::RowPitch;
}

} // namespace

QImage DarkGrid::MarkerPicture(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, x <= std::min(y, height - 1 - y) ? qRgb(0, 0, 0) : LightGrey.rgb());
    return picture;
}

DarkGrid::DarkGrid(QWidget *parent) : ui::UserControl(parent)
{
    ui::UserControl::setBackColor(RGB(0, 0, 0));

    m_selPictureCol = std::make_unique<ui::ImageControl>(this);
    m_selPictureCol->setPicture(
        markerCell(M::MarkerWidth, M::HeadingHeight, HeadingMarkerWidth, HeadingMarkerHeight, true));
    m_selPictureCol->move(0, 0);

    m_cells.Headings[0] = MakeHeading(this, QStringLiteral("Heading0"));
    m_cells.Headings[0]->move(M::MarkerWidth, 0, M::NewColumnWidth, M::HeadingHeight);

    // Slot 0 lives as long as the control; its cells of columns 1 and 2 and
    // its marker picture start hidden.
    m_cells.Slots.emplace_back();
    Slot &first = m_cells.Slots.front();
    for (int c = 0; c < M::MaxCols; ++c) {
        first.Cells[c] = makeCell(c, 0);
        first.Cells[c]->move(c == 0 ? M::MarkerWidth : 0, M::HeadingHeight, M::NewColumnWidth, M::CellHeight);
        first.Cells[c]->setVisible(c == 0);
    }
    createMarkers(0);

    // The footer has the headings' look.
    m_selectionCount = MakeHeading(this, QString());

    VScroll = MakeRowScrollBar(this);
    connect(VScroll, &QScrollBar::valueChanged, this, [this] { ScrollRows(); });
    // The scroll bar's keys go through the list's own key handling; their
    // releases end there instead of coming back up to the list.
    VScroll->installEventFilter(this);
    new ui::KeyRelay(VScroll, this);

    resize(twips::toPixelsX(M::InitialWidth), twips::toPixelsY(M::InitialHeight));
    settleSize();
    ShowSelectionCount();
}

DarkGrid::~DarkGrid() = default;

// ---- Cells

std::unique_ptr<ui::LabelControl> DarkGrid::makeCell(int column, int slot)
{
    auto cell = std::make_unique<ui::LabelControl>(this);
    cell->setBackColor(CellBack);
    cell->setForeColor(CellFore);
    cell->setAlignment(m_model.ColAlignments[column]);
    cell->Click.connect([this, slot] { ClickCell(slot); });
    cell->DblClick.connect([this] { DblClick(); });
    return cell;
}

void DarkGrid::createMarkers(int slot)
{
    Slot &s = m_cells.Slots[slot];
    if (!s.Marker) {
        s.Marker = std::make_unique<ui::LabelControl>(this);
        s.Marker->setBackColor(SystemColour::ButtonFace);
        s.Marker->setBordered(true);
        s.Marker->setAppearance(ui::LabelControl::ThreeD);
        s.Marker->Click.connect([this, slot] { ToggleSlot(slot); });
        s.Marker->DblClick.connect([this] { DblClick(); });
    }
    if (!s.MarkerPicture) {
        s.MarkerPicture = std::make_unique<ui::ImageControl>(this);
        s.MarkerPicture->setPicture(
            markerCell(M::MarkerWidth, MarkerCellHeight, RowMarkerWidth, RowMarkerHeight, false));
        s.MarkerPicture->Click.connect([this, slot] { ToggleSlot(slot); });
        s.MarkerPicture->DblClick.connect([this] { DblClick(); });
    }
    const double top = s.Cells[0] ? s.Cells[0]->top() : slotTop(slot);
    s.Marker->move(0, top, M::MarkerWidth, MarkerCellHeight);
    s.MarkerPicture->move(0, top);
    s.Marker->setVisible(true);
    s.MarkerPicture->setVisible(false);
}

const ui::LabelControl *DarkGrid::ColHeading(int column) const
{
    return m_cells.heading(column);
}

const ui::LabelControl *DarkGrid::Cell(int column, int slot) const
{
    return m_cells.cell(column, slot);
}

const ui::LabelControl *DarkGrid::SelLabelRow(int slot) const
{
    return slot >= 0 && slot < slotsBuilt() ? m_cells.Slots[slot].Marker.get() : nullptr;
}

const ui::ImageControl *DarkGrid::SelPictureRow(int slot) const
{
    return slot >= 0 && slot < slotsBuilt() ? m_cells.Slots[slot].MarkerPicture.get() : nullptr;
}

void DarkGrid::CreateCell(int column, int slot)
{
    const ui::LabelControl *heading = m_cells.heading(column);
    if (column < 0 || column >= M::MaxCols || slot < 0 || slot >= slotsBuilt() || !heading)
        return;
    auto &cell = m_cells.Slots[slot].Cells[column];
    if (!cell)
        cell = makeCell(column, slot);
    ResetCell(*cell, heading->left(), slotTop(slot), m_model.ColWidths[column], M::CellHeight,
              m_model.ColAlignments[column], CellBack, CellFore);
}

void DarkGrid::RemoveCell(int column, int slot)
{
    if ((column == 0 && slot == 0) || slot < 0 || slot >= slotsBuilt())
        return;
    Slot &s = m_cells.Slots[slot];
    if (slot == 0) {
        if (s.Cells[column])
            s.Cells[column]->setVisible(false);
        return;
    }
    s.Cells[column].reset();
    if (column == 0) {
        s.Marker.reset();
        s.MarkerPicture.reset();
    }
}

void DarkGrid::HideFirstSlot()
{
    Slot &s = m_cells.Slots.front();
    s.Marker->setVisible(false);
    s.MarkerPicture->setVisible(false);
    for (auto &cell : s.Cells)
        cell->setVisible(false);
}

void DarkGrid::BuildColumns()
{
    M &m = m_model;
    // Out of range: assigned again through the member, which builds for the corrected count.
    if (m.ColCount < 1)
        setCols(1);
    else if (m.ColCount > M::MaxCols)
        setCols(M::MaxCols);
    if (m.SlotCount == 0)
        m.SlotCount = 1; // slot 0 receives the cells of new columns
    if (m.ColCount > m.ColsBuilt) {
        if (m.ColsBuilt == 0) {
            ui::LabelControl &first = *m_cells.Headings[0];
            first.move(first.left(), 0, M::NewColumnWidth);
            first.setVisible(true);
            m.ColWidths[0] = M::NewColumnWidth;
            m.ColsBuilt = 1;
        }
        for (int j = m.ColsBuilt; j < m.ColCount; ++j) {
            if (!m_cells.Headings[j])
                m_cells.Headings[j] = MakeHeading(this, QString());
            ui::LabelControl &heading = *m_cells.Headings[j];
            heading.move(Cells::NextLeft(*m_cells.Headings[j - 1], M::Overlap), 0, m.ColWidths[j], M::HeadingHeight);
            heading.setCaption(QStringLiteral("Heading%1").arg(j));
            ShowHeading(heading, m.ColWidths[j] != 0);
            for (int s = 0; s < m.SlotCount; ++s)
                CreateCell(j, s);
        }
    }
    if (m.ColCount < m.ColsBuilt) {
        for (int j = m.ColCount; j < m.ColsBuilt; ++j) {
            if (j > 0)
                m_cells.Headings[j].reset();
            for (int s = 0; s < m.SlotCount; ++s)
                RemoveCell(j, s);
        }
    }
    m.ColsBuilt = m.ColCount;
    m_selectionCount->zOrder(true);
}

void DarkGrid::BuildRows()
{
    M &m = m_model;
    m.CalcBottomRow();
    m.ResizeArrays();
    const int slotsWanted = m_cells.fit(
        m.RowCount, m.RowsBuilt, m.RowsPerPage,
        [this](int s) {
            for (int c = 0; c < m_model.ColCount; ++c)
                CreateCell(c, s);
            createMarkers(s);
        },
        [this](int s) {
            for (int c = M::MaxCols - 1; c >= 0; --c)
                RemoveCell(c, s);
        });
    m.CalcBottomRow();
    ShowSelectionCount();
    m.RowsBuilt = m.RowCount;
    const bool slotsChanged = m.SlotCount != slotsWanted;
    m.SlotCount = slotsWanted;
    if (m.RowCount == 0)
        HideFirstSlot();
    if (slotsChanged)
        m_selectionCount->zOrder(true); // slots that the control no longer fits lie under the footer
}

void DarkGrid::layoutColumns()
{
    m_cells.layoutColumns(m_model.ColCount, m_model.SlotCount, M::Overlap, [](int, double) {});
}

// ---- Drawing

QString DarkGrid::FitCellText(const QString &text, int column, int slot)
{
    const int width = m_model.ColWidths[column];
    if (ui::LabelControl *cell = m_cells.cell(column, slot))
        cell->move(cell->left(), cell->top(), width);
    return m_fitter.fit(text, width, font(), surface().fontMetrics(font()), surface().unitsPerPixelX());
}

void DarkGrid::showMarker(int slot, bool selected)
{
    if (slot < 0 || slot >= m_model.SlotCount || slot >= slotsBuilt())
        return;
    Slot &s = m_cells.Slots[slot];
    if (s.Marker)
        s.Marker->setVisible(!selected);
    if (s.MarkerPicture)
        s.MarkerPicture->setVisible(selected);
}

void DarkGrid::RedrawRows()
{
    M &m = m_model;
    m.CalcBottomRow();
    Cells::ForShownCells(m.ColCount, m.RowCount, m.TopRow, m.BottomRow, m.SlotCount, [this, &m](int c, int r, int s) {
        ui::LabelControl *cell = m_cells.cell(c, s);
        const bool current = r == m.CurrentRow - 1;
        if (cell) {
            cell->setBackColor(current ? CurrentBack : CellBack);
            cell->setForeColor(current ? CurrentFore : CellFore);
        }
        showMarker(s, m.Selected(r + 1));
        if (cell)
            cell->setCaption(FitCellText(m.Text(c, r + 1), c, s));
    });
}

void DarkGrid::PaintSlot(int slot, bool current)
{
    M &m = m_model;
    m.CalcBottomRow();
    if (m.TopRow + slot > m.RowCount - 1)
        return;
    m_cells.forSlotCells(slot, [current](ui::LabelControl &cell) {
        cell.setBackColor(current ? CurrentBack : CellBack);
        cell.setForeColor(current ? CurrentFore : CellFore);
    });
}

void DarkGrid::ShowSelectionCount()
{
    // The caption reads right at once; its repaint joins the others of this
    // event. Most rewrites while a list is filled change nothing.
    const int width = twips::roundHalfEven(m_selectionCount->width());
    const FooterShown shown{m_model.RowCount, m_model.RowsSelected,
                            width >= M::FooterBothParts && !m_model.HideTotalCount};
    if (shown == m_footerShown)
        return;
    m_footerShown = shown;
    m_selectionCount->setCaption(m_model.FooterText(width));
}

void DarkGrid::StoreCell(int column, int row, const QString &text)
{
    M &m = m_model;
    if (m.TopRow < 0)
        m.TopRow = 0;
    column = m.ClampColumn(column);
    row = m.ClampRow(row);
    m.CalcBottomRow();
    if (row == 0) {
        m_cells.setHeadingCaption(column, text);
        return;
    }
    const QString stored = m.TextToStore(column, text);
    m.SetText(column, row, stored);
    if (m.RowShown(row)) {
        const int s = m.SlotOfRow(row);
        if (s < m.SlotCount)
            if (ui::LabelControl *cell = m_cells.cell(column, s))
                cell->setCaption(FitCellText(stored, column, s));
    }
}

// ---- Members

void DarkGrid::setCols(int iCols)
{
    settleSize();
    m_model.ColCount = iCols;
    BuildColumns();
    PropertyChanged(gridkeys::Cols);
}

void DarkGrid::setRows(int iRows)
{
    settleSize();
    M &m = m_model;
    m.RowCount = std::max(iRows, 0);
    // The count never exceeds the rows that are left.
    m.RowsSelected = std::min(m.RowsSelected, m.RowCount);
    // A position beyond the new largest value is pulled back by the scroll
    // bar, whose change scrolls the rows.
    if (m.RowCount > 0) {
        VScroll->setMaximum(m.LastTopRow());
    } else {
        VScroll->setMaximum(0);
        m.RowsSelected = 0;
        ShowSelectionCount();
    }
    BuildRows();
    PropertyChanged(gridkeys::Rows);
}

void DarkGrid::setCol(int iCol)
{
    m_model.CurrentCol = m_model.ClampColumn(iCol);
    PropertyChanged(gridkeys::Col);
}

void DarkGrid::setRow(int iRow)
{
    settleSize();
    M &m = m_model;
    if (iRow < 1)
        return;
    const int previous = m.CurrentRow;
    m.CurrentRow = m.ClampRow(iRow);
    m.CalcBottomRow();
    if (m.CurrentRow < m.TopRow + 1) {
        // Above the first slot: the row moves to slot 0.
        m.TopRow = std::clamp(m.CurrentRow - 1, 0, std::max(VScroll->maximum(), 0));
        RedrawRows();
        moveScrollBar(m.TopRow);
    } else if (m.CurrentRow > m.BottomRow + 1) {
        // Below the last filled slot: the row moves to the lowest slot.
        m.TopRow = std::clamp(m.CurrentRow - m.RowsPerPage, 0, std::max(VScroll->maximum(), 0));
        RedrawRows();
        moveScrollBar(m.TopRow);
    } else {
        for (int s = 0; s < m.SlotCount; ++s)
            PaintSlot(s, s == m.SlotOfRow(m.CurrentRow));
    }
    if (iRow == previous)
        return;
    RowColChange();
    PropertyChanged(gridkeys::Row);
}

void DarkGrid::setColWidth(int ColumnNumber, int New_ColWidth)
{
    M &m = m_model;
    if (!m.InColumns(ColumnNumber))
        return;
    const int width = std::max(New_ColWidth, 0);
    m.ColWidths[ColumnNumber] = width;
    if (ui::LabelControl *heading = m_cells.heading(ColumnNumber)) {
        heading->move(heading->left(), 0, width);
        ShowHeading(*heading, width != 0);
    }
    m_cells.sizeColumn(ColumnNumber, width, m.SlotCount);
    layoutColumns();
    PropertyChanged(gridkeys::ColWidth);
}

void DarkGrid::setColAlignment(int ColumnNumber, int New_ColAlignment)
{
    M &m = m_model;
    if (!m.InColumns(ColumnNumber) || !M::IsAlignment(New_ColAlignment))
        return;
    m.ColAlignments[ColumnNumber] = New_ColAlignment;
    m_cells.alignColumn(ColumnNumber, New_ColAlignment, m.SlotCount);
    PropertyChanged(gridkeys::ColAlignment);
}

bool DarkGrid::RowSel(int RowNumber) const
{
    const int index = RowNumber > 0 ? RowNumber - 1 : RowNumber;
    if (index < 0 || index >= m_model.RowCount)
        return false;
    return m_model.Selected(index + 1);
}

void DarkGrid::setRowSel(int RowNumber, bool iRowSel)
{
    M &m = m_model;
    m.CalcBottomRow();
    bool noneLeft = false;
    if (!m.AssignSelected(RowNumber, iRowSel, noneLeft))
        return;
    if (m.RowShown(RowNumber))
        showMarker(m.SlotOfRow(RowNumber), iRowSel);
    if (noneLeft)
        RowsDeselected();
    ShowSelectionCount();
    int row = RowNumber;
    SelectionChanged(row);
    PropertyChanged(RowSelKey);
}

QVariant DarkGrid::CellData(int ColumnNumber, int RowNumber) const
{
    return ReadCellData(m_model, m_cells, ColumnNumber, RowNumber);
}

void DarkGrid::setCellData(int ColumnNumber, int RowNumber, const QVariant &iCellData)
{
    StoreCell(ColumnNumber, RowNumber, CellValueText(iCellData));
    PropertyChanged(gridkeys::CellData);
}

void DarkGrid::setCellFinisher(int ColumnNumber, std::function<QString(const QString &)> finish)
{
    m_model.SetFinisher(m_model.ClampColumn(ColumnNumber), std::move(finish));
}

void DarkGrid::setCellDataLater(int ColumnNumber, int RowNumber, const QString &text)
{
    M &m = m_model;
    if (m.TopRow < 0)
        m.TopRow = 0;
    const int column = m.ClampColumn(ColumnNumber), row = m.ClampRow(RowNumber);
    if (row == 0) {
        StoreCell(column, row, text);
    } else {
        m.CalcBottomRow();
        m.SetUnfinishedText(column, row, text);
        if (m.RowShown(row)) {
            const int s = m.SlotOfRow(row);
            if (s < m.SlotCount)
                if (ui::LabelControl *cell = m_cells.cell(column, s))
                    cell->setCaption(FitCellText(m.Text(column, row), column, s));
        }
    }
    PropertyChanged(gridkeys::CellData);
}

void DarkGrid::setEnabled(bool iEnabled)
{
    m_model.GridEnabled = iEnabled;
    setWindowEnabled(iEnabled);
    PropertyChanged(gridkeys::Enabled);
}

void DarkGrid::setHideTotalCount(bool iHide)
{
    m_model.HideTotalCount = iHide;
    PropertyChanged(HideTotalCountKey);
}

void DarkGrid::HighlightCurrentRow()
{
    settleSize();
    M &m = m_model;
    m.CalcBottomRow();
    // Slot 0 as far as the rows fill the page: the scroll bar never refuses
    // the position and no slot keeps the text of a row that is gone.
    m.TopRow = std::clamp(m.CurrentRow - 1, 0, std::max(std::min(m.LastTopRow(), VScroll->maximum()), 0));
    RedrawRows();
    moveScrollBar(m.TopRow);
}

void DarkGrid::ResetSelectedRows()
{
    m_model.RowsSelected = 0;
}

int DarkGrid::RowsPerPage() const
{
    return m_model.RowsPerPage;
}

// ---- Input

void DarkGrid::ToggleSlot(int slot)
{
    M &m = m_model;
    m.CalcBottomRow();
    const int r = slot + m.TopRow;
    if (r < 0 || r > m.RowCount - 1)
        return;
    bool nowOn = false, noneLeft = false;
    if (!m.ToggleSelected(r + 1, nowOn, noneLeft))
        return;
    showMarker(slot, nowOn);
    if (noneLeft)
        RowsDeselected();
    ShowSelectionCount();
    int row = r + 1;
    if (nowOn)
        RowSelected(row);
    else
        RowDeselected(row);
    row = r + 1;
    SelectionChanged(row);
}

void DarkGrid::ClickCell(int slot)
{
    setRow(m_model.TopRow + slot + 1);
    Click();
}

void DarkGrid::moveScrollBar(int topRow)
{
    // The change this move causes is the control's own: it has drawn the rows already.
    if (VScroll->value() == topRow)
        return;
    m_model.IgnoreScroll = true;
    VScroll->setValue(topRow);
    m_model.IgnoreScroll = false;
}

void DarkGrid::ScrollRows()
{
    if (m_model.IgnoreScroll) {
        m_model.IgnoreScroll = false;
        return;
    }
    m_model.TopRow = VScroll->value();
    RedrawRows();
}

int DarkGrid::onKeyDown(int keyCode, int shift)
{
    if (keyCode != vk::Up && keyCode != vk::Down)
        return keyCode;
    // Plain arrows scroll the view by a row, as the scroll bar does; with Ctrl
    // they move the current row when released. The scroll bar sees neither.
    if (shift == 0)
        VScroll->triggerAction(keyCode == vk::Up ? QAbstractSlider::SliderSingleStepSub
                                                 : QAbstractSlider::SliderSingleStepAdd);
    return 0;
}

int DarkGrid::onKeyPress(int keyAscii)
{
    return keyAscii;
}

int DarkGrid::onKeyUp(int keyCode, int shift)
{
    M &m = m_model;
    if (keyCode == vk::Space && shift == 0) {
        ToggleSlot(m.SlotOfRow(m.CurrentRow));
    } else if (keyCode == vk::Up && shift == vk::CtrlMask) {
        if (m.CurrentRow > 1)
            setRow(m.CurrentRow - 1);
    } else if (keyCode == vk::Down && shift == vk::CtrlMask) {
        if (m.CurrentRow < m.RowCount)
            setRow(m.CurrentRow + 1);
    }
    int code = keyCode, state = shift;
    KeyUp(code, state);
    return code;
}

bool DarkGrid::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == VScroll && event->type() == QEvent::KeyRelease)
        return true;
    return ui::UserControl::eventFilter(watched, event);
}

// ---- Size

void DarkGrid::onResize()
{
    settleSize();
}

void DarkGrid::settleSize()
{
    if (const auto settled = m_height.settle(*this, &M::SnapHeight)) {
        m_model.RowsPerPage = settled->RowsPerPage;
        layoutFrame(settled->Width, settled->Height);
    }
}

void DarkGrid::layoutFrame(int width, int height)
{
    m_selectionCount->move(M::Overlap, height - M::FooterBand, std::max(width - M::FooterBand, 0), M::FooterHeight);
    PlaceRowScrollBar(*VScroll, width, height, M::ScrollBarWidth, std::max(m_model.RowsPerPage, 1));
    // Until its text is next fitted, the first cell has its designed width.
    if (ui::LabelControl *first = m_cells.cell(0, 0))
        first->move(first->left(), first->top(), M::NewColumnWidth);
}

// ---- Stored properties

void DarkGrid::InitProperties()
{
    m_model.InitialiseNew();
    setWindowEnabled(true);
}

void DarkGrid::ReadProperties(const PropertyBag &bag)
{
    settleSize();
    M &m = m_model;
    const GridStoredProperties stored = GridStoredProperties::Read(bag);
    m.ColCount = stored.Cols;
    if (m.ColCount != m.ColsBuilt)
        BuildColumns();
    m.RowCount = stored.Rows;
    if (m.RowCount != m.RowsBuilt) {
        VScroll->setMaximum(m.LastTopRow());
        BuildRows();
    }
    m.CurrentCol = stored.Col;
    m.CurrentRow = stored.Row;
    // The current cell, through the members.
    setCol(m.ClampColumn(m.CurrentCol));
    m.CurrentRow = m.ClampRow(m.CurrentRow);
    setRow(m.CurrentRow);
    m.GridEnabled = stored.Enabled;
    setWindowEnabled(m.GridEnabled);
    m.HideTotalCount = bag.ReadProperty(HideTotalCountKey, false).toBool();
}

void DarkGrid::WriteProperties(PropertyBag &bag) const
{
    const M &m = m_model;
    GridStoredProperties{m.ColCount, m.RowCount, m.CurrentCol, m.CurrentRow, m.GridEnabled}.Write(bag);
    bag.WriteProperty(HideTotalCountKey, m.HideTotalCount, false);
}

void DarkGrid::AmbientChanged(const QString &propertyName)
{
    if (propertyName != QLatin1String("Font"))
        return;
    setSurfaceFont(Ambient().Font);
    setLabelsFont(font());
    RedrawRows();
}
