#pragma once
// The dialog " File Selection and Sort": which picture, video and audio
// file types the thumbnails show and in which order they are listed. A
// child of the main window, shown without modality by the command bar's
// sort button; it places itself. Its rules are SelectionSortModel's; this
// window shows them and writes the five settings on Save.
#include "controls/BalloonTips.h"
#include "platform/ui/Form.h"
#include "quorvane/core/SelectionSortModel.h"

#include <array>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace quorvane {

class SelectionSort : public ui::Form {
    Q_OBJECT
public:
    // The designed client area, twips.
    static constexpr int DesignWidth = 4935;
    static constexpr int DesignHeight = 5925;

    SelectionSort();
    ~SelectionSort() override;

    QGroupBox *Frame1;
    QCheckBox *AllTypes;
    QTabWidget *TabControl;
    QCheckBox *AllPictures, *AllVideos, *AllAudios;
    // Elements 1 to 9, 1 to 4 and 1 to 6 (element 0 unused); the streaming
    // boxes SelectVid 4 and SelectAud 6 are hidden.
    std::array<QCheckBox *, 10> SelectPic{};
    std::array<QCheckBox *, 5> SelectVid{};
    std::array<QCheckBox *, 7> SelectAud{};
    QGroupBox *Frame2;
    std::array<QRadioButton *, 5> SortOrder{}; // 1 to 4
    QCheckBox *SortDescending;
    std::array<QFrame *, 5> Line{}; // 1 to 4: the bracket to SortDescending
    QLabel *Label1;
    QPushButton *saveButton;
    QPushButton *exitButton;
    BalloonTips BalloonOCX;

    // Fields.
    bool UpdatingChecks = false;
    bool SelectionInvalid = false;
    bool HelpTextsShown = false;

    const selection::SelectionSortModel &Model() const { return m_model; }

    // Public: the program's activation runs it again through HelpForm.
    void Form_Activate() override;
    void PositionForm();
    void MarkChanged();
    void ValidateSelection();
    void LoadHelpTexts();
    void saveButton_Click();
    void exitButton_Click();

protected:
    void Form_Load() override;
    void Form_Resize() override;
    void Form_QueryUnload(int &cancel, int unloadMode) override;
    void Form_Unload(int &cancel) override;
    void Form_KeyDown(int &KeyCode, int &Shift) override;

private:
    QCheckBox *NewBox(QWidget *parent, const QString &name, const QString &caption, int left, int top, int width);
    // Shows the model's boxes, options and button states.
    void ShowModel();
    // The save; false when the choice was refused. While the window is
    // closing it does not close it again.
    bool Save(bool closing);

    selection::SelectionSortModel m_model;
    bool m_saving = false;
};

} // namespace quorvane
