#include "platform/media/SoundLoop.h"

#include "platform/core/Logging.h"

#include <QCoreApplication>
#include <QtEndian>
#include <mutex>
#include <pulse/pulseaudio.h>

namespace sound {

std::optional<WavSound> ReadWav(const QByteArray &bytes)
{
    const auto u16 = [&](qsizetype at) { return qFromLittleEndian<quint16>(bytes.constData() + at); };
    const auto u32 = [&](qsizetype at) { return qFromLittleEndian<quint32>(bytes.constData() + at); };
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return std::nullopt;
    WavSound sound;
    bool haveFormat = false;
    qsizetype at = 12;
    while (at + 8 <= bytes.size()) {
        const QByteArray id = bytes.mid(at, 4);
        const qint64 size = u32(at + 4);
        const qsizetype body = at + 8;
        if (size > bytes.size() - body)
            return std::nullopt;
        if (id == "fmt ") {
            if (size < 16 || u16(body) != 1) // PCM only
                return std::nullopt;
            sound.channels = u16(body + 2);
            sound.sampleRate = int(u32(body + 4));
            sound.bitsPerSample = u16(body + 14);
            if (sound.channels < 1 || sound.channels > 2 || sound.sampleRate < 1000 || sound.sampleRate > 192000
                || (sound.bitsPerSample != 8 && sound.bitsPerSample != 16))
                return std::nullopt;
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat)
                return std::nullopt;
            const int frame = sound.channels * sound.bitsPerSample / 8;
            sound.samples = bytes.mid(body, qsizetype(size) - qsizetype(size) % frame);
            if (sound.samples.isEmpty())
                return std::nullopt;
            return sound;
        }
        at = body + qsizetype(size) + (size & 1);
    }
    return std::nullopt;
}

namespace {
// A loop started again and again fails for the same reason each time: each
// reason is told once, until one plays.
std::mutex reportedMutex;
QByteArray reported;

void notPlaying(const QByteArray &why)
{
    const std::lock_guard lock(reportedMutex);
    if (why == reported)
        return;
    reported = why;
    qCWarning(lcMedia, "The looped sound is not heard: %s", why.constData());
}

void playing()
{
    const std::lock_guard lock(reportedMutex);
    reported.clear();
}
} // namespace

struct SoundLoop::Private {
    pa_threaded_mainloop *loop = nullptr;
    pa_context *context = nullptr;
    pa_stream *stream = nullptr;
    WavSound sound;
    QByteArray name;
    qsizetype position = 0; // the next byte of the samples to write
    bool started = false;

    // ---- On the loop's thread.

    static void onContext(pa_context *c, void *self)
    {
        auto *p = static_cast<Private *>(self);
        switch (pa_context_get_state(c)) {
        case PA_CONTEXT_READY: p->openStream(); break;
        case PA_CONTEXT_FAILED: notPlaying(QByteArray("no sound server: ") + pa_strerror(pa_context_errno(c))); break;
        default: break;
        }
    }

    void openStream()
    {
        pa_sample_spec spec;
        spec.format = sound.bitsPerSample == 8 ? PA_SAMPLE_U8 : PA_SAMPLE_S16LE;
        spec.rate = uint32_t(sound.sampleRate);
        spec.channels = uint8_t(sound.channels);
        pa_proplist *props = pa_proplist_new();
        pa_proplist_sets(props, PA_PROP_MEDIA_ROLE, "event");
        stream = pa_stream_new_with_proplist(context, name.constData(), &spec, nullptr, props);
        pa_proplist_free(props);
        if (!stream) {
            notPlaying(QByteArray("the sound server refused the stream: ") + pa_strerror(pa_context_errno(context)));
            return;
        }
        pa_stream_set_state_callback(stream, &Private::onStream, this);
        pa_stream_set_write_callback(stream, &Private::onWrite, this);
        if (pa_stream_connect_playback(stream, nullptr, nullptr, PA_STREAM_NOFLAGS, nullptr, nullptr) < 0)
            notPlaying(QByteArray("the sound server refused the stream: ") + pa_strerror(pa_context_errno(context)));
    }

    static void onStream(pa_stream *s, void *)
    {
        switch (pa_stream_get_state(s)) {
        case PA_STREAM_READY: playing(); break;
        case PA_STREAM_FAILED:
            notPlaying(QByteArray("the stream failed: ") + pa_strerror(pa_context_errno(pa_stream_get_context(s))));
            break;
        default: break;
        }
    }

    // The server wants `wanted` bytes more: the samples, round and round.
    static void onWrite(pa_stream *s, size_t wanted, void *self)
    {
        auto *p = static_cast<Private *>(self);
        const QByteArray &samples = p->sound.samples;
        while (wanted > 0) {
            void *buffer = nullptr;
            size_t room = wanted;
            if (pa_stream_begin_write(s, &buffer, &room) < 0 || !buffer || room == 0)
                return;
            auto *out = static_cast<char *>(buffer);
            size_t filled = 0;
            while (filled < room) {
                const size_t piece = std::min(room - filled, size_t(samples.size() - p->position));
                memcpy(out + filled, samples.constData() + p->position, piece);
                filled += piece;
                p->position = (p->position + qsizetype(piece)) % samples.size();
            }
            if (pa_stream_write(s, buffer, filled, nullptr, 0, PA_SEEK_RELATIVE) < 0)
                return;
            wanted -= std::min(wanted, filled);
        }
    }

    // ---- On the caller's thread.

    bool start()
    {
        loop = pa_threaded_mainloop_new();
        if (!loop)
            return false;
        const QByteArray program = QCoreApplication::applicationName().toUtf8();
        pa_proplist *props = pa_proplist_new();
        pa_proplist_sets(props, PA_PROP_APPLICATION_NAME, program.isEmpty() ? "Quorvane" : program.constData());
        context = pa_context_new_with_proplist(pa_threaded_mainloop_get_api(loop),
                                               program.isEmpty() ? "Quorvane" : program.constData(), props);
        pa_proplist_free(props);
        if (!context)
            return false;
        pa_context_set_state_callback(context, &Private::onContext, this);
        // Never start a server: none running means no sound.
        if (pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
            notPlaying(QByteArray("no sound server: ") + pa_strerror(pa_context_errno(context)));
            return true;
        }
        return pa_threaded_mainloop_start(loop) >= 0;
    }

    void end()
    {
        if (!loop)
            return;
        pa_threaded_mainloop_lock(loop);
        if (stream) {
            pa_stream_set_write_callback(stream, nullptr, nullptr);
            pa_stream_set_state_callback(stream, nullptr, nullptr);
            pa_stream_disconnect(stream);
            pa_stream_unref(stream);
            stream = nullptr;
        }
        if (context) {
            pa_context_set_state_callback(context, nullptr, nullptr);
            pa_context_disconnect(context);
            pa_context_unref(context);
            context = nullptr;
        }
        pa_threaded_mainloop_unlock(loop);
        pa_threaded_mainloop_stop(loop);
        pa_threaded_mainloop_free(loop);
        loop = nullptr;
        position = 0;
    }
};

SoundLoop::SoundLoop() : d(std::make_unique<Private>()) {}

SoundLoop::~SoundLoop()
{
    stop();
}

bool SoundLoop::play(const QByteArray &wav, const QByteArray &streamName)
{
    stop();
    std::optional<WavSound> sound = ReadWav(wav);
    if (!sound) {
        qCWarning(lcMedia, "The looped sound is no PCM WAV file (%lld bytes)", qlonglong(wav.size()));
        return false;
    }
    d->sound = std::move(*sound);
    d->name = streamName.isEmpty() ? QByteArrayLiteral("Alarm") : streamName;
    if (!d->start()) {
        notPlaying("no connection to the sound server can be made");
        d->end(); // silent, as without a server; still started for the caller
    }
    d->started = true;
    return true;
}

void SoundLoop::stop()
{
    d->end();
    d->started = false;
}

bool SoundLoop::isPlaying() const
{
    return d->started;
}

} // namespace sound
