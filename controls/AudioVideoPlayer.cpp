#include "controls/AudioVideoPlayer.h"

#include "platform/core/Logging.h"
#include "platform/core/Twips.h"
#include "platform/media/MciStrings.h"

#include <QFileInfo>
#include <QPainter>
#include <QPointer>
#include <algorithm>

namespace {
const QString keyChildNo = QStringLiteral("ChildNo");
const QString keyMinimumWidth = QStringLiteral("MinimumWidth");
const QString keyFastForward = QStringLiteral("FastForwardBySec");
const QString keyFastRewind = QStringLiteral("FastRewindBySec");
constexpr int defaultMinimumWidth = 3000;
constexpr int defaultJump = 10;

// Tag readers fill an empty field with "Unknown"; the control shows nothing then.
QString tagText(const QString &text)
{
    const QString t = text.trimmed();
    return t.compare(QLatin1String("Unknown"), Qt::CaseInsensitive) == 0 ? QString() : t;
}
} // namespace

QString FormatPlayerLength(int seconds)
{
    seconds = std::max(0, seconds);
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

AudioVideoPlayer::AudioVideoPlayer(QWidget *parent) : ui::UserControl(parent)
{
    setBackColor(RGB(0, 0, 0));
    setForeColor(RGB(0, 224, 0));
    // "close all" closes every player of the program, as it closes the CD.
    m_closeAllId = mci::AddCloseAllListener([this] { ClosePlayer(); });
    m_positionTimer.setInterval(250);
    connect(&m_positionTimer, &QTimer::timeout, this, [this] {
        // The times of the display move on; a movie repaints with its frames.
        if (!m_hasVideo || !m_player.hasFrame())
            invalidate();
    });
    connect(&m_player, &media::MediaPlayer::frameReady, this, [this] {
        if (m_state == State::Playing || m_state == State::Paused)
            invalidate();
    });
    connect(&m_player, &media::MediaPlayer::endReached, this, [this] {
        if (m_state == State::Playing || m_state == State::Paused)
            reachedEnd();
    });
    connect(&m_player, &media::MediaPlayer::errorOccurred, this, [this] {
        if (m_state != State::Playing && m_state != State::Paused)
            return;
        qCWarning(lcMedia, "The playback of %s stopped on an error of the player", qPrintable(m_fileName));
        m_player.stop();
        setState(State::Stopped, QStringLiteral("Error"));
        const QPointer<AudioVideoPlayer> alive(this);
        PlayStateChange(0);
        if (alive)
            OnPlayerError();
    });
    connect(&m_player, &media::MediaPlayer::lengthChanged, this, [this](qint64 ms) {
        // Some files tell their length only once they play.
        if (m_duration == 0 && ms > 0)
            m_duration = twips::roundHalfEven(ms / 1000.0);
    });
}

AudioVideoPlayer::~AudioVideoPlayer()
{
    mci::RemoveCloseAllListener(m_closeAllId);
    m_positionTimer.stop();
    m_player.close();
}

void AudioVideoPlayer::setState(State state, const QString &status)
{
    if (state != State::Paused)
        m_pausedSeek = -1;
    m_state = state;
    m_status = status;
    if (state == State::Playing)
        m_positionTimer.start();
    else
        m_positionTimer.stop();
    invalidate();
}

void AudioVideoPlayer::forgetFile()
{
    m_player.close();
    m_pausedAtEnd = false;
    m_pausedSeek = -1;
    m_title.clear();
    m_artist.clear();
    m_duration = 0;
    m_hasVideo = false;
    m_movieSize = QSize();
    m_videoRect = QRect();
}

bool AudioVideoPlayer::setFileName(const QString &path)
{
    forgetFile();
    m_fileName = path;

    setState(State::Loading, QStringLiteral("Loading"));
    PlayStateChange(3);

    const media::MediaInfo info = m_player.open(path);
    if (!info.ok) {
        qCWarning(lcMedia, "%s was not loaded: %s", qPrintable(path), qPrintable(info.error));
        failed(QStringLiteral("File not loaded"));
        return false;
    }
    m_title = tagText(info.title);
    m_artist = tagText(info.artist);
    m_duration = twips::roundHalfEven(info.lengthMs / 1000.0);
    m_hasVideo = info.hasVideo;
    m_movieSize = info.videoSize;
    setState(State::Stopped, QStringLiteral("Stopped"));

    fitVideo();
    OnSelfResize(twips::fromPixelsX(width()), twips::fromPixelsY(height()));
    return true;
}

void AudioVideoPlayer::failed(const QString &status)
{
    m_player.close();
    setState(State::Closed, status);
    OnPlayerError();
}

void AudioVideoPlayer::startPlaying(qint64 fromMs)
{
    m_pausedAtEnd = false;
    if (!m_player.play()) {
        qCWarning(lcMedia, "The playback of %s did not start", qPrintable(m_fileName));
        setState(State::Stopped, QStringLiteral("Error"));
        OnPlayerError();
        return;
    }
    if (fromMs > 0)
        m_player.setTime(fromMs);
    setState(State::Playing, QStringLiteral("Playing"));
    PlayStateChange(2);
}

void AudioVideoPlayer::Play()
{
    switch (m_state) {
    case State::Closed:
    case State::Loading:
        m_status = QStringLiteral("File not loaded");
        invalidate();
        OnPlayerError();
        break;
    case State::Paused: {
        m_player.setPaused(false);
        setState(State::Playing, QStringLiteral("Playing"));
        const QPointer<AudioVideoPlayer> alive(this);
        PlayStateChange(2);
        if (alive && m_pausedAtEnd)
            reachedEnd();
        break;
    }
    case State::Stopped: startPlaying(0); break;
    case State::Playing: break;
    }
}

void AudioVideoPlayer::Pause()
{
    if (m_state == State::Playing) {
        m_player.setPaused(true);
        setState(State::Paused, QStringLiteral("Paused"));
        PlayStateChange(1);
    } else if (m_state == State::Paused) {
        Play();
    }
}

void AudioVideoPlayer::StopPlay()
{
    if (m_state == State::Closed || m_state == State::Loading)
        return;
    const bool started = m_state == State::Playing || m_state == State::Paused;
    m_player.stop();
    m_pausedAtEnd = false;
    setState(State::Stopped, QStringLiteral("Stopped"));
    if (started)
        PlayStateChange(0);
}

void AudioVideoPlayer::ClosePlayer()
{
    forgetFile();
    setState(State::Closed, QStringLiteral("Idle"));
}

void AudioVideoPlayer::Refresh()
{
    refresh();
}

QString AudioVideoPlayer::Length() const
{
    return m_state == State::Closed ? QString() : FormatPlayerLength(m_duration);
}

int AudioVideoPlayer::PlayState() const
{
    switch (m_state) {
    case State::Playing: return 2;
    case State::Paused: return 1;
    case State::Loading: return 3;
    default: return 0;
    }
}

int AudioVideoPlayer::CurrentPosition() const
{
    if (m_state != State::Playing && m_state != State::Paused)
        return 0;
    if (m_pausedAtEnd)
        return m_duration;
    if (m_state == State::Paused && m_pausedSeek >= 0)
        return m_pausedSeek;
    const qint64 ms = m_player.time();
    int seconds = ms > 0 ? twips::roundHalfEven(ms / 1000.0) : 0;
    if (m_duration > 0)
        seconds = std::min(seconds, m_duration);
    return seconds;
}

void AudioVideoPlayer::setCurrentPosition(int seconds)
{
    // An unknown length (0) has no end to seek to.
    const bool toEnd = m_duration > 0 && seconds >= m_duration;
    const qint64 ms = qint64(std::max(0, seconds)) * 1000;
    switch (m_state) {
    case State::Closed:
    case State::Loading: break;
    case State::Stopped:
        // Stopped at the end stays stopped: hosts put their sliders at the
        // end after a finish, and that must not finish the file again.
        if (!toEnd)
            startPlaying(ms);
        break;
    case State::Playing:
        if (toEnd)
            reachedEnd();
        else
            m_player.setTime(ms);
        break;
    case State::Paused:
        m_pausedAtEnd = toEnd;
        if (!toEnd) {
            m_player.setTime(ms);
            m_pausedSeek = std::max(0, seconds);
        }
        invalidate();
        break;
    }
}

void AudioVideoPlayer::reachedEnd()
{
    m_pausedAtEnd = false;
    if (m_repeat) {
        m_player.stop();
        if (m_player.play()) {
            if (m_state != State::Playing)
                setState(State::Playing, QStringLiteral("Playing"));
            return;
        }
    }
    m_player.stop();
    setState(State::Stopped, QStringLiteral("Stopped"));
    // A host may load the next file, or close its window, on the stop.
    const QPointer<AudioVideoPlayer> alive(this);
    PlayStateChange(0);
    if (alive)
        OnPlayFinish();
}

void AudioVideoPlayer::setMovieSizer(int sizer)
{
    const bool changed = (sizer == 0) != (m_movieSizer == 0);
    m_movieSizer = sizer;
    // Only a change re-fits: the hosts set it again from their resize handlers.
    if (changed && m_state != State::Closed) {
        fitVideo();
        OnSelfResize(twips::fromPixelsX(width()), twips::fromPixelsY(height()));
    }
}

void AudioVideoPlayer::VidSize(double widthTwips, double heightTwips)
{
    const double w = std::max({widthTwips, 3000.0, double(m_minimumWidth)});
    const double h = std::max(heightTwips, 1500.0);
    const QSize pixels(twips::toPixelsX(w), twips::toPixelsY(h));
    if (pixels != size()) {
        resize(pixels);
        layoutVideo(); // a hidden control hears of its new size only when shown
    }
}

void AudioVideoPlayer::fitVideo()
{
    if (m_hasVideo && m_movieSizer == 0 && !m_movieSize.isEmpty() && size() != m_movieSize)
        resize(m_movieSize);
    layoutVideo();
}

void AudioVideoPlayer::onResize()
{
    layoutVideo();
    ui::UserControl::onResize();
}

void AudioVideoPlayer::layoutVideo()
{
    if (!m_hasVideo || m_movieSize.isEmpty()) {
        m_videoRect = QRect();
    } else {
        QSize shown = m_movieSize;
        if (m_movieSizer != 0)
            shown = m_movieSize.scaled(size(), Qt::KeepAspectRatio);
        m_videoRect = QRect(QPoint((width() - shown.width()) / 2, (height() - shown.height()) / 2), shown);
    }
    invalidate();
}

void AudioVideoPlayer::onPaint()
{
    ui::Surface &s = surface();
    s.cls();
    bool shown = false;
    if ((m_state == State::Playing || m_state == State::Paused) && !m_videoRect.isEmpty()) {
        s.draw([&](QPainter &p) {
            shown = m_player.withFrame([&](const QImage &frame) {
                p.setRenderHint(QPainter::SmoothPixmapTransform);
                p.drawImage(m_videoRect, frame);
            });
        });
    }
    if (!shown)
        drawInfo();
    ui::UserControl::onPaint();
}

void AudioVideoPlayer::drawInfo()
{
    ui::Surface &s = surface();
    const double line = s.textHeight();
    const double left = 90;
    const QString title = m_title.isEmpty() && !m_fileName.isEmpty() && m_state != State::Closed
                              ? QFileInfo(m_fileName).fileName()
                              : m_title;
    const QString time =
        m_state == State::Closed ? QString() : FormatPlayerLength(CurrentPosition()) + QStringLiteral(" / ") + Length();
    const QString lines[] = {
        QStringLiteral("Title: ") + title,
        QStringLiteral("Artist: ") + m_artist,
        QStringLiteral("Time: ") + time,
        QStringLiteral("Status: ") + m_status,
    };
    double y = std::max(45.0, (s.scaleHeight() - line * 4) / 2);
    for (const QString &text : lines) {
        s.setCurrentX(left);
        s.setCurrentY(y);
        s.print(text);
        y += line;
    }
}

void AudioVideoPlayer::setStoredNumber(int &field, int value, const QString &key)
{
    if (value == field)
        return;
    field = value;
    PropertyChanged(key);
}

void AudioVideoPlayer::setChildNo(int number)
{
    setStoredNumber(m_childNo, number, keyChildNo);
}

void AudioVideoPlayer::setMinimumWidth(int twipsWide)
{
    setStoredNumber(m_minimumWidth, twipsWide, keyMinimumWidth);
}

void AudioVideoPlayer::setFastForwardBySec(int seconds)
{
    setStoredNumber(m_fastForward, seconds, keyFastForward);
}

void AudioVideoPlayer::setFastRewindBySec(int seconds)
{
    setStoredNumber(m_fastRewind, seconds, keyFastRewind);
}

void AudioVideoPlayer::InitProperties()
{
    m_childNo = 0;
    m_minimumWidth = defaultMinimumWidth;
    m_fastForward = defaultJump;
    m_fastRewind = defaultJump;
}

void AudioVideoPlayer::ReadProperties(const PropertyBag &bag)
{
    m_childNo = bag.ReadProperty(keyChildNo, 0).toInt();
    m_minimumWidth = bag.ReadProperty(keyMinimumWidth, defaultMinimumWidth).toInt();
    m_fastForward = bag.ReadProperty(keyFastForward, defaultJump).toInt();
    m_fastRewind = bag.ReadProperty(keyFastRewind, defaultJump).toInt();
}

void AudioVideoPlayer::WriteProperties(PropertyBag &bag) const
{
    bag.WriteProperty(keyChildNo, m_childNo, 0);
    bag.WriteProperty(keyMinimumWidth, m_minimumWidth, defaultMinimumWidth);
    bag.WriteProperty(keyFastForward, m_fastForward, defaultJump);
    bag.WriteProperty(keyFastRewind, m_fastRewind, defaultJump);
}
