#include "platform/media/Tone.h"

#include "platform/core/Logging.h"

#include <QByteArray>
#include <QCoreApplication>
#include <cmath>
#include <mutex>
#include <numbers>
#include <pulse/pulseaudio.h>
#include <pulse/rtclock.h>
#include <vector>

namespace sound {
namespace {
constexpr int SampleRate = 44100;

struct Player {
    pa_threaded_mainloop *loop = nullptr;
    pa_context *context = nullptr;
    pa_stream *stream = nullptr;
    pa_time_event *timer = nullptr;
    bool expired = false;
    bool drained = false;
    bool drainOk = false;

    ~Player()
    {
        if (loop)
            pa_threaded_mainloop_stop(loop);
        if (timer)
            pa_threaded_mainloop_get_api(loop)->time_free(timer);
        if (stream)
            pa_stream_unref(stream);
        if (context) {
            pa_context_disconnect(context);
            pa_context_unref(context);
        }
        if (loop)
            pa_threaded_mainloop_free(loop);
    }

    // Waits (the loop locked) until `done` holds or the whole time is up.
    template <typename Done>
    bool waitFor(Done done)
    {
        while (!done() && !expired)
            pa_threaded_mainloop_wait(loop);
        return done();
    }
};

void wake(void *self)
{
    pa_threaded_mainloop_signal(static_cast<Player *>(self)->loop, 0);
}

// Tones come one after another, often with the same reason for failing:
// each reason is told once, until a tone plays again.
std::mutex reportedMutex;
QByteArray reported;

bool notPlayed(const QByteArray &why)
{
    const std::lock_guard lock(reportedMutex);
    if (why != reported) {
        reported = why;
        qCWarning(lcMedia, "The tone was not played: %s", why.constData());
    }
    return false;
}

bool played()
{
    const std::lock_guard lock(reportedMutex);
    reported.clear();
    return true;
}

// Why a step with the server failed (the loop locked).
QByteArray serverReason(const Player &p)
{
    if (p.expired)
        return "the sound server did not answer in time";
    return QByteArray("the sound server: ") + pa_strerror(pa_context_errno(p.context));
}
} // namespace

bool PlayTone(int frequencyHz, int durationMs, int timeoutMs)
{
    Player p;
    p.loop = pa_threaded_mainloop_new();
    if (!p.loop)
        return notPlayed("no connection to the sound server can be made");
    const QByteArray name = QCoreApplication::applicationName().toUtf8();
    p.context = pa_context_new(pa_threaded_mainloop_get_api(p.loop), name.isEmpty() ? "beep" : name.constData());
    if (!p.context || pa_threaded_mainloop_start(p.loop) < 0)
        return notPlayed("no connection to the sound server can be made");

    pa_threaded_mainloop_lock(p.loop);
    p.timer = pa_context_rttime_new(
        p.context, pa_rtclock_now() + pa_usec_t(timeoutMs + std::max(0, durationMs)) * PA_USEC_PER_MSEC,
        [](pa_mainloop_api *, pa_time_event *, const struct timeval *, void *self) {
            static_cast<Player *>(self)->expired = true;
            wake(self);
        },
        &p);
    pa_context_set_state_callback(
        p.context, [](pa_context *, void *self) { wake(self); }, &p);
    bool ok = pa_context_connect(p.context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0 && p.waitFor([&] {
        const pa_context_state_t s = pa_context_get_state(p.context);
        return s == PA_CONTEXT_READY || !PA_CONTEXT_IS_GOOD(s);
    }) && pa_context_get_state(p.context) == PA_CONTEXT_READY;
    const pa_sample_spec spec{PA_SAMPLE_S16LE, SampleRate, 1};
    if (ok) {
        p.stream = pa_stream_new(p.context, "beep", &spec, nullptr);
        ok = p.stream != nullptr;
    }
    if (ok) {
        pa_stream_set_state_callback(
            p.stream, [](pa_stream *, void *self) { wake(self); }, &p);
        // A short, latency-adjusted buffer: with the server's default one, far
        // longer than the tone, the tone would wait for the buffer to fill.
        pa_buffer_attr attr;
        attr.maxlength = static_cast<uint32_t>(-1);
        attr.tlength = static_cast<uint32_t>(pa_usec_to_bytes(40 * PA_USEC_PER_MSEC, &spec));
        attr.prebuf = static_cast<uint32_t>(-1);
        attr.minreq = static_cast<uint32_t>(-1);
        attr.fragsize = static_cast<uint32_t>(-1);
        const auto flags =
            pa_stream_flags_t(PA_STREAM_INTERPOLATE_TIMING | PA_STREAM_ADJUST_LATENCY | PA_STREAM_AUTO_TIMING_UPDATE);
        ok = pa_stream_connect_playback(p.stream, nullptr, &attr, flags, nullptr, nullptr) >= 0 && p.waitFor([&] {
            const pa_stream_state_t s = pa_stream_get_state(p.stream);
            return s == PA_STREAM_READY || !PA_STREAM_IS_GOOD(s);
        }) && pa_stream_get_state(p.stream) == PA_STREAM_READY;
    }
    if (ok) {
        // A sine with short fades, so that it does not click.
        const int count = SampleRate * std::max(1, durationMs) / 1000;
        const int fade = std::min(count / 4, SampleRate / 200);
        std::vector<int16_t> samples(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) {
            double level = 0.3;
            if (i < fade)
                level *= double(i) / fade;
            else if (i >= count - fade)
                level *= double(count - 1 - i) / fade;
            samples[static_cast<size_t>(i)] = static_cast<int16_t>(
                level * 32767 * std::sin(2 * std::numbers::pi * frequencyHz * i / double(SampleRate)));
        }
        ok = pa_stream_write(p.stream, samples.data(), samples.size() * sizeof(int16_t), nullptr, 0, PA_SEEK_RELATIVE)
             >= 0;
    }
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
    const QByteArray why = ok ? QByteArray() : serverReason(p);
    if (p.stream)
        pa_stream_disconnect(p.stream);
    pa_threaded_mainloop_unlock(p.loop);
    return ok ? played() : notPlayed(why);
}

} // namespace sound
