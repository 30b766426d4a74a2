#include "platform/media/CdDevice.h"

#include "platform/core/Logging.h"
#include "platform/media/CdPlayback.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <mutex>

#include <cdio/cdio.h>
#include <cdio/logging.h>
#include <fcntl.h>
#include <linux/cdrom.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace cd {

namespace {
void quietLog(cdio_log_level_t, const char *) {}

// libcdio reports every failed probe on stderr; the device answers with codes.
void silenceLibcdio()
{
    static std::once_flag once;
    std::call_once(once, [] { cdio_log_set_handler(quietLog); });
}

std::mutex doorMutex;
DoorFactory doorFactory;

// A drive's own tray, through libcdio and the drive's status.
class DriveDoor : public Door {
public:
    explicit DriveDoor(const QString &device) : m_device(QFile::encodeName(device)) {}
    bool open() override { return cdio_eject_media_drive(m_device.constData()) == DRIVER_OP_SUCCESS; }
    bool close() override { return cdio_close_tray(m_device.constData(), nullptr) == DRIVER_OP_SUCCESS; }
    bool isOpen() override { return driveStatus() == CDS_TRAY_OPEN; }
    int driveStatus() const
    {
        // Non-blocking: asking must not spin the drive up or close its tray.
        const int fd = ::open(m_device.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            return CDS_NO_INFO;
        const int status = ::ioctl(fd, CDROM_DRIVE_STATUS, CDSL_CURRENT);
        ::close(fd);
        return status;
    }

private:
    QByteArray m_device;
};

std::shared_ptr<Door> makeDoor(const QString &device, bool image)
{
    {
        std::lock_guard lock(doorMutex);
        if (doorFactory)
            return doorFactory(device);
    }
    if (image)
        return nullptr;
    return std::make_shared<DriveDoor>(device);
}

bool isBlockDevice(const QString &path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISBLK(info.st_mode);
}

// Whether a block device is an optical drive (it answers the drive status).
bool isOpticalDrive(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool optical = ::ioctl(fd, CDROM_DRIVE_STATUS, CDSL_CURRENT) >= 0;
    ::close(fd);
    return optical;
}

// The table of contents as libcdio reads it from a drive or a CUE sheet.
std::optional<TableOfContents> readToc(CdIo_t *cdio, QString *why)
{
    const track_t first = cdio_get_first_track_num(cdio);
    const track_t count = cdio_get_num_tracks(cdio);
    if (first == CDIO_INVALID_TRACK || count == CDIO_INVALID_TRACK || count == 0) {
        *why = QStringLiteral("no tracks");
        return std::nullopt;
    }
    std::vector<TocEntry> entries;
    for (int t = first; t < int(first) + int(count); ++t) {
        const lsn_t start = cdio_get_track_lsn(cdio, track_t(t));
        entries.push_back({t, int(start), cdio_get_track_format(cdio, track_t(t)) == TRACK_FORMAT_AUDIO});
    }
    const lsn_t leadOut = cdio_get_track_lsn(cdio, CDIO_CDROM_LEADOUT_TRACK);
    std::string reason;
    auto toc = TableOfContents::fromEntries(entries, int(leadOut), &reason);
    if (!toc)
        *why = QString::fromStdString(reason);
    return toc;
}

// The status file of a drive: held locked by the device that plays it,
// holding that device's mode.
class DriveStatus {
public:
    explicit DriveStatus(const QString &device)
    {
        QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
        if (folder.isEmpty())
            folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
        QString canonical = QFileInfo(device).canonicalFilePath();
        if (canonical.isEmpty())
            canonical = device;
        const QByteArray key = QCryptographicHash::hash(QFile::encodeName(canonical), QCryptographicHash::Sha1);
        m_path = folder + QStringLiteral("/quorvane-cd-") + QString::fromLatin1(key.toHex().left(16))
                 + QStringLiteral(".status");
    }
    ~DriveStatus() { release(); }

    void publish(Mode mode)
    {
        std::lock_guard lock(m_mutex);
        if (m_fd < 0) {
            m_fd = ::open(QFile::encodeName(m_path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
            // It tells what the user plays: the user's alone, also when an
            // earlier file of that name was left open to others.
            if (m_fd >= 0 && ::fchmod(m_fd, 0600) != 0)
                qCWarning(lcMedia) << "cannot keep the drive's status file private" << m_path;
            if (m_fd >= 0 && ::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
                // Another program plays the drive: it answers for it.
                ::close(m_fd);
                m_fd = -1;
            }
        }
        if (m_fd < 0)
            return;
        const QByteArray text = modeText(mode).toLatin1().leftJustified(10, ' ') + '\n';
        if (::ftruncate(m_fd, 0) != 0 || ::pwrite(m_fd, text.constData(), size_t(text.size()), 0) != text.size())
            qCWarning(lcMedia) << "cannot write the drive's status file" << m_path;
    }

    void release()
    {
        std::lock_guard lock(m_mutex);
        if (m_fd < 0)
            return;
        ::close(m_fd); // frees the lock
        m_fd = -1;
    }

    // The mode that another device playing the drive wrote, while it holds the lock.
    std::optional<Mode> otherPlayer()
    {
        {
            std::lock_guard lock(m_mutex);
            if (m_fd >= 0)
                return std::nullopt;
        }
        const int fd = ::open(QFile::encodeName(m_path).constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return std::nullopt;
        std::optional<Mode> mode;
        if (::flock(fd, LOCK_SH | LOCK_NB) == 0) {
            ::flock(fd, LOCK_UN);
        } else {
            char text[16] = {};
            const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
            const QString written = QString::fromLatin1(text, n > 0 ? int(n) : 0).trimmed();
            if (written == modeText(Mode::Playing))
                mode = Mode::Playing;
            else if (written == modeText(Mode::Paused))
                mode = Mode::Paused;
        }
        ::close(fd);
        return mode;
    }

private:
    QString m_path;
    std::mutex m_mutex;
    int m_fd = -1;
};
} // namespace

QString modeText(Mode mode)
{
    switch (mode) {
    case Mode::NotReady: return QStringLiteral("not ready");
    case Mode::Open: return QStringLiteral("open");
    case Mode::Stopped: return QStringLiteral("stopped");
    case Mode::Playing: return QStringLiteral("playing");
    case Mode::Paused: return QStringLiteral("paused");
    }
    return QString();
}

void SetDoorFactory(DoorFactory factory)
{
    std::lock_guard lock(doorMutex);
    doorFactory = std::move(factory);
}

struct CdDevice::Private {
    QString path;
    bool image = false;
    CdIo_t *cdio = nullptr; // the drive's, for its table of contents
    std::optional<TableOfContents> toc;
    int disc = 0; // counts the discs seen, for the reader
    std::shared_ptr<Door> door;
    std::unique_ptr<DriveStatus> status;
    std::unique_ptr<Playback> playback;
    Mode mode = Mode::Stopped; // of this device: stopped, playing or paused
    int position = 0;
    std::atomic<int> session{-1};

    ~Private() { close(); }

    void close()
    {
        playback.reset();
        status.reset();
        door.reset();
        if (cdio)
            cdio_destroy(cdio);
        cdio = nullptr;
        toc.reset();
        path.clear();
        image = false;
        mode = Mode::Stopped;
        position = 0;
    }

    // A drive's disc may come, go or change between any two calls.
    bool doorHidesDisc() { return door && (door->isOpen() || !door->discPresent()); }

    void refreshDisc()
    {
        if (doorHidesDisc()) {
            forgetDisc();
            return;
        }
        if (image)
            return;
        const int changed = cdio ? cdio_get_media_changed(cdio) : 1;
        if (toc && changed == 0)
            return;
        if (cdio)
            cdio_destroy(cdio);
        cdio = nullptr;
        const bool hadDisc = toc.has_value();
        toc.reset();
        if (!discReady())
            return forgetDisc();
        cdio = cdio_open(QFile::encodeName(path).constData(), DRIVER_DEVICE);
        QString why;
        if (cdio)
            toc = readToc(cdio, &why);
        if (toc) {
            ++disc;
            if (!hadDisc || changed != 0)
                position = toc->discStart();
        } else {
            forgetDisc();
        }
    }

    bool discReady()
    {
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            return false;
        const int status = ::ioctl(fd, CDROM_DRIVE_STATUS, CDSL_CURRENT);
        ::close(fd);
        return status == CDS_DISC_OK;
    }

    void forgetDisc()
    {
        if (mode != Mode::Stopped)
            stopPlaying();
        if (!image)
            toc.reset();
    }

    // Notes a session that ended by itself.
    void follow()
    {
        if (mode != Mode::Playing && mode != Mode::Paused)
            return;
        const Playback::Status s = playback ? playback->status() : Playback::Status{};
        if (!s.running && playback && session != -1) {
            // A pause without a session (after a seek) keeps its place.
            mode = Mode::Stopped;
            position = s.sector;
            status->release();
        }
    }

    bool hasDisc() { return toc.has_value() && !doorHidesDisc(); }

    int currentPosition()
    {
        follow();
        if ((mode == Mode::Playing || mode == Mode::Paused) && session != -1)
            return playback->status().sector;
        return position;
    }

    void stopPlaying()
    {
        position = currentPosition();
        if (playback)
            playback->stop();
        session = -1;
        mode = Mode::Stopped;
        if (status)
            status->release();
    }

    Result start(int sector, bool paused)
    {
        const Track &track = toc->trackAt(sector);
        if (!track.audio || sector < track.start)
            return Result::DataTrack;
        const int end = toc->audioRunEnd(track.number);
        if (sector >= end) {
            stopPlaying();
            position = sector;
            return Result::Ok;
        }
        if (!playback) {
            playback = std::make_unique<Playback>(path, [this](int ended) {
                if (session == ended)
                    status->release();
            });
        }
        position = sector;
        mode = paused ? Mode::Paused : Mode::Playing;
        session = playback->start(sector, end, paused, disc);
        status->publish(mode);
        return Result::Ok;
    }
};

CdDevice::CdDevice() : d(std::make_unique<Private>()) {}

CdDevice::~CdDevice() = default;

Result CdDevice::open(const QString &path)
{
    silenceLibcdio();
    close();
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists())
        return Result::NotCdDrive;
    const bool image = info.isFile() && info.suffix().compare(QLatin1String("cue"), Qt::CaseInsensitive) == 0;
    if (!image && !(isBlockDevice(path) && isOpticalDrive(path))) {
        if (!info.isReadable())
            return Result::NotReady;
        return Result::NotCdDrive;
    }
    d->path = path;
    d->image = image;
    if (image) {
        CdIo_t *cdio = cdio_open(QFile::encodeName(path).constData(), DRIVER_BINCUE);
        QString why;
        if (cdio) {
            d->toc = readToc(cdio, &why);
            cdio_destroy(cdio);
        }
        if (!d->toc) {
            qCWarning(lcMedia) << "the CD image" << path
                               << "cannot be played:" << (cdio ? why : QStringLiteral("unreadable"));
            d->close();
            return Result::NotReady;
        }
        d->position = d->toc->discStart();
    }
    d->door = makeDoor(path, image);
    d->status = std::make_unique<DriveStatus>(path);
    d->refreshDisc();
    return Result::Ok;
}

void CdDevice::close()
{
    d->close();
}

bool CdDevice::isOpen() const
{
    return !d->path.isEmpty();
}

QString CdDevice::path() const
{
    return d->path;
}

bool CdDevice::isImage() const
{
    return d->image;
}

Result CdDevice::ready()
{
    if (!isOpen())
        return Result::NotOpen;
    return mediaPresent() ? Result::Ok : Result::NotReady;
}

Mode CdDevice::mode()
{
    if (!isOpen())
        return Mode::NotReady;
    d->refreshDisc();
    if (d->door && d->door->isOpen())
        return Mode::Open;
    if (!d->hasDisc())
        return Mode::NotReady;
    d->follow();
    if (d->mode == Mode::Stopped) {
        if (const auto other = d->status->otherPlayer())
            return *other;
    }
    return d->mode;
}

bool CdDevice::mediaPresent()
{
    if (!isOpen())
        return false;
    d->refreshDisc();
    return d->hasDisc();
}

const TableOfContents *CdDevice::toc()
{
    if (!mediaPresent())
        return nullptr;
    return &*d->toc;
}

QString CdDevice::identity()
{
    const TableOfContents *t = toc();
    return t ? QString::fromStdString(t->identity()) : QString();
}

int CdDevice::position()
{
    if (!isOpen())
        return 0;
    return d->currentPosition();
}

Result CdDevice::play(int sector)
{
    if (const Result r = ready(); r != Result::Ok)
        return r;
    if (sector < 0 || sector > d->toc->leadOut())
        return Result::OutOfRange;
    return d->start(sector, false);
}

Result CdDevice::play()
{
    if (const Result r = ready(); r != Result::Ok)
        return r;
    d->follow();
    if (d->mode == Mode::Playing)
        return Result::Ok;
    if (d->mode == Mode::Paused && d->session != -1) {
        d->playback->setPaused(false);
        d->mode = Mode::Playing;
        d->status->publish(d->mode);
        return Result::Ok;
    }
    return d->start(d->position, false);
}

Result CdDevice::pause()
{
    if (const Result r = ready(); r != Result::Ok)
        return r;
    d->follow();
    if (d->mode == Mode::Playing) {
        d->playback->setPaused(true);
        d->mode = Mode::Paused;
        d->status->publish(d->mode);
    }
    return Result::Ok;
}

Result CdDevice::stop()
{
    if (const Result r = ready(); r != Result::Ok)
        return r;
    d->stopPlaying();
    return Result::Ok;
}

Result CdDevice::seek(int sector)
{
    if (const Result r = ready(); r != Result::Ok)
        return r;
    if (sector < 0 || sector > d->toc->leadOut())
        return Result::OutOfRange;
    d->follow();
    const bool paused = d->mode == Mode::Paused;
    d->stopPlaying();
    d->position = sector;
    if (paused) {
        // Paused without a session: a play starts a new one from here.
        d->mode = Mode::Paused;
        d->status->publish(d->mode);
    }
    return Result::Ok;
}

Result CdDevice::hasDoor() const
{
    if (!isOpen())
        return Result::NotOpen;
    return d->door ? Result::Ok : Result::NotSupported;
}

Result CdDevice::openDoor()
{
    if (const Result r = hasDoor(); r != Result::Ok)
        return r;
    d->stopPlaying();
    return d->door->open() ? Result::Ok : Result::NotReady;
}

Result CdDevice::closeDoor()
{
    if (const Result r = hasDoor(); r != Result::Ok)
        return r;
    return d->door->close() ? Result::Ok : Result::NotReady;
}

std::shared_ptr<Door> DoorOf(const QString &devicePath)
{
    return makeDoor(devicePath, !isBlockDevice(devicePath));
}

} // namespace cd
