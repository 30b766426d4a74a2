#pragma once
// The editable grid of the player program: a heading row over as many rows
// as fit, in up to ten columns of which the first five carry cells. Text
// cells of an editable column are edited in place in a text box laid over
// the cell; one column can be a column of check boxes. Every value and
// colour lives in the model; cells exist only for the visible row slots
// (windowless labels on the control's surface) and scrolling copies the
// stored rows into them.
//
// The current row is the scroll bar's value plus one: a click on a cell, the
// arrows in the edit box and the scroll bar itself all move it through the
// scroll bar, which raises RowColChange once per change.
//
// The control's height snaps to whole rows: (Height - 330) / 225 rows fit.
#include "controls/CellText.h"
#include "controls/Grid2Model.h"
#include "controls/GridSlots.h"
#include "controls/HeightSettler.h"
#include "platform/ui/GraphicControls.h"
#include "platform/ui/UserControl.h"

#include <QPointer>
#include <QVariant>
#include <initializer_list>
#include <memory>
#include <vector>

class QCheckBox;
class QLineEdit;
class QScrollBar;

class Grid2 : public ui::UserControl {
    Q_OBJECT
public:
    explicit Grid2(QWidget *parent = nullptr);
    ~Grid2() override;

    // Members, in their declared order. Every write that takes effect tells
    // the host through PropertyChanged under the member's name.
    int Cols() const { return m_model.ColCount; }
    void setCols(int iCols); // kept within 1 to 10
    int Rows() const { return m_model.RowCount; }
    void setRows(int iRows); // a negative count is taken as 0
    int Col() const { return m_model.CurrentCol; }
    void setCol(int iCol);
    int Row() const { return m_model.CurrentRow; }
    void setRow(int iRow); // 0 takes the highlight off the current row
    // A negative width is taken as 0 (the column hidden); the check-box column is at most 240 wide.
    void setColWidth(int ColumnNumber, int New_ColWidth);
    // 0 left, 1 right, 2 centre; other values are ignored.
    void setColAlignment(int ColumnNumber, int New_ColAlignment);
    int ColType(int ColumnNumber) const;
    void setColType(int ColumnNumber, int iColType); // 0 text, any other value the check-box column
    bool ColAllowEdit(int ColumnNumber) const;
    void setColAllowEdit(int ColumnNumber, bool iColAllowEdit);
    // Row 0 is the heading; other rows are clamped to 1 to Rows.
    QVariant CellData(int ColumnNumber, int RowNumber) const;
    void setCellData(int ColumnNumber, int RowNumber, const QVariant &iCellData);
    // Colour texts ("&H00C0C0C0", decimal ...); one trailing "&" is dropped.
    // A text that is not a colour is stored; the cell keeps its colour.
    void setCellBackColor(int ColumnNumber, int RowNumber, const QString &New_BackColor);
    void setCellForeColor(int ColumnNumber, int RowNumber, const QString &New_ForeColor);
    int RowsPerPage() const { return m_model.RowsPerPage; }
    bool Enabled() const { return m_model.GridEnabled; }
    void setEnabled(bool iEnabled);
    bool ShowRowHighlight() const { return m_model.ShowHighlight; }
    void setShowRowHighlight(bool iShowRowHighlight);
    void HighlightCurrentRow();
    // Takes row iRow out; the rows below move up. The only row leaves none.
    void RemoveItem(int iRow);

    // Events, besides the surface's Click (a cell of a column that may not
    // be edited, once its row is current), DblClick (any cell), KeyUp (a key
    // released at the control while the edit box is closed) and MouseMove
    // (over the control or any of its cells, headings and check boxes, in
    // the child's own coordinates). The cell events pass copies of the
    // column and row.
    ui::Event<> RowColChange;
    ui::Event<int &, bool &> CheckBoxChanged;                     // Row, value
    ui::Event<int &, int &, QString &, QString &> TextBoxChanged; // Col, Row, OldText, NewText
    ui::Event<int &, int &> EnterCell;                            // Col, Row
    ui::Event<int &, int &> ExitCell;                             // Col, Row

    // For looking at: the state and the children (null where none exists).
    const Grid2Model &model() const { return m_model; }
    int TopRow() const { return m_model.TopRow; }
    int SlotCount() const { return m_model.SlotCount; }
    int slotsBuilt() const { return m_cells.built(); }
    const ui::LabelControl *ColHeading(int column) const;
    const ui::LabelControl *Cell(int column, int slot) const;
    QCheckBox *CheckCell(int slot) const;
    const ui::ImageControl &CheckPicture() const { return *m_checkPicture; }
    QLineEdit *InputBox() const { return m_inputBox; }
    QScrollBar *scrollBar() const { return VScroll; }

    // The check mark of the check-box column's heading: 13 x 13, black on light grey.
    static QImage CheckMark();

    static constexpr Colour HighlightBack = 0x00323232; // RGB(50,50,50)
    static constexpr Colour HighlightFore = SystemColour::HighlightText;
    static constexpr Colour EditedBack = 0x00FFFFFF;

protected:
    void InitProperties() override;
    void ReadProperties(const PropertyBag &bag) override;
    void WriteProperties(PropertyBag &bag) const override;
    void AmbientChanged(const QString &propertyName) override;
    void onResize() override;
    // Only the cells' clicks reach the host.
    void onClick() override {}
    void onDblClick() override {}
    void onMouseDown(int, int, double, double) override {}
    void onMouseUp(int, int, double, double) override {}
    int onKeyDown(int keyCode, int) override { return keyCode; }
    int onKeyPress(int keyAscii) override { return keyAscii; }
    int onKeyUp(int keyCode, int shift) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Slot {
        std::array<std::unique_ptr<ui::LabelControl>, Grid2Model::CellCols> Cells; // Column0 .. Column4
        QPointer<QCheckBox> Check;                                                 // CheckCell
    };

    // Building and placing.
    void ApplyCols();
    bool ApplyRows();
    void CreateCell(int column, int slot);
    void RemoveCell(int column, int slot);
    void HideFirstSlot();
    void LayoutColumns();
    void showHeading(int column);
    QCheckBox *makeCheck(int slot);
    void placeCheck(int slot, double left, double top);
    void dropCheck(int slot);

    // Drawing.
    void StoreCell(int column, int row, const QString &text);
    void storeCellColour(int column, int row, const QString &text, bool back);
    void RedrawSlots();
    void BringRowIntoView(int &row);
    bool scrollOneSlot(int shift, bool before, std::initializer_list<int> changedSlots = {});
    void PaintRowSlot(int slot, bool selected);
    void paintStoredColours(int column, int slot, int row);
    QString FitCellText(const QString &text, double width);
    void setCheck(QCheckBox *box, bool ticked);

    // Input.
    void CellClick(int column, int slot);
    void SelectRowSlot(int slot);
    void OpenCellEditor(int slot);
    void CommitCellEditor();
    void closeEditor();
    void ScrollBarMoved();
    void CheckCellClick(int slot);
    void editorKey(QKeyEvent *event, bool &consumed);

    void settleSize();
    void layoutFrame(int width, int height);
    std::unique_ptr<ui::LabelControl> makeHeading(int column);
    std::unique_ptr<ui::LabelControl> makeCell(int column, int slot);
    void relayMouseMove(ui::GraphicControl &child);

    Grid2Model m_model;
    using Cells = GridSlots<Slot, Grid2Model::MaxCols>;
    Cells m_cells;                                    // ColHeading and the slots
    std::unique_ptr<ui::ImageControl> m_checkPicture; // CheckPicture
    QLineEdit *m_inputBox;                            // InputBox
    QScrollBar *VScroll;
    HeightSettler m_height;
    CellTextFitter m_fitter;
    QString m_boxStored; // the box's text when it was last loaded or stored
    bool m_closingEditor = false;
};
