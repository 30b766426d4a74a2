#include "platform/media/SamplePlayback.h"

#include "platform/core/Logging.h"

#include <QCoreApplication>
#include <algorithm>
#include <pulse/pulseaudio.h>
#include <pulse/rtclock.h>

namespace sound {
namespace {
// How often a playback that may be stopped looks at its stop flag.
constexpr pa_usec_t StopPollUsec = 20 * PA_USEC_PER_MSEC;

struct Player {
    pa_threaded_mainloop *loop = nullptr;
    pa_context *context = nullptr;
    pa_stream *stream = nullptr;
    pa_time_event *timer = nullptr;
    pa_time_event *stopPoll = nullptr;
    const std::atomic<bool> *stop = nullptr;
    bool expired = false;
    bool drained = false;
    bool drainOk = false;

    ~Player()
    {
        if (loop)
            pa_threaded_mainloop_stop(loop);
        if (timer)
            pa_threaded_mainloop_get_api(loop)->time_free(timer);
        if (stopPoll)
            pa_threaded_mainloop_get_api(loop)->time_free(stopPoll);
        if (stream)
            pa_stream_unref(stream);
        if (context) {
            pa_context_disconnect(context);
            pa_context_unref(context);
        }
        if (loop)
            pa_threaded_mainloop_free(loop);
    }

    bool stopped() const { return stop && stop->load(); }

    // Waits (the loop locked) until `done` holds, the whole time is up or
    // the playback is stopped.
    template <typename Done>
    bool waitFor(Done done)
    {
        while (!done() && !expired && !stopped())
            pa_threaded_mainloop_wait(loop);
        return done() && !stopped();
    }
};

void wake(void *self)
{
    pa_threaded_mainloop_signal(static_cast<Player *>(self)->loop, 0);
}

// Why a step with the server failed (the loop locked).
QByteArray serverReason(const Player &p)
{
    if (p.expired)
        return "the sound server did not answer in time";
    return QByteArray("the sound server: ") + pa_strerror(pa_context_errno(p.context));
}

bool streamSettled(pa_stream *stream)
{
    const pa_stream_state_t s = pa_stream_get_state(stream);
    return s == PA_STREAM_READY || !PA_STREAM_IS_GOOD(s);
}

bool streamReady(pa_stream *stream)
{
    return pa_stream_get_state(stream) == PA_STREAM_READY;
}

// Writes the samples as the server asks for them: its buffer is short, so a
// write takes what fits and the rest waits for the next request.
bool writeAll(Player &p, std::span<const int16_t> samples)
{
    const auto *data = reinterpret_cast<const uint8_t *>(samples.data());
    const size_t total = samples.size_bytes();
    size_t offset = 0;
    while (offset < total) {
        if (!p.waitFor([&] { return !streamReady(p.stream) || pa_stream_writable_size(p.stream) > 0; })
            || !streamReady(p.stream))
            return false;
        const size_t writable = pa_stream_writable_size(p.stream);
        if (writable == static_cast<size_t>(-1))
            return false;
        size_t chunk = std::min(writable, total - offset);
        chunk -= chunk % sizeof(int16_t);
        if (chunk == 0)
            chunk = std::min(sizeof(int16_t), total - offset);
        if (pa_stream_write(p.stream, data + offset, chunk, nullptr, 0, PA_SEEK_RELATIVE) < 0)
            return false;
        offset += chunk;
    }
    return true;
}
} // namespace

PlaybackResult PlaySamples(std::span<const int16_t> samples, int sampleRate, const PlaybackRequest &request,
                           QByteArray *why)
{
    const auto fail = [why](const QByteArray &reason) {
        if (why)
            *why = reason;
        return PlaybackResult::Failed;
    };
    Player p;
    p.stop = request.stop;
    p.loop = pa_threaded_mainloop_new();
    if (!p.loop)
        return fail("no connection to the sound server can be made");
    const QByteArray name = QCoreApplication::applicationName().toUtf8();
    p.context =
        pa_context_new(pa_threaded_mainloop_get_api(p.loop), name.isEmpty() ? request.streamName : name.constData());
    if (!p.context || pa_threaded_mainloop_start(p.loop) < 0)
        return fail("no connection to the sound server can be made");

    const pa_usec_t lengthUsec = pa_usec_t(samples.size()) * PA_USEC_PER_SEC / pa_usec_t(std::max(1, sampleRate));
    pa_threaded_mainloop_lock(p.loop);
    p.timer = pa_context_rttime_new(
        p.context, pa_rtclock_now() + pa_usec_t(std::max(0, request.timeoutMs)) * PA_USEC_PER_MSEC + lengthUsec,
        [](pa_mainloop_api *, pa_time_event *, const struct timeval *, void *self) {
            static_cast<Player *>(self)->expired = true;
            wake(self);
        },
        &p);
    if (p.stop)
        p.stopPoll = pa_context_rttime_new(
            p.context, pa_rtclock_now() + StopPollUsec,
            [](pa_mainloop_api *, pa_time_event *event, const struct timeval *, void *self) {
                auto *player = static_cast<Player *>(self);
                if (player->stopped())
                    wake(self);
                else
                    pa_context_rttime_restart(player->context, event, pa_rtclock_now() + StopPollUsec);
            },
            &p);
    pa_context_set_state_callback(
        p.context, [](pa_context *, void *self) { wake(self); }, &p);
    bool ok = pa_context_connect(p.context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0 && p.waitFor([&] {
        const pa_context_state_t s = pa_context_get_state(p.context);
        return s == PA_CONTEXT_READY || !PA_CONTEXT_IS_GOOD(s);
    }) && pa_context_get_state(p.context) == PA_CONTEXT_READY;
    const pa_sample_spec spec{PA_SAMPLE_S16LE, uint32_t(sampleRate), 1};
    if (ok) {
        p.stream = pa_stream_new(p.context, request.streamName, &spec, nullptr);
        ok = p.stream != nullptr;
    }
    if (ok) {
        pa_stream_set_state_callback(
            p.stream, [](pa_stream *, void *self) { wake(self); }, &p);
        pa_stream_set_write_callback(
            p.stream, [](pa_stream *, size_t, void *self) { wake(self); }, &p);
        pa_buffer_attr attr;
        attr.maxlength = static_cast<uint32_t>(-1);
        attr.tlength = static_cast<uint32_t>(pa_usec_to_bytes(pa_usec_t(request.bufferMs) * PA_USEC_PER_MSEC, &spec));
        attr.prebuf = static_cast<uint32_t>(-1);
        attr.minreq = static_cast<uint32_t>(-1);
        attr.fragsize = static_cast<uint32_t>(-1);
        const auto flags =
            pa_stream_flags_t(PA_STREAM_INTERPOLATE_TIMING | PA_STREAM_ADJUST_LATENCY | PA_STREAM_AUTO_TIMING_UPDATE);
        ok = pa_stream_connect_playback(p.stream, nullptr, &attr, flags, nullptr, nullptr) >= 0
             && p.waitFor([&] { return streamSettled(p.stream); }) && streamReady(p.stream);
    }
    if (ok)
        ok = writeAll(p, samples);
    if (ok) {
        pa_operation *op = pa_stream_drain(
            p.stream,
            [](pa_stream *, int success, void *self) {
                auto *player = static_cast<Player *>(self);
                player->drained = true;
                player->drainOk = success != 0;
                wake(self);
            },
            &p);
        ok = op && p.waitFor([&] { return p.drained; }) && p.drainOk;
        if (op)
            pa_operation_unref(op);
    }
    const bool stopped = p.stopped();
    const QByteArray reason = ok || stopped ? QByteArray() : serverReason(p);
    if (p.stream)
        pa_stream_disconnect(p.stream);
    pa_threaded_mainloop_unlock(p.loop);
    if (stopped)
        return PlaybackResult::Stopped;
    return ok ? PlaybackResult::Played : fail(reason);
}

void FailureReport::failed(const QByteArray &why)
{
    const std::lock_guard lock(m_mutex);
    if (why != m_reported) {
        m_reported = why;
        qCWarning(lcMedia, "%s: %s", m_what, why.constData());
    }
}

void FailureReport::succeeded()
{
    const std::lock_guard lock(m_mutex);
    m_reported.clear();
}

} // namespace sound
