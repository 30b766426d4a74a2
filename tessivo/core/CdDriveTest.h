#pragma once
// Whether a text names a CD drive of this machine, as a bare drive given on
// the player program's command line does: the drive's device node
// ("/dev/sr0"), its root as the drive list gives it, with or without the
// last "/", or its address "cdda://sr0". Compared exactly.
#include <QString>
#include <memory>

class Drive;

namespace tessivo {

// Refreshes CdDrives and CdDriveCount (ListCdDrives) and answers whether
// `drive` names one of the CD drives of FileSystem.
bool IsCDDrive(const QString &drive);

// The first CD drive of FileSystem that `text` names, left in DriveEntry;
// null (and DriveEntry null) when none does.
std::shared_ptr<Drive> FindNamedCdDrive(const QString &text);

} // namespace tessivo
