// The open and save dialog's rules without its window: the filter parse, the
// type a name selects, the extension a type gives, the Save rule, the history,
// the compression bounds, the tiles, the listed files and the chosen path.
#include "korbelle/core/DialogFilters.h"
#include "tests/support/Files.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace korbelle;

TEST(DialogFilters, TheFilterTextIsParsedIntoDescriptionsAndPatterns)
{
    const struct {
        QString filter;
        QStringList descriptions, patterns;
    } cases[] = {
        {QStringLiteral("Bitmap (*.bmp)|*.bmp|GIF image (*.gif)|*.gif"),
         {QStringLiteral("Bitmap (*.bmp)"), QStringLiteral("GIF image (*.gif)")},
         {QStringLiteral("*.bmp"), QStringLiteral("*.gif")}},
        {QString(), {}, {}},
        // A last description without a bar is dropped; one with a bar stays without a pattern.
        {QStringLiteral("A|*.a|B"), {QStringLiteral("A")}, {QStringLiteral("*.a")}},
        {QStringLiteral("A|*.a|desc|"), {QStringLiteral("A"), QStringLiteral("desc")}, {QStringLiteral("*.a")}},
        {QStringLiteral("desc|"), {QStringLiteral("desc")}, {}},
        {QStringLiteral("||"), {QString()}, {QString()}},
        {QStringLiteral("only"), {}, {}},
        {QStringLiteral("Pictures|*.png;*.JPG;*.gif"),
         {QStringLiteral("Pictures")},
         {QStringLiteral("*.png;*.JPG;*.gif")}},
    };
    for (const auto &c : cases) {
        const DialogFilter parsed = SetFilter(c.filter);
        EXPECT_EQ(parsed.descriptions, c.descriptions) << c.filter.toStdString();
        EXPECT_EQ(parsed.patterns, c.patterns) << c.filter.toStdString();
        EXPECT_EQ(parsed.FilterCount(), c.patterns.size());
        EXPECT_EQ(parsed.pattern(int(c.patterns.size())), QString()) << "an entry without a pattern lists nothing";
    }

    const DialogFilter save = SetFilter(PictureSaveFilter());
    ASSERT_EQ(save.descriptions.size(), 4);
    EXPECT_EQ(save.descriptions[2], QStringLiteral("JPEG image (*.jpg;*.jpe;*.jpeg)"));
    EXPECT_EQ(save.patterns[3], QStringLiteral("*.tif;*.tiff;*.jfx"));
    const DialogFilter open = SetFilter(PictureOpenFilter());
    ASSERT_EQ(open.descriptions.size(), 11);
    ASSERT_EQ(open.FilterCount(), 11);
    EXPECT_EQ(open.descriptions[1], QStringLiteral("Bitmaps (*.bmp;*.dib;*.rle;*.xbm)"));
    EXPECT_EQ(open.descriptions[10], QStringLiteral("All files (*.*)"));
    EXPECT_EQ(open.patterns[10], QStringLiteral("*.*"));
    EXPECT_EQ(open.pattern(-1), QString());
}

TEST(DialogFilters, AProposedNameSelectsTheLastTypeHoldingItsExtension)
{
    const DialogFilter save = SetFilter(PictureSaveFilter());
    EXPECT_EQ(TypeForName(save, QStringLiteral("scan.gif")), 1);
    EXPECT_EQ(TypeForName(save, QStringLiteral("scan.JPEG")), 2);
    EXPECT_EQ(TypeForName(save, QStringLiteral("a.tiff")), 3);
    EXPECT_EQ(TypeForName(save, QStringLiteral("a.bmp")), 0);
    EXPECT_EQ(TypeForName(save, QStringLiteral("a.pcx")), 0);
    EXPECT_EQ(TypeForName(save, QStringLiteral("jpg")), 0) << "no dot, no extension";
    EXPECT_EQ(TypeForName(save, QString()), 0);
    EXPECT_EQ(TypeForName(save, QStringLiteral("a.gif/readme")), 0) << "a folder's dot is no extension";
    EXPECT_EQ(TypeForName(SetFilter(QStringLiteral("G|*.gif")), QStringLiteral("a.gif")), 0) << "one pattern";
}

TEST(DialogFilters, TheChosenTypeGivesTheNameItsExtension)
{
    const QString jpeg = QStringLiteral("*.jpg;*.jpe;*.jpeg");
    EXPECT_EQ(PatternExtension(jpeg), QStringLiteral(".jpg"));
    const struct {
        const char *name, *pattern, *result;
    } cases[] = {
        {"photo", "*.jpg;*.jpe;*.jpeg", "photo.jpg"},
        {"holiday.photo.bmp", "*.jpg;*.jpe;*.jpeg", "holiday.jpg"},
        {"scan.gif", "*.bmp", "scan.bmp"},
        {"", "*.gif", ".gif"},
        {".png", "*.tif;*.tiff", ".tif"},
        {"x", "", "x"},
        {"../x", "*.gif", "../x.gif"},
        {"a.b/c", "*.gif", "a.b/c.gif"},
        {"a.b/c.bmp", "*.gif", "a.b/c.gif"},
        {"dir/.x", "*.gif", "dir/.gif"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ApplyTypeExtension(QString::fromLatin1(c.name), QString::fromLatin1(c.pattern)),
                  QString::fromLatin1(c.result))
            << c.name;
    EXPECT_FALSE(NameAccepted(QString()));
    EXPECT_FALSE(NameAccepted(QStringLiteral(".png")));
    EXPECT_TRUE(NameAccepted(QStringLiteral("a")));
    EXPECT_TRUE(NameAccepted(QStringLiteral("/tmp/x.png")));
    EXPECT_TRUE(NameAccepted(QStringLiteral("../x.png")));
    EXPECT_FALSE(NameAccepted(QStringLiteral("a/.png")));
    EXPECT_FALSE(NameAccepted(QStringLiteral("/tmp/")));
    EXPECT_TRUE(NameHasExtension(QStringLiteral("../a.b")));
    EXPECT_FALSE(NameHasExtension(QStringLiteral("../ab")));
}

TEST(DialogFilters, HistoryCompressionAndCount)
{
    NameHistory history;
    EXPECT_TRUE(history.AddNameToHistory(QStringLiteral("Photo.jpg")));
    EXPECT_FALSE(history.AddNameToHistory(QStringLiteral("photo.JPG")));
    EXPECT_TRUE(history.AddNameToHistory(QStringLiteral("other.jpg")));
    EXPECT_EQ(history.NameHistoryCount(), 2);

    EXPECT_EQ(ClampCompression(10), 20);
    EXPECT_EQ(ClampCompression(500), 130);
    EXPECT_EQ(ClampCompression(65), 65);
    EXPECT_EQ(ClampCompression(std::nan("")), 20);

    EXPECT_EQ(FileCountText(0), QStringLiteral("0 "));
    EXPECT_EQ(FileCountText(999), QStringLiteral("999 "));
    EXPECT_EQ(FileCountText(1234), QStringLiteral("1,234 "));
    EXPECT_EQ(FileCountText(1234567), QStringLiteral("1,234,567 "));
}

TEST(DialogFilters, AFolderLightsTheTileOfTheFolderItLiesIn)
{
    const QString desktop = QStringLiteral("/home/u/Desktop"), documents = QStringLiteral("/home/u/Documents");
    const struct {
        const char *path;
        int tile;
    } cases[] = {
        {"/home/u/Desktop", 1},
        {"/home/u/Desktop/", 1},
        {"/home/u/Desktop/a/b", 1},
        {"/home/u/Documents/x", 2},
        {"/home/u/Desktop2", 0},
        {"/home/u/desktop", 0},
        {"/home/u", 0},
        {"/", 0},
        {"", 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TileForPath(QString::fromLatin1(c.path), desktop, documents), c.tile) << c.path;
    // The Documents folder inside the Desktop folder lights the Desktop tile first.
    EXPECT_EQ(TileForPath(QStringLiteral("/d/docs"), QStringLiteral("/d"), QStringLiteral("/d/docs")), 1);
}

TEST(DialogFilters, ThePatternListsTheFolderRegularFilesWithoutCase)
{
    support::ScratchFolder files;
    for (const char *name : {"b.BMP", "a.bmp", "c.jpg", "d.JPEG", ".hidden.bmp", "readme", "x.bmp.txt"})
        files.write(QString::fromLatin1(name), "x");
    ASSERT_TRUE(QDir(files.root()).mkdir(QStringLiteral("folder.bmp")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(files.path(QStringLiteral("pipe.bmp"))).constData(), 0600), 0);

    EXPECT_EQ(MatchingFiles(files.root(), QStringLiteral("*.bmp")), QStringList({"a.bmp", "b.BMP"}));
    EXPECT_EQ(MatchingFiles(files.root(), QStringLiteral("*.jpg;*.jpe;*.jpeg")), QStringList({"c.jpg", "d.JPEG"}));
    EXPECT_EQ(MatchingFiles(files.root(), QStringLiteral("*.*")),
              QStringList({"a.bmp", "b.BMP", "c.jpg", "d.JPEG", "readme", "x.bmp.txt"}));
    EXPECT_EQ(MatchingFiles(files.root(), QString()), QStringList());
    EXPECT_EQ(MatchingFiles(files.path(QStringLiteral("gone")), QStringLiteral("*.*")), std::nullopt);
    EXPECT_EQ(MatchingFiles(files.path(QStringLiteral("readme")), QStringLiteral("*.*")), std::nullopt);
    if (::geteuid() != 0) {
        ::chmod(QFile::encodeName(files.root()).constData(), 0300);
        EXPECT_EQ(MatchingFiles(files.root(), QStringLiteral("*.*")), std::nullopt);
        ::chmod(QFile::encodeName(files.root()).constData(), 0700);
    }
}

TEST(DialogFilters, ANameStandsForAPathInTheFolderOrForItself)
{
    const QString folder = QStringLiteral("/home/u/pics");
    EXPECT_EQ(ChosenPath(folder, QStringLiteral("readme")), QStringLiteral("/home/u/pics/readme"));
    EXPECT_EQ(ChosenPath(folder + QLatin1Char('/'), QStringLiteral("a.png")), QStringLiteral("/home/u/pics/a.png"));
    EXPECT_EQ(ChosenPath(folder, QStringLiteral("/tmp/x.png")), QStringLiteral("/tmp/x.png"));
    EXPECT_EQ(ChosenPath(folder, QStringLiteral("../x.png")), QStringLiteral("/home/u/x.png"));
    EXPECT_EQ(ChosenPath(folder, QStringLiteral("a/b.png")), QStringLiteral("/home/u/pics/a/b.png"));
    EXPECT_EQ(ChosenPath(QStringLiteral("/"), QStringLiteral("x.png")), QStringLiteral("/x.png"));
}
