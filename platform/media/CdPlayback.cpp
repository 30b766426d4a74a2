#include "platform/media/CdPlayback.h"

#include "platform/core/Logging.h"
#include "platform/media/CdToc.h"
#include "platform/media/PulseAudio.h"

#include <QCoreApplication>
#include <QFile>
#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>

#include <cdio/cdio.h>
#include <cdio/paranoia/cdda.h>
#include <cdio/paranoia/paranoia.h>
#include <pulse/pulseaudio.h>
#include <pulse/rtclock.h>

namespace cd {

namespace {
constexpr int ConnectTimeoutMs = 1500;
// Sectors that fail one after the other before a play gives up: two seconds
// of silence, then the disc counts as gone.
constexpr int MaxFailedSectors = 150;
// How many times paranoia reads a sector again before it skips it.
constexpr int ReadRetries = 20;
constexpr int BufferMs = 400;
constexpr int PrebufSectors = 2;

const pa_sample_spec CdFormat{PA_SAMPLE_S16NE, 44100, 2};

void noProgress(long, paranoia_cb_mode_t) {}

// The sector reader: libcdio opens the drive or the image, paranoia reads.
struct Reader {
    CdIo_t *cdio = nullptr;
    cdrom_drive_t *drive = nullptr;
    cdrom_paranoia_t *paranoia = nullptr;
    int disc = -1;

    ~Reader() { reset(); }
    void reset()
    {
        if (paranoia)
            cdio_paranoia_free(paranoia);
        if (drive)
            cdio_cddap_close_no_free_cdio(drive);
        if (cdio)
            cdio_destroy(cdio);
        paranoia = nullptr;
        drive = nullptr;
        cdio = nullptr;
        disc = -1;
    }
    bool open(const QString &path, int discNumber)
    {
        if (paranoia && disc == discNumber)
            return true;
        reset();
        const QByteArray name = QFile::encodeName(path);
        cdio = cdio_open(name.constData(), DRIVER_UNKNOWN);
        if (cdio)
            drive = cdio_cddap_identify_cdio(cdio, CDDA_MESSAGE_FORGETIT, nullptr);
        if (!drive || cdio_cddap_open(drive) != 0) {
            qCWarning(lcMedia) << "cannot read the audio of" << path;
            reset();
            return false;
        }
        paranoia = cdio_paranoia_init(drive);
        if (!paranoia) {
            reset();
            return false;
        }
        cdio_paranoia_modeset(paranoia, PARANOIA_MODE_FULL ^ PARANOIA_MODE_NEVERSKIP);
        disc = discNumber;
        return true;
    }
};
} // namespace

struct Playback::Private {
    QString path;
    std::function<void(int)> ended;
    std::thread thread;

    // The request, under `mutex`.
    std::mutex mutex;
    std::condition_variable changed;
    int session = 0;
    bool running = false;
    bool paused = false;
    bool quit = false;
    int from = 0, to = 0, disc = 0;
    int endedSession = -1;
    int endedAt = 0;

    // The sound server, under the main loop's lock.
    pa_threaded_mainloop *loop = nullptr;
    pa_context *context = nullptr;
    pa_stream *stream = nullptr;
    int streamSession = -1;
    int streamStart = 0;
    qint64 writtenBytes = 0;
    bool drained = false;
    bool expired = false;

    Reader reader;

    struct Request {
        int session, from, to, disc;
        bool paused;
    };

    bool isCurrent(const Request &r)
    {
        std::lock_guard lock(mutex);
        return !quit && running && session == r.session;
    }
    bool wantsPause()
    {
        std::lock_guard lock(mutex);
        return paused;
    }

    void wake()
    {
        changed.notify_all();
        if (loop) {
            pa_threaded_mainloop_lock(loop);
            pa_threaded_mainloop_signal(loop, 0);
            pa_threaded_mainloop_unlock(loop);
        }
    }

    static void signal(void *self) { pa_threaded_mainloop_signal(static_cast<Private *>(self)->loop, 0); }

    // Connects to the sound server (the loop locked); false when there is
    // none, it does not answer in time, or the session was replaced.
    bool connect(const Request &r)
    {
        if (context && pa_context_get_state(context) == PA_CONTEXT_READY)
            return true;
        if (context) {
            pa_context_disconnect(context);
            pa_context_unref(context);
        }
        pa_proplist *props = pa_proplist_new();
        const QByteArray name = QCoreApplication::applicationName().toUtf8();
        pa_proplist_sets(props, PA_PROP_APPLICATION_NAME, name.isEmpty() ? "Quorvane" : name.constData());
        context = pa_context_new_with_proplist(pa_threaded_mainloop_get_api(loop), nullptr, props);
        pa_proplist_free(props);
        if (!context)
            return false;
        pa_context_set_state_callback(
            context, [](pa_context *, void *self) { signal(self); }, this);
        if (pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
            return false;
        expired = false;
        pa_time_event *timer = pa_context_rttime_new(
            context, pa_rtclock_now() + pa_usec_t(ConnectTimeoutMs) * PA_USEC_PER_MSEC,
            [](pa_mainloop_api *, pa_time_event *, const struct timeval *, void *self) {
                static_cast<Private *>(self)->expired = true;
                signal(self);
            },
            this);
        while (!expired && isCurrent(r)) {
            const pa_context_state_t s = pa_context_get_state(context);
            if (s == PA_CONTEXT_READY || !PA_CONTEXT_IS_GOOD(s))
                break;
            pa_threaded_mainloop_wait(loop);
        }
        if (timer)
            pa_threaded_mainloop_get_api(loop)->time_free(timer);
        const bool ready = pa_context_get_state(context) == PA_CONTEXT_READY;
        if (!ready && isCurrent(r))
            qCWarning(lcMedia) << "no sound server for the CD:" << pa_strerror(pa_context_errno(context));
        return ready;
    }

    bool streamGood() const { return stream && PA_STREAM_IS_GOOD(pa_stream_get_state(stream)); }

    // Makes the session's stream (the loop locked).
    bool openStream(const Request &r)
    {
        pa_proplist *props = pa_proplist_new();
        pa_proplist_sets(props, sound::StreamSlotProperty, sound::CdStreamSlot);
        pa_proplist_sets(props, PA_PROP_MEDIA_ROLE, "music");
        stream = pa_stream_new_with_proplist(context, "Audio CD", &CdFormat, nullptr, props);
        pa_proplist_free(props);
        if (!stream)
            return false;
        streamSession = r.session;
        streamStart = r.from;
        writtenBytes = 0;
        drained = false;
        pa_stream_set_state_callback(
            stream, [](pa_stream *, void *self) { signal(self); }, this);
        pa_stream_set_write_callback(
            stream, [](pa_stream *, size_t, void *self) { signal(self); }, this);
        pa_buffer_attr attr;
        attr.maxlength = uint32_t(-1);
        attr.tlength = uint32_t(pa_usec_to_bytes(BufferMs * PA_USEC_PER_MSEC, &CdFormat));
        // Playing starts once a few sectors are there, not the whole buffer:
        // a play or a skip is heard at once, the buffer fills meanwhile.
        attr.prebuf = uint32_t(PrebufSectors * BytesPerFrame);
        attr.minreq = uint32_t(-1);
        attr.fragsize = uint32_t(-1);
        auto flags =
            pa_stream_flags_t(PA_STREAM_INTERPOLATE_TIMING | PA_STREAM_AUTO_TIMING_UPDATE | PA_STREAM_ADJUST_LATENCY);
        if (r.paused)
            flags = pa_stream_flags_t(flags | PA_STREAM_START_CORKED);
        if (pa_stream_connect_playback(stream, nullptr, &attr, flags, nullptr, nullptr) < 0)
            return false;
        while (isCurrent(r)) {
            const pa_stream_state_t s = pa_stream_get_state(stream);
            if (s == PA_STREAM_READY || !PA_STREAM_IS_GOOD(s))
                break;
            pa_threaded_mainloop_wait(loop);
        }
        return pa_stream_get_state(stream) == PA_STREAM_READY;
    }

    void closeStream()
    {
        if (!stream)
            return;
        pa_stream_set_state_callback(stream, nullptr, nullptr);
        pa_stream_set_write_callback(stream, nullptr, nullptr);
        pa_stream_disconnect(stream);
        pa_stream_unref(stream);
        stream = nullptr;
        streamSession = -1;
    }

    // The sector being played now (the loop locked).
    int playedSector() const
    {
        if (!stream)
            return streamStart;
        pa_usec_t played = 0;
        if (pa_stream_get_time(stream, &played) < 0)
            played = 0;
        const qint64 bytes = std::min<qint64>(qint64(pa_usec_to_bytes(played, &CdFormat)), writtenBytes);
        return streamStart + int(bytes / BytesPerFrame);
    }

    // Follows the request's pause (the loop locked).
    void applyPause(bool &corked)
    {
        const bool want = wantsPause();
        if (want == corked)
            return;
        corked = want;
        if (pa_operation *op = pa_stream_cork(stream, want ? 1 : 0, nullptr, nullptr))
            pa_operation_unref(op);
    }

    enum class Wait { Ready, Replaced, Failed };

    // Waits (the loop locked) until `ready` holds, following pauses.
    template <typename Ready>
    Wait waitUntil(const Request &r, bool &corked, Ready ready)
    {
        while (true) {
            if (!isCurrent(r))
                return Wait::Replaced;
            applyPause(corked);
            if (!streamGood())
                return Wait::Failed;
            if (ready())
                return Wait::Ready;
            pa_threaded_mainloop_wait(loop);
        }
    }

    // Plays one request; answers where it ended, or nullopt when a newer
    // request replaced it.
    std::optional<int> play(const Request &r)
    {
        if (!loop || !reader.open(path, r.disc))
            return r.from;
        pa_threaded_mainloop_lock(loop);
        const bool up = connect(r) && openStream(r);
        pa_threaded_mainloop_unlock(loop);
        if (!isCurrent(r)) {
            finishStream();
            return std::nullopt;
        }
        if (!up) {
            finishStream();
            return r.from;
        }
        cdio_paranoia_seek(reader.paranoia, r.from, SEEK_SET);
        bool corked = r.paused;
        int failures = 0;
        Wait outcome = Wait::Ready;
        static const QByteArray silence(BytesPerFrame, '\0');
        for (int sector = r.from; sector < r.to && outcome == Wait::Ready; ++sector) {
            if (!isCurrent(r)) {
                outcome = Wait::Replaced;
                break;
            }
            const int16_t *samples = cdio_paranoia_read_limited(reader.paranoia, noProgress, ReadRetries);
            const void *data = samples ? static_cast<const void *>(samples) : silence.constData();
            failures = samples ? 0 : failures + 1;
            if (failures >= MaxFailedSectors) {
                qCWarning(lcMedia) << "the disc cannot be read at sector" << sector;
                outcome = Wait::Failed;
                break;
            }
            pa_threaded_mainloop_lock(loop);
            outcome = waitUntil(r, corked, [&] { return pa_stream_writable_size(stream) >= size_t(BytesPerFrame); });
            if (outcome == Wait::Ready) {
                if (pa_stream_write(stream, data, BytesPerFrame, nullptr, 0, PA_SEEK_RELATIVE) < 0)
                    outcome = Wait::Failed;
                else
                    writtenBytes += BytesPerFrame;
            }
            pa_threaded_mainloop_unlock(loop);
        }
        if (outcome == Wait::Ready) {
            pa_threaded_mainloop_lock(loop);
            pa_operation *op = pa_stream_drain(
                stream,
                [](pa_stream *, int, void *self) {
                    static_cast<Private *>(self)->drained = true;
                    signal(self);
                },
                this);
            outcome = waitUntil(r, corked, [&] { return drained; });
            if (op)
                pa_operation_unref(op);
            pa_threaded_mainloop_unlock(loop);
        }
        if (outcome == Wait::Replaced) {
            finishStream();
            return std::nullopt;
        }
        pa_threaded_mainloop_lock(loop);
        const int at = outcome == Wait::Ready ? r.to : playedSector();
        pa_threaded_mainloop_unlock(loop);
        if (outcome == Wait::Failed)
            qCWarning(lcMedia) << "the CD stopped playing: the sound server or the disc went away";
        finishStream();
        return at;
    }

    void finishStream()
    {
        pa_threaded_mainloop_lock(loop);
        closeStream();
        pa_threaded_mainloop_unlock(loop);
    }

    void work()
    {
        int served = -1;
        while (true) {
            Request r{};
            {
                std::unique_lock lock(mutex);
                changed.wait(lock, [&] { return quit || (running && session != served); });
                if (quit)
                    break;
                r = {session, from, to, disc, paused};
                served = session;
            }
            const std::optional<int> at = play(r);
            if (!at)
                continue;
            bool report = false;
            {
                std::lock_guard lock(mutex);
                if (session == r.session && running) {
                    running = false;
                    endedSession = r.session;
                    endedAt = *at;
                    report = true;
                }
            }
            if (report && ended)
                ended(r.session);
        }
        reader.reset();
    }
};

Playback::Playback(const QString &devicePath, std::function<void(int)> ended) : d(std::make_unique<Private>())
{
    d->path = devicePath;
    d->ended = std::move(ended);
    d->loop = pa_threaded_mainloop_new();
    if (d->loop)
        pa_threaded_mainloop_start(d->loop);
    d->thread = std::thread([p = d.get()] { p->work(); });
}

Playback::~Playback()
{
    {
        std::lock_guard lock(d->mutex);
        d->quit = true;
    }
    d->wake();
    d->thread.join();
    if (d->loop) {
        pa_threaded_mainloop_lock(d->loop);
        d->closeStream();
        if (d->context) {
            pa_context_disconnect(d->context);
            pa_context_unref(d->context);
            d->context = nullptr;
        }
        pa_threaded_mainloop_unlock(d->loop);
        pa_threaded_mainloop_stop(d->loop);
        pa_threaded_mainloop_free(d->loop);
    }
}

int Playback::start(int from, int to, bool paused, int disc)
{
    int session;
    {
        std::lock_guard lock(d->mutex);
        session = ++d->session;
        d->running = true;
        d->paused = paused;
        d->from = from;
        d->to = to;
        d->disc = disc;
    }
    d->wake();
    return session;
}

void Playback::setPaused(bool paused)
{
    {
        std::lock_guard lock(d->mutex);
        d->paused = paused;
    }
    d->wake();
}

void Playback::stop()
{
    {
        std::lock_guard lock(d->mutex);
        ++d->session;
        d->running = false;
    }
    d->wake();
}

Playback::Status Playback::status()
{
    int session, from;
    {
        std::lock_guard lock(d->mutex);
        if (!d->running)
            return {false, d->endedSession == d->session ? d->endedAt : d->from};
        session = d->session;
        from = d->from;
    }
    if (!d->loop)
        return {true, from};
    pa_threaded_mainloop_lock(d->loop);
    const int sector = d->streamSession == session ? d->playedSector() : from;
    pa_threaded_mainloop_unlock(d->loop);
    return {true, sector};
}

} // namespace cd
