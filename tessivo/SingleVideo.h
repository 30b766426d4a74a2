#pragma once
// The video window " Video Tessivo": plays one video file at a time in its
// player control, with a position slider, the transport buttons, continuous
// play, the speakers' volume and mute. It is fed a single file by the
// command dispatch, or entry after entry by the video playlist window
// (PlayList1), which it asks for the next entry when a video ends. The
// window wraps itself around the movie inside the work area and fits the
// movie to itself when the user resizes it.
//
// Split by concern: SingleVideo.cpp (controls, load, activation, keys,
// closing, the face), SingleVideoPlayback.cpp (loading a file, sizing to
// the movie, transport, position, volume and continuous play). The
// arithmetic is tessivo/core/DisplayFit.h.
#include "controls/BalloonTips.h"
#include "platform/ui/Form.h"
#include "tessivo/OwnedWindow.h"
#include "tessivo/PlayerWindows.h"

#include <QSize>
#include <memory>

class AudioVideoPlayer;
class NewSlider;
class QCheckBox;
class QPushButton;
class QTimer;

namespace ui {
class LabelControl;
}

namespace tessivo {

class VolumeDisplay;

class SingleVideo : public ui::Form {
    Q_OBJECT
public:
    SingleVideo();
    ~SingleVideo() override;

    // The inner area as designed, twips.
    static constexpr int DesignWidth = 5235;
    static constexpr int DesignHeight = 2430;
    static constexpr int PlayerTop = 960;

    // ---- Controls, by their names.
    std::unique_ptr<ui::LabelControl> DescriptionLabel;
    NewSlider *Slider1; // the position in hundredths of a second
    QCheckBox *Check1;  // continuous play
    QPushButton *playButton, *pauseButton, *stopButton, *restartButton, *fbButton, *ffButton, *nextButton;
    NewSlider *Slider2;                       // the speakers' volume, 0 to 100
    std::unique_ptr<ui::LabelControl> Label1; // "Volume"
    std::unique_ptr<ui::LabelControl> Volume;
    QPushButton *muteButton;
    AudioVideoPlayer *VideoPlayer1;
    QTimer *Timer1;      // 10 ms: the position slider follows the video
    QTimer *Timer2;      // 500 ms: the volume and mute follow the mixer
    QTimer *ResizeTimer; // 300 ms: the deferred fit while maximised
    BalloonTips BalloonOCX;

    // ---- Public fields and members.
    // Playlist entries found missing or unplayable one after another.
    int InvalidCount = 0;
    // Plays the file MediaCommand names.
    void LoadVideo();
    void Form_Activate() override;

    // ---- State, for looking at.
    QString CurrentFile;
    bool SliderUpdating = false;
    bool Closing = false;
    bool Stopping = false;
    bool SelfResizing = false;
    bool FreshLoad = true;
    bool FirstShow = true;
    bool HelpShown = false;
    double ShownHeight = 0, ShownWidth = 0;
    // How many times the fit to the window has run (for the tests).
    int FitCount = 0;
    // Where the window opens without a stored place: the work area's top-left corner.
    QPointF DefaultPosition() const;

    // ---- Handlers (SingleVideoPlayback.cpp).
    void playButton_Click();
    void pauseButton_Click();
    void stopButton_Click();
    void restartButton_Click();
    void fbButton_Click();
    void ffButton_Click();
    void nextButton_Click();
    void Check1_Click();
    void Timer1_Timer();
    void Timer2_Timer();
    void muteButton_Click();
    void ResizeTimer_Timer();

protected:
    void Form_Load() override;
    void Form_Resize() override;
    void Form_QueryUnload(int &cancel, int unloadMode) override;
    void Form_KeyDown(int &KeyCode, int &Shift) override;
    void Form_KeyUp(int &KeyCode, int &Shift) override;

private:
    void CreateControls();
    void ConnectControls();
    void AddBalloonTips();
    QRectF WorkArea() const;

    // SingleVideoPlayback.cpp.
    bool StartFile();
    void FileFailed();
    void ShowDescription();
    void ResizeWork();
    void SeekToSlider();
    void Slider1_GotFocus();
    void VideoPlayer1_OnSelfResize();
    void VideoPlayer1_PlayStateChange(int state);
    void VideoPlayer1_OnPlayFinish();
    void FocusTransport();

    std::unique_ptr<VolumeDisplay> m_volume;
    // The size the window gave itself around the movie, until its resize arrives.
    QSize m_selfSize;
    int m_resizes = 0;
    bool m_fitting = false;
    bool m_hiddenWrap = false;
    bool m_nextEntryQueued = false;
};

// The face through which the shell and the playlist window reach the video window.
class SingleVideoWindow : public OwnedWindowFace<SingleVideoFace, SingleVideo> {
public:
    void LoadVideo() override;
    void focusPauseButton() override;
    int InvalidCount() const override;
    void setInvalidCount(int count) override;
};

} // namespace tessivo
