#pragma once
// One player of audio and video files over the program's libVLC instance.
//
// libVLC works on threads of its own. Its event callbacks only post to the
// thread that owns the player, and the video arrives as RV32 frames in a
// buffer guarded by a mutex with a queued notice per frame; so every signal
// of this class and every state change happens on the owner's thread. A
// generation number drops what was posted for a file that has since been
// stopped or replaced.
#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>

struct libvlc_media_player_t;
struct libvlc_media_t;
struct libvlc_event_t;

namespace media {

struct MediaInfo {
    bool ok = false;     // the file holds sound or pictures that can be played
    QString error;       // why not, when !ok
    qint64 lengthMs = 0; // 0 when the file does not say
    bool hasAudio = false;
    bool hasVideo = false;
    QSize videoSize; // the movie's own size in pixels (sample aspect applied)
    double frameRate = 0;
    QString title; // from the file's tags; empty without one
    QString artist;
};

class MediaPlayer : public QObject {
    Q_OBJECT
public:
    explicit MediaPlayer(QObject *parent = nullptr);
    ~MediaPlayer() override;

    // Opens `path` and reads its length, tracks and tags, waiting at most
    // timeoutMs for them. A file that cannot be played is not kept open.
    MediaInfo open(const QString &path, int timeoutMs = 5000);
    // Opens a location libVLC reads itself ("dvd:///media/disc") without
    // reading it first; false when it cannot be made.
    bool openLocation(const QString &location);
    void close();
    bool isOpen() const { return m_media != nullptr; }

    // Starts from the beginning (also after the end or a stop).
    bool play();
    void setPaused(bool paused);
    void stop();
    // The position in milliseconds; -1 while nothing plays.
    qint64 time() const;
    void setTime(qint64 ms);
    // The length libVLC knows now (it may learn it only while playing).
    qint64 length() const;

    // Runs `paint` with the newest video frame while the frame buffer is
    // held; answers false (without running it) when there is no frame.
    bool withFrame(const std::function<void(const QImage &)> &paint) const;
    bool hasFrame() const;
    // The video frame buffer that libVLC's video thread fills.
    struct Frames;

    // libVLC's player, for the calls of a kind of medium (a DVD's navigation).
    libvlc_media_player_t *vlcPlayer() const { return m_player; }

signals:
    void endReached();
    void errorOccurred();
    void frameReady();
    void lengthChanged(qint64 ms);

private:
    static void onEvent(const libvlc_event_t *event, void *self);
    void handleEvent(int generation, int type, qint64 value);
    void attachEvents(bool attach);

    libvlc_media_player_t *m_player = nullptr;
    libvlc_media_t *m_media = nullptr;
    std::unique_ptr<Frames> m_frames;
    std::atomic<int> m_generation{0};
};

} // namespace media
