#include "korbelle/core/PictureFiles.h"

#include "common/Paths.h"
#include "korbelle/core/PictureLimits.h"
#include "platform/core/Logging.h"

namespace korbelle {

QString NameFromPath(const QString &path)
{
    return FileNamePart(path);
}

std::optional<QString> FolderFromPath(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return std::nullopt;
    return path.left(slash);
}

QString ExtensionFromPath(const QString &path)
{
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    return (dot < 0 ? path : path.mid(dot + 1)).toLower();
}

bool IsCompleteJpeg(const QString &path)
{
    return JpegComplete(path);
}

QImage OnWhite(const QImage &picture)
{
    if (!picture.hasAlphaChannel())
        return picture.convertToFormat(QImage::Format_RGB32);
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    QImage out(argb.size(), QImage::Format_RGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const auto *from = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        auto *to = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb c = from[x];
            const unsigned a = unsigned(qAlpha(c)), white = 255 * (255 - a) + 127;
            to[x] = qRgb(int((unsigned(qRed(c)) * a + white) / 255), int((unsigned(qGreen(c)) * a + white) / 255),
                         int((unsigned(qBlue(c)) * a + white) / 255));
        }
    }
    return out;
}

imaging::Loader LoaderForPath(const QString &path)
{
    return imaging::LoaderForKey(ExtensionFromPath(path).left(3));
}

QString OpenFailureMessage(bool tooLarge)
{
    return tooLarge ? QStringLiteral("The selected picture file is too large to open")
                    : QStringLiteral("The selected picture file is missing or invalid");
}

bool LoadPictureIntoBox(const QString &path, QImage &box, bool *tooLarge)
{
    const imaging::SizeLimit limit{MaxPictureSide, MaxPicturePixels};
    imaging::Picture picture;
    switch (LoaderForPath(path)) {
    case imaging::Loader::Decoder:
    case imaging::Loader::Imaging: picture = imaging::Decode(path, QSize(), limit); break;
    case imaging::Loader::Standard:
        if (!IsCompleteJpeg(path))
            break;
        picture = imaging::Decode(path, QSize(), limit);
        if (!picture.ok)
            picture = imaging::Decode(path, QSize(), limit);
        break;
    }
    const bool large = picture.tooLarge || (picture.ok && !WithinPictureLimits(picture.image.size()));
    if (tooLarge)
        *tooLarge = large;
    if (!picture.ok || large) {
        if (large)
            qCWarning(lcKorbelleFiles) << "the picture of" << path << "is over the size limits";
        else
            qCWarning(lcKorbelleFiles) << "no picture could be read from" << path;
        return false;
    }
    box = OnWhite(picture.image);
    return true;
}

} // namespace korbelle
