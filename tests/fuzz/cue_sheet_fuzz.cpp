// Feeds arbitrary bytes as a CUE sheet (beside a BIN file of its disc) to
// the CD device, which reads it through libcdio: nothing may crash, and a
// sheet it opens has a table of contents that holds together, an identity,
// and positions that stay on the disc.
#include "platform/media/CdDevice.h"
#include "tests/fuzz/Require.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

namespace {
QString sheetPath;
}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    static QTemporaryDir folder;
    require(folder.isValid());
    // The device's status files lie in the runtime folder.
    require(QDir().mkpath(folder.filePath(QStringLiteral("run"))));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder.filePath(QStringLiteral("run"))));
    sheetPath = folder.filePath(QStringLiteral("disc.cue"));
    // The sheets name "disc.bin": six seconds of silence.
    QFile bin(folder.filePath(QStringLiteral("disc.bin")));
    require(bin.open(QIODevice::WriteOnly));
    require(bin.write(QByteArray(6 * cd::FramesPerSecond * cd::BytesPerFrame, '\0')) > 0);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    {
        QFile sheet(sheetPath);
        require(sheet.open(QIODevice::WriteOnly | QIODevice::Truncate));
        require(sheet.write(reinterpret_cast<const char *>(data), qint64(size)) == qint64(size));
    }
    cd::CdDevice device;
    if (device.open(sheetPath) != cd::Result::Ok) {
        require(!device.isOpen() || !device.toc());
        return 0;
    }
    require(device.isImage());
    const cd::TableOfContents *toc = device.toc();
    require(toc && toc->trackCount() >= 1 && toc->trackCount() <= cd::MaxTracks);
    int previousEnd = toc->discStart();
    for (const cd::Track &t : toc->tracks()) {
        require(t.start == previousEnd && t.length > 0);
        previousEnd = t.start + t.length;
    }
    require(previousEnd == toc->leadOut() && toc->leadOut() <= cd::MaxSector);
    require(device.identity().size() == 14);
    require(device.mode() == cd::Mode::Stopped && device.mediaPresent());
    require(device.position() == toc->discStart());
    for (const int sector : {toc->discStart(), toc->leadOut(), toc->leadOut() + 1, -1, 0}) {
        const cd::Result moved = device.seek(sector);
        require((moved == cd::Result::Ok) == (sector >= 0 && sector <= toc->leadOut()));
        require(device.position() >= 0 && device.position() <= toc->leadOut());
    }
    device.close();
    require(!device.isOpen());
    return 0;
}
