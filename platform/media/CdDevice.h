#pragma once
// One audio CD: a drive's device node (/dev/sr0) or a CUE/BIN image, read
// through libcdio alike, and played by digital extraction (libcdio-paranoia,
// cd-paranoia's default mode: full checks, skipping what cannot be read) to
// a stream of the sound server, 44.1 kHz 16-bit stereo, marked as the
// program's CD output so that the mixer's CD slot acts on it.
//
// Every call returns at once but open, which reads the table of contents.
// Reading and output run on threads of their own; the position is what the
// sound server has played. A play runs from a sector to the end of the run
// of audio tracks it starts in, then the device is stopped there.
//
// While a device plays or is paused it holds an advisory lock on a status
// file of its drive in the runtime folder and writes its mode there; a
// device on the same drive that does not play itself answers that mode,
// for as long as the lock is held (a killed player frees it).
#include "platform/media/CdToc.h"

#include <QString>
#include <functional>
#include <memory>

namespace cd {

enum class Mode { NotReady, Open, Stopped, Playing, Paused };

// "not ready", "open", "stopped", "playing", "paused".
QString modeText(Mode mode);

enum class Result {
    Ok,
    NotOpen,      // no device or image is open
    NotCdDrive,   // the path is no CD drive and no CUE sheet
    NotReady,     // no disc, a table of contents that does not hold together, no permission
    OutOfRange,   // a position outside the disc
    DataTrack,    // a play that starts in a data track
    NotSupported, // a door command for a drive without one (an image)
};

// The tray of a drive, and whether a disc lies in it (a drive's own door
// leaves that to the drive's status).
class Door {
public:
    virtual ~Door() = default;
    virtual bool open() = 0;
    virtual bool close() = 0;
    virtual bool isOpen() = 0;
    virtual bool discPresent() { return true; }
};

// Makes the door of a device path; null: the drive has none. The default
// gives a drive's device node libcdio's eject and close and an image none;
// tests install fakes. A null factory restores the default.
using DoorFactory = std::function<std::shared_ptr<Door>(const QString &devicePath)>;
void SetDoorFactory(DoorFactory factory);
// The door of a device path as the factory makes it; null: none.
std::shared_ptr<Door> DoorOf(const QString &devicePath);

class CdDevice {
public:
    CdDevice();
    ~CdDevice();
    CdDevice(const CdDevice &) = delete;
    CdDevice &operator=(const CdDevice &) = delete;

    // A drive's device node or a CUE sheet. A drive opens without a disc in
    // it (mode "not ready"); an image whose table of contents cannot be read
    // or does not hold together is refused.
    Result open(const QString &path);
    void close();
    bool isOpen() const;
    QString path() const;
    bool isImage() const;

    Mode mode();
    bool mediaPresent();
    // The disc's table of contents; null without a disc.
    const TableOfContents *toc();
    // The identity text of the disc; empty without one.
    QString identity();

    // The current position, a sector.
    int position();

    // Plays from `sector` to the end of its audio run.
    Result play(int sector);
    // Plays on from the current position (resumes a pause).
    Result play();
    Result pause();
    Result stop();
    // Moves the position; a playing disc stops there, a paused one stays paused.
    Result seek(int sector);

    Result openDoor();
    Result closeDoor();

private:
    // Open with a disc in it; open with a door.
    Result ready();
    Result hasDoor() const;

    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace cd
