#pragma once
// The dialog " Options": which file types the player takes on this desktop,
// whether it is the web browser, starts at log-in and has a menu entry, the
// splash, the pop-up help and file data, captions, the default folder, the
// alarm clock's snooze and volume, and the CD-title server with its proxy.
// A child of the main window, shown without modality by the command bar's
// options button; it centres itself. Its rules are OptionsModel's; this
// window shows them and turns clicks and typing into the model's calls.
#include "controls/BalloonTips.h"
#include "platform/ui/Form.h"
#include "quorvane/core/OptionsModel.h"

#include <array>

class Ciferra;
class NewLabel2;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class UpDown;

namespace quorvane {

class OptionsEntry : public ui::Form {
    Q_OBJECT
public:
    // The designed client area, twips.
    static constexpr int DesignWidth = 6900;
    static constexpr int DesignHeight = 5700;

    OptionsEntry();
    ~OptionsEntry() override;

    QTabWidget *TabControl;
    QLabel *Heading[3]{};
    // Elements 1 to 9, 0 to 4 and 1 to 6 (unused elements null); the
    // streaming boxes VidSelection 4 and AudSelection 6 are hidden.
    std::array<QCheckBox *, 10> picSelection{};
    std::array<QCheckBox *, 5> VidSelection{};
    std::array<QCheckBox *, 7> AudSelection{};
    QCheckBox *AllPictures, *AllVideos, *AllAudios;
    // Elements 1 to 7.
    std::array<QCheckBox *, 8> GenSelection{};
    QCheckBox *DefaultBrowser, *QuickLaunch;
    QLabel *FolderLabel, *SnoozeLabel, *VolumeLabel;
    NewLabel2 *DefaultFolder, *SnoozeMinutes, *AlarmVolume;
    QPushButton *DirectoryButton;
    UpDown *UpDown1, *UpDown2;
    QGroupBox *Frame1, *Frame2;
    QLabel *Label3, *Label4, *Label8, *Label9, *Label10, *Label11;
    QLineEdit *Address1, *Address2, *UserName, *Password;
    Ciferra *Port1, *Port2;
    QPushButton *resetButton;
    // The next-tab buttons of tabs 0 to 3 and the previous-tab ones of 1 to 4.
    std::array<QPushButton *, 5> TabForward{}, TabBack{};
    QPushButton *saveButton, *exitButton;
    BalloonTips BalloonOCX;

    const options::OptionsModel &Model() const { return m_model; }
    // The widget of a control the model names (null for none).
    QWidget *ControlWidget(const options::Control &control) const;

    // Public: the program's activation runs it again through HelpForm.
    void Form_Activate() override;
    void PositionForm();
    void MarkChanged();
    void LoadHelpTexts();
    void saveButton_Click();
    void exitButton_Click();
    void resetButton_Click();
    void DirectoryButton_Click();

protected:
    void Form_Load() override;
    void Form_Resize() override;
    void Form_QueryUnload(int &cancel, int unloadMode) override;
    void Form_Unload(int &cancel) override;
    void Form_KeyDown(int &KeyCode, int &Shift) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *NewPage(int tab);
    QCheckBox *NewBox(QWidget *parent, options::Box box, int index, int left, int top, int width = 5700);
    QLabel *NewLabel(QWidget *parent, const QString &name, int left, int top, int width);
    QLineEdit *NewTextBox(QWidget *parent, const QString &name, int left, int top, int width);
    Ciferra *NewPortBox(QWidget *parent, const QString &name, const QString &format, int left, int top);
    void ConnectControls();
    // Shows the model's boxes, numbers, texts and button states.
    void ShowModel();
    void ShowFolder();
    void ApplyFocus(const options::Focus &focus);
    void TabControl_Click(int tab);
    // The port a number box holds after the user's change, bounded.
    void PortChanged(Ciferra *box);
    // The save; false when a check refused it. While the window is closing
    // it does not close it again.
    bool Save(bool closing);

    options::OptionsModel m_model;
    bool m_showing = false;
    bool m_tipsShown = false;
};

} // namespace quorvane
