#include "tessivo/VlcDvdControl.h"

#include "platform/media/CdDevice.h"
#include "platform/media/DvdPlayer.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QWidget>
#include <sys/stat.h>

namespace tessivo {

// The film, scaled to the widget keeping its shape, black around it. A
// click activates the highlighted menu button; full screen it is a window
// of its own that Esc or a double click gives back.
class DvdPicture : public QWidget {
public:
    explicit DvdPicture(media::DvdPlayer &player) : m_player(player)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFocusPolicy(Qt::ClickFocus);
        QObject::connect(&player.player(), &media::MediaPlayer::frameReady, this, [this] { update(); });
    }

    void setFullScreen(bool on)
    {
        if (on == m_fullScreen)
            return;
        m_fullScreen = on;
        if (on) {
            m_parent = parentWidget();
            m_geometry = geometry();
            setParent(nullptr);
            setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
            showFullScreen();
            activateWindow();
        } else {
            setParent(m_parent);
            setGeometry(m_geometry);
            show();
        }
    }
    bool fullScreen() const { return m_fullScreen; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::black);
        m_player.player().withFrame([&](const QImage &frame) {
            QSize size = frame.size();
            size.scale(this->size(), Qt::KeepAspectRatio);
            const QRect target(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawImage(target, frame);
        });
    }
    void mouseReleaseEvent(QMouseEvent *) override { m_player.navigate(media::DvdPlayer::Move::Activate); }
    void mouseDoubleClickEvent(QMouseEvent *) override
    {
        if (m_fullScreen)
            setFullScreen(false);
    }
    void keyPressEvent(QKeyEvent *event) override
    {
        if (m_fullScreen && event->key() == Qt::Key_Escape) {
            setFullScreen(false);
            return;
        }
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            m_player.navigate(media::DvdPlayer::Move::Activate);
            return;
        }
        QWidget::keyPressEvent(event);
    }

private:
    media::DvdPlayer &m_player;
    bool m_fullScreen = false;
    QPointer<QWidget> m_parent;
    QRect m_geometry;
};

namespace {

QString hms(qint64 ms)
{
    const qint64 s = std::max<qint64>(0, ms) / 1000;
    return QStringLiteral("%1:%2:%3")
        .arg(s / 3600, 2, 10, QLatin1Char('0'))
        .arg(s / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(s % 60, 2, 10, QLatin1Char('0'));
}

bool isBlockDevice(const QString &path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISBLK(info.st_mode);
}

} // namespace

VlcDvdControl::VlcDvdControl()
    : m_player(std::make_unique<media::DvdPlayer>()), m_picture(std::make_unique<DvdPicture>(*m_player))
{
}

VlcDvdControl::~VlcDvdControl()
{
    m_player->stop();
    m_picture.reset();
}

QWidget *VlcDvdControl::picture()
{
    return m_picture.get();
}

bool VlcDvdControl::open(const QString &source)
{
    m_source = source;
    m_identity = media::DvdPlayer::DiscId(source);
    return m_identity && m_player->open(source);
}

bool VlcDvdControl::Play()
{
    return m_player->play();
}

bool VlcDvdControl::Pause()
{
    return m_player->pause();
}

bool VlcDvdControl::Stop()
{
    return m_player->stop();
}

bool VlcDvdControl::PlayBackwards(double speed)
{
    return m_player->backwards(speed);
}

bool VlcDvdControl::PlayForwards(double speed)
{
    return m_player->forwards(speed);
}

bool VlcDvdControl::ShowMenu(int menu)
{
    switch (menu) {
    case 2: return m_player->titleMenu();
    case 7: return m_player->chapterMenu();
    default: return false;
    }
}

bool VlcDvdControl::setFullScreenMode(bool on)
{
    m_picture->setFullScreen(on);
    return true;
}

bool VlcDvdControl::SelectUpperButton()
{
    return m_player->navigate(media::DvdPlayer::Move::Up);
}

bool VlcDvdControl::SelectLowerButton()
{
    return m_player->navigate(media::DvdPlayer::Move::Down);
}

bool VlcDvdControl::SelectLeftButton()
{
    return m_player->navigate(media::DvdPlayer::Move::Left);
}

bool VlcDvdControl::SelectRightButton()
{
    return m_player->navigate(media::DvdPlayer::Move::Right);
}

bool VlcDvdControl::PlayNextChapter()
{
    return m_player->nextChapter();
}

bool VlcDvdControl::PlayPrevChapter()
{
    return m_player->previousChapter();
}

bool VlcDvdControl::Eject()
{
    // A folder has no tray.
    if (!isBlockDevice(m_source))
        return false;
    const std::shared_ptr<cd::Door> door = cd::DoorOf(m_source);
    return door && door->open();
}

bool VlcDvdControl::Step(int frames)
{
    bool ok = frames > 0;
    for (int i = 0; i < frames && ok; ++i)
        ok = m_player->step();
    return ok;
}

std::optional<int> VlcDvdControl::PlayState()
{
    if (!m_player->isOpen())
        return std::nullopt;
    return m_player->state();
}

std::optional<int> VlcDvdControl::CurrentTitle()
{
    const int title = m_player->title();
    return title < 0 ? std::nullopt : std::optional<int>(title);
}

std::optional<int> VlcDvdControl::CurrentChapter()
{
    const int chapter = m_player->chapter();
    return chapter < 1 ? std::nullopt : std::optional<int>(chapter);
}

std::optional<QString> VlcDvdControl::CurrentTime()
{
    if (!m_player->isOpen())
        return std::nullopt;
    const qint64 ms = m_player->timeMs();
    return hms(ms < 0 ? 0 : ms);
}

std::optional<QString> VlcDvdControl::TotalTitleTime()
{
    if (!m_player->isOpen())
        return std::nullopt;
    return hms(m_player->lengthMs());
}

std::optional<QString> VlcDvdControl::DVDUniqueID()
{
    return m_identity;
}

} // namespace tessivo
