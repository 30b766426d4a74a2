#pragma once
// The beep on the sound server's default output, played on one worker
// thread of the output's own so that the caller never waits; silent when
// there is no sound server.
#include "common/Beep.h"

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

class SystemSoundOutput : public SoundOutput {
public:
    // `play` sounds one beep and returns when it has been played; the
    // default plays the tone on the sound server.
    explicit SystemSoundOutput(std::function<void()> play = {});
    // Drops the beeps still waiting and waits for the one being played.
    ~SystemSoundOutput() override;
    SystemSoundOutput(const SystemSoundOutput &) = delete;
    SystemSoundOutput &operator=(const SystemSoundOutput &) = delete;

    // Beeps play one after the other on the worker (started at the first
    // beep). A burst makes a few beeps, not a queue that sounds for
    // seconds: beyond this many waiting, more are dropped.
    static constexpr int MaxWaiting = 3;
    void PlayBeep(BeepKind kind) override;

private:
    void run();

    std::function<void()> m_play;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    int m_waiting = 0;
    bool m_stopping = false;
    std::thread m_worker;
};

// Installs the system sound output for the program's beeps (start-up).
void UseSystemSound();
