#pragma once
// Notes when a playback stream of a process first reaches a sound server,
// by the server's stream events (the moment the server has the stream), for
// the benchmarks that time players against their peers.
#include <QByteArray>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <pulse/pulseaudio.h>

namespace support {

class StreamWatcher {
public:
    using Clock = std::chrono::steady_clock;

    // Connects to the server of the environment; false when none answers.
    bool open();
    ~StreamWatcher();

    void forget();
    // When the first stream of `pid` arrived; waits (running the window
    // events) at most `ms`.
    std::optional<Clock::time_point> streamOf(qint64 pid, int ms);

private:
    struct Arrival {
        StreamWatcher *self;
        Clock::time_point at;
    };
    static void onState(pa_context *c, void *self);
    static void onEvent(pa_context *c, pa_subscription_event_type_t type, uint32_t index, void *self);
    static void onInfo(pa_context *, const pa_sink_input_info *info, int eol, void *data);

    pa_threaded_mainloop *m_loop = nullptr;
    pa_context *m_context = nullptr;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_ready = false, m_failed = false;
    std::map<qint64, Clock::time_point> m_firstStream;
};

} // namespace support
