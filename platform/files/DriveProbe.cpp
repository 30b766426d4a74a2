#include "platform/files/DriveProbe.h"

#include "platform/files/FileSystemObject.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace driveprobe {

namespace {

const QSet<QString> &remoteFileSystems()
{
    static const QSet<QString> set{
        QStringLiteral("nfs"),         QStringLiteral("nfs4"),  QStringLiteral("cifs"),
        QStringLiteral("smb3"),        QStringLiteral("smbfs"), QStringLiteral("ncpfs"),
        QStringLiteral("afs"),         QStringLiteral("9p"),    QStringLiteral("fuse.sshfs"),
        QStringLiteral("fuse.rclone"), QStringLiteral("davfs"), QStringLiteral("glusterfs"),
        QStringLiteral("ceph"),
    };
    return set;
}

const QSet<QString> &systemFileSystems()
{
    static const QSet<QString> set{
        QStringLiteral("proc"),    QStringLiteral("sysfs"),      QStringLiteral("devtmpfs"),
        QStringLiteral("devpts"),  QStringLiteral("tmpfs"),      QStringLiteral("ramfs"),
        QStringLiteral("cgroup"),  QStringLiteral("cgroup2"),    QStringLiteral("securityfs"),
        QStringLiteral("debugfs"), QStringLiteral("tracefs"),    QStringLiteral("configfs"),
        QStringLiteral("fusectl"), QStringLiteral("mqueue"),     QStringLiteral("hugetlbfs"),
        QStringLiteral("pstore"),  QStringLiteral("bpf"),        QStringLiteral("binfmt_misc"),
        QStringLiteral("autofs"),  QStringLiteral("rpc_pipefs"), QStringLiteral("efivarfs"),
        QStringLiteral("nsfs"),    QStringLiteral("squashfs"),   QStringLiteral("overlay_internal"),
    };
    return set;
}

bool under(const QString &path, const QString &folder)
{
    return path == folder || path.startsWith(folder + QLatin1Char('/'));
}

QString readLine(const QString &file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(f.readLine()).trimmed();
}

} // namespace

bool IsDriveMount(const QString &mountPoint, const QString &device, const QString &fileSystem)
{
    if (mountPoint == QLatin1String("/"))
        return true;
    if (systemFileSystems().contains(fileSystem))
        return false;
    for (const char *hidden : {"/proc", "/sys", "/dev", "/snap", "/var/snap", "/var/lib/snapd"}) {
        if (under(mountPoint, QString::fromLatin1(hidden)))
            return false;
    }
    if (under(mountPoint, QStringLiteral("/run")) && !under(mountPoint, QStringLiteral("/run/media")))
        return false;
    if (remoteFileSystems().contains(fileSystem))
        return true;
    return device.startsWith(QLatin1String("/dev/"));
}

int ClassifyVolume(const QString &device, const QString &fileSystem, const QString &sysRoot)
{
    if (remoteFileSystems().contains(fileSystem))
        return drivetype::Remote;
    if (fileSystem == QLatin1String("iso9660") || fileSystem == QLatin1String("udf"))
        return drivetype::CdRom;
    if (fileSystem == QLatin1String("tmpfs") || fileSystem == QLatin1String("ramfs"))
        return drivetype::RamDisk;
    if (!device.startsWith(QLatin1String("/dev/")))
        return drivetype::Fixed;
    // /dev/disk/by-label/x and /dev/mapper/x are links to the kernel's name.
    const QFileInfo node(device);
    const QString name = QFileInfo(node.isSymLink() ? node.canonicalFilePath() : device).fileName();
    if (name.startsWith(QLatin1String("sr")))
        return drivetype::CdRom;
    const QString entry = sysRoot + QStringLiteral("/class/block/") + name;
    QString real = QFileInfo(entry).canonicalFilePath();
    if (real.isEmpty())
        return drivetype::Fixed;
    // A partition's flags are those of the disk it lies on.
    const QString disk = QFileInfo::exists(real + QStringLiteral("/partition")) ? QFileInfo(real).path() : real;
    if (readLine(disk + QStringLiteral("/device/type")) == QLatin1String("5"))
        return drivetype::CdRom;
    if (readLine(disk + QStringLiteral("/removable")) == QLatin1String("1"))
        return drivetype::Removable;
    if (disk.contains(QLatin1String("/usb")))
        return drivetype::Removable;
    return drivetype::Fixed;
}

QStringList OpticalDevices(const QString &sysRoot, const QString &devRoot)
{
    QStringList out;
    const QStringList names = QDir(sysRoot + QStringLiteral("/block"))
                                  .entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System, QDir::Name);
    for (const QString &name : names) {
        const bool optical = name.startsWith(QLatin1String("sr"))
                             || readLine(sysRoot + QStringLiteral("/block/") + name + QStringLiteral("/device/type"))
                                    == QLatin1String("5");
        if (optical)
            out << devRoot + QLatin1Char('/') + name;
    }
    return out;
}

} // namespace driveprobe
