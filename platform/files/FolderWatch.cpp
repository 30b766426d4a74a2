#include "platform/files/FolderWatch.h"

#include "platform/core/Logging.h"
#include "platform/files/FileSystemObject.h"

#include <QDir>
#include <QFile>
#include <QFileSystemWatcher>
#include <QSocketNotifier>
#include <QTimer>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// A folder that cannot be watched (the system's watch limit reached, for
// one) shows no changes until it is shown again.
void watch(QFileSystemWatcher &watcher, const QString &folder)
{
    if (!watcher.addPath(folder))
        qCWarning(lcFiles, "The folder %s cannot be watched: its changes will not be seen", qPrintable(folder));
}
} // namespace

QString NormalFolderPath(const QString &folder)
{
    QString path = QDir::cleanPath(folder);
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

ShownFolders &ShownFolders::instance()
{
    static ShownFolders *folders = new ShownFolders; // lives as long as the program
    return *folders;
}

void ShownFolders::add(const QString &folder)
{
    const QString path = NormalFolderPath(folder);
    if (path.isEmpty())
        return;
    if (++m_counts[path] == 1)
        emit added(path);
}

void ShownFolders::remove(const QString &folder)
{
    const QString path = NormalFolderPath(folder);
    auto it = m_counts.find(path);
    if (it == m_counts.end())
        return;
    if (--it.value() <= 0) {
        m_counts.erase(it);
        emit removed(path);
    }
}

QStringList ShownFolders::folders() const
{
    QStringList out = m_counts.keys();
    out.sort();
    return out;
}

FolderWatch::FolderWatch(std::shared_ptr<DriveSource> drives, QObject *parent)
    : QObject(parent), m_drives(std::move(drives))
{
    m_watcher = new QFileSystemWatcher(this);
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, &FolderWatch::folderChanged);
    // Changes come in bursts (a copy, an unpacked archive): look once they settle.
    m_settle = new QTimer(this);
    m_settle->setSingleShot(true);
    m_settle->setInterval(50);
    connect(m_settle, &QTimer::timeout, this, &FolderWatch::rescan);

    if (m_drives) {
        for (const DriveRecord &d : m_drives->drives())
            m_drivePaths << d.path;
    }
    // The kernel flags the mount table as exceptional whenever it changes.
    m_mountsFd = ::open("/proc/self/mounts", O_RDONLY | O_CLOEXEC);
    if (m_mountsFd >= 0) {
        m_mountsNotifier = new QSocketNotifier(m_mountsFd, QSocketNotifier::Exception, this);
        connect(m_mountsNotifier, &QSocketNotifier::activated, this, &FolderWatch::checkVolumes);
    }
}

FolderWatch::~FolderWatch()
{
    delete m_mountsNotifier;
    if (m_mountsFd >= 0)
        ::close(m_mountsFd);
}

void FolderWatch::followShownFolders()
{
    ShownFolders &shown = ShownFolders::instance();
    for (const QString &folder : shown.folders())
        addFolder(folder);
    connect(&shown, &ShownFolders::added, this, &FolderWatch::addFolder);
    connect(&shown, &ShownFolders::removed, this, &FolderWatch::removeFolder);
}

void FolderWatch::addFolder(const QString &folder)
{
    const QString path = NormalFolderPath(folder);
    if (path.isEmpty() || ++m_counts[path] > 1)
        return;
    bool exists = false;
    m_listings.insert(path, list(path, &exists));
    if (exists)
        watch(*m_watcher, path);
}

void FolderWatch::removeFolder(const QString &folder)
{
    const QString path = NormalFolderPath(folder);
    auto it = m_counts.find(path);
    if (it == m_counts.end())
        return;
    if (--it.value() > 0)
        return;
    m_counts.erase(it);
    m_listings.remove(path);
    m_dirty.remove(path);
    m_watcher->removePath(path);
}

QStringList FolderWatch::folders() const
{
    QStringList out = m_counts.keys();
    out.sort();
    return out;
}

FolderWatch::Listing FolderWatch::list(const QString &folder, bool *exists)
{
    Listing out;
    const QByteArray path = QFile::encodeName(folder);
    DIR *dir = ::opendir(path.constData());
    *exists = dir != nullptr;
    if (!dir)
        return out;
    const int fd = ::dirfd(dir);
    while (const dirent *e = ::readdir(dir)) {
        const char *name = e->d_name;
        if (name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0)))
            continue;
        Entry entry;
        entry.inode = e->d_ino;
        if (e->d_type == DT_DIR) {
            entry.folder = true;
        } else if (e->d_type == DT_UNKNOWN || e->d_type == DT_LNK) {
            // A link to a folder shows as a folder in the trees.
            struct stat st {};
            if (::fstatat(fd, name, &st, 0) == 0)
                entry.folder = S_ISDIR(st.st_mode);
        }
        out.insert(QByteArray(name), entry);
    }
    ::closedir(dir);
    return out;
}

void FolderWatch::folderChanged(const QString &folder)
{
    m_dirty.insert(NormalFolderPath(folder));
    m_settle->start();
}

void FolderWatch::rescan()
{
    const QSet<QString> dirty = std::exchange(m_dirty, {});
    QStringList folders(dirty.begin(), dirty.end());
    folders.sort();
    for (const QString &folder : folders) {
        auto old = m_listings.find(folder);
        if (old == m_listings.end())
            continue;
        bool exists = false;
        Listing now = list(folder, &exists);
        if (!exists) {
            m_listings.erase(old);
            emit changed(shellevent::RmDir, folder, QString());
            continue;
        }
        const QString base = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
        const auto full = [&](const QByteArray &name) { return base + QFile::decodeName(name); };

        QHash<quint64, QByteArray> gone; // inode -> old name
        for (auto it = old->cbegin(); it != old->cend(); ++it) {
            if (!now.contains(it.key()))
                gone.insert(it.value().inode, it.key());
        }
        QList<QByteArray> added;
        for (auto it = now.cbegin(); it != now.cend(); ++it) {
            if (!old->contains(it.key()))
                added << it.key();
        }
        std::sort(added.begin(), added.end());
        for (const QByteArray &name : added) {
            const Entry e = now.value(name);
            auto was = gone.find(e.inode);
            if (was != gone.end()) {
                emit changed(e.folder ? shellevent::RenameFolder : shellevent::RenameItem, full(was.value()),
                             full(name));
                gone.erase(was);
            } else {
                emit changed(e.folder ? shellevent::MkDir : shellevent::Create, full(name), QString());
            }
        }
        QList<QByteArray> removed = gone.values();
        std::sort(removed.begin(), removed.end());
        for (const QByteArray &name : removed)
            emit changed(old->value(name).folder ? shellevent::RmDir : shellevent::Delete, full(name), QString());
        *old = std::move(now);
        // The watch is dropped when a folder is replaced; take it up again.
        if (!m_watcher->directories().contains(folder))
            watch(*m_watcher, folder);
    }
}

void FolderWatch::checkVolumes()
{
    if (!m_drives)
        return;
    QStringList now;
    for (const DriveRecord &d : m_drives->drives())
        now << d.path;
    const QStringList before = std::exchange(m_drivePaths, now);
    for (const QString &path : before) {
        if (!now.contains(path))
            emit changed(shellevent::DriveRemoved, path, QString());
    }
    for (const QString &path : now) {
        if (!before.contains(path))
            emit changed(shellevent::DriveAdd, path, QString());
    }
}
