#include "controls/Grid2.h"

#include "common/ProgramVariables.h"
#include "controls/CellText.h"
#include "controls/GridCells.h"
#include "platform/core/KeyCodes.h"
#include "platform/core/Twips.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

namespace {

const QString ColTypeKey = QStringLiteral("ColType");
const QString ColAllowEditKey = QStringLiteral("ColAllowEdit");
const QString CellBackColorKey = QStringLiteral("CellBackColor");
const QString CellForeColorKey = QStringLiteral("CellForeColor");
const QString ShowRowHighlightKey = QStringLiteral("ShowRowHighlight");

using M = Grid2Model;

constexpr int CheckPictureHeight = 255;

// The check mark, top row first: '#' black, '.' light grey.
constexpr const char *CheckMarkRows[13] = {
    ".............", ".............", ".............", ".............", ".........#...",
    "........##...", "..#....###...", "..##..###....", "..######.....", "...####......",
    "....##.......", ".............", ".............",
};

int slotTop(int slot)
{
    return M::HeadingHeight + slot * M::RowPitch;
}

} // namespace

QImage Grid2::CheckMark()
{
    QImage mark(13, 13, QImage::Format_RGB32);
    for (int y = 0; y < 13; ++y)
        for (int x = 0; x < 13; ++x)
            mark.setPixel(x, y, CheckMarkRows[y][x] == '#' ? qRgb(0, 0, 0) : qRgb(192, 192, 192));
    return mark;
}

Grid2::Grid2(QWidget *parent) : ui::UserControl(parent)
{
    m_cells.Headings[0] = makeHeading(0);
    m_cells.Headings[0]->move(0, 0, M::NewColumnWidth, M::HeadingHeight);
    m_cells.Headings[0]->setCaption(QStringLiteral("Heading1"));

    // The check-box column's heading: the mark at its own size, centred.
    QImage picture(twips::toPixelsX(M::CheckColumnWidth), twips::toPixelsY(CheckPictureHeight), QImage::Format_RGB32);
    picture.fill(QColor(192, 192, 192));
    QPainter(&picture).drawImage((picture.width() - 13) / 2, (picture.height() - 13) / 2, CheckMark());
    m_checkPicture = std::make_unique<ui::ImageControl>(this);
    m_checkPicture->setPicture(picture);
    m_checkPicture->move(0, 0);
    m_checkPicture->setVisible(false);
    relayMouseMove(*m_checkPicture);

    // Slot 0 lives as long as the control; only its cell of column 0 shows.
    m_cells.Slots.emplace_back();
    Slot &first = m_cells.Slots.front();
    for (int c = 0; c < M::CellCols; ++c) {
        first.Cells[c] = makeCell(c, 0);
        first.Cells[c]->move(0, M::HeadingHeight, M::NewColumnWidth, M::CellHeight);
        first.Cells[c]->setVisible(c == 0);
    }
    first.Check = makeCheck(0);

    m_inputBox = new QLineEdit(this);
    m_inputBox->setObjectName(QStringLiteral("InputBox"));
    m_inputBox->setFrame(false);
    m_inputBox->setFont(font());
    m_inputBox->hide();
    m_inputBox->setEnabled(false);
    m_inputBox->setFocusPolicy(Qt::NoFocus);
    m_inputBox->installEventFilter(this);
    connect(m_inputBox, &QLineEdit::textChanged, this, [this] {
        if (!m_model.LoadingEditor)
            CommitCellEditor();
    });

    VScroll = MakeRowScrollBar(this);
    // A click gives it the focus (which opens the edit box); Tab passes it by.
    VScroll->setFocusPolicy(Qt::ClickFocus);
    VScroll->installEventFilter(this);
    connect(VScroll, &QScrollBar::valueChanged, this, [this] { ScrollBarMoved(); });

    resize(twips::toPixelsX(M::InitialWidth), twips::toPixelsY(M::InitialHeight));
    settleSize();
}

Grid2::~Grid2() = default;

// ---- Children

void Grid2::relayMouseMove(ui::GraphicControl &child)
{
    child.MouseMove.connect([this](int &b, int &s, double &x, double &y) { MouseMove(b, s, x, y); });
}

std::unique_ptr<ui::LabelControl> Grid2::makeHeading(int column)
{
    auto heading = MakeHeading(this, QStringLiteral("Heading%1").arg(column));
    relayMouseMove(*heading);
    return heading;
}

std::unique_ptr<ui::LabelControl> Grid2::makeCell(int column, int slot)
{
    auto cell = std::make_unique<ui::LabelControl>(this);
    cell->setBackColor(RGB(255, 255, 255));
    cell->setForeColor(RGB(0, 0, 0));
    cell->setBordered(true);
    cell->setAppearance(ui::LabelControl::Flat);
    cell->setAlignment(m_model.ColAlignments[column]);
    cell->Click.connect([this, column, slot] { CellClick(column, slot); });
    cell->DblClick.connect([this] { DblClick(); });
    relayMouseMove(*cell);
    return cell;
}

QCheckBox *Grid2::makeCheck(int slot)
{
    auto *box = new QCheckBox(this);
    box->setObjectName(QStringLiteral("CheckCell%1").arg(slot));
    box->setFocusPolicy(Qt::ClickFocus);
    box->setMouseTracking(true);
    box->resize(twips::toPixelsX(M::CheckBoxSize), twips::toPixelsY(M::CheckBoxSize));
    box->hide();
    box->installEventFilter(this);
    // Only the user's clicks (and the Space toggle) report; values set from code do not.
    connect(box, &QCheckBox::clicked, this, [this, slot] { CheckCellClick(slot); });
    return box;
}

void Grid2::placeCheck(int slot, double left, double top)
{
    if (QCheckBox *box = CheckCell(slot))
        box->move(twips::toPixelsX(left), twips::toPixelsY(top));
}

void Grid2::dropCheck(int slot)
{
    if (slot < 0 || slot >= slotsBuilt() || !m_cells.Slots[slot].Check)
        return;
    // A handler of the box's own click may be what removes it.
    QCheckBox *box = m_cells.Slots[slot].Check;
    m_cells.Slots[slot].Check = nullptr;
    box->hide();
    box->deleteLater();
}

const ui::LabelControl *Grid2::ColHeading(int column) const
{
    return m_cells.heading(column);
}

const ui::LabelControl *Grid2::Cell(int column, int slot) const
{
    return m_cells.cell(column, slot);
}

QCheckBox *Grid2::CheckCell(int slot) const
{
    return slot >= 0 && slot < slotsBuilt() ? m_cells.Slots[slot].Check.data() : nullptr;
}

// ---- Building

void Grid2::showHeading(int column)
{
    // The check-box column's heading stays hidden: the check picture stands in for it.
    if (ui::LabelControl *heading = m_cells.heading(column))
        ShowHeading(*heading, m_model.ColWidths[column] != 0 && !m_model.IsCheckColumn(column));
}

void Grid2::CreateCell(int column, int slot)
{
    const M &m = m_model;
    const ui::LabelControl *heading = m_cells.heading(column);
    if (column < 0 || column >= M::MaxCols || slot < 0 || slot >= slotsBuilt() || !heading)
        return;
    const double top = slotTop(slot);
    const double left = heading->left();
    Slot &s = m_cells.Slots[slot];
    if (column < M::CellCols) {
        auto &cell = s.Cells[column];
        if (!cell)
            cell = makeCell(column, slot);
        ResetCell(*cell, left, top, m.ColWidths[column], M::CellHeight, m.ColAlignments[column], RGB(255, 255, 255),
                  RGB(0, 0, 0));
    }
    if (m.IsCheckColumn(column)) {
        if (!s.Check)
            s.Check = makeCheck(slot);
        s.Check->setEnabled(true);
        placeCheck(slot, left + M::CheckBoxOffset, top + M::CheckBoxOffset);
        s.Check->show();
    }
}

void Grid2::RemoveCell(int column, int slot)
{
    if ((column == 0 && slot == 0) || slot < 0 || slot >= slotsBuilt())
        return;
    const bool check = m_model.IsCheckColumn(column);
    if (slot == 0) {
        if (ui::LabelControl *cell = m_cells.cell(column, 0))
            cell->setVisible(false);
        if (check) {
            m_checkPicture->setVisible(false);
            if (QCheckBox *box = CheckCell(0))
                box->hide();
        }
        return;
    }
    if (column < M::CellCols)
        m_cells.Slots[slot].Cells[column].reset();
    if (check)
        dropCheck(slot);
}

void Grid2::HideFirstSlot()
{
    if (QCheckBox *box = CheckCell(0))
        box->hide();
    for (auto &cell : m_cells.Slots.front().Cells)
        cell->setVisible(false);
}

void Grid2::ApplyCols()
{
    M &m = m_model;
    // Out of range: written again through the member, which builds for the corrected count.
    if (m.ColCount < 1)
        setCols(1);
    else if (m.ColCount > M::MaxCols)
        setCols(M::MaxCols);
    if (m.SlotCount == 0)
        m.SlotCount = 1; // slot 0 is always built
    if (m.ColCount > m.ColsBuilt) {
        if (m.ColsBuilt == 0) {
            ui::LabelControl &first = *m_cells.Headings[0];
            first.move(first.left(), 0, M::NewColumnWidth);
            m.ColWidths[0] = M::NewColumnWidth;
            showHeading(0);
        }
        // Every column from 1 on, also those that exist: their headings get
        // their captions back and their shown cells are blanked.
        for (int i = 1; i < m.ColCount; ++i) {
            if (!m_cells.Headings[i])
                m_cells.Headings[i] = makeHeading(i);
            ui::LabelControl &heading = *m_cells.Headings[i];
            heading.move(Cells::NextLeft(*m_cells.Headings[i - 1], M::Overlap), 0, m.ColWidths[i], M::HeadingHeight);
            heading.setCaption(QStringLiteral("Heading%1").arg(i));
            showHeading(i);
            if (m.IsCheckColumn(i))
                m_checkPicture->move(heading.left(), 0);
            for (int s = 0; s < m.SlotCount; ++s)
                CreateCell(i, s);
        }
    }
    if (m.ColCount < m.ColsBuilt) {
        for (int i = m.ColCount; i < m.ColsBuilt; ++i) {
            for (int s = 0; s < m.SlotCount; ++s)
                RemoveCell(i, s);
            if (m.IsCheckColumn(i)) {
                // No check-box column is left.
                m_checkPicture->setVisible(false);
                if (QCheckBox *box = CheckCell(0))
                    box->hide();
                m.ColTypes[i] = M::TextColumn;
            }
            if (i > 0)
                m_cells.Headings[i].reset();
        }
    }
    m.ColsBuilt = m.ColCount;
}

bool Grid2::ApplyRows()
{
    M &m = m_model;
    // Fewer rows can bring the view down: the caller refills the slots.
    const bool lowered = m.NormaliseView();
    m.ResizeArrays();
    const int slotsWanted = m_cells.fit(
        m.RowCount, m.RowsBuilt, m.RowsPerPage,
        [this](int s) {
            for (int c = 0; c < m_model.ColCount; ++c)
                CreateCell(c, s);
        },
        [this](int s) {
            for (int c = 0; c < M::MaxCols; ++c)
                RemoveCell(c, s);
            dropCheck(s);
        });
    m.NormaliseView();
    m.RowsBuilt = m.RowCount;
    m.SlotCount = slotsWanted;
    if (m.RowCount == 0)
        HideFirstSlot();
    return lowered;
}

void Grid2::LayoutColumns()
{
    const M &m = m_model;
    m_cells.layoutColumns(m.ColCount, m.SlotCount, M::Overlap, [this, &m](int column, double left) {
        if (!m.IsCheckColumn(column))
            return;
        m_checkPicture->move(left, 0);
        for (int s = 0; s < m.SlotCount; ++s)
            placeCheck(s, left + M::CheckBoxOffset, slotTop(s) + M::CheckBoxOffset);
    });
}

// ---- Drawing

QString Grid2::FitCellText(const QString &text, double width)
{
    return m_fitter.fit(text, twips::roundHalfEven(width), font(), surface().fontMetrics(font()),
                        surface().unitsPerPixelX());
}

void Grid2::setCheck(QCheckBox *box, bool ticked)
{
    if (box)
        box->setChecked(ticked); // raises no click: the box reports only the user's
}

void Grid2::StoreCell(int column, int row, const QString &text)
{
    M &m = m_model;
    column = m.ClampColumn(column);
    row = m.ClampRow(row);
    m.NormaliseView();
    if (row == 0) {
        m_cells.setHeadingCaption(column, text);
        return;
    }
    const QString stored = m.TextToStore(column, text);
    m.SetText(column, row, stored);
    if (!m.RowShown(row))
        return;
    const int s = m.SlotOfRow(row);
    if (s >= m.SlotCount)
        return;
    if (m.IsCheckColumn(column)) {
        setCheck(CheckCell(s), stored == QLatin1String("True"));
    } else if (ui::LabelControl *cell = m_cells.cell(column, s)) {
        const ui::LabelControl *first = m_cells.cell(column, 0);
        cell->setCaption(FitCellText(stored, first ? first->width() : m.ColWidths[column]));
    }
}

void Grid2::paintStoredColours(int column, int slot, int row)
{
    ui::LabelControl *cell = m_cells.cell(column, slot);
    if (!cell)
        return;
    // A colour text that is not a colour paints the cell's default colour:
    // the slot may have shown another row, or the highlight, before.
    cell->setBackColor(M::ColourOfText(m_model.BackColor(column, row)).value_or(RGB(255, 255, 255)));
    cell->setForeColor(M::ColourOfText(m_model.ForeColor(column, row)).value_or(RGB(0, 0, 0)));
}

void Grid2::RedrawSlots()
{
    M &m = m_model;
    m.NormaliseView();
    Cells::ForShownCells(m.ColCount, m.RowCount, m.TopRow, m.BottomRow, m.SlotCount, [this, &m](int c, int r, int s) {
        m.FillDefaultCellColors(r);
        paintStoredColours(c, s, r + 1);
        if (m.IsCheckColumn(c)) {
            if (QCheckBox *box = CheckCell(s)) {
                box->setEnabled(true);
                setCheck(box, m.Text(c, r + 1) == QLatin1String("True"));
            }
        } else if (ui::LabelControl *cell = m_cells.cell(c, s)) {
            const ui::LabelControl *first = m_cells.cell(c, 0);
            cell->setCaption(FitCellText(m.Text(c, r + 1), first ? first->width() : m.ColWidths[c]));
        }
    });
}

void Grid2::PaintRowSlot(int slot, bool selected)
{
    M &m = m_model;
    m.NormaliseView();
    const int index = slot + m.TopRow;
    if (slot < 0 || index > m.RowCount - 1)
        return;
    if (selected) {
        if (!m.ShowHighlight)
            return;
        m_cells.forSlotCells(slot, [](ui::LabelControl &cell) {
            cell.setBackColor(HighlightBack);
            cell.setForeColor(HighlightFore);
        });
        return;
    }
    m.FillDefaultCellColors(index);
    for (int c = 0; c < M::CellCols; ++c)
        paintStoredColours(c, slot, index + 1);
}

void Grid2::BringRowIntoView(int &row)
{
    M &m = m_model;
    const int previousTop = m.TopRow;
    const int previousSlot = m.CurrentRow - 1 - previousTop; // where the highlight was
    bool redraw = m.NormaliseView();
    if (row > m.BottomRow) {
        m.BottomRow = row;
        m.TopRow = row - m.RowsPerPage + 1;
        redraw = true;
    } else if (row < m.TopRow) {
        m.TopRow = row;
        m.BottomRow = row + m.RowsPerPage - 1;
        redraw = true;
    }
    // A view that moves by one row scrolls the pixels it has and paints the
    // row that comes in, as a list view does.
    const bool scrolled = redraw && scrollOneSlot(m.TopRow - previousTop, true);
    if (redraw)
        RedrawSlots();
    row -= m.TopRow;
    for (int i = 0; i < m.SlotCount; ++i)
        PaintRowSlot(i, i == row);
    if (scrolled)
        scrollOneSlot(m.TopRow - previousTop, false, {previousSlot, previousSlot - (m.TopRow - previousTop), row});
}

bool Grid2::scrollOneSlot(int shift, bool before, std::initializer_list<int> changedSlots)
{
    const M &m = m_model;
    const int pitch = twips::toPixelsY(M::RowPitch);
    if (before) {
        // Only whole-pixel rows of a shown, full page can be moved.
        if (std::abs(shift) != 1 || !isVisible() || pitch * twips::perPixelY() != M::RowPitch
            || m.SlotCount != m.RowsPerPage || m.SlotCount < 2)
            return false;
        // What is still to be painted is painted first: the pixels moved must be the shown state.
        if (QWidget *top = window())
            QCoreApplication::sendPostedEvents(top, QEvent::UpdateRequest);
        holdChildRepaints(true);
        return true;
    }
    holdChildRepaints(false);
    const ui::Surface &sf = surface();
    const QPoint origin = contentRect().topLeft();
    const int top = sf.pixelY(slotTop(0)), bottom = sf.pixelY(slotTop(m.SlotCount) + M::Overlap);
    const QRect area(origin.x(), origin.y() + top, VScroll->x() - origin.x(), bottom - top);
    scroll(0, -shift * pitch, area);
    auto slotRect = [&](int s) {
        return QRect(area.left(), origin.y() + sf.pixelY(slotTop(s)), area.width(), pitch + 1).adjusted(0, -2, 0, 2);
    };
    update(slotRect(shift > 0 ? m.SlotCount - 1 : 0));
    for (int s : changedSlots)
        if (s >= 0 && s < m.SlotCount)
            update(slotRect(s));
    return true;
}

// ---- Members

void Grid2::setCols(int iCols)
{
    settleSize();
    m_model.ColCount = iCols;
    ApplyCols();
    PropertyChanged(gridkeys::Cols);
}

void Grid2::setRows(int iRows)
{
    settleSize();
    M &m = m_model;
    m.RowCount = std::max(iRows, 0);
    // A value beyond the new range is pulled back by the scroll bar, whose change moves the current row.
    VScroll->setMaximum(std::max(m.RowCount - 1, 0));
    if (ApplyRows()) {
        RedrawSlots();
        HighlightCurrentRow();
    }
    PropertyChanged(gridkeys::Rows);
}

void Grid2::setCol(int iCol)
{
    m_model.CurrentCol = m_model.ClampColumn(iCol);
    PropertyChanged(gridkeys::Col);
}

void Grid2::setRow(int iRow)
{
    settleSize();
    M &m = m_model;
    if (iRow < 0) {
        m.InRowChange = false;
        return;
    }
    m.NormaliseView();
    if (iRow == 0) {
        PaintRowSlot(m.SlotOfRow(m.CurrentRow), false);
    } else {
        if (!m.InRowChange) {
            m.CurrentRow = m.ClampRow(iRow);
            if (m.CurrentRow > 0) {
                if (!m.RowShown(m.CurrentRow)) {
                    m.TopRow = m.CurrentRow - 1;
                    m.BottomRow = m.TopRow + m.RowsPerPage - 1;
                    if (m.BottomRow > m.RowCount - 1) {
                        m.BottomRow = m.RowCount - 1;
                        m.TopRow = m.BottomRow - m.RowsPerPage + 1;
                    }
                    RedrawSlots();
                }
                m.InRowChange = true;
                VScroll->setValue(m.CurrentRow - 1);
                int index = m.CurrentRow - 1;
                BringRowIntoView(index);
            }
        }
        m.InRowChange = false;
    }
    PropertyChanged(gridkeys::Row);
}

void Grid2::setColWidth(int ColumnNumber, int New_ColWidth)
{
    M &m = m_model;
    if (!m.InColumns(ColumnNumber))
        return;
    int width = std::max(New_ColWidth, 0);
    if (m.IsCheckColumn(ColumnNumber))
        width = std::min(width, M::CheckColumnWidth);
    m.ColWidths[ColumnNumber] = width;
    if (ui::LabelControl *heading = m_cells.heading(ColumnNumber)) {
        heading->move(heading->left(), 0, width);
        showHeading(ColumnNumber);
    }
    m_cells.sizeColumn(ColumnNumber, width, m.SlotCount);
    LayoutColumns();
    PropertyChanged(gridkeys::ColWidth);
}

void Grid2::setColAlignment(int ColumnNumber, int New_ColAlignment)
{
    M &m = m_model;
    if (!m.InColumns(ColumnNumber) || !M::IsAlignment(New_ColAlignment))
        return;
    m.ColAlignments[ColumnNumber] = New_ColAlignment;
    m_cells.alignColumn(ColumnNumber, New_ColAlignment, m.SlotCount);
    PropertyChanged(gridkeys::ColAlignment);
}

int Grid2::ColType(int ColumnNumber) const
{
    return m_model.InColumns(ColumnNumber) ? m_model.ColTypes[ColumnNumber] : M::TextColumn;
}

void Grid2::setColType(int ColumnNumber, int iColType)
{
    M &m = m_model;
    const int c = ColumnNumber;
    if (!m.InColumns(c))
        return;
    if (iColType != 0) {
        m.ColAllowEdits[c] = false;
        m.ColTypes.fill(M::TextColumn);
        m.ColTypes[c] = M::CheckColumn;
        if (ui::LabelControl *heading = m_cells.heading(c)) {
            m_checkPicture->move(heading->left(), 0);
            heading->setVisible(false);
            m_checkPicture->setVisible(true);
            heading->move(heading->left(), 0, M::CheckColumnWidth);
        }
        m.ColWidths[c] = M::CheckColumnWidth;
        const ui::LabelControl *heading = m_cells.heading(c);
        for (int s = 0; s < m.SlotCount; ++s) {
            if (ui::LabelControl *cell = m_cells.cell(c, s)) {
                cell->move(cell->left(), cell->top(), M::CheckColumnWidth);
                cell->setCaption(QString());
            }
            Slot &slot = m_cells.Slots[s];
            if (!slot.Check)
                slot.Check = makeCheck(s);
            setCheck(slot.Check, false);
            placeCheck(s, (heading ? heading->left() : 0) + M::CheckBoxOffset, slotTop(s) + M::CheckBoxOffset);
            slot.Check->setEnabled(true);
            slot.Check->show();
        }
        LayoutColumns();
    } else {
        if (m.IsCheckColumn(c)) {
            m_checkPicture->setVisible(false);
            m.ColTypes[c] = M::TextColumn;
            showHeading(c);
            for (int s = 0; s < m.SlotCount; ++s) {
                if (QCheckBox *box = CheckCell(s)) {
                    box->setEnabled(false);
                    box->hide();
                }
            }
        }
        m.ColTypes[c] = M::TextColumn;
    }
    PropertyChanged(ColTypeKey);
}

bool Grid2::ColAllowEdit(int ColumnNumber) const
{
    return m_model.InColumns(ColumnNumber) && m_model.ColAllowEdits[ColumnNumber];
}

void Grid2::setColAllowEdit(int ColumnNumber, bool iColAllowEdit)
{
    M &m = m_model;
    if (!m.InColumns(ColumnNumber))
        return;
    m.ColAllowEdits[ColumnNumber] = !m.IsCheckColumn(ColumnNumber) && iColAllowEdit;
    PropertyChanged(ColAllowEditKey);
}

QVariant Grid2::CellData(int ColumnNumber, int RowNumber) const
{
    return ReadCellData(m_model, m_cells, ColumnNumber, RowNumber);
}

void Grid2::setCellData(int ColumnNumber, int RowNumber, const QVariant &iCellData)
{
    StoreCell(ColumnNumber, RowNumber, CellValueText(iCellData));
    PropertyChanged(gridkeys::CellData);
}

void Grid2::setCellBackColor(int ColumnNumber, int RowNumber, const QString &New_BackColor)
{
    storeCellColour(ColumnNumber, RowNumber, New_BackColor, true);
}

void Grid2::setCellForeColor(int ColumnNumber, int RowNumber, const QString &New_ForeColor)
{
    storeCellColour(ColumnNumber, RowNumber, New_ForeColor, false);
}

void Grid2::storeCellColour(int column, int row, const QString &text, bool back)
{
    M &m = m_model;
    const QString colour = M::WithoutTrailingAmpersand(text);
    m.NormaliseView();
    column = m.ClampColumn(column);
    row = m.ClampRow(row);
    if (row <= 0)
        return;
    if (back)
        m.SetBackColor(column, row, colour);
    else
        m.SetForeColor(column, row, colour);
    // A text that is no colour is kept; the cell keeps the colour it has.
    if (m.RowShown(row))
        if (ui::LabelControl *cell = m_cells.cell(column, m.SlotOfRow(row)))
            if (const auto value = M::ColourOfText(colour))
                back ? cell->setBackColor(*value) : cell->setForeColor(*value);
    PropertyChanged(back ? CellBackColorKey : CellForeColorKey);
}

void Grid2::setEnabled(bool iEnabled)
{
    m_model.GridEnabled = iEnabled;
    setWindowEnabled(iEnabled);
    PropertyChanged(gridkeys::Enabled);
}

void Grid2::setShowRowHighlight(bool iShowRowHighlight)
{
    m_model.ShowHighlight = iShowRowHighlight;
    PropertyChanged(ShowRowHighlightKey);
}

void Grid2::HighlightCurrentRow()
{
    M &m = m_model;
    m.NormaliseView();
    if (m.RowShown(m.CurrentRow))
        PaintRowSlot(m.SlotOfRow(m.CurrentRow), true);
}

void Grid2::RemoveItem(int iRow)
{
    M &m = m_model;
    if (!m.RemoveRowEntries(iRow))
        return;
    if (m.RowCount < 2) {
        // The only row: none is left, not a hidden row that comes back.
        setRows(0);
        return;
    }
    const int oldCurrent = m.CurrentRow;
    const int oldTop = m.TopRow;
    setRows(m.RowCount - 1);
    // The same rows stay in view; where fewer rows brought the view down
    // already (the end of the list was shown), it moves no further.
    if (m.TopRow == oldTop && (iRow <= m.TopRow || oldCurrent > m.RowCount)) {
        --m.TopRow;
        --m.BottomRow;
    }
    RedrawSlots();
    if (iRow < oldCurrent) {
        // The same record stays current.
        m.CurrentRow = oldCurrent - 1;
        m.InRowChange = true;
        VScroll->setValue(m.CurrentRow - 1);
        m.InRowChange = false;
    }
    PaintRowSlot(m.SlotOfRow(m.CurrentRow), true);
}

// ---- Size and showing

void Grid2::onResize()
{
    settleSize();
}

void Grid2::settleSize()
{
    if (const auto settled = m_height.settle(*this, &M::SnapHeight)) {
        m_model.RowsPerPage = settled->RowsPerPage;
        layoutFrame(settled->Width, settled->Height);
    }
}

void Grid2::layoutFrame(int width, int height)
{
    PlaceRowScrollBar(*VScroll, width, height, M::ScrollBarWidth, std::max(m_model.RowsPerPage - 1, 1));
    // The first cell keeps its column's width once the column is built.
    if (ui::LabelControl *first = m_cells.cell(0, 0))
        first->move(first->left(), first->top(), m_model.ColsBuilt > 0 ? m_model.ColWidths[0] : M::NewColumnWidth);
}

void Grid2::showEvent(QShowEvent *event)
{
    ui::UserControl::setBackColor(MediumGrey);
    ui::UserControl::showEvent(event);
}

// ---- Stored properties

void Grid2::InitProperties()
{
    m_model.InitialiseNew();
}

void Grid2::ReadProperties(const PropertyBag &bag)
{
    settleSize();
    M &m = m_model;
    const GridStoredProperties stored = GridStoredProperties::Read(bag);
    m.ColCount = stored.Cols;
    if (m.ColCount != m.ColsBuilt)
        ApplyCols();
    m.RowCount = stored.Rows;
    if (m.RowCount != m.RowsBuilt) {
        VScroll->setMaximum(std::max(m.RowCount - 1, 0));
        ApplyRows();
    }
    m.CurrentCol = stored.Col;
    m.CurrentRow = stored.Row;
    // The current cell, through the members.
    m.CurrentCol = m.ClampColumn(m.CurrentCol);
    setCol(m.CurrentCol);
    m.CurrentRow = m.ClampRow(m.CurrentRow);
    setRow(m.CurrentRow);
    m.GridEnabled = stored.Enabled;
    setWindowEnabled(m.GridEnabled);
    m.ShowHighlight = bag.ReadProperty(ShowRowHighlightKey, true).toBool();
}

void Grid2::WriteProperties(PropertyBag &bag) const
{
    const M &m = m_model;
    GridStoredProperties{m.ColCount, m.RowCount, m.CurrentCol, m.CurrentRow, m.GridEnabled}.Write(bag);
    bag.WriteProperty(ShowRowHighlightKey, m.ShowHighlight, true);
}

void Grid2::AmbientChanged(const QString &propertyName)
{
    if (propertyName != QLatin1String("Font"))
        return;
    setSurfaceFont(Ambient().Font);
    setLabelsFont(font());
    m_inputBox->setFont(font());
    RedrawSlots();
}
