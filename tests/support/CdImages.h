#pragma once
// Audio CD images for tests: a BIN of raw 2352-byte sectors and its CUE
// sheet, every audio track its own sine tone (CdImageToneHz), optionally a
// MODE1/2352 data track first or last; a drive record that lists the image
// as a ready CD drive; and a door for drives that have none (an image).
#include "platform/files/FileSystemObject.h"
#include "platform/media/CdDevice.h"
#include "tests/support/FakeDrives.h"

#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <optional>
#include <vector>

namespace support {

enum class CdDataTrack { None, First, Last };

struct CdImageSpec {
    std::vector<double> trackSeconds; // the audio tracks, in order
    CdDataTrack dataTrack = CdDataTrack::None;
    double dataSeconds = 4;
};

struct CdImage {
    QString cuePath;
    QString binPath;
    std::vector<int> starts;  // every track's first sector, the data track's included
    std::vector<int> lengths; // and its sectors
    std::vector<bool> audio;  // and whether it is an audio track
    int leadOut = 0;
    // A ready CD/DVD drive whose path and device node are the CUE sheet.
    DriveRecord record;

    // Lists the drive in `source`, with an audio disc when it has audio tracks.
    void addTo(FakeDriveSource &source) const;
    // The table of contents a drive reports for it.
    cd::TableOfContents toc() const;
};

// The tone of audio track `track` (its number on the disc).
int CdImageToneHz(int track);

// Writes `name`.bin and `name`.cue into `folder`; nullopt (and *error) on failure.
std::optional<CdImage> MakeAudioCdImage(const QString &folder, const QString &name, const CdImageSpec &spec,
                                        QString *error = nullptr);

// A test suite's images, each made once in a temporary folder of their own;
// an image that cannot be made fails the test and comes back empty.
class CdImageFolder {
public:
    CdImage make(const QString &name, const CdImageSpec &spec);
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};

// A tray that opens and closes when told; `opened` and `closed` count the
// calls. Without `disc` the closed drive is empty.
class FakeDoor : public cd::Door {
public:
    bool open() override;
    bool close() override;
    bool isOpen() override { return m_open; }
    bool discPresent() override { return disc; }
    int opened = 0;
    int closed = 0;
    bool disc = true;

private:
    bool m_open = false;
};

// Gives every device opened while it lives a fake door of its own (one per
// device path, kept here so that the test can look at it); restores the
// real doors afterwards.
class FakeDoors {
public:
    FakeDoors();
    ~FakeDoors();
    FakeDoors(const FakeDoors &) = delete;
    FakeDoors &operator=(const FakeDoors &) = delete;

    std::shared_ptr<FakeDoor> door(const QString &devicePath);

private:
    struct Private;
    std::shared_ptr<Private> d;
};

} // namespace support
