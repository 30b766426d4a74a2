#include "platform/files/DriveProbe.h"
#include "platform/files/FileSystemObject.h"
#include "platform/files/OpticalDisc.h"
#include "tests/support/FakeDrives.h"
#include "tests/support/Files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using support::FakeDriveSource;

namespace {

// A small /sys of our own: block devices with their flags, linked from
// class/block as the kernel does.
class FakeSys {
public:
    QString root() const { return m_dir.path(); }

    void disk(const QString &name, const QString &devicePath, bool removable, const QString &type = QStringLiteral("0"))
    {
        const QString real = root() + QStringLiteral("/devices/") + devicePath + QStringLiteral("/block/") + name;
        QDir().mkpath(real + QStringLiteral("/device"));
        support::WriteFile(real + QStringLiteral("/removable"), removable ? "1\n" : "0\n");
        support::WriteFile(real + QStringLiteral("/device/type"), type.toLatin1() + '\n');
        link(real, name);
        QDir().mkpath(root() + QStringLiteral("/block"));
        QFile::link(real, root() + QStringLiteral("/block/") + name);
    }
    void partition(const QString &diskName, const QString &devicePath, const QString &name)
    {
        const QString real = root() + QStringLiteral("/devices/") + devicePath + QStringLiteral("/block/") + diskName
                             + QLatin1Char('/') + name;
        QDir().mkpath(real);
        support::WriteFile(real + QStringLiteral("/partition"), "1\n");
        link(real, name);
    }

private:
    void link(const QString &real, const QString &name)
    {
        QDir().mkpath(root() + QStringLiteral("/class/block"));
        QFile::link(real, root() + QStringLiteral("/class/block/") + name);
    }
    QTemporaryDir m_dir;
};

} // namespace

TEST(Drives, VolumeTypesComeFromTheFileSystemAndTheBlockDevice)
{
    FakeSys sys;
    sys.disk(QStringLiteral("sda"), QStringLiteral("pci0000:00/0000:00:17.0/ata1/host0/target0:0:0/0:0:0:0"), false);
    sys.partition(QStringLiteral("sda"), QStringLiteral("pci0000:00/0000:00:17.0/ata1/host0/target0:0:0/0:0:0:0"),
                  QStringLiteral("sda1"));
    sys.disk(QStringLiteral("sdb"),
             QStringLiteral("pci0000:00/0000:00:14.0/usb2/2-1/2-1:1.0/host6/target6:0:0/6:0:0:0"), false);
    sys.partition(QStringLiteral("sdb"),
                  QStringLiteral("pci0000:00/0000:00:14.0/usb2/2-1/2-1:1.0/host6/target6:0:0/6:0:0:0"),
                  QStringLiteral("sdb1"));
    sys.disk(QStringLiteral("mmcblk0"), QStringLiteral("platform/mmc0/mmc0:0001"), true);
    sys.partition(QStringLiteral("mmcblk0"), QStringLiteral("platform/mmc0/mmc0:0001"), QStringLiteral("mmcblk0p1"));
    sys.disk(QStringLiteral("sr0"), QStringLiteral("pci0000:00/ata2/host1/target1:0:0/1:0:0:0"), true,
             QStringLiteral("5"));
    sys.disk(QStringLiteral("sdc"), QStringLiteral("pci0000:00/ata3/host2/target2:0:0/2:0:0:0"), false,
             QStringLiteral("5"));

    const struct {
        const char *device;
        const char *fileSystem;
        int type;
    } cases[] = {
        {"/dev/sda1", "ext4", drivetype::Fixed},
        {"/dev/sda", "ext4", drivetype::Fixed},
        {"/dev/sdb1", "vfat", drivetype::Removable},       // on USB
        {"/dev/mmcblk0p1", "exfat", drivetype::Removable}, // flagged removable
        {"/dev/sr0", "iso9660", drivetype::CdRom},
        {"/dev/sdc", "udf", drivetype::CdRom},
        {"/dev/sdc", "ext2", drivetype::CdRom},      // an optical device, whatever is on it
        {"/dev/loop3", "iso9660", drivetype::CdRom}, // a disc image is a CD
        {"server:/export", "nfs4", drivetype::Remote},
        {"//nas/share", "cifs", drivetype::Remote},
        {"user@host:", "fuse.sshfs", drivetype::Remote},
        {"overlay", "overlay", drivetype::Fixed},
        {"/dev/nvme0n1p2", "btrfs", drivetype::Fixed}, // unknown to this /sys
    };
    for (const auto &c : cases) {
        EXPECT_EQ(driveprobe::ClassifyVolume(QString::fromLatin1(c.device), QString::fromLatin1(c.fileSystem),
                                             sys.root()),
                  c.type)
            << c.device << " " << c.fileSystem;
    }
    EXPECT_EQ(driveprobe::OpticalDevices(sys.root()),
              (QStringList{QStringLiteral("/dev/sdc"), QStringLiteral("/dev/sr0")}));
}

TEST(Drives, OnlyVolumesAUserWouldOpenAreDrives)
{
    const struct {
        const char *mountPoint;
        const char *device;
        const char *fileSystem;
        bool drive;
    } cases[] = {
        {"/", "overlay", "overlay", true},
        {"/", "/dev/sda2", "ext4", true},
        {"/home", "/dev/sda3", "ext4", true},
        {"/media/user/STICK", "/dev/sdb1", "vfat", true},
        {"/run/media/user/DISC", "/dev/sr0", "iso9660", true},
        {"/mnt/nas", "nas:/export", "nfs", true},
        {"/proc", "proc", "proc", false},
        {"/sys/fs/cgroup", "cgroup2", "cgroup2", false},
        {"/dev/shm", "tmpfs", "tmpfs", false},
        {"/tmp", "tmpfs", "tmpfs", false},
        {"/run/user/1000", "tmpfs", "tmpfs", false},
        {"/run/user/1000/doc", "portal", "fuse.portal", false},
        {"/snap/core/123", "/dev/loop0", "squashfs", false},
        {"/boot/efi", "/dev/sda1", "vfat", true},
        {"/srv/data", "none", "fuse.something", false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(driveprobe::IsDriveMount(QString::fromLatin1(c.mountPoint), QString::fromLatin1(c.device),
                                           QString::fromLatin1(c.fileSystem)),
                  c.drive)
            << c.mountPoint;
    }
}

TEST(Drives, TheSystemListHasTheRootAsAFixedReadyDrive)
{
    // Inside a chroot the root folder is no mount point of its own.
    QFile mounts(QStringLiteral("/proc/self/mounts"));
    if (!mounts.open(QIODevice::ReadOnly) || !mounts.readAll().contains(" / "))
        GTEST_SKIP() << "nothing is mounted at / here";
    FileSystemObject fso;
    const auto drives = fso.Drives();
    ASSERT_FALSE(drives.empty());
    const auto root =
        std::find_if(drives.begin(), drives.end(), [](const auto &d) { return d->Path() == QLatin1String("/"); });
    ASSERT_NE(root, drives.end());
    EXPECT_EQ((*root)->DriveType(), drivetype::Fixed);
    EXPECT_TRUE((*root)->IsReady());
    EXPECT_GT((*root)->TotalSize(), 0);
    EXPECT_FALSE((*root)->HasAudioCd());
    for (const auto &d : drives) {
        EXPECT_FALSE(d->Path().isEmpty());
        EXPECT_EQ(std::count_if(drives.begin(), drives.end(), [&](const auto &o) { return o->Path() == d->Path(); }), 1)
            << d->Path().toStdString();
    }
}

TEST(Drives, WhatIsNotADiscDriveHasNoDisc)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("sr9"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(4096, '\0'));
    f.close();
    for (const QString &device :
         {file, dir.path(), QStringLiteral("/dev/null"), dir.filePath(QStringLiteral("missing"))}) {
        EXPECT_FALSE(optical::DiscReady(device)) << device.toStdString();
        EXPECT_EQ(optical::AudioTrackCount(device), 0) << device.toStdString();
    }
}

TEST(Drives, TheFileSystemObjectTakesItsDrivesFromItsSource)
{
    auto source = std::make_shared<FakeDriveSource>();
    source->list = {
        FakeDriveSource::drive(QStringLiteral("/"), drivetype::Fixed, true, QStringLiteral("system")),
        FakeDriveSource::drive(QStringLiteral("/media/cd"), drivetype::CdRom, true),
        FakeDriveSource::drive(QStringLiteral("/dev/sr1"), drivetype::CdRom, false),
        FakeDriveSource::drive(QStringLiteral("/media/stick"), drivetype::Removable),
    };
    source->audioDiscs = {QStringLiteral("/media/cd"), QStringLiteral("/dev/sr1"), QStringLiteral("/media/stick")};
    FileSystemObject fso(source);
    const auto drives = fso.Drives();
    ASSERT_EQ(drives.size(), 4u);
    EXPECT_EQ(drives[0]->Path(), QStringLiteral("/"));
    EXPECT_EQ(drives[0]->VolumeName(), QStringLiteral("system"));
    EXPECT_EQ(drives[1]->DriveType(), drivetype::CdRom);
    EXPECT_TRUE(drives[1]->HasAudioCd());
    EXPECT_FALSE(drives[2]->HasAudioCd()) << "an empty drive is not asked";
    EXPECT_FALSE(drives[3]->HasAudioCd()) << "only CD drives hold audio CDs";
    EXPECT_EQ(source->audioQuestions, 1);

    QTemporaryDir dir;
    EXPECT_TRUE(fso.FolderExists(dir.path()));
    EXPECT_FALSE(fso.FileExists(dir.path()));
    EXPECT_FALSE(fso.FolderExists(dir.filePath(QStringLiteral("none"))));
    EXPECT_FALSE(fso.FolderExists(QString()));
}
