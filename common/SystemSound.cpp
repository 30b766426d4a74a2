#include "common/SystemSound.h"

#include "platform/media/Tone.h"

#include <system_error>

SystemSoundOutput::SystemSoundOutput(std::function<void()> play) : m_play(std::move(play))
{
    if (!m_play)
        m_play = [] { sound::PlayTone(880, 120); };
}

SystemSoundOutput::~SystemSoundOutput()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
        m_waiting = 0;
    }
    m_wake.notify_one();
    if (m_worker.joinable())
        m_worker.join();
}

void SystemSoundOutput::PlayBeep(BeepKind)
{
    std::lock_guard lock(m_mutex);
    if (m_stopping || m_waiting >= MaxWaiting)
        return;
    if (!m_worker.joinable()) {
        try {
            m_worker = std::thread([this] { run(); });
        } catch (const std::system_error &) {
            return; // no thread to play on: the beep stays silent
        }
    }
    ++m_waiting;
    m_wake.notify_one();
}

void SystemSoundOutput::run()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stopping || m_waiting > 0; });
        if (m_stopping)
            return;
        --m_waiting;
        lock.unlock();
        m_play();
        lock.lock();
    }
}

void UseSystemSound()
{
    static SystemSoundOutput output;
    SetSoundOutput(&output);
}
