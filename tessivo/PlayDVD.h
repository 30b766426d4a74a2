#pragma once
// The DVD player " DVD Player": the film of the disc in the first DVD drive,
// a bar of picture buttons along the top (menu cursor, chapters, scans,
// stop, play, pause, tray, menus, full screen, options, step, the title), a
// volume slider with a mute button, and a status bar of six panels. There
// is one window; every opener shows it. PlayDVD.cpp holds the window
// (loading, placement, resizing, keys, closing), PlayDVDCommands.cpp the
// buttons, the volume, the panels and the timers. The film itself is the
// window's DvdControl (tessivo/DvdControl.h).
#include "controls/BalloonTips.h"
#include "platform/ui/Form.h"
#include "tessivo/PlayerWindows.h"

#include <array>
#include <memory>
#include <vector>

class NewSlider;
class QFrame;
class QLabel;
class QPushButton;
class QStatusBar;
class QTimer;

namespace tessivo {

class DvdControl;
class VolumeDisplay;

class PlayDVD : public ui::Form {
    Q_OBJECT
public:
    PlayDVD();
    ~PlayDVD() override;

    // Sizes in twips.
    static constexpr int DefaultWidth = 8370;
    static constexpr int DefaultHeight = 6960;
    static constexpr int MinimumWidth = 2100;
    static constexpr int MinimumHeight = 1800;

    // ---- Controls, by their names.
    QLabel *Label1; // "Volume:"
    NewSlider *Slider1;
    QPushButton *muteButton;
    std::array<QPushButton *, 17> actionButton{};
    QPushButton *titleButton;
    QFrame *DVDContainer;
    QWidget *DVDWindow; // the control's picture, inside DVDContainer
    QStatusBar *StatusBar1;
    // Panel[1] to Panel[6] (index 0 unused).
    std::array<QLabel *, 7> Panel{};
    QTimer *Timer1;    // 500 ms: the status
    QTimer *Timer2;    // 7000 ms once: play
    QTimer *TimerMain; // 10000 ms once: the start-up's end
    BalloonTips BalloonOCX;

    // ---- Fields.
    double LastHeight = 0, LastWidth = 0;
    bool TipsState = false;
    QString TitleText, ChapterText, TimeText, LengthText, StateText, SoundText;

    DvdControl &control() { return *m_control; }
    // Playback has started: the status shows a time other than 00:00:00.
    bool PlaybackStarted() const;

    void Form_Activate() override;

    // ---- The state routines.
    void SetDVDScanState();
    void PauseDVD();
    void StopDVD();
    void ResumeDVD();

    // ---- Handlers.
    void actionButton_Click(int index);
    void titleButton_Click();
    void muteButton_Click();
    void Timer1_Timer();
    void Timer2_Timer();
    void TimerMain_Timer();

protected:
    void Form_Load() override;
    void Form_Resize() override;
    void Form_QueryUnload(int &cancel, int unloadMode) override;
    void Form_KeyDown(int &KeyCode, int &Shift) override;
    void Form_KeyUp(int &KeyCode, int &Shift) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void SetDVDToolTips();
    void ApplyOnTop();
    void RestorePointer();
    void DialogSequence(ui::Form &dialog);
    // Play: resumes a film under way, else starts it (Stop and Pause on).
    void PlayOrResume();
    void setButtons(const std::vector<int> &enabled, const std::vector<int> &disabled);
    void setPanelRaised(int panel, bool raised);
    void showSound(int volume, bool muted);

    std::unique_ptr<DvdControl> m_control;
    std::unique_ptr<VolumeDisplay> m_volume;
    bool m_waitPointer = false;
    bool m_checkFailed = false;
    int m_onTopApplied = -1;
};

// The face through which the shell reaches the DVD player.
class PlayDVDWindow : public PlayerFace {
public:
    PlayDVDWindow();
    ~PlayDVDWindow() override;
    ui::Form *loadedForm() const override;
    ui::Form *form() override;
    bool load() override;
    PlayDVD *window() const;

private:
    PlayDVD *make();
    std::unique_ptr<PlayDVD> m_window;
};

// The disc to play: the first ready CD/DVD drive of the file-system object
// whose mount point holds VIDEO_TS (in any case), else the device node of
// the first ready one without an audio CD; "" when there is none.
QString DvdSource();

} // namespace tessivo
