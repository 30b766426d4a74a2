#pragma once
// The file properties " File Properties": the attributes and the created,
// modified and last-accessed times of one file. Of them the user changes
// Read-Only and the modified date and time; the other boxes show the file's
// state and keep it when clicked, and the created time cannot be set here.
// OK writes what the user changed and brings the file's pop-up data up to
// date; Cancel, Esc, F2 and the activation of another window close it
// without a change.
#include "platform/files/FileProperties.h"
#include "quorvane/PopupDialog.h"

#include <QDate>
#include <QTime>
#include <array>
#include <memory>
#include <optional>

class QCheckBox;
class QDateEdit;
class QPushButton;
class QTimeEdit;

namespace ui {
class LabelControl;
class LineControl;
} // namespace ui

namespace quorvane {

class ChangeProperties : public PopupDialog {
    Q_OBJECT
public:
    // Client size, twips.
    static constexpr int DesignWidth = 3870;
    static constexpr int DesignHeight = 3225;

    ChangeProperties();
    ~ChangeProperties() override;

    // The file, set by the opener before GetData; both names are one field.
    QString FileName;
    QString &PropertiesFile = FileName;

    std::unique_ptr<ui::LabelControl> Label1, Label2, Label4, Label3, Label5;
    QDateEdit *DateCreated, *DateModified;
    QTimeEdit *TimeCreated, *TimeModified;
    std::unique_ptr<ui::LabelControl> DateAccessed, TimeAccessed;
    QCheckBox *chkReadOnly, *chkHidden, *chkArchive, *chkSystem, *chkTemporary, *chkCompressed;
    QPushButton *OKButton, *cancelButton;
    // The etched frames of the two groups.
    std::array<std::unique_ptr<ui::LineControl>, 20> FrameLines;

    // While true, a click on a box that only shows the file's state is undone.
    bool BoxesArmed = false;

    // Fills the dialog from FileName; false (and nothing filled) when the
    // file cannot be looked at: the dialog is then not to be shown.
    bool GetData();
    // Undoes a click on a box the user cannot change.
    void KeepBoxValue(QCheckBox *box);
    // Writes the changed modified time and Read-Only, then the pop-up data.
    void ApplyProperties();
    void OKButton_Click();
    void cancelButton_Click();

protected:
    void Form_Load() override;
    void Form_KeyDown(int &keyCode, int &shift) override;

private:
    void CreateFrames();
    void RefreshFileDataTips();

    std::optional<files::FileProperties> m_file;
    // The modified date and time as shown, to tell what the user changed.
    QDate m_shownModifiedDate;
    QTime m_shownModifiedTime;
};

} // namespace quorvane
