#pragma once
// Change notices for folders and volumes. A FolderWatch looks at a set of
// folders (in the programs: the folders they show, see ShownFolders) and
// reports what changed in them: entries created, deleted or renamed,
// folders among them told apart from files; and the drives that appear or
// disappear when volumes are mounted or unmounted. The event codes are the
// shell's change codes, which the programs' window procedure filters.
#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <memory>

class DriveSource;
class QFileSystemWatcher;
class QSocketNotifier;
class QTimer;

namespace shellevent {
constexpr long RenameItem = 0x1;
constexpr long Create = 0x2;
constexpr long Delete = 0x4;
constexpr long MkDir = 0x8;
constexpr long RmDir = 0x10;
constexpr long DriveRemoved = 0x80;
constexpr long DriveAdd = 0x100;
constexpr long RenameFolder = 0x20000;
} // namespace shellevent

// The folders the program shows now (folder trees, the thumbnail window),
// counted: a folder shown twice must be taken away twice.
class ShownFolders : public QObject {
    Q_OBJECT
public:
    static ShownFolders &instance();

    void add(const QString &folder);
    void remove(const QString &folder);
    QStringList folders() const;

signals:
    void added(const QString &folder);   // first shown
    void removed(const QString &folder); // no longer shown

private:
    ShownFolders() = default;
    QHash<QString, int> m_counts;
};

class FolderWatch : public QObject {
    Q_OBJECT
public:
    // `drives` is asked for the drive list when the mount table changes.
    explicit FolderWatch(std::shared_ptr<DriveSource> drives, QObject *parent = nullptr);
    ~FolderWatch() override;

    // Watches every folder of ShownFolders, now and as it changes.
    void followShownFolders();

    // Counted like ShownFolders.
    void addFolder(const QString &folder);
    void removeFolder(const QString &folder);
    QStringList folders() const;

    // Compares the drive list with the one seen last and reports the
    // difference (runs by itself when the mount table changes).
    void checkVolumes();

signals:
    // `event` one of the shellevent codes; `newPath` is set for renames.
    void changed(long event, const QString &path, const QString &newPath);

private:
    struct Entry {
        quint64 inode = 0;
        bool folder = false;
    };
    using Listing = QHash<QByteArray, Entry>;
    static Listing list(const QString &folder, bool *exists);
    void folderChanged(const QString &folder);
    void rescan();

    std::shared_ptr<DriveSource> m_drives;
    QFileSystemWatcher *m_watcher = nullptr;
    QTimer *m_settle = nullptr;
    QSet<QString> m_dirty;
    QHash<QString, int> m_counts;
    QHash<QString, Listing> m_listings;
    QStringList m_drivePaths;
    int m_mountsFd = -1;
    QSocketNotifier *m_mountsNotifier = nullptr;
};

// A folder path in the form the watches keep: clean, without a trailing "/".
QString NormalFolderPath(const QString &folder);
