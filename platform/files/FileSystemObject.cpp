#include "platform/files/FileSystemObject.h"

#include "platform/files/DriveProbe.h"
#include "platform/files/OpticalDisc.h"

#include <QFileInfo>
#include <QSet>
#include <QStorageInfo>

namespace {

class SystemDrives : public DriveSource {
public:
    std::vector<DriveRecord> drives() override
    {
        std::vector<DriveRecord> out;
        QSet<QString> mountedDevices;
        const QList<QStorageInfo> volumes = QStorageInfo::mountedVolumes();
        for (const QStorageInfo &volume : volumes) {
            const QString root = volume.rootPath();
            const QString device = QFile::decodeName(volume.device());
            const QString type = QString::fromLatin1(volume.fileSystemType());
            if (!driveprobe::IsDriveMount(root, device, type))
                continue;
            DriveRecord r;
            r.path = root;
            r.device = device.startsWith(QLatin1String("/dev/")) ? device : QString();
            r.label = volume.name();
            r.fileSystem = type;
            r.type = driveprobe::ClassifyVolume(device, type);
            r.ready = volume.isReady();
            r.totalSize = volume.bytesTotal();
            r.freeSpace = volume.bytesFree();
            r.availableSpace = volume.bytesAvailable();
            // A later mount on the same point hides the earlier one.
            std::erase_if(out, [&](const DriveRecord &d) { return d.path == r.path; });
            out.push_back(r);
            if (!r.device.isEmpty()) {
                mountedDevices.insert(r.device);
                const QString real = QFileInfo(r.device).canonicalFilePath();
                if (!real.isEmpty())
                    mountedDevices.insert(real);
            }
        }
        for (const QString &device : driveprobe::OpticalDevices()) {
            if (mountedDevices.contains(device))
                continue;
            DriveRecord r;
            r.path = device;
            r.device = device;
            r.type = drivetype::CdRom;
            r.ready = optical::DiscReady(device);
            out.push_back(r);
        }
        return out;
    }

    bool hasAudioTracks(const DriveRecord &drive) override
    {
        if (drive.type != drivetype::CdRom || drive.device.isEmpty())
            return false;
        return optical::AudioTrackCount(drive.device) > 0;
    }
};

} // namespace

std::shared_ptr<DriveSource> SystemDriveSource()
{
    static const std::shared_ptr<DriveSource> source = std::make_shared<SystemDrives>();
    return source;
}

Drive::Drive(DriveRecord record, std::shared_ptr<DriveSource> source)
    : m_record(std::move(record)), m_source(std::move(source))
{
}

bool Drive::HasAudioCd() const
{
    return m_record.type == drivetype::CdRom && m_record.ready && m_source && m_source->hasAudioTracks(m_record);
}

FileSystemObject::FileSystemObject(std::shared_ptr<DriveSource> source) : m_source(std::move(source))
{
    if (!m_source)
        m_source = SystemDriveSource();
}

std::vector<std::shared_ptr<Drive>> FileSystemObject::Drives() const
{
    std::vector<std::shared_ptr<Drive>> out;
    for (DriveRecord &r : m_source->drives())
        out.push_back(std::make_shared<Drive>(std::move(r), m_source));
    return out;
}

bool FileSystemObject::FolderExists(const QString &path) const
{
    return !path.isEmpty() && QFileInfo(path).isDir();
}

bool FileSystemObject::FileExists(const QString &path) const
{
    const QFileInfo info(path);
    return !path.isEmpty() && info.exists() && !info.isDir();
}
