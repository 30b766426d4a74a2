#pragma once
// How the system drive source reads this machine: which mounted volumes are
// drives, what type each is (from the file system type and /sys/block), and
// which block devices are optical drives. `sysRoot` is "/sys" except in tests.
#include <QString>
#include <QStringList>

namespace driveprobe {

// Whether a mounted volume is shown as a drive: the root, block devices and
// network shares; not the kernel's own file systems, nor what lies under
// /proc, /sys, /dev, /run (but for /run/media) or the snaps.
bool IsDriveMount(const QString &mountPoint, const QString &device, const QString &fileSystem);

// The drive type of a mounted volume.
int ClassifyVolume(const QString &device, const QString &fileSystem, const QString &sysRoot = QStringLiteral("/sys"));

// The device nodes of the optical drives (/dev/sr0 ...), in name order.
QStringList OpticalDevices(const QString &sysRoot = QStringLiteral("/sys"),
                           const QString &devRoot = QStringLiteral("/dev"));

} // namespace driveprobe
