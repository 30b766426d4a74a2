#pragma once
// A drive list of the test's own making, for code that walks the drives of
// the file-system object. Link platform_files to use it.
#include "platform/files/FileSystemObject.h"

#include <QSet>
#include <memory>
#include <vector>

namespace support {

class FakeDriveSource : public DriveSource {
public:
    std::vector<DriveRecord> list;
    QSet<QString> audioDiscs; // paths of the drives whose disc has audio tracks
    int audioQuestions = 0;

    std::vector<DriveRecord> drives() override { return list; }
    bool hasAudioTracks(const DriveRecord &drive) override
    {
        ++audioQuestions;
        return audioDiscs.contains(drive.path);
    }

    static DriveRecord drive(const QString &path, int type, bool ready = true, const QString &label = QString())
    {
        DriveRecord r;
        r.path = path;
        r.type = type;
        r.ready = ready;
        r.label = label;
        if (type == drivetype::CdRom)
            r.device = path.startsWith(QLatin1String("/dev/")) ? path : QStringLiteral("/dev/sr0");
        return r;
    }
};

} // namespace support
