// Feeds arbitrary bytes as a picture file to the picture decoder: its own
// checks of cut and forged files, then Qt's readers (BMP, GIF, JPEG, PNG,
// TIFF, XBM, ICO), the PCX decoder or the metafile libraries behind them.
// Nothing may crash or allocate past the limit; a picture is whole, fits
// where it was asked to, and the same file decodes to the same natural size
// whether it is fitted or not.
#include "platform/imaging/PictureDecoder.h"
#include "tests/fuzz/Require.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

namespace {
QString picturePath;
}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // Metafiles draw their text with the fonts of a GUI application.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    static QTemporaryDir folder;
    require(folder.isValid());
    picturePath = folder.filePath(QStringLiteral("picture"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    {
        QFile file(picturePath);
        require(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        require(file.write(reinterpret_cast<const char *>(data), qint64(size)) == qint64(size));
    }
    const imaging::Picture whole = imaging::Decode(picturePath);
    require(whole.ok == !whole.image.isNull());
    if (whole.ok) {
        require(whole.frameCount >= 1);
        require(whole.image.size() == whole.naturalSize);
    }

    const QSize fit(37, 23);
    const imaging::SizeLimit limit{4000, 4000LL * 3000};
    const imaging::Picture fitted = imaging::Decode(picturePath, fit, limit);
    require(fitted.ok == !fitted.image.isNull());
    if (fitted.ok) {
        require(limit.allows(fitted.naturalSize));
        require(fitted.image.width() <= fit.width() && fitted.image.height() <= fit.height());
        require(fitted.image.width() >= 1 && fitted.image.height() >= 1);
        require(whole.ok && whole.naturalSize == fitted.naturalSize);
    } else if (whole.ok) {
        require(!limit.allows(whole.naturalSize));
    }
    return 0;
}
