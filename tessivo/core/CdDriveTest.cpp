#include "tessivo/core/CdDriveTest.h"

#include "common/CDAudio.h"
#include "common/FileSearch.h"
#include "common/ProgramVariables.h"
#include "platform/files/FileSystemObject.h"

namespace tessivo {

namespace {

bool namesDrive(const Drive &drive, const QString &text)
{
    if (drive.DriveType() != drivetype::CdRom || text.isEmpty())
        return false;
    QString bare = drive.Path();
    while (bare.size() > 1 && bare.endsWith(QLatin1Char('/')))
        bare.chop(1);
    const QString withSlash = bare.endsWith(QLatin1Char('/')) ? bare : bare + QLatin1Char('/');
    return text == bare || text == withSlash || (!drive.DevicePath().isEmpty() && text == drive.DevicePath())
           || text == CdTrackAddress(drive, 0);
}

} // namespace

bool IsCDDrive(const QString &drive)
{
    ListCdDrives();
    if (CdDriveCount == 0 || !FileSystem)
        return false;
    for (const std::shared_ptr<Drive> &each : FileSystem->Drives()) {
        if (namesDrive(*each, drive))
            return true;
    }
    return false;
}

std::shared_ptr<Drive> FindNamedCdDrive(const QString &text)
{
    DriveEntry = nullptr;
    if (!FileSystem)
        return nullptr;
    for (const std::shared_ptr<Drive> &each : FileSystem->Drives()) {
        if (namesDrive(*each, text)) {
            DriveEntry = each;
            break;
        }
    }
    return DriveEntry;
}

} // namespace tessivo
