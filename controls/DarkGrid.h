#pragma once
// The player program's list control: a dark, vertically scrolling list of up
// to three text columns under a heading row, a marker column at the left
// that shows which rows are selected, and a footer line that counts the
// items and the selected items.
//
// Only the visible row slots have cells (windowless labels and images on the
// control's black surface); every row's text and flag stays in the model and
// is copied into the slots when they scroll. Selecting a row (a click on its
// marker or Space) and making it current (a click on its text, Ctrl+Up,
// Ctrl+Down, or the Row member) are independent.
//
// The control's height snaps to whole rows: (Height - 630) / 210 rows fit.
#include "controls/CellText.h"
#include "controls/DarkGridModel.h"
#include "controls/GridSlots.h"
#include "controls/HeightSettler.h"
#include "platform/ui/GraphicControls.h"
#include "platform/ui/UserControl.h"

#include <QVariant>
#include <memory>
#include <vector>

class QScrollBar;

class DarkGrid : public ui::UserControl {
    Q_OBJECT
public:
    explicit DarkGrid(QWidget *parent = nullptr);
    ~DarkGrid() override;

    // Members, in their declared order. Every assignment that takes effect
    // tells the host through PropertyChanged under the member's name.
    int Cols() const { return m_model.ColCount; }
    void setCols(int iCols); // kept within 1 to 3
    int Rows() const { return m_model.RowCount; }
    void setRows(int iRows); // a negative count is taken as 0
    int RowsSelected() const { return m_model.RowsSelected; }
    int Col() const { return m_model.CurrentCol; }
    void setCol(int iCol);
    int Row() const { return m_model.CurrentRow; }
    void setRow(int iRow);
    // A width of 0 hides the column; a negative width is taken as 0.
    void setColWidth(int ColumnNumber, int New_ColWidth);
    // 0 left, 1 right, 2 centre; other values are ignored.
    void setColAlignment(int ColumnNumber, int New_ColAlignment);
    bool RowSel(int RowNumber) const;
    void setRowSel(int RowNumber, bool iRowSel);
    // Row 0 is the heading; other rows are clamped to 1 to Rows.
    QVariant CellData(int ColumnNumber, int RowNumber) const;
    void setCellData(int ColumnNumber, int RowNumber, const QVariant &iCellData);
    // A column whose texts are made only when a row is first shown or its
    // text read: setCellDataLater stores the text given, and `finish` makes
    // the cell's data from it then, as setCellData would have stored it at
    // once. For long lists whose texts are costly to make (measured, say).
    void setCellFinisher(int ColumnNumber, std::function<QString(const QString &)> finish);
    void setCellDataLater(int ColumnNumber, int RowNumber, const QString &text);
    bool Enabled() const { return m_model.GridEnabled; }
    void setEnabled(bool iEnabled);
    bool HideTotalCount() const { return m_model.HideTotalCount; }
    void setHideTotalCount(bool iHide);
    qint32 hwnd() const { return static_cast<qint32>(windowId()); }
    // Scrolls the current row to the top slot (as far as the rows go).
    void HighlightCurrentRow();
    // Sets the count of selected rows to 0; flags, markers and footer stay.
    void ResetSelectedRows();

    // Events, besides the surface's Click (a text cell was clicked, after Row
    // took its row), DblClick (a text or marker cell) and KeyUp (every key
    // release, after the control's own handling).
    ui::Event<int &> RowSelected;
    ui::Event<int &> RowDeselected;
    ui::Event<> RowsDeselected;
    ui::Event<> RowColChange;
    ui::Event<int &> SelectionChanged;

    // For looking at: the state and the cells (null where none exists).
    const DarkGridModel &model() const { return m_model; }
    int TopRow() const { return m_model.TopRow; }
    int RowsPerPage() const;
    int SlotCount() const { return m_model.SlotCount; }
    int slotsBuilt() const { return m_cells.built(); }
    const ui::LabelControl *ColHeading(int column) const;
    const ui::LabelControl *Cell(int column, int slot) const;
    const ui::LabelControl *SelLabelRow(int slot) const;
    const ui::ImageControl *SelPictureRow(int slot) const;
    const ui::ImageControl &SelPictureCol() const { return *m_selPictureCol; }
    const ui::LabelControl &SelectionCount() const { return *m_selectionCount; }
    QScrollBar *scrollBar() const { return VScroll; }

    // The marker pictures: black where x <= min(y, height - 1 - y) on light grey.
    static QImage MarkerPicture(int width, int height);

    // Colours of the text cells.
    static constexpr Colour CellBack = 0x00000000, CellFore = 0x00FFFFFF;
    static constexpr Colour CurrentBack = 0x00C0C0C0, CurrentFore = 0x000080FF;

protected:
    void InitProperties() override;
    void ReadProperties(const PropertyBag &bag) override;
    void WriteProperties(PropertyBag &bag) const override;
    void AmbientChanged(const QString &propertyName) override;
    void onResize() override;
    // Only the cells' clicks reach the host; the surface between them reacts to nothing.
    void onClick() override {}
    void onDblClick() override {}
    void onMouseDown(int, int, double, double) override {}
    void onMouseMove(int, int, double, double) override {}
    void onMouseUp(int, int, double, double) override {}
    int onKeyDown(int keyCode, int shift) override;
    int onKeyPress(int keyAscii) override;
    int onKeyUp(int keyCode, int shift) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Slot {
        std::array<std::unique_ptr<ui::LabelControl>, DarkGridModel::MaxCols> Cells; // Column0 .. Column2
        std::unique_ptr<ui::LabelControl> Marker;                                    // SelLabelRow
        std::unique_ptr<ui::ImageControl> MarkerPicture;                             // SelPictureRow
    };

    // Building (cells exist for the built columns and the slots in use).
    void BuildColumns();
    void BuildRows();
    void CreateCell(int column, int slot);
    void RemoveCell(int column, int slot);
    void HideFirstSlot();
    void createMarkers(int slot);
    void layoutColumns();

    // Drawing.
    void RedrawRows();
    void PaintSlot(int slot, bool current);
    void showMarker(int slot, bool selected);
    QString FitCellText(const QString &text, int column, int slot);
    void ShowSelectionCount();
    void StoreCell(int column, int row, const QString &text);

    // Input.
    void ToggleSlot(int slot);
    void ClickCell(int slot);
    void ScrollRows();
    void moveScrollBar(int topRow);

    // The resize handling: settles the height and lays out the frame.
    void settleSize();
    void layoutFrame(int width, int height);

    std::unique_ptr<ui::LabelControl> makeCell(int column, int slot);

    DarkGridModel m_model;
    using Cells = GridSlots<Slot, DarkGridModel::MaxCols>;
    Cells m_cells;                                      // ColHeading and the slots
    std::unique_ptr<ui::ImageControl> m_selPictureCol;  // SelPictureCol
    std::unique_ptr<ui::LabelControl> m_selectionCount; // SelectionCount
    QScrollBar *VScroll;
    struct FooterShown {
        int rows = -1, selected = -1;
        bool total = false;
        bool operator==(const FooterShown &) const = default;
    } m_footerShown;
    HeightSettler m_height;
    CellTextFitter m_fitter;
};
