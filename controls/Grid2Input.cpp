// The grid's input: clicks on cells and check boxes, the in-place edit box,
// the scroll bar and the keys.
#include "controls/Grid2.h"

#include "platform/core/KeyCodes.h"
#include "platform/core/Twips.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <algorithm>

namespace {

using M = Grid2Model;

// The edit box over a cell: 15 below its top, 60 in from its left, 75 narrower.
constexpr int InputBoxHeight = 210;
constexpr int InputBoxTop = 15, InputBoxLeft = 60, InputBoxNarrower = 75;

} // namespace

// ---- Input

void Grid2::CellClick(int column, int slot)
{
    M &m = m_model;
    if (m_inputBox->isVisible() && column != m.CurrentCol) {
        CommitCellEditor();
        closeEditor();
    }
    if (column >= 0 && column < M::MaxCols && m.ColAllowEdits[column]) {
        m.CurrentCol = column;
        OpenCellEditor(slot);
        return;
    }
    SelectRowSlot(slot);
    m.CurrentCol = column;
}

void Grid2::SelectRowSlot(int slot)
{
    VScroll->setValue(m_model.TopRow + slot);
    Click();
}

void Grid2::OpenCellEditor(int slot)
{
    M &m = m_model;
    if (m.RowCount == 0)
        return;
    VScroll->setValue(m.TopRow + slot);
    // The step ends on the cell it began with, whatever a handler assigns.
    const int column = m.CurrentCol, row = m.CurrentRow;
    if (row < 1 || row > m.RowCount)
        return;
    {
        int c = column, r = row;
        EnterCell(c, r);
    }
    if (row > m.RowCount)
        return;
    const int s = m.SlotOfRow(row);
    m_inputBox->setEnabled(true);
    m.LoadingEditor = true;
    m_inputBox->clear();
    QString text;
    if (column >= 0 && column < M::CellCols) {
        if (ui::LabelControl *cell = m_cells.cell(column, s); cell && s < m.SlotCount) {
            cell->setBackColor(EditedBack);
            const ui::Surface &sf = surface();
            m_inputBox->setGeometry(sf.pixelX(cell->left() + InputBoxLeft), sf.pixelY(cell->top() + InputBoxTop),
                                    std::max(0, twips::toPixelsX(cell->width() - InputBoxNarrower)),
                                    twips::toPixelsY(InputBoxHeight));
        }
        text = m.Text(column, row);
    }
    m_inputBox->setText(M::TextInBox(text));
    m_boxStored = m_inputBox->text();
    m.LoadingEditor = false;
    m_inputBox->setFocusPolicy(Qt::StrongFocus);
    m_inputBox->show();
    m_inputBox->setFocus(Qt::OtherFocusReason);
    m_inputBox->setCursorPosition(int(m_inputBox->text().size()));
}

void Grid2::CommitCellEditor()
{
    M &m = m_model;
    const int column = m.CurrentCol, row = m.CurrentRow;
    {
        int c = column, r = row;
        ExitCell(c, r);
    }
    // Every change of the text was stored as it was typed: a box left as it
    // was stores nothing again (a text with two leading blanks shows one
    // less, and storing that back would take one away).
    if (m_inputBox->text() == m_boxStored)
        return;
    m_boxStored = m_inputBox->text();
    const int s = m.SlotOfRow(row);
    const QString edited = M::EditedText(m_inputBox->text());
    if (column < 0 || column >= M::CellCols)
        return;
    QString oldText = m.Text(column, row);
    if (oldText == edited)
        return;
    QString newText = edited;
    {
        int c = column, r = row;
        TextBoxChanged(c, r, oldText, newText);
    }
    if (ui::LabelControl *cell = m_cells.cell(column, s))
        cell->setCaption(FitCellText(newText, cell->width()));
    m.SetText(column, row, newText);
    if (newText != edited && m_inputBox->isVisible()) {
        // The box shows what the handler made of the text, so that a later
        // commit (the scroll bar moving) does not store the typed text again.
        const int caret = m_inputBox->cursorPosition();
        m.LoadingEditor = true;
        m_inputBox->setText(M::TextInBox(newText));
        m_inputBox->setCursorPosition(std::min(caret, int(m_inputBox->text().size())));
        m_boxStored = m_inputBox->text();
        m.LoadingEditor = false;
    }
}

void Grid2::closeEditor()
{
    if (m_closingEditor || !m_inputBox->isVisible())
        return;
    m_closingEditor = true;
    // The focus stays with the grid rather than passing to its scroll bar,
    // which would open the box again.
    if (m_inputBox->hasFocus())
        setFocus(Qt::OtherFocusReason);
    m_inputBox->hide();
    m_inputBox->setEnabled(false);
    m_inputBox->setFocusPolicy(Qt::NoFocus);
    m_closingEditor = false;
    HighlightCurrentRow();
}

void Grid2::ScrollBarMoved()
{
    M &m = m_model;
    if (m.InRowChange) {
        m.InRowChange = false;
        return;
    }
    if (m_inputBox->isVisible()) {
        CommitCellEditor();
        closeEditor();
    }
    const int value = VScroll->value();
    m.InRowChange = true;
    setRow(value);
    int index = value;
    BringRowIntoView(index);
    m.CurrentRow = value + 1;
    m.InRowChange = true;
    setRow(m.CurrentRow);
    // Cleared before the event: a handler that assigns Row is obeyed.
    m.InRowChange = false;
    RowColChange();
}

void Grid2::CheckCellClick(int slot)
{
    M &m = m_model;
    const int index = slot + m.TopRow;
    if (index < 0 || index >= m.RowCount)
        return;
    QCheckBox *box = CheckCell(slot);
    bool ticked = box && box->isChecked();
    const int column = m.CheckBoxColumn();
    if (column >= 0)
        m.SetText(column, index + 1, ticked ? QStringLiteral("True") : QStringLiteral("False"));
    int row = index + 1;
    CheckBoxChanged(row, ticked);
}

int Grid2::onKeyUp(int keyCode, int shift)
{
    M &m = m_model;
    if (m_inputBox->isVisible())
        return keyCode;
    if (keyCode == vk::Space && shift != 0) {
        m.NormaliseView();
        if (m.CheckBoxColumn() >= 0) {
            const int s = m.SlotOfRow(m.CurrentRow);
            if (QCheckBox *box = CheckCell(s)) {
                setCheck(box, !box->isChecked());
                CheckCellClick(s);
            }
        }
    }
    int code = keyCode, state = shift;
    KeyUp(code, state);
    return code;
}

void Grid2::mouseMoveEvent(QMouseEvent *event)
{
    // A check box's own moves reach the host from the box, in its terms.
    if (qobject_cast<QCheckBox *>(childAt(event->position().toPoint()))) {
        event->accept();
        return;
    }
    ui::UserControl::mouseMoveEvent(event);
}

void Grid2::keyPressEvent(QKeyEvent *event)
{
    // Enter and Esc belong to the host (its default and cancel buttons).
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
        event->ignore();
        return;
    }
    ui::UserControl::keyPressEvent(event);
}

void Grid2::editorKey(QKeyEvent *event, bool &consumed)
{
    M &m = m_model;
    consumed = false;
    if (m.CurrentCol < 0 || m.CurrentCol >= M::MaxCols || !m.ColAllowEdits[m.CurrentCol])
        return;
    if (event->type() == QEvent::KeyPress && event->key() == Qt::Key_Up) {
        consumed = true;
        if (m.CurrentRow >= 2)
            OpenCellEditor(m.CurrentRow - m.TopRow - 2);
    } else if (event->type() == QEvent::KeyPress && event->key() == Qt::Key_Down) {
        consumed = true;
        if (m.CurrentRow < m.RowCount)
            OpenCellEditor(m.CurrentRow - m.TopRow);
    } else if (event->type() == QEvent::KeyRelease && event->key() == Qt::Key_Up) {
        m_inputBox->setCursorPosition(int(m_inputBox->text().size()));
    }
}

bool Grid2::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (watched == m_inputBox) {
        if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
            bool consumed = false;
            editorKey(static_cast<QKeyEvent *>(event), consumed);
            return consumed;
        }
        if (type == QEvent::FocusOut) {
            // A pop-up (the box's own menu) or another window taking the focus leaves the box open.
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
                closeEditor();
        }
    } else if (watched == VScroll) {
        if (type == QEvent::FocusIn) {
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) {
                m_model.NormaliseView();
                OpenCellEditor(m_model.SlotOfRow(m_model.CurrentRow));
            }
        }
    } else if (type == QEvent::MouseMove) {
        if (qobject_cast<QCheckBox *>(watched)) {
            auto *mouse = static_cast<QMouseEvent *>(event);
            int button = ui::MouseButtonsCode(mouse->buttons()), shift = ShiftState(mouse->modifiers());
            double x = mouse->position().x() * twips::perPixelX(), y = mouse->position().y() * twips::perPixelY();
            MouseMove(button, shift, x, y);
        }
    }
    return ui::UserControl::eventFilter(watched, event);
}
