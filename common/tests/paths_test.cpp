#include "common/Paths.h"
#include "common/ProgramVariables.h"
#include "tests/support/Files.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {
class PathsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        LoadExtensionLists();
        LoadGenreList();
    }
};

} // namespace

TEST_F(PathsTest, TakesPathsApart)
{
    const struct {
        const char *path, *name, *folder, *title, *ext;
    } cases[] = {
        {"/home/ann/Pictures/Beach.JPG", "Beach.JPG", "/home/ann/Pictures", "Beach", "jpg"},
        {"readme", "readme", "readme", "readme", "readme"},
        {"README", "README", "README", "README", "README"},
        {"/home/my.folder/readme", "readme", "/home/my.folder", "readme", "folder/readme"},
        {"/home/ann/", "", "/home/ann", "", "/home/ann/"},
        {"/", "", "", "", "/"},
        {"photo.tar.gz", "photo.tar.gz", "photo.tar.gz", "photo.tar", "gz"},
        {".hidden", ".hidden", ".hidden", "", "hidden"},
        {"", "", "", "", ""},
    };
    for (const auto &c : cases) {
        const QString path = QString::fromUtf8(c.path);
        EXPECT_EQ(FileNamePart(path), QString::fromUtf8(c.name)) << c.path;
        EXPECT_EQ(FolderPart(path), QString::fromUtf8(c.folder)) << c.path;
        EXPECT_EQ(FileTitle(path), QString::fromUtf8(c.title)) << c.path;
        EXPECT_EQ(FileExtension(path), QString::fromUtf8(c.ext)) << c.path;
    }
}

TEST_F(PathsTest, JoinsAFolderAndANameWithOneSlash)
{
    EXPECT_EQ(JoinPath(QStringLiteral("/home/ann"), QStringLiteral("a.jpg")), QStringLiteral("/home/ann/a.jpg"));
    EXPECT_EQ(JoinPath(QStringLiteral("/"), QStringLiteral("a.jpg")), QStringLiteral("/a.jpg"));
    EXPECT_EQ(JoinPath(QStringLiteral("cdda://sr0"), QStringLiteral("Track01.cda")),
              QStringLiteral("cdda://sr0/Track01.cda"));
    EXPECT_EQ(JoinPath(QStringLiteral("cdda://sr0/"), QStringLiteral("Track01.cda")),
              QStringLiteral("cdda://sr0/Track01.cda"));
}

TEST_F(PathsTest, FillsTheTablesInTheirOrder)
{
    EXPECT_EQ(PictureExtensionCount, 19);
    EXPECT_EQ(VideoExtensionCount, 9);
    EXPECT_EQ(AudioExtensionCount, 11);
    EXPECT_EQ(WebExtensionCount, 5);
    EXPECT_EQ(PictureExtensions.first(), QStringLiteral("bmp"));
    EXPECT_EQ(PictureExtensions.last(), QStringLiteral("cur"));
    EXPECT_EQ(VideoExtensions.join(','), QStringLiteral("avi,ivf,mpg,mpe,mpeg,m1v,mpv2,wmv,mps"));
    EXPECT_EQ(AudioExtensions.join(','), QStringLiteral("mp3,mp2,mp1,mpa,wav,wma,asf,mid,midi,rmi,cda"));
    EXPECT_EQ(WebExtensions.join(','), QStringLiteral("htm,html,asp,xml,com"));

    const std::pair<int, const char *> genres[] = {
        {0, "Blues"},        {14, "Rhythm and Blues"}, {67, "Psychadelic"},    {78, "Rock and Roll"}, {79, "Hard Rock"},
        {80, "Folk"},        {107, "Booty Brass"},     {117, "Poweer Ballad"}, {118, "Rhytmic Soul"}, {123, "A Capela"},
        {125, "Dance Hall"},
    };
    for (const auto &[index, name] : genres)
        EXPECT_EQ(GenreNames[static_cast<size_t>(index)], QString::fromLatin1(name)) << index;
    for (const QString &name : GenreNames)
        EXPECT_FALSE(name.isEmpty());
}

TEST_F(PathsTest, MediaKindFollowsItsTablesAndOrder)
{
    const std::pair<const char *, char> cases[] = {
        {"/pics/Beach.JPG", 'P'},
        {"a.jpeg", 'P'},
        {"a.tiff", 'P'},
        {"a.PCX", 'P'},
        {"icon.ico", 'I'},
        {"ICON.ICO", 'I'},
        {"arrow.cur", 'C'},
        {"movie.avi", 'V'},
        {"movie.MPG", 'V'},
        {"clip.wmv", 'V'},
        {"song.mp3", 'A'},
        {"Track01.cda", 'A'},
        {"tune.MIDI", 'A'},
        {"page.html", 'W'},
        {"www.example.com", 'W'},
        {"stream.rm", 'R'},
        {"stream.RAM", 'R'},
        {"radio.ra", 'R'},
        {"doc.txt", 'U'},
        {"readme", 'U'},
        {"", 'U'},
        {"http://example.invalid/watch", 'W'},
        {"HTTP://example.invalid/x", 'W'},
        {"ftp.example.invalid", 'W'},
        {"ftpfile", 'W'},
        {"/ftp/readme", 'U'},
        {"movie.mp4", 'U'},
        {"/my.folder/readme", 'U'},
        {"http://example.invalid/song.mp3", 'A'},
    };
    for (const auto &[name, kind] : cases)
        EXPECT_EQ(MediaKind(QString::fromUtf8(name)), QChar::fromLatin1(kind)) << name;
}

TEST_F(PathsTest, MediaKindIsUnknownBeforeTheTablesAreLoaded)
{
    PictureExtensionCount = 0;
    EXPECT_EQ(MediaKind(QStringLiteral("a.jpg")), QChar(u'U'));
    EXPECT_EQ(MediaKind(QStringLiteral("a.ico")), QChar(u'I'));
}

TEST_F(PathsTest, JpegCompleteReadsTheEndMarkerAndNeverBlocks)
{
    QTemporaryDir dir;
    const QString d = dir.path() + QLatin1Char('/');
    const QByteArray complete =
        QByteArray::fromHex("FFD8FFE000104A464946") + QByteArray(100, 'x') + QByteArray::fromHex("FFD9");
    support::WriteFile(d + "empty.jpg", {});
    support::WriteFile(d + "one.jpg", QByteArray::fromHex("FF"));
    support::WriteFile(d + "marker.jpg", QByteArray::fromHex("FFD9"));
    support::WriteFile(d + "truncated.jpg", complete.left(complete.size() - 1));
    support::WriteFile(d + "complete.jpg", complete);
    support::WriteFile(d + "complete.JPEG", complete);
    support::WriteFile(d + "complete.jpe", complete);
    support::WriteFile(d + "half.jpe", complete.left(50));
    support::WriteFile(d + "picture.bmp", QByteArray("BM"));
    support::WriteFile(d + "empty.png", {});
    support::WriteFile(d + "unreadable.jpg", complete);
    QFile::setPermissions(d + "unreadable.jpg", QFileDevice::WriteOwner);
    QDir().mkdir(d + "x.jpg");
    QDir().mkdir(d + "y.bmp");
    ASSERT_EQ(::mkfifo(QFile::encodeName(d + "pipe.jpg").constData(), 0600), 0);
    ASSERT_EQ(::mkfifo(QFile::encodeName(d + "pipe.bmp").constData(), 0600), 0);

    const bool root = ::geteuid() == 0; // root reads a file without read permission
    const std::pair<const char *, bool> cases[] = {
        {"empty.jpg", false},     {"one.jpg", false},      {"marker.jpg", true},   {"truncated.jpg", false},
        {"complete.jpg", true},   {"complete.JPEG", true}, {"complete.jpe", true}, {"half.jpe", false},
        {"picture.bmp", true},    {"empty.png", true},     {"missing.jpg", false}, {"missing.bmp", false},
        {"x.jpg", false},         {"y.bmp", false},        {"pipe.jpg", false},    {"pipe.bmp", false},
        {"unreadable.jpg", root},
    };
    QElapsedTimer timer;
    timer.start();
    for (const auto &[name, expected] : cases)
        EXPECT_EQ(JpegComplete(d + QString::fromUtf8(name)), expected) << name;
    EXPECT_LT(timer.elapsed(), 10000); // a pipe must not be waited on
}
