#pragma once
// A mixer that never makes the window thread wait for the sound server. It
// answers every reading at once from the last values it has; a change made
// here is taken into those values at once and handed to a thread of its
// own, which holds the connection, writes the changes, follows the
// server's change events and reads the values again after each. A server
// that goes away (or stops answering) is looked for again now and then.
#include "common/Mixer.h"

#include <memory>
#include <optional>

class AsyncMixer : public MixerBackend {
public:
    AsyncMixer();
    ~AsyncMixer() override;
    AsyncMixer(const AsyncMixer &) = delete;
    AsyncMixer &operator=(const AsyncMixer &) = delete;

    // Connects and reads the first values (waiting as long as OpenMixer
    // does), then starts the thread. False when no server answered: the
    // thread still starts and keeps looking for one.
    bool open();

    int volume(int entry) override;
    void setVolume(int entry, int value) override;
    bool mute(int entry) override;
    void setMute(int entry, bool on) override;
    // Nothing while there is no connection.
    std::optional<int> readVolume(int entry) override;
    std::optional<bool> readMute(int entry) override;

    // Whether the server is connected, and its number of outputs as last read.
    bool connected() const;
    int outputCount() const;

    // Waits (for tests) until the thread has written every change handed to
    // it and read the values again; false after `timeoutMs`.
    bool settle(int timeoutMs);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

// Installs an AsyncMixer behind the mixer routines (in place of OpenMixer(0))
// and answers whether it reached the server; CloseAsyncMixer removes it.
bool OpenAsyncMixer();
void CloseAsyncMixer();
// The installed one, or null.
AsyncMixer *CurrentAsyncMixer();
