#pragma once
// The command bar under the thumbnails: a borderless child of the main
// window whose picture buttons start the player's functions (CD, playlists,
// DVD, sleep timer, alarm clock, web browser) and the paint program, open
// the album program's own windows, choose the folder shown, re-read it,
// move the CD drive's door, and set the master volume and mute, which it
// follows twice a second. Its public click handlers are the program's
// command entry points: the thumbnails' Ctrl+letter keys and the shared
// keys call them too.
#include "platform/ui/Form.h"
#include "platform/ui/GraphicControls.h"

#include <QImage>
#include <QString>
#include <memory>

class Button;
class NewSlider;
class QPushButton;
class QTimer;

namespace quorvane {

class Thumbnails;
namespace thumbnails {
struct CommandBarLayout;
}

class CommandBar : public ui::Form {
    Q_OBJECT
public:
    // The designed client area, twips.
    static constexpr int DesignWidth = 10395;
    static constexpr int DesignHeight = 750;

    CommandBar();
    ~CommandBar() override;

    // ---- Controls, by the names the other windows know.
    QPushButton *DirectoryButton;
    std::unique_ptr<ui::LabelControl> DirectoryLabel;
    std::unique_ptr<ui::LabelControl> DirectoryName;
    QPushButton *refreshButton;
    QPushButton *cdButton;
    QPushButton *ejectButton;
    QPushButton *closeButton;
    QPushButton *audioButton;
    QPushButton *videoButton;
    Button *albumButton;
    QPushButton *dvdButton;
    QPushButton *searchButton;
    QPushButton *sortButton;
    Button *sleepButton;
    QPushButton *alarmButton;
    Button *paintButton;
    QPushButton *internetButton;
    QPushButton *magnifierButton;
    QPushButton *optionsButton;
    QPushButton *multimediaButton;
    QPushButton *mixerButton;
    Button *aboutButton;
    QPushButton *HelpButton;
    QPushButton *focusButton;
    std::unique_ptr<ui::LabelControl> Label1;
    std::unique_ptr<ui::LabelControl> Volume;
    NewSlider *Slider1;
    QPushButton *muteButton;
    // The mute button's two pictures: sound on, muted.
    std::unique_ptr<ui::ImageControl> Picture1;
    std::unique_ptr<ui::ImageControl> Picture2;
    QTimer *Timer1;

    // ---- The command entry points.
    void DirectoryButton_Click();
    void HelpButton_Click();
    void aboutButton_Click();
    void refreshButton_Click();
    void ejectButton_Click();
    void closeButton_Click();
    void cdButton_Click();
    void audioButton_Click();
    void videoButton_Click();
    void albumButton_Click();
    void dvdButton_Click();
    void searchButton_Click();
    void sortButton_Click();
    void sleepButton_Click();
    void alarmButton_Click();
    void paintButton_Click();
    void magnifierButton_Click();
    void optionsButton_Click();
    void internetButton_Click();
    void multimediaButton_Click();
    void mixerButton_Click();
    void muteButton_Click();
    // The slider moved to a new volume (0 to 100).
    void ChangeVolume(int newVolume);
    // The mixer polling: mute picture, slider and percentage, CD and wave volume.
    void Timer1_Timer();

    // The layout's places of the bar and its buttons (main-window twips).
    void Arrange(const thumbnails::CommandBarLayout &layout);
    // "Folder:" or "Album:" and the name shown beside it.
    void SetDirectoryCaptions(const QString &label, const QString &name);
    // The folder shown: a blank and the folder, shortened to the label.
    void ShowFolder(const QString &folder);
    // The text DirectoryName shows for a folder.
    QString FolderCaption(const QString &folder) const;

    // Whether the mute button shows the muted picture (the tests).
    bool ShowsMuted() const { return m_showsMuted; }

protected:
    void Form_Load() override;
    void Form_Resize() override;
    void Form_QueryUnload(int &cancel, int unloadMode) override;
    void Form_KeyDown(int &KeyCode, int &Shift) override;

private:
    QPushButton *NewCommandButton(const char *name, const QString &tip);
    Button *NewPictureButton(const char *name);
    void BringOpenWindowForward();
    bool CdDriveMissing();
    bool AudioCdMissing();
    // The sound-device check of the buttons that play: false (after the
    // message) when there is no output.
    bool SoundDevicePresent();
    // A handler's common start: the bring-forward, then the action.
    void Launch(const QString &program, const QStringList &arguments);
    void ShowMutePicture(bool muted);
    // Home: back to the default folder.
    void GoHome();
    void ShowVolume(int value);

    bool m_showsMuted = false;
    bool m_ownsMixer = false;
    // The answer of the CD media query (the close button), 30 characters.
    QString MediaPresentAnswer;
};

} // namespace quorvane
