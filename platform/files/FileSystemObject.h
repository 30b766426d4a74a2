#pragma once
// The programs' file-system object and its drives. A drive is a mounted
// volume: its path is the mount point, its volume name the label, its type
// fixed, removable, network or CD/DVD. Optical drives are drives whether a
// disc is in them or not; one with nothing mounted has its device node as
// path (an audio CD is never mounted). Where the drives come from is a
// DriveSource, so that tests can give a list of their own.
#include <QString>
#include <memory>
#include <vector>

// Drive types, by the numbers the programs test for.
namespace drivetype {
constexpr int Unknown = 0;
constexpr int Removable = 1;
constexpr int Fixed = 2;
constexpr int Remote = 3;
constexpr int CdRom = 4;
constexpr int RamDisk = 5;
} // namespace drivetype

struct DriveRecord {
    QString path;       // mount point; an optical drive with nothing mounted: its device node
    QString device;     // device node (/dev/sr0), empty for network and virtual volumes
    QString label;      // volume name
    QString fileSystem; // ext4, vfat, iso9660 ...
    int type = drivetype::Unknown;
    bool ready = false; // mounted, or an optical drive with a disc in it
    qint64 totalSize = 0;
    qint64 freeSpace = 0;
    qint64 availableSpace = 0;
};

class DriveSource {
public:
    virtual ~DriveSource() = default;
    // The drives, in their order.
    virtual std::vector<DriveRecord> drives() = 0;
    // Whether the disc in an optical drive has audio tracks.
    virtual bool hasAudioTracks(const DriveRecord &drive) = 0;
};

// The drives of this machine (mounted volumes, optical drives, libcdio for the discs).
std::shared_ptr<DriveSource> SystemDriveSource();

class Drive {
public:
    Drive(DriveRecord record, std::shared_ptr<DriveSource> source);

    const QString &Path() const { return m_record.path; }
    const QString &VolumeName() const { return m_record.label; }
    int DriveType() const { return m_record.type; }
    bool IsReady() const { return m_record.ready; }
    const QString &FileSystemType() const { return m_record.fileSystem; }
    const QString &DevicePath() const { return m_record.device; }
    qint64 TotalSize() const { return m_record.totalSize; }
    qint64 FreeSpace() const { return m_record.freeSpace; }
    qint64 AvailableSpace() const { return m_record.availableSpace; }

    // A ready CD/DVD drive whose disc has audio tracks.
    bool HasAudioCd() const;

    const DriveRecord &record() const { return m_record; }

private:
    DriveRecord m_record;
    std::shared_ptr<DriveSource> m_source;
};

class FileSystemObject {
public:
    explicit FileSystemObject(std::shared_ptr<DriveSource> source = SystemDriveSource());

    // The drives as they are now, in the source's order.
    std::vector<std::shared_ptr<Drive>> Drives() const;

    bool FolderExists(const QString &path) const;
    bool FileExists(const QString &path) const;

    const std::shared_ptr<DriveSource> &driveSource() const { return m_source; }

private:
    std::shared_ptr<DriveSource> m_source;
};
