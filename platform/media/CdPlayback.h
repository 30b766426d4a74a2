#pragma once
// The playing half of a CD device: a reading thread that extracts sectors
// through libcdio-paranoia and writes them to a stream of the sound server,
// whose own thread plays them. One play at a time (a session); a new one
// replaces the one before at once. Used by CdDevice only.
#include <QString>
#include <functional>
#include <memory>

namespace cd {

class Playback {
public:
    // `ended` runs on the reading thread when a session ended by itself
    // (its last sector played, or reading or the sound server failed), with
    // the session's number.
    Playback(const QString &devicePath, std::function<void(int session)> ended);
    ~Playback();
    Playback(const Playback &) = delete;
    Playback &operator=(const Playback &) = delete;

    // Plays the sectors [from, to), paused at once when `paused`. `disc`
    // tells the disc apart from one read before (the reader opens the
    // device afresh for a new one). Answers the session's number.
    int start(int from, int to, bool paused, int disc);
    void setPaused(bool paused);
    // Ends the session; its samples stop at once.
    void stop();

    struct Status {
        bool running = false; // the session plays or is paused
        int sector = 0;       // what the server has played, or where the session ended
    };
    Status status();

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace cd
