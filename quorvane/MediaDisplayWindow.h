#pragma once
// What the video and audio windows add to the display window: the player
// control, which plays the file as soon as it is shown, and a row of Play,
// Pause and Stop with the position slider. A file that cannot be played
// leaves the player's status text saying so.
#include "quorvane/DisplayWindow.h"

class AudioVideoPlayer;
class NewSlider;
class QTimer;

namespace quorvane {

class MediaDisplayWindow : public DisplayWindow {
    Q_OBJECT
public:
    static constexpr int TransportTop = RowTop + RowHeight + RowGap;
    static constexpr int PlayerTop = TransportTop + RowHeight + 60;
    static constexpr int Margin = 60;

    MediaDisplayWindow(int tab, const QString &name, const QString &caption, const QString &playerName);
    ~MediaDisplayWindow() override;

    QPushButton *playButton, *pauseButton, *stopButton;
    NewSlider *Slider1; // the position in seconds
    QTimer *Timer1;     // the slider follows the player
    AudioVideoPlayer *Player() const { return m_player; }

    void playButton_Click();
    void pauseButton_Click();
    void stopButton_Click();
    void Timer1_Timer();

protected:
    void ShowFile() override;
    void CloseFile() override;
    // After the player took the file (and could play it or not).
    virtual void FileLoaded(bool playable) { Q_UNUSED(playable); }

private:
    void SeekToSlider();

    AudioVideoPlayer *m_player;
    bool m_sliderUpdating = false;
};

} // namespace quorvane
