#pragma once
// The player control of the display windows and the players: plays one
// audio or video file. A movie is drawn inside the control's own area, at
// its own size (MovieSizer 0, the control taking that size) or fitted to
// the control with its proportions kept; for sound alone, and whenever no
// picture is showing, the control shows the file's tags, times and status.
//
// All positions are whole seconds; sizes are twips. The events run on the
// window thread: PlayStateChange(3) while a file loads, OnSelfResize after
// the video area was fitted, PlayStateChange(2/1/0) as playing starts,
// pauses and stops, OnPlayFinish after PlayStateChange(0) when a file ended
// without Repeat, OnPlayerError when nothing can be played.
#include "platform/media/MediaPlayer.h"
#include "platform/ui/UserControl.h"

#include <QTimer>

// "m:ss", the minutes without a leading zero: 0:05, 3:25, 62:05.
QString FormatPlayerLength(int seconds);

class AudioVideoPlayer : public ui::UserControl {
    Q_OBJECT
public:
    explicit AudioVideoPlayer(QWidget *parent = nullptr);
    ~AudioVideoPlayer() override;

    // Loading closes the previous file without a stop event. Answers
    // whether the file can be played; when not, OnPlayerError was raised
    // and nothing is loaded.
    QString FileName() const { return m_fileName; }
    bool setFileName(const QString &path);

    void Play();
    void Pause();
    void StopPlay();
    void ClosePlayer();
    void Refresh();

    QString Title() const { return m_title; }
    QString Artist() const { return m_artist; }
    QString Length() const;
    int Duration() const { return m_duration; }
    int CurrentPosition() const;
    void setCurrentPosition(int seconds);
    bool Repeat() const { return m_repeat; }
    void setRepeat(bool on) { m_repeat = on; }
    // 0 stopped (or nothing loaded), 1 paused, 2 playing, 3 loading.
    int PlayState() const;
    int MovieSizer() const { return m_movieSizer; }
    void setMovieSizer(int sizer);
    // Sizes the control (width at least 3000 and MinimumWidth, height at
    // least 1500 twips) and fits the movie again when the size changed.
    void VidSize(double width, double height);

    // Stored design properties.
    int ChildNo() const { return m_childNo; }
    void setChildNo(int number);
    int MinimumWidth() const { return m_minimumWidth; }
    void setMinimumWidth(int twipsWide);
    int FastForwardBySec() const { return m_fastForward; }
    void setFastForwardBySec(int seconds);
    int FastRewindBySec() const { return m_fastRewind; }
    void setFastRewindBySec(int seconds);

    // The status the control shows: "Idle", "Stopped", "Playing", "Paused", "File not loaded" ...
    QString statusText() const { return m_status; }
    // The loaded file holds pictures (a movie), not sound alone.
    bool HasVideo() const { return m_hasVideo; }
    // Where the movie is drawn, in pixels of the control (empty without one).
    QRect videoRect() const { return m_videoRect; }

    ui::Event<int> PlayStateChange;
    ui::Event<int, int> OnSelfResize;
    ui::Event<> OnPlayFinish;
    ui::Event<> OnPlayerError;

protected:
    void InitProperties() override;
    void ReadProperties(const PropertyBag &bag) override;
    void WriteProperties(PropertyBag &bag) const override;
    void onPaint() override;
    void onResize() override;

private:
    enum class State { Closed, Loading, Stopped, Playing, Paused };

    void setState(State state, const QString &status);
    // Closes the file and forgets what was read of it (the name stays).
    void forgetFile();
    void startPlaying(qint64 fromMs);
    void reachedEnd();
    void failed(const QString &status);
    void fitVideo();
    void layoutVideo();
    void drawInfo();
    // Sets a stored number; a change is told to the host.
    void setStoredNumber(int &field, int value, const QString &key);

    media::MediaPlayer m_player;
    QTimer m_positionTimer;
    State m_state = State::Closed;
    QString m_status = QStringLiteral("Idle");
    QString m_fileName;
    QString m_title, m_artist;
    int m_duration = 0;
    bool m_hasVideo = false;
    QSize m_movieSize;
    QRect m_videoRect;
    bool m_repeat = false;
    bool m_pausedAtEnd = false;
    // Where a seek made while paused put the file, in seconds (-1: none). The
    // media engine takes a moment to say so itself.
    int m_pausedSeek = -1;
    int m_movieSizer = 1;
    int m_childNo = 0;
    int m_minimumWidth = 3000;
    int m_fastForward = 10;
    int m_fastRewind = 10;
    int m_closeAllId = 0;
};
