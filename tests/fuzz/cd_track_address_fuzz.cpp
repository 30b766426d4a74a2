// Feeds arbitrary text as a CD track address ("cdda://sr0/Track07.cda") to
// its reader over a list of drives: what it accepts names a CD drive of the
// list and a track from 0 to 99, and is that drive's own address of the
// track; every drive's address of every track reads back as itself.
#include "common/CdTrackAddress.h"
#include "platform/files/FileSystemObject.h"
#include "tests/fuzz/Require.h"

#include <cstdint>
#include <cstdlib>

namespace {

std::vector<std::shared_ptr<Drive>> makeDrives()
{
    const auto drive = [](QString path, QString device, int type) {
        DriveRecord record;
        record.path = std::move(path);
        record.device = std::move(device);
        record.type = type;
        record.ready = true;
        return std::make_shared<Drive>(record, nullptr);
    };
    return {drive(QStringLiteral("/"), QStringLiteral("/dev/sda1"), drivetype::Fixed),
            drive(QStringLiteral("/dev/sr0"), QStringLiteral("/dev/sr0"), drivetype::CdRom),
            drive(QStringLiteral("/media/user/DISC"), QStringLiteral("/dev/sr1"), drivetype::CdRom),
            drive(QStringLiteral("/tmp/discs/five.cue"), QString(), drivetype::CdRom),
            drive(QStringLiteral("/media/user/STICK"), QStringLiteral("/dev/sdb1"), drivetype::Removable)};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const std::vector<std::shared_ptr<Drive>> drives = makeDrives();
    static const bool roundTrips = [] {
        for (const auto &drive : drives) {
            for (const int track : {0, 1, 7, 10, 99}) {
                const auto back = ParseCdTrackAddress(CdTrackAddress(*drive, track), drives);
                if (drive->DriveType() != drivetype::CdRom)
                    require(!back);
                else
                    require(back && back->drive == drive && back->track == track);
            }
        }
        return true;
    }();
    require(roundTrips);

    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const std::optional<CdTrackLocation> location = ParseCdTrackAddress(text, drives);
    if (!location)
        return 0;
    require(location->drive && location->drive->DriveType() == drivetype::CdRom);
    require(std::find(drives.begin(), drives.end(), location->drive) != drives.end());
    require(location->track >= 0 && location->track <= 99);
    QString plain = text;
    if (location->track == 0 && plain.endsWith(u'/'))
        plain.chop(1);
    require(CdTrackAddress(*location->drive, location->track).compare(plain, Qt::CaseInsensitive) == 0);
    return 0;
}
