#pragma once
// Audio CD tracks have no files here: a track is addressed by its drive's
// device name and its number, "cdda://sr0/Track07.cda" (tracks 01 to 99);
// "cdda://sr0" is the drive itself. These rules need nothing but the drive
// list (the fuzz target builds them on their own).
#include <QString>
#include <memory>
#include <optional>
#include <vector>

class Drive;

struct CdTrackLocation {
    std::shared_ptr<Drive> drive;
    int track = 0; // 0: the drive, no track
};

// The drive's device: its device node (/dev/sr0), or for an image its path.
QString CdDevicePath(const Drive &drive);
// The drive's device name: "sr0" for /dev/sr0, the file name of an image.
QString CdDeviceName(const Drive &drive);
QString CdTrackAddress(const Drive &drive, int track);
// The CD drive of `drives` that the address names, and its track; nullopt
// for anything else.
std::optional<CdTrackLocation> ParseCdTrackAddress(const QString &text,
                                                   const std::vector<std::shared_ptr<Drive>> &drives);
