#include "common/DvdAvailability.h"

#include "common/ProgramVariables.h"
#include "platform/core/Logging.h"
#include "platform/files/FileSystemObject.h"
#include "platform/media/VlcModules.h"

#include <optional>

namespace {

std::optional<bool> answer;

bool DvdDriveThere()
{
    const std::shared_ptr<FileSystemObject> files = FileSystem ? FileSystem : std::make_shared<FileSystemObject>();
    for (const std::shared_ptr<Drive> &drive : files->Drives())
        if (drive->DriveType() == drivetype::CdRom)
            return true;
    return false;
}

} // namespace

bool DvdPlayerAvailable()
{
    if (!answer) {
        const bool navigation = media::DvdNavigationLoadable();
        const bool drive = DvdDriveThere();
        answer = navigation && drive;
        if (!navigation)
            qCInfo(lcMedia, "no DVD player: libVLC's DVD navigation is not installed");
        else if (!drive)
            qCInfo(lcMedia, "no DVD player: the computer has no DVD drive");
    }
    return *answer;
}

void RecheckDvdPlayer()
{
    answer.reset();
}
