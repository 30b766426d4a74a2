// The paint program's picture writer: formats and their settings, round
// trips through the loader, and writes that fail or are stopped half-way.
#include "korbelle/core/PictureFiles.h"
#include "korbelle/core/PictureWriter.h"
#include "platform/files/FileNames.h"
#include "tests/support/Files.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestPictures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QtEndian>
#include <gtest/gtest.h>

#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace korbelle;

namespace {

class PictureWriterTest : public ::testing::Test {
protected:
    QString path(const QString &name) const { return m_files.path(name); }
    QByteArray bytes(const QString &name) const { return support::ContentsOf(path(name)); }
    QStringList folder() const { return m_files.entries(); }
    QImage loaded(const QString &name) const
    {
        QImage box;
        EXPECT_TRUE(LoadPictureIntoBox(path(name), box)) << name.toStdString();
        return box;
    }
    support::ScratchFolder m_files;
};

// A picture of exactly `colours` colours.
QImage manyColours(int colours, QSize size = QSize(50, 40))
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            const int i = (y * size.width() + x) % colours;
            image.setPixel(x, y, qRgb(i * 37 % 256, i * 11 % 256, 255 - i));
        }
    return image;
}

double meanError(const QImage &a, const QImage &b)
{
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * a.width() * a.height());
}

} // namespace

TEST(PictureWriterFormats, SaveFormatByExtension)
{
    const QList<QPair<const char *, WriteFormat>> cases = {
        {"", WriteFormat::Bmp},
        {"/p/a.bmp", WriteFormat::Bmp},
        {"/p/a.JPG", WriteFormat::Jpeg},
        {"/p/a.jpe", WriteFormat::Jpeg},
        {"/p/a.jpeg", WriteFormat::Jpeg},
        {"/p/a.tif", WriteFormat::Tiff},
        {"/p/a.TIFF", WriteFormat::Tiff},
        {"/p/a.jfx", WriteFormat::Tiff},
        {"/p/a.gif", WriteFormat::Gif},
        {"/p/a.png", WriteFormat::Png},
        {"/p/a.pcx", WriteFormat::Bmp},
        {"/p/a.ico", WriteFormat::Bmp},
        {"/p/noextension", WriteFormat::Bmp},
        {"/p/q.d/file", WriteFormat::Bmp},
    };
    for (const auto &[name, format] : cases)
        EXPECT_EQ(SetSaveFormat(QString::fromLatin1(name)), format) << name;

    for (const char *own :
         {"a.bmp", "a.dib", "a.rle", "a.gif", "a.jpg", "a.jpe", "a.jpeg", "a.tif", "a.tiff", "a.jfx", "a.PNG"})
        EXPECT_TRUE(WritesOwnFormat(QString::fromLatin1(own))) << own;
    for (const char *other :
         {"a.pcx", "a.xif", "a.wmf", "a.emf", "a.ico", "a.cur", "a.mng", "a.xbm", "noextension", "bmp", "/p.d/file"})
        EXPECT_FALSE(WritesOwnFormat(QString::fromLatin1(other))) << other;
}

TEST(PictureWriterFormats, JpegQualityFromTheCompressionText)
{
    const QList<QPair<const char *, int>> cases = {
        {"65", 63},  {"20", 100}, {"130", 10}, {" 65 ", 63}, {"80", 51},
        {"abc", 63}, {"", 63},    {"5", 100},  {"500", 10},  {"36.5", 86}, // 86.5, halves to even
    };
    for (const auto &[text, quality] : cases)
        EXPECT_EQ(JpegQuality(QString::fromLatin1(text)), quality) << '"' << text << '"';
}

TEST_F(PictureWriterTest, LosslessFormatsComeBackExactly)
{
    const QImage picture = support::PhotoLikePicture(QSize(97, 61));
    for (const auto &[name, format] :
         {std::pair{QStringLiteral("a.bmp"), WriteFormat::Bmp}, std::pair{QStringLiteral("a.png"), WriteFormat::Png},
          std::pair{QStringLiteral("a.tif"), WriteFormat::Tiff}}) {
        SCOPED_TRACE(name.toStdString());
        const WriteResult result = WritePictureFile(picture, path(name), format, QStringLiteral("65"));
        ASSERT_TRUE(result.ok) << result.reason.toStdString();
        EXPECT_TRUE(result.reason.isEmpty());
        EXPECT_EQ(loaded(name), picture);
    }
    // The formats' settings, read off the files.
    const QByteArray bmp = bytes(QStringLiteral("a.bmp"));
    EXPECT_EQ(qFromLittleEndian<quint16>(bmp.constData() + 28), 24);
    EXPECT_EQ(qFromLittleEndian<qint32>(bmp.constData() + 22), 61); // bottom-up
    const QByteArray png = bytes(QStringLiteral("a.png"));
    const qsizetype idat = png.indexOf("IDAT");
    ASSERT_GT(idat, 0);
    EXPECT_EQ((quint8(png[idat + 5]) >> 6) & 3, 2); // zlib's level bits: the default level 6
    QImageReader tiff(path(QStringLiteral("a.tif")));
    EXPECT_TRUE(tiff.canRead());
    EXPECT_NE(bytes(QStringLiteral("a.tif")).size(), 97 * 61 * 3 + 8); // compressed
    const QByteArray t = bytes(QStringLiteral("a.tif"));
    const quint32 ifd = qFromLittleEndian<quint32>(t.constData() + 4);
    const int entries = qFromLittleEndian<quint16>(t.constData() + ifd);
    int compression = 0;
    for (int i = 0; i < entries; ++i)
        if (qFromLittleEndian<quint16>(t.constData() + ifd + 2 + 12 * i) == 259)
            compression = qFromLittleEndian<quint16>(t.constData() + ifd + 2 + 12 * i + 8);
    EXPECT_EQ(compression, 5); // LZW
}

TEST_F(PictureWriterTest, GifKeepsUpTo256ColoursAndDithersMore)
{
    const QImage few = manyColours(200);
    ASSERT_TRUE(WritePictureFile(few, path(QStringLiteral("few.gif")), WriteFormat::Gif, {}).ok);
    EXPECT_EQ(loaded(QStringLiteral("few.gif")), few);
    const QImage two = manyColours(1);
    ASSERT_TRUE(WritePictureFile(two, path(QStringLiteral("one.gif")), WriteFormat::Gif, {}).ok);
    EXPECT_EQ(loaded(QStringLiteral("one.gif")), two);

    // A photo-like picture: 256 colours by median cut and error diffusion,
    // within a mean error of 4 levels a channel.
    const QImage photo = support::PhotoLikePicture(QSize(320, 240), 5);
    ASSERT_TRUE(WritePictureFile(photo, path(QStringLiteral("photo.gif")), WriteFormat::Gif, {}).ok);
    const QImage back = loaded(QStringLiteral("photo.gif"));
    ASSERT_EQ(back.size(), photo.size());
    EXPECT_LT(meanError(back, photo), 4.0);
}

TEST_F(PictureWriterTest, JpegAtItsSizeSmallerForMoreCompression)
{
    const QImage photo = support::PhotoLikePicture(QSize(400, 300), 2);
    qint64 sizes[3] = {};
    const char *texts[3] = {"20", "65", "130"};
    for (int i = 0; i < 3; ++i) {
        const QString name = QStringLiteral("q%1.jpg").arg(i);
        ASSERT_TRUE(WritePictureFile(photo, path(name), WriteFormat::Jpeg, QString::fromLatin1(texts[i])).ok);
        sizes[i] = QFileInfo(path(name)).size();
        const QImage back = loaded(name);
        EXPECT_EQ(back.size(), photo.size());
        EXPECT_LT(meanError(back, photo), 20.0);
    }
    EXPECT_GT(sizes[0], sizes[1]);
    EXPECT_GT(sizes[1], sizes[2]);
    // Chroma at half resolution both ways (4:2:0): luma sampled 2 x 2.
    const QByteArray jpeg = bytes(QStringLiteral("q1.jpg"));
    const qsizetype sof = jpeg.indexOf("\xFF\xC0");
    ASSERT_GT(sof, 0);
    EXPECT_EQ(quint8(jpeg[sof + 9]), 3);
    EXPECT_EQ(quint8(jpeg[sof + 11]), 0x22);
    EXPECT_EQ(quint8(jpeg[sof + 14]), 0x11);
}

TEST_F(PictureWriterTest, TransparencyIsWrittenOnWhite)
{
    QImage argb(2, 1, QImage::Format_ARGB32);
    argb.setPixel(0, 0, qRgba(0, 0, 0, 0));
    argb.setPixel(1, 0, qRgba(0, 0, 255, 255));
    for (const auto &[name, format] :
         {std::pair{QStringLiteral("t.bmp"), WriteFormat::Bmp}, std::pair{QStringLiteral("t.png"), WriteFormat::Png},
          std::pair{QStringLiteral("t.gif"), WriteFormat::Gif}}) {
        ASSERT_TRUE(WritePictureFile(argb, path(name), format, {}).ok);
        QImageReader reader(path(name));
        const QImage raw = reader.read();
        EXPECT_FALSE(raw.hasAlphaChannel()) << name.toStdString();
        EXPECT_EQ(raw.pixel(0, 0), qRgb(255, 255, 255)) << name.toStdString();
    }
}

TEST_F(PictureWriterTest, AFailedWriteLeavesTheOldFileAndNothingElse)
{
    const QImage picture = support::PhotoLikePicture(QSize(64, 48));
    ASSERT_TRUE(WritePictureFile(picture, path(QStringLiteral("old.jpg")), WriteFormat::Jpeg, {}).ok);
    const QByteArray old = bytes(QStringLiteral("old.jpg"));
    ASSERT_TRUE(QDir(m_files.root()).mkdir(QStringLiteral("taken.png")));
    const QStringList before = folder();

    struct Case {
        const char *what;
        QString target;
        QImage picture;
        WriteFormat format;
        const char *cause;
    };
    const Case cases[] = {
        {"no folder", path(QStringLiteral("gone/new.bmp")), picture, WriteFormat::Bmp, "does not exist"},
        {"a folder as target", path(QStringLiteral("taken.png")), picture, WriteFormat::Png, "folder"},
        {"an encoder error", path(QStringLiteral("old.jpg")), QImage(70000, 8, QImage::Format_RGB32), WriteFormat::Jpeg,
         "JPEG"},
        {"no picture", path(QStringLiteral("old.jpg")), QImage(), WriteFormat::Jpeg, "no picture"},
        {"no name", QString(), picture, WriteFormat::Bmp, "name"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const WriteResult result = WritePictureFile(c.picture, c.target, c.format, {});
        EXPECT_FALSE(result.ok);
        EXPECT_TRUE(result.reason.contains(QLatin1String(c.cause), Qt::CaseInsensitive)) << result.reason.toStdString();
        EXPECT_EQ(bytes(QStringLiteral("old.jpg")), old);
        EXPECT_EQ(folder(), before);
    }
}

TEST_F(PictureWriterTest, AFullDiscHalfWayLeavesTheOldFile)
{
    // A file-size limit stands in for a full disc: the writer's own process
    // gets it, and its writes fail past 64 KiB.
    ASSERT_TRUE(
        WritePictureFile(support::QuadrantPicture(QSize(10, 10)), path(QStringLiteral("old.png")), WriteFormat::Png, {})
            .ok);
    const QByteArray old = bytes(QStringLiteral("old.png"));
    const QStringList before = folder();
    QProcess worker;
    worker.setChildProcessModifier([] {
        const rlimit limit{64 * 1024, 64 * 1024};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    });
    worker.start(QStringLiteral(PICTURE_WRITER_WORKER),
                 {path(QStringLiteral("old.png")), QString::number(int(WriteFormat::Png)), QStringLiteral("800"),
                  QStringLiteral("600")});
    ASSERT_TRUE(worker.waitForFinished(60000));
    EXPECT_EQ(worker.exitCode(), 1);
    const QString output = QString::fromLocal8Bit(worker.readAllStandardOutput());
    EXPECT_TRUE(output.contains(QLatin1String("File too large"))) << output.toStdString();
    EXPECT_EQ(bytes(QStringLiteral("old.png")), old);
    EXPECT_EQ(folder(), before);
}

TEST_F(PictureWriterTest, AWriterKilledHalfWayLeavesTheOldFileOrTheNew)
{
    ASSERT_TRUE(
        WritePictureFile(support::QuadrantPicture(QSize(10, 10)), path(QStringLiteral("big.png")), WriteFormat::Png, {})
            .ok);
    const QByteArray old = bytes(QStringLiteral("big.png"));
    bool sawOld = false;
    for (int delay : {50, 150, 300, 600, 1200, 2400}) {
        SCOPED_TRACE(delay);
        QProcess worker;
        worker.start(QStringLiteral(PICTURE_WRITER_WORKER),
                     {path(QStringLiteral("big.png")), QString::number(int(WriteFormat::Png)), QStringLiteral("3000"),
                      QStringLiteral("2000")});
        ASSERT_TRUE(worker.waitForReadyRead(60000)); // "writing"
        QThread::msleep(delay);
        ::kill(pid_t(worker.processId()), SIGKILL);
        worker.waitForFinished(60000);
        const QByteArray now = bytes(QStringLiteral("big.png"));
        if (now == old) {
            sawOld = true;
            continue;
        }
        // Otherwise the whole new picture.
        QImageReader reader(path(QStringLiteral("big.png")));
        const QImage image = reader.read();
        EXPECT_EQ(image.size(), QSize(3000, 2000)) << reader.errorString().toStdString();
    }
    EXPECT_TRUE(sawOld); // at least one kill came while it wrote
}

TEST_F(PictureWriterTest, ModesOfNewAndReplacedFiles)
{
    const QImage picture = support::QuadrantPicture(QSize(8, 8));
    const mode_t previous = ::umask(022);
    ASSERT_TRUE(WritePictureFile(picture, path(QStringLiteral("new.bmp")), WriteFormat::Bmp, {}).ok);
    ::umask(027);
    ASSERT_TRUE(WritePictureFile(picture, path(QStringLiteral("other.bmp")), WriteFormat::Bmp, {}).ok);
    ::chmod(QFile::encodeName(path(QStringLiteral("new.bmp"))).constData(), 0604);
    ASSERT_TRUE(WritePictureFile(picture, path(QStringLiteral("new.bmp")), WriteFormat::Png, {}).ok);
    ::umask(previous);
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(path(QStringLiteral("other.bmp"))).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    ASSERT_EQ(::stat(QFile::encodeName(path(QStringLiteral("new.bmp"))).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0604u);
}

TEST_F(PictureWriterTest, TheTemporaryFolderStaysUntouched)
{
    // A link planted in the shared temporary folder under the name a fixed
    // temporary file would have.
    QTemporaryDir shared;
    const QString victim = path(QStringLiteral("victim.txt"));
    support::WriteFile(victim, "keep");
    ASSERT_TRUE(QFile::link(victim, shared.filePath(QStringLiteral("Korbelle.bmp"))));
    const QByteArray previous = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(shared.path()));
    const QImage picture = support::PhotoLikePicture(QSize(40, 30));
    for (int f = 1; f <= 5; ++f)
        ASSERT_TRUE(WritePictureFile(picture, path(QStringLiteral("out%1").arg(f)), WriteFormat(f), {}).ok);
    qputenv("TMPDIR", previous);
    EXPECT_EQ(support::FolderEntries(shared.path()), QStringList{QStringLiteral("Korbelle.bmp")});
    EXPECT_EQ(bytes(QStringLiteral("victim.txt")), QByteArray("keep"));
    EXPECT_EQ(folder().size(), 6); // the victim and the five pictures
}

TEST_F(PictureWriterTest, AFailureIsLoggedOnce)
{
    support::LogCapture log;
    EXPECT_FALSE(WritePictureFile(support::QuadrantPicture(QSize(4, 4)), path(QStringLiteral("none/a.gif")),
                                  WriteFormat::Gif, {})
                     .ok);
    EXPECT_EQ(log.warnings(QStringLiteral("korbelle.files")).size(), 1);
}

// A picture opened under a name whose bytes are no UTF-8 (from an old
// archive, say) is saved under that very name, whole or not at all, and
// the mode of the file it replaces is kept.
TEST_F(PictureWriterTest, ANameThatIsNoUtf8IsWrittenByItsOwnBytes)
{
    const QByteArray folderBytes = QFile::encodeName(m_files.root());
    const QByteArray nameBytes = folderBytes + "/caf\xe9 \xff.png";
    const QString name = files::NameFromBytes(nameBytes);
    ASSERT_TRUE(files::HoldsForeignBytes(name));
    const auto entries = [&folderBytes] {
        QList<QByteArray> found;
        if (DIR *dir = ::opendir(folderBytes.constData())) {
            while (const dirent *entry = ::readdir(dir))
                if (const QByteArray each(entry->d_name); each != "." && each != "..")
                    found << each;
            ::closedir(dir);
        }
        return found;
    };
    const QImage picture = support::QuadrantPicture(QSize(12, 10));
    ASSERT_TRUE(WritePictureFile(picture, name, WriteFormat::Png, {}).ok);
    EXPECT_EQ(entries(), QList<QByteArray>{"caf\xe9 \xff.png"});
    QImage box;
    ASSERT_TRUE(LoadPictureIntoBox(name, box));
    EXPECT_EQ(box.convertToFormat(QImage::Format_RGB32), picture.convertToFormat(QImage::Format_RGB32));

    // Replaced: the new contents under the same name, its mode kept.
    ASSERT_EQ(::chmod(nameBytes.constData(), 0604), 0);
    ASSERT_TRUE(WritePictureFile(picture, name, WriteFormat::Bmp, {}).ok);
    EXPECT_EQ(entries(), QList<QByteArray>{"caf\xe9 \xff.png"});
    QFile written;
    const int fd = ::open(nameBytes.constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    ASSERT_TRUE(written.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle));
    EXPECT_TRUE(written.read(2) == "BM");
    struct stat st {};
    ASSERT_EQ(::stat(nameBytes.constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0604u);

    // Where it cannot be written, it says why and leaves nothing behind.
    const WriteResult missing =
        WritePictureFile(picture, files::NameFromBytes(folderBytes + "/none\xe9/a.png"), WriteFormat::Png, {});
    EXPECT_FALSE(missing.ok);
    EXPECT_TRUE(missing.reason.contains(QStringLiteral("does not exist"))) << missing.reason.toStdString();
    ASSERT_EQ(::mkdir((folderBytes + "/in the way \xe9").constData(), 0700), 0);
    const WriteResult folderInTheWay =
        WritePictureFile(picture, files::NameFromBytes(folderBytes + "/in the way \xe9"), WriteFormat::Png, {});
    EXPECT_FALSE(folderInTheWay.ok);
    EXPECT_TRUE(folderInTheWay.reason.contains(QStringLiteral("folder"))) << folderInTheWay.reason.toStdString();
    EXPECT_EQ(entries().size(), 2);
    ::unlink(nameBytes.constData()); // the scratch folder's clean-up goes by Qt's names
    ::rmdir((folderBytes + "/in the way \xe9").constData());
}
