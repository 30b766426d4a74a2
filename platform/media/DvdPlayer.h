#pragma once
// A DVD played through the program's libVLC instance with its DVD
// navigation (menus, titles, chapters): the disc of a folder that holds
// VIDEO_TS, or a device node. Frames and events come as MediaPlayer gives
// them; the sound goes to the program's own stream on the sound server.
// DiscId reads the disc's identity as libdvdread computes it.
#include "platform/media/MediaPlayer.h"

#include <QObject>
#include <QString>
#include <optional>

class QTimer;

namespace media {

class DvdPlayer : public QObject {
    Q_OBJECT
public:
    explicit DvdPlayer(QObject *parent = nullptr);
    ~DvdPlayer() override;

    // Opens the disc; false when it holds no DVD that libVLC can navigate.
    bool open(const QString &source);
    bool isOpen() const;
    MediaPlayer &player() { return m_player; }

    // Plays at normal speed (ending a scan); after a stop the disc anew.
    bool play();
    bool pause();
    bool stop();
    // Forwards at `speed` times; backwards by seeking back every 250 ms.
    bool forwards(double speed);
    bool backwards(double speed);
    // The disc's title menu (its root menu) or the chapter menu of the title.
    bool titleMenu();
    bool chapterMenu();
    enum class Move { Up, Down, Left, Right, Activate };
    bool navigate(Move move);
    bool nextChapter();
    bool previousChapter();
    // Pauses on the next frame.
    bool step();

    // 2 playing (scanning too), 1 paused, 0 stopped, ended or empty, -1 opening.
    int state() const;
    // The disc's title number (0 in a menu) and the chapter from 1; -1 unknown.
    int title() const;
    int chapter() const;
    qint64 timeMs() const;
    qint64 lengthMs() const;

    // The disc's identity: libdvdread's disc ID in 32 lower-case hex
    // digits; nothing when the source holds no readable DVD.
    static std::optional<QString> DiscId(const QString &source);

private:
    void backStep();
    MediaPlayer m_player;
    QTimer *m_backTimer;
    double m_backSpeed = 0;
    bool m_stopped = true;
};

} // namespace media
