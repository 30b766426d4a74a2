#include "korbelle/core/PictureWriter.h"

#include "common/NumericText.h"
#include "korbelle/core/GifEncoder.h"
#include "korbelle/core/PictureFiles.h"
#include "platform/core/Logging.h"
#include "platform/core/Twips.h"
#include "platform/files/FileNames.h"

#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QRandomGenerator>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace korbelle {

namespace {

WriteResult failed(const QString &path, const QString &reason)
{
    qCWarning(lcKorbelleFiles) << "writing" << path << "failed:" << reason;
    return {false, reason};
}

const char *formatName(WriteFormat format)
{
    switch (format) {
    case WriteFormat::Gif: return "GIF";
    case WriteFormat::Jpeg: return "JPEG";
    case WriteFormat::Tiff: return "TIFF";
    case WriteFormat::Png: return "PNG";
    case WriteFormat::Bmp: break;
    }
    return "BMP";
}

// Hands the encoder's writes to the file whole: a short write is continued
// until the system says why it cannot go on (a full disc, a size limit), and
// that reason is kept.
class WholeWrites : public QIODevice {
public:
    explicit WholeWrites(QFileDevice &file) : m_file(file) { open(QIODevice::WriteOnly); }
    QString failure() const { return m_failure; }
    // The TIFF encoder goes back to fill in offsets.
    bool seek(qint64 position) override { return m_file.seek(position) && QIODevice::seek(position); }
    qint64 size() const override { return m_file.size(); }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 length) override
    {
        qint64 done = 0;
        while (done < length) {
            const qint64 n = m_file.write(data + done, length - done);
            if (n <= 0) {
                if (m_failure.isEmpty())
                    m_failure = m_file.errorString();
                return -1;
            }
            done += n;
        }
        return length;
    }

private:
    QFileDevice &m_file;
    QString m_failure;
};

// Encodes the picture into the open file; false with the reason on failure.
bool encode(const QImage &picture, QIODevice *out, WriteFormat format, const QString &jpegCompression, QString *reason)
{
    if (format == WriteFormat::Gif)
        return WriteGif(picture, out, reason);
    QImageWriter writer(out, QByteArray(formatName(format)).toLower());
    switch (format) {
    case WriteFormat::Jpeg:
        writer.setQuality(JpegQuality(jpegCompression)); // the encoder's default chroma is 4:2:0
        writer.setOptimizedWrite(true);                  // Huffman tables of the picture's own: a smaller file
        break;
    case WriteFormat::Tiff:
        writer.setCompression(1); // LZW
        break;
    default: break; // BMP: 24 bits bottom-up for a picture without alpha; PNG: zlib's default level 6
    }
    if (writer.write(picture))
        return true;
    *reason = writer.errorString();
    return false;
}

} // namespace

WriteFormat SetSaveFormat(const QString &path)
{
    if (path.isEmpty())
        return WriteFormat::Bmp;
    const QString ext = ExtensionFromPath(path);
    if (ext == QLatin1String("jpg") || ext == QLatin1String("jpe") || ext == QLatin1String("jpeg"))
        return WriteFormat::Jpeg;
    if (ext == QLatin1String("tif") || ext == QLatin1String("tiff") || ext == QLatin1String("jfx"))
        return WriteFormat::Tiff;
    if (ext == QLatin1String("gif"))
        return WriteFormat::Gif;
    if (ext == QLatin1String("png"))
        return WriteFormat::Png;
    return WriteFormat::Bmp;
}

bool WritesOwnFormat(const QString &path)
{
    static const QStringList own = {QStringLiteral("bmp"),  QStringLiteral("dib"), QStringLiteral("rle"),
                                    QStringLiteral("gif"),  QStringLiteral("jpg"), QStringLiteral("jpe"),
                                    QStringLiteral("jpeg"), QStringLiteral("tif"), QStringLiteral("tiff"),
                                    QStringLiteral("jfx"),  QStringLiteral("png")};
    return path.contains(QLatin1Char('.')) && own.contains(ExtensionFromPath(path));
}

int JpegQuality(const QString &jpegCompression)
{
    const double value = IsNumericText(jpegCompression) ? NumericValue(jpegCompression) : 65.0;
    const double held = qBound(20.0, value, 130.0);
    return twips::roundHalfEven(100.0 - (held - 20.0) * 90.0 / 110.0);
}

namespace {

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// A name whose bytes are no UTF-8 cannot be spelled to Qt's file classes,
// which would write another file: the picture goes by the name's bytes to a
// temporary file beside it, which takes the name once it is whole, as a
// saved file does (the mode of the file it replaces kept).
WriteResult writeByNameBytes(const QImage &picture, const QString &path, WriteFormat format,
                             const QString &jpegCompression)
{
    const QByteArray name = files::NameBytes(path);
    struct stat existing {};
    const bool replaces = ::stat(name.constData(), &existing) == 0;
    if (replaces && S_ISDIR(existing.st_mode))
        return failed(path, QStringLiteral("A folder of that name is in the way: %1").arg(path));
    const QByteArray folder = name.left(name.lastIndexOf('/') + 1);
    QByteArray temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        temporary = folder + ".korbelle-" + QByteArray::number(QRandomGenerator::system()->generate64(), 36);
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0) {
        const int error = errno;
        struct stat st {};
        if (::stat(folder.isEmpty() ? "." : folder.constData(), &st) != 0 || !S_ISDIR(st.st_mode))
            return failed(path, QStringLiteral("The folder %1 does not exist.")
                                    .arg(files::NameFromBytes(folder.chopped(folder.isEmpty() ? 0 : 1))));
        return failed(path, QStringLiteral("%1 could not be written: %2").arg(path, systemReason(error)));
    }
    if (replaces)
        ::fchmod(fd, existing.st_mode & 07777);
    QFile file;
    if (!file.open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        ::unlink(temporary.constData());
        return failed(path, QStringLiteral("%1 could not be written: %2").arg(path, file.errorString()));
    }
    QString reason;
    WholeWrites out(file);
    bool written = encode(OnWhite(picture), &out, format, jpegCompression, &reason);
    if (!written && !out.failure().isEmpty())
        reason = out.failure(); // the file's own failure says more than the encoder's
    if (written && ::fsync(fd) != 0) {
        written = false;
        reason = systemReason(errno);
    }
    file.close();
    if (written && ::rename(temporary.constData(), name.constData()) != 0) {
        ::unlink(temporary.constData());
        return failed(path, QStringLiteral("%1 could not be written: %2").arg(path, systemReason(errno)));
    }
    if (!written) {
        ::unlink(temporary.constData());
        return failed(path, QStringLiteral("The picture could not be written as %1: %2")
                                .arg(QString::fromLatin1(formatName(format)), reason));
    }
    return {true, {}};
}

} // namespace

WriteResult WritePictureFile(const QImage &picture, const QString &path, WriteFormat format,
                             const QString &jpegCompression)
{
    if (path.isEmpty())
        return failed(path, QStringLiteral("No file name was given."));
    if (picture.isNull())
        return failed(path, QStringLiteral("There is no picture to write."));
    if (files::HoldsForeignBytes(path))
        return writeByNameBytes(picture, path, format, jpegCompression);
    const QFileInfo target(path);
    if (target.isDir())
        return failed(path, QStringLiteral("A folder of that name is in the way: %1").arg(path));
    if (!target.absoluteDir().exists())
        return failed(path, QStringLiteral("The folder %1 does not exist.").arg(target.absolutePath()));

    QSaveFile file(path);
    // Unbuffered: a write fails when it is made, with the system's reason.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return failed(path, QStringLiteral("%1 could not be written: %2").arg(path, file.errorString()));
    QString reason;
    WholeWrites out(file);
    if (!encode(OnWhite(picture), &out, format, jpegCompression, &reason)) {
        // The file's own failure says more than the encoder's.
        const QString cause = out.failure().isEmpty() ? reason : out.failure();
        file.cancelWriting();
        file.commit(); // removes the temporary file
        return failed(path, QStringLiteral("The picture could not be written as %1: %2")
                                .arg(QString::fromLatin1(formatName(format)), cause));
    }
    if (!file.commit())
        return failed(path, QStringLiteral("%1 could not be written: %2").arg(path, file.errorString()));
    return {true, {}};
}

} // namespace korbelle
