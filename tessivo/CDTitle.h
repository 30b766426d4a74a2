#pragma once
// The CD title editor " CD Song Titles": the title, artist, year and style
// of the disc the CD player handed over, and the title of each of its
// tracks in a grid. OK stores them with the disc (common/CdTitleTables'
// saveEditedCdTitles, one step) and hands them back to the CD player; a
// save that fails says so and leaves the window open with the edits.
// Cancel, Esc and the close box store nothing. The window stays on top of
// all windows while it is open.
#include "platform/ui/Form.h"
#include "tessivo/OwnedWindow.h"
#include "tessivo/PlayerWindows.h"
#include "tessivo/core/CdTitleEdit.h"

#include <memory>

class Ciferra;
class Grid2;
class QComboBox;
class QLineEdit;
class QPushButton;
class WorkAreaInfo;

namespace ui {
class LabelControl;
}

namespace tessivo {

class CDTitle : public ui::Form {
    Q_OBJECT
public:
    static constexpr int WindowWidth = 5295;
    static constexpr int TitleLength = 50;

    explicit CDTitle(CdTitleEdit edit = {});
    ~CDTitle() override;

    std::unique_ptr<ui::LabelControl> Label1, Label2, Label3, Label4;
    QLineEdit *CDName;
    QLineEdit *CDArtist;
    Ciferra *CDInputYear;
    QComboBox *CategoryLabel;
    Grid2 *Grid1;
    QPushButton *okButton;
    QPushButton *CancelButton;

    // What the editor was opened with.
    const CdTitleEdit &input() const { return m_input; }
    // The titles as the window shows them now.
    CdTitleEdit edited() const;

    void Form_Activate() override;
    void okButton_Click();
    void CancelButton_Click();

protected:
    void Form_Load() override;
    void Form_KeyDown(int &KeyCode, int &Shift) override;

private:
    void LayOut();
    void FillStyles();
    void FillGrid();

    CdTitleEdit m_input;
    // Each track's title as the grid gave it back once filled.
    QStringList m_shownTitles;
    std::unique_ptr<WorkAreaInfo> m_sysInfo;
};

// The face through which the CD player opens the editor.
class CDTitleWindow : public OwnedWindowFace<CDTitleFace, CDTitle> {
public:
    // The open editor; none is made without a disc to edit.
    ui::Form *form() override { return m_window.loaded(); }
    bool load() override { return m_window.loaded() != nullptr; }
    // Shows the editor for the disc; an editor still open for another disc
    // closes without saving, one open for this disc comes to the front.
    void Edit(const CdTitleEdit &edit) override;
};

} // namespace tessivo
