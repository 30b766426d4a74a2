#include "platform/media/DvdPlayer.h"

#include "platform/core/Logging.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <QUrl>
#include <dvdread/dvd_reader.h>
#include <vlc/vlc.h>

namespace media {

namespace {

// The location libVLC's DVD navigation reads: the folder (or device) itself.
QByteArray dvdLocation(const QString &source)
{
    return "dvd://" + QUrl::toPercentEncoding(QFileInfo(source).absoluteFilePath(), "/");
}

} // namespace

DvdPlayer::DvdPlayer(QObject *parent) : QObject(parent), m_backTimer(new QTimer(this))
{
    m_backTimer->setInterval(250);
    connect(m_backTimer, &QTimer::timeout, this, [this] { backStep(); });
}

DvdPlayer::~DvdPlayer()
{
    m_backTimer->stop();
    m_player.close();
}

bool DvdPlayer::open(const QString &source)
{
    m_backTimer->stop();
    if (!DiscId(source))
        return false;
    m_stopped = true;
    return m_player.openLocation(QString::fromLatin1(dvdLocation(source)));
}

bool DvdPlayer::isOpen() const
{
    return m_player.isOpen();
}

bool DvdPlayer::play()
{
    m_backTimer->stop();
    libvlc_media_player_t *p = m_player.vlcPlayer();
    if (!p || !isOpen())
        return false;
    libvlc_media_player_set_rate(p, 1.0f);
    if (libvlc_media_player_get_state(p) == libvlc_Paused) {
        libvlc_media_player_set_pause(p, 0);
        return true;
    }
    if (libvlc_media_player_is_playing(p))
        return true;
    m_stopped = false;
    return m_player.play();
}

bool DvdPlayer::pause()
{
    m_backTimer->stop();
    libvlc_media_player_t *p = m_player.vlcPlayer();
    if (!p || !isOpen() || !libvlc_media_player_can_pause(p))
        return false;
    libvlc_media_player_set_pause(p, 1);
    return true;
}

bool DvdPlayer::stop()
{
    m_backTimer->stop();
    if (!isOpen())
        return false;
    m_player.stop();
    m_stopped = true;
    return true;
}

bool DvdPlayer::forwards(double speed)
{
    m_backTimer->stop();
    libvlc_media_player_t *p = m_player.vlcPlayer();
    if (!p || !isOpen() || speed <= 0)
        return false;
    if (libvlc_media_player_get_state(p) == libvlc_Paused)
        libvlc_media_player_set_pause(p, 0);
    return libvlc_media_player_set_rate(p, float(speed)) == 0;
}

bool DvdPlayer::backwards(double speed)
{
    libvlc_media_player_t *p = m_player.vlcPlayer();
    if (!p || !isOpen() || speed <= 0 || libvlc_media_player_get_time(p) < 0)
        return false;
    libvlc_media_player_set_rate(p, 1.0f);
    if (libvlc_media_player_get_state(p) == libvlc_Paused)
        libvlc_media_player_set_pause(p, 0);
    m_backSpeed = speed;
    m_backTimer->start();
    return true;
}

void DvdPlayer::backStep()
{
    libvlc_media_player_t *p = m_player.vlcPlayer();
    if (!p || !isOpen()) {
        m_backTimer->stop();
        return;
    }
    const qint64 now = libvlc_media_player_get_time(p);
    // The film moved on 250 ms meanwhile: back by that and the scan's share.
    const qint64 target = now - qint64(250 * (m_backSpeed + 1));
    if (target <= 0) {
        libvlc_media_player_set_time(p, 0);
        m_backTimer->stop(); // plays on from the title's start
        return;
    }
    libvlc_media_player_set_time(p, target);
}

bool DvdPlayer::titleMenu()
{
    libvlc_media_player_t *p = m_player.vlcPlayer();
    if (!p || !isOpen())
        return false;
    libvlc_title_description_t **titles = nullptr;
    const int count = libvlc_media_player_get_full_title_descriptions(p, &titles);
    int menu = -1;
    for (int i = 0; i < count; ++i)
        if (titles[i]->i_flags & libvlc_title_menu) {
            menu = i;
            break;
        }
    if (count > 0)
        libvlc_title_descriptions_release(titles, unsigned(count));
    if (menu < 0)
        return false;
    libvlc_media_player_set_title(p, menu);
    return true;
}

bool DvdPlayer::chapterMenu()
{
    // The navigation's own "menu" key opens the menu of the title playing.
    libvlc_media_player_t *p = m_player.vlcPlayer();
    if (!p || !isOpen() || title() <= 0)
        return false;
    libvlc_media_player_navigate(p, libvlc_navigate_popup);
    return true;
}

bool DvdPlayer::navigate(Move move)
{
    libvlc_media_player_t *p = m_player.vlcPlayer();
    if (!p || !isOpen())
        return false;
    static const libvlc_navigate_mode_t modes[] = {libvlc_navigate_up, libvlc_navigate_down, libvlc_navigate_left,
                                                   libvlc_navigate_right, libvlc_navigate_activate};
    libvlc_media_player_navigate(p, unsigned(modes[int(move)]));
    return true;
}

bool DvdPlayer::nextChapter()
{
    libvlc_media_player_t *p = m_player.vlcPlayer();
    if (!p || !isOpen())
        return false;
    const int before = libvlc_media_player_get_chapter(p);
    if (before < 0 || before + 1 >= libvlc_media_player_get_chapter_count(p))
        return false;
    libvlc_media_player_next_chapter(p);
    return true;
}

bool DvdPlayer::previousChapter()
{
    libvlc_media_player_t *p = m_player.vlcPlayer();
    if (!p || !isOpen() || libvlc_media_player_get_chapter(p) < 0)
        return false;
    libvlc_media_player_previous_chapter(p);
    return true;
}

bool DvdPlayer::step()
{
    m_backTimer->stop();
    libvlc_media_player_t *p = m_player.vlcPlayer();
    if (!p || !isOpen())
        return false;
    libvlc_media_player_next_frame(p);
    return true;
}

int DvdPlayer::state() const
{
    libvlc_media_player_t *p = const_cast<MediaPlayer &>(m_player).vlcPlayer();
    if (!p || !isOpen())
        return 0;
    switch (libvlc_media_player_get_state(p)) {
    case libvlc_Opening:
    case libvlc_Buffering: return m_stopped ? 0 : -1;
    case libvlc_Playing: return 2;
    case libvlc_Paused: return 1;
    default: return 0;
    }
}

int DvdPlayer::title() const
{
    libvlc_media_player_t *p = const_cast<MediaPlayer &>(m_player).vlcPlayer();
    if (!p || !isOpen())
        return -1;
    const int t = libvlc_media_player_get_title(p);
    if (t < 0)
        return -1;
    libvlc_title_description_t **titles = nullptr;
    const int count = libvlc_media_player_get_full_title_descriptions(p, &titles);
    const bool menu = t < count && (titles[t]->i_flags & libvlc_title_menu);
    if (count > 0)
        libvlc_title_descriptions_release(titles, unsigned(count));
    // libVLC counts the menu as title 0, the disc's titles from 1.
    return menu ? 0 : t;
}

int DvdPlayer::chapter() const
{
    libvlc_media_player_t *p = const_cast<MediaPlayer &>(m_player).vlcPlayer();
    if (!p || !isOpen())
        return -1;
    const int c = libvlc_media_player_get_chapter(p);
    return c < 0 ? -1 : c + 1;
}

qint64 DvdPlayer::timeMs() const
{
    return m_player.time();
}

qint64 DvdPlayer::lengthMs() const
{
    return m_player.length();
}

std::optional<QString> DvdPlayer::DiscId(const QString &source)
{
    const QFileInfo info(source);
    if (!info.exists())
        return std::nullopt;
    dvd_reader_t *dvd = DVDOpen(QFile::encodeName(info.absoluteFilePath()).constData());
    if (!dvd)
        return std::nullopt;
    unsigned char id[16] = {};
    const int result = DVDDiscID(dvd, id);
    DVDClose(dvd);
    if (result != 0)
        return std::nullopt;
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(id), 16).toHex());
}

} // namespace media
