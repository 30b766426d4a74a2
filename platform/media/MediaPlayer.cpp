#include "platform/media/MediaPlayer.h"

#include "platform/files/FileNames.h"
#include "platform/media/MediaEngine.h"

#include <QFile>
#include <QFileInfo>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vlc/vlc.h>

namespace media {

// The video frame buffer that libVLC's video thread fills.
struct MediaPlayer::Frames {
    explicit Frames(MediaPlayer *o) : owner(o) {}
    ~Frames() { std::free(buffer); }

    MediaPlayer *owner;
    mutable std::mutex mutex;
    unsigned char *buffer = nullptr;
    int width = 0, height = 0, pitch = 0;
    bool hasFrame = false;
    std::atomic<bool> noticePending{false};

    static unsigned setup(void **opaque, char *chroma, unsigned *width, unsigned *height, unsigned *pitches,
                          unsigned *lines)
    {
        auto *f = static_cast<Frames *>(*opaque);
        // The chroma is four characters with no terminator.
        std::memcpy(chroma, "RV32", 4); // NOLINT(bugprone-not-null-terminated-result)
        // Rows and lines padded to 32 as the converters like them.
        const unsigned pitch = (*width * 4 + 31) / 32 * 32;
        const unsigned rows = (*height + 31) / 32 * 32;
        std::lock_guard lock(f->mutex);
        std::free(f->buffer);
        f->buffer = static_cast<unsigned char *>(std::aligned_alloc(64, std::size_t(pitch) * rows));
        if (!f->buffer)
            return 0;
        std::memset(f->buffer, 0, std::size_t(pitch) * rows);
        f->width = static_cast<int>(*width);
        f->height = static_cast<int>(*height);
        f->pitch = static_cast<int>(pitch);
        f->hasFrame = false;
        pitches[0] = pitch;
        lines[0] = rows;
        return 1;
    }

    static void cleanup(void *opaque)
    {
        auto *f = static_cast<Frames *>(opaque);
        std::lock_guard lock(f->mutex);
        std::free(f->buffer);
        f->buffer = nullptr;
        f->hasFrame = false;
    }

    static void *lock(void *opaque, void **planes)
    {
        auto *f = static_cast<Frames *>(opaque);
        f->mutex.lock();
        planes[0] = f->buffer;
        return nullptr;
    }

    static void unlock(void *opaque, void *, void *const *)
    {
        auto *f = static_cast<Frames *>(opaque);
        f->hasFrame = f->buffer != nullptr;
        f->mutex.unlock();
    }

    static void display(void *opaque, void *)
    {
        auto *f = static_cast<Frames *>(opaque);
        // One notice at a time: the owner shows the newest frame when it gets to it.
        if (!f->owner || f->noticePending.exchange(true))
            return;
        MediaPlayer *owner = f->owner;
        QMetaObject::invokeMethod(
            owner,
            [owner] {
                owner->m_frames->noticePending = false;
                emit owner->frameReady();
            },
            Qt::QueuedConnection);
    }
};

namespace {
constexpr libvlc_event_type_t playerEvents[] = {
    libvlc_MediaPlayerEndReached,
    libvlc_MediaPlayerEncounteredError,
    libvlc_MediaPlayerLengthChanged,
};

QString metaOf(libvlc_media_t *media, libvlc_meta_t which)
{
    char *text = libvlc_media_get_meta(media, which);
    QString value = text ? QString::fromUtf8(text).trimmed() : QString();
    libvlc_free(text);
    return value;
}

struct ParseWait {
    std::mutex mutex;
    std::condition_variable done;
    bool parsed = false;
};

// What playing a file for a moment showed: a stream, a position, or its end
// or failure.
struct PlayWait {
    std::mutex mutex;
    std::condition_variable done;
    bool streamAdded = false;
    bool moved = false;
    bool finished = false;
};

void onPlayEvent(const libvlc_event_t *event, void *opaque)
{
    auto *wait = static_cast<PlayWait *>(opaque);
    std::lock_guard lock(wait->mutex);
    switch (event->type) {
    case libvlc_MediaPlayerESAdded: wait->streamAdded = true; break;
    case libvlc_MediaPlayerTimeChanged:
    case libvlc_MediaPlayerPositionChanged: wait->moved = true; break;
    default: wait->finished = true; break;
    }
    wait->done.notify_all();
}

constexpr libvlc_event_type_t probeEvents[] = {
    libvlc_MediaPlayerESAdded,    libvlc_MediaPlayerTimeChanged,      libvlc_MediaPlayerPositionChanged,
    libvlc_MediaPlayerEndReached, libvlc_MediaPlayerEncounteredError, libvlc_MediaPlayerStopped,
};

// The tracks of a medium as libVLC lists them now; answers how many there
// are, and in *unsized how many of them are pictures not yet measured.
unsigned readTracks(libvlc_media_t *media, MediaInfo &info, unsigned *unsized = nullptr)
{
    libvlc_media_track_t **tracks = nullptr;
    const unsigned count = libvlc_media_tracks_get(media, &tracks);
    if (unsized)
        *unsized = 0;
    for (unsigned i = 0; i < count; ++i) {
        const libvlc_media_track_t *t = tracks[i];
        if (t->i_type == libvlc_track_audio) {
            info.hasAudio = true;
        } else if (t->i_type == libvlc_track_video && !info.hasVideo && t->video->i_width && t->video->i_height) {
            info.hasVideo = true;
            double width = t->video->i_width;
            if (t->video->i_sar_num && t->video->i_sar_den)
                width = width * t->video->i_sar_num / t->video->i_sar_den;
            info.videoSize = QSize(qRound(width), int(t->video->i_height));
            if (t->video->i_frame_rate_den)
                info.frameRate = double(t->video->i_frame_rate_num) / t->video->i_frame_rate_den;
        } else if (t->i_type == libvlc_track_video && unsized && !(t->video->i_width && t->video->i_height)) {
            ++*unsized;
        }
    }
    if (tracks)
        libvlc_media_tracks_release(tracks, count);
    return count;
}

// The file read by playing it for a moment, unheard and unseen, on a player
// of its own: the local read stops at the headers, and some containers (the
// MPEG program streams) name their streams only in the packets that follow.
// The first position tells that it plays; its tracks and length are what
// the demuxer found by then. Answers the length libVLC knows (0 unknown).
qint64 probeByPlaying(libvlc_media_t *media, MediaInfo &info, int timeoutMs)
{
    libvlc_media_player_t *probe = libvlc_media_player_new_from_media(media);
    if (!probe)
        return 0;
    MediaPlayer::Frames frames(nullptr);
    libvlc_video_set_callbacks(probe, &MediaPlayer::Frames::lock, &MediaPlayer::Frames::unlock,
                               &MediaPlayer::Frames::display, &frames);
    libvlc_video_set_format_callbacks(probe, &MediaPlayer::Frames::setup, &MediaPlayer::Frames::cleanup);
    // The sound is decoded and dropped: nothing reaches the speakers.
    libvlc_audio_set_callbacks(
        probe, [](void *, const void *, unsigned, int64_t) {}, nullptr, nullptr, nullptr, nullptr, nullptr);
    libvlc_audio_set_format(probe, "S16N", 44100, 2);

    PlayWait wait;
    libvlc_event_manager_t *events = libvlc_media_player_event_manager(probe);
    for (libvlc_event_type_t type : probeEvents)
        libvlc_event_attach(events, type, onPlayEvent, &wait);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    if (libvlc_media_player_play(probe) == 0) {
        {
            std::unique_lock lock(wait.mutex);
            wait.done.wait_until(lock, deadline, [&] { return wait.streamAdded || wait.moved || wait.finished; });
        }
        // The streams of such a file turn up one after the other as their
        // packets come, a picture's size once its first frame is decoded:
        // read until every picture is measured and no stream came for a
        // while.
        constexpr auto quiet = std::chrono::milliseconds(300);
        unsigned seen = 0;
        auto lastChange = std::chrono::steady_clock::now();
        while (std::chrono::steady_clock::now() < deadline) {
            MediaInfo now;
            unsigned unsized = 0;
            const unsigned count = readTracks(media, now, &unsized);
            if (count != seen) {
                seen = count;
                lastChange = std::chrono::steady_clock::now();
            }
            {
                std::lock_guard lock(wait.mutex);
                if (wait.finished)
                    break;
            }
            if (count > 0 && unsized == 0 && std::chrono::steady_clock::now() - lastChange >= quiet)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }
    for (libvlc_event_type_t type : probeEvents)
        libvlc_event_detach(events, type, onPlayEvent, &wait);
    readTracks(media, info);
    const qint64 length = std::max<qint64>(0, libvlc_media_player_get_length(probe));
    libvlc_media_player_stop(probe);
    libvlc_media_player_release(probe);
    return length;
}

void onParsed(const libvlc_event_t *event, void *opaque)
{
    if (event->u.media_parsed_changed.new_status == 0)
        return;
    auto *wait = static_cast<ParseWait *>(opaque);
    std::lock_guard lock(wait->mutex);
    wait->parsed = true;
    wait->done.notify_all();
}
} // namespace

MediaPlayer::MediaPlayer(QObject *parent) : QObject(parent), m_frames(std::make_unique<Frames>(this))
{
    if (libvlc_instance_t *vlc = Engine())
        m_player = libvlc_media_player_new(vlc);
    if (!m_player)
        return;
    libvlc_video_set_callbacks(m_player, &Frames::lock, &Frames::unlock, &Frames::display, m_frames.get());
    libvlc_video_set_format_callbacks(m_player, &Frames::setup, &Frames::cleanup);
    attachEvents(true);
}

MediaPlayer::~MediaPlayer()
{
    if (m_player) {
        attachEvents(false);
        libvlc_media_player_stop(m_player);
        libvlc_media_player_release(m_player);
    }
    if (m_media)
        libvlc_media_release(m_media);
}

void MediaPlayer::attachEvents(bool attach)
{
    libvlc_event_manager_t *events = libvlc_media_player_event_manager(m_player);
    for (libvlc_event_type_t type : playerEvents) {
        if (attach)
            libvlc_event_attach(events, type, &MediaPlayer::onEvent, this);
        else
            libvlc_event_detach(events, type, &MediaPlayer::onEvent, this);
    }
}

void MediaPlayer::onEvent(const libvlc_event_t *event, void *opaque)
{
    // On a libVLC thread: post, touch nothing.
    auto *self = static_cast<MediaPlayer *>(opaque);
    const int generation = self->m_generation.load();
    const int type = event->type;
    const qint64 value =
        type == libvlc_MediaPlayerLengthChanged ? qint64(event->u.media_player_length_changed.new_length) : 0;
    QMetaObject::invokeMethod(
        self, [self, generation, type, value] { self->handleEvent(generation, type, value); }, Qt::QueuedConnection);
}

void MediaPlayer::handleEvent(int generation, int type, qint64 value)
{
    if (generation != m_generation.load())
        return; // about a file that was stopped or replaced since
    switch (type) {
    case libvlc_MediaPlayerEndReached: emit endReached(); break;
    case libvlc_MediaPlayerEncounteredError: emit errorOccurred(); break;
    case libvlc_MediaPlayerLengthChanged: emit lengthChanged(value); break;
    default: break;
    }
}

MediaInfo MediaPlayer::open(const QString &path, int timeoutMs)
{
    MediaInfo info;
    close();
    if (!m_player) {
        info.error = EngineError();
        if (info.error.isEmpty())
            info.error = QStringLiteral("No media player could be made");
        return info;
    }
    // By the name's bytes, whatever they are: the engine takes them as they are.
    const QFileInfo file(path);
    const QByteArray name = files::NameBytes(file.absoluteFilePath());
    struct stat st {};
    if (::stat(name.constData(), &st) != 0 || !S_ISREG(st.st_mode) || ::access(name.constData(), R_OK) != 0) {
        info.error = QStringLiteral("The file cannot be read");
        return info;
    }

    libvlc_media_t *media = libvlc_media_new_path(Engine(), name.constData());
    if (!media) {
        info.error = QStringLiteral("The file cannot be opened");
        return info;
    }

    // The callers read the length right after opening: wait for the parse.
    ParseWait wait;
    libvlc_event_manager_t *events = libvlc_media_event_manager(media);
    libvlc_event_attach(events, libvlc_MediaParsedChanged, onParsed, &wait);
    if (libvlc_media_parse_with_options(media, libvlc_media_parse_local, timeoutMs) == 0) {
        std::unique_lock lock(wait.mutex);
        wait.done.wait_for(lock, std::chrono::milliseconds(timeoutMs + 1000), [&] { return wait.parsed; });
    }
    libvlc_event_detach(events, libvlc_MediaParsedChanged, onParsed, &wait);

    const bool parsed = libvlc_media_get_parsed_status(media) == libvlc_media_parsed_status_done;
    if (!parsed)
        libvlc_media_parse_stop(media);
    else
        readTracks(media, info);
    info.lengthMs = parsed ? std::max<qint64>(0, libvlc_media_get_duration(media)) : 0;
    // The local read alone does not judge a file: one it found nothing in
    // (or did not finish in time) is played for a moment.
    if (!info.hasAudio && !info.hasVideo) {
        const qint64 length = probeByPlaying(media, info, timeoutMs);
        if (info.lengthMs == 0)
            info.lengthMs = length;
    }
    if (!info.hasAudio && !info.hasVideo) {
        libvlc_media_release(media);
        info.error = parsed ? QStringLiteral("The file holds neither sound nor pictures")
                            : QStringLiteral("The file could not be read in time");
        return info;
    }

    info.title = metaOf(media, libvlc_meta_Title);
    // Without a title tag libVLC answers the file's name.
    if (info.title == file.fileName())
        info.title.clear();
    info.artist = metaOf(media, libvlc_meta_Artist);

    m_media = media;
    libvlc_media_player_set_media(m_player, m_media);
    ++m_generation;
    info.ok = true;
    return info;
}

bool MediaPlayer::openLocation(const QString &location)
{
    close();
    if (!m_player)
        return false;
    libvlc_media_t *media = libvlc_media_new_location(Engine(), location.toUtf8().constData());
    if (!media)
        return false;
    m_media = media;
    libvlc_media_player_set_media(m_player, m_media);
    ++m_generation;
    return true;
}

void MediaPlayer::close()
{
    if (!m_player)
        return;
    stop();
    if (m_media) {
        libvlc_media_player_set_media(m_player, nullptr);
        libvlc_media_release(m_media);
        m_media = nullptr;
    }
}

bool MediaPlayer::play()
{
    return m_player && m_media && libvlc_media_player_play(m_player) == 0;
}

void MediaPlayer::setPaused(bool paused)
{
    if (m_player && m_media)
        libvlc_media_player_set_pause(m_player, paused ? 1 : 0);
}

void MediaPlayer::stop()
{
    if (!m_player)
        return;
    libvlc_media_player_stop(m_player);
    // What libVLC posted up to here belongs to the stopped run.
    ++m_generation;
}

qint64 MediaPlayer::time() const
{
    return m_player && m_media ? libvlc_media_player_get_time(m_player) : -1;
}

void MediaPlayer::setTime(qint64 ms)
{
    if (m_player && m_media)
        libvlc_media_player_set_time(m_player, std::max<qint64>(0, ms));
}

qint64 MediaPlayer::length() const
{
    return m_player && m_media ? std::max<qint64>(0, libvlc_media_player_get_length(m_player)) : 0;
}

bool MediaPlayer::withFrame(const std::function<void(const QImage &)> &paint) const
{
    std::lock_guard lock(m_frames->mutex);
    if (!m_frames->hasFrame || !m_frames->buffer)
        return false;
    const QImage frame(m_frames->buffer, m_frames->width, m_frames->height, m_frames->pitch, QImage::Format_RGB32);
    paint(frame);
    return true;
}

bool MediaPlayer::hasFrame() const
{
    std::lock_guard lock(m_frames->mutex);
    return m_frames->hasFrame && m_frames->buffer;
}

} // namespace media
