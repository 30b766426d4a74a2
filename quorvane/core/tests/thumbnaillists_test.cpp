#include "quorvane/core/ThumbnailLists.h"

#include "common/Paths.h"
#include "tests/support/Files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace quorvane;

namespace {

using namespace thumbnails;

const QString DefaultPictures = QStringLiteral("11111111000000000001");
const QString DefaultVideos = QStringLiteral("11110000000000000000");
const QString DefaultAudios = QStringLiteral("11111100000000000000");

struct File {
    const char *name;
    qint64 size = 0;
    const char *date = "2024-01-01";
};

// A folder made for one case: the files with their sizes and dates.
QStringList picturesOf(const std::vector<File> &files, const Patterns &patterns, int order, bool descending,
                       Kind kind = Pictures)
{
    QTemporaryDir dir;
    for (const File &f : files)
        support::MakeSizedFile(dir.filePath(QString::fromUtf8(f.name)), f.size,
                               QDateTime(QDate::fromString(QLatin1String(f.date), Qt::ISODate), QTime(12, 0)));
    const auto entries = ListFolder(dir.path(), order == 4, order == 3);
    if (!entries)
        return {QStringLiteral("<not listed>")};
    return FolderLists(*entries, patterns, order, descending).files[kind];
}

TEST(ThumbnailLists, MasksChooseTheGroupsOfThePatterns)
{
    const Patterns defaults = BuildPatterns(DefaultPictures, DefaultVideos, DefaultAudios);
    EXPECT_EQ(defaults.picture, QStringLiteral("*.bmp;*.dib;*.rle;*.xbm;*.gif;*.jpe;*.jpg;*.jpeg;*.wmf;*.emf;*.png;"
                                               "*.mng;*.tif;*.tiff;*.jfx;*.pcx;*.xif;*.ico;*.cur;"));
    EXPECT_EQ(defaults.video, QStringLiteral("*.avi;*.ivf;*.mpg;*.mpe;*.mpeg;*.m1v;*.mpv;*.mpv2;*.mps;*.wmv;"));
    EXPECT_EQ(defaults.audio, QStringLiteral("*.mp3;*.mp1;*.mp2;*.mpa;*.wav;*.wma;*.asf;*.cda;*.mid;*.midi;*.rmi;"));

    const struct {
        const char *mask;
        const char *picture;
    } masks[] = {
        {"00000000000000000001", "*.ico;*.cur;"},
        {"01", "*.gif;"},                                                 // short: the rest not chosen
        {"0010000000000000000111111", "*.jpe;*.jpg;*.jpeg;*.ico;*.cur;"}, // long: the rest not read
        {"x1y0000100000000000Y", "*.gif;*.xif;"},                         // only "1" counts
        {"", ""},
    };
    for (const auto &m : masks)
        EXPECT_EQ(BuildPatterns(QString::fromLatin1(m.mask), {}, {}).picture, QString::fromLatin1(m.picture)) << m.mask;
    EXPECT_EQ(BuildPatterns({}, QStringLiteral("0001"), {}).video, QString()); // position 4 adds nothing
    EXPECT_EQ(BuildPatterns({}, {}, QStringLiteral("000001")).audio, QString());
    EXPECT_EQ(PatternItems(QStringLiteral("*.ico;*.cur;")), (QStringList{"*.ico", "*.cur"}));
}

TEST(ThumbnailLists, FolderListsByMaskAndOrder)
{
    const Patterns defaults = BuildPatterns(DefaultPictures, DefaultVideos, DefaultAudios);
    const Patterns icons = BuildPatterns(QStringLiteral("00000000000000000001"), DefaultVideos, DefaultAudios);
    const struct {
        const char *name;
        std::vector<File> files;
        Patterns patterns;
        int order;
        bool descending;
        QStringList expected;
    } cases[] = {
        {"default masks",
         {{"a.bmp"}, {"b.JPG"}, {"c.ico"}, {"d.tga"}},
         defaults,
         1,
         false,
         {"a.bmp", "b.JPG", "c.ico"}},
        {"icons only", {{"a.bmp"}, {"c.ico"}, {"e.CUR"}}, icons, 1, false, {"c.ico", "e.CUR"}},
        {"four-letter forms",
         {{"a.JPEG"}, {"b.Tiff"}, {"c.jpeg"}, {"d.tifff"}},
         defaults,
         1,
         false,
         {"a.JPEG", "b.Tiff", "c.jpeg"}},
        {"by extension", {{"a.png"}, {"b.gif"}, {"c.GIF"}}, defaults, 2, false, {"b.gif", "c.GIF", "a.png"}},
        {"by extension descending", {{"a.png"}, {"b.gif"}, {"c.GIF"}}, defaults, 2, true, {"a.png", "c.GIF", "b.gif"}},
        {"by size",
         {{"big.jpg", 1200}, {"small.jpg", 5}, {"giga.jpg", 1000000000}, {"under.jpg", 999999999}},
         defaults,
         4,
         false,
         {"small.jpg", "big.jpg", "under.jpg", "giga.jpg"}},
        {"by date",
         {{"new.jpg", 0, "2024-06-01"}, {"old.jpg", 0, "1999-12-31"}, {"mid.jpg", 0, "2010-02-03"}},
         defaults,
         3,
         false,
         {"old.jpg", "mid.jpg", "new.jpg"}},
        {"by name descending", {{"a.jpg"}, {"z.jpg"}, {"m;n.jpg"}}, defaults, 1, true, {"z.jpg", "m;n.jpg", "a.jpg"}},
        {"names with semicolons, whole",
         {{"b.JPG"}, {"b.jpg"}, {"a;b.jpg"}, {"x.b;c.png"}},
         defaults,
         1,
         false,
         {"a;b.jpg", "b.JPG", "b.jpg", "x.b;c.png"}},
        {"names with semicolons by extension",
         {{"b.JPG"}, {"b.jpg"}, {"a;b.jpg"}, {"x.b;c.png"}},
         defaults,
         2,
         false,
         {"a;b.jpg", "b.jpg", "b.JPG", "x.b;c.png"}},
        {"an order outside 1 to 4 lists by name", {{"b.jpg", 1}, {"a.jpg", 9}}, defaults, 7, false, {"a.jpg", "b.jpg"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(picturesOf(c.files, c.patterns, c.order, c.descending), c.expected) << c.name;

    // The other tabs' lists from the same folder.
    const std::vector<File> mixed{{"clip.MPEG"}, {"movie.avi"}, {"song.MIDI"}, {"tune.mp3"}, {"x.mpv2"}};
    EXPECT_EQ(picturesOf(mixed, defaults, 1, false, Videos), (QStringList{"clip.MPEG", "movie.avi", "x.mpv2"}));
    EXPECT_EQ(picturesOf(mixed, defaults, 1, false, Audios), (QStringList{"song.MIDI", "tune.mp3"}));
}

TEST(ThumbnailLists, OnlyRegularFilesAndLinksToThemAreListed)
{
    QTemporaryDir dir;
    const auto at = [&](const char *name) { return QFile::encodeName(dir.filePath(QLatin1String(name))); };
    support::Touch(dir.filePath(QStringLiteral("real.png")));
    support::Touch(dir.filePath(QStringLiteral(".hidden.png")));
    ASSERT_EQ(::mkfifo(at("pipe.jpg").constData(), 0600), 0);
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.png")));
    ASSERT_EQ(::symlink("real.png", at("link.png").constData()), 0);
    ASSERT_EQ(::symlink("missing.png", at("broken.gif").constData()), 0);
    ASSERT_EQ(::symlink("loop.bmp", at("loop.bmp").constData()), 0);
    ASSERT_EQ(::symlink("folder.png", at("tofolder.png").constData()), 0);
    // A name that is not text: it could not be opened by its name.
    const QByteArray badName = QFile::encodeName(dir.path()) + "/bad\xff\xfe.png";
    const int fd = ::open(badName.constData(), O_CREAT | O_WRONLY, 0644);
    ASSERT_GE(fd, 0);
    ::close(fd);

    for (bool details : {false, true}) {
        const auto entries = ListFolder(dir.path(), details, details);
        ASSERT_TRUE(entries);
        QStringList names;
        for (const FolderEntry &e : *entries)
            names << e.text;
        names.sort();
        EXPECT_EQ(names, (QStringList{"link.png", "real.png"})) << details;
    }
    EXPECT_FALSE(ListFolder(dir.filePath(QStringLiteral("nowhere")), false, false));
    EXPECT_FALSE(ListFolder(dir.filePath(QStringLiteral("real.png")), false, false));
}

TEST(ThumbnailLists, AFileWithoutDetailsGetsFixedKeysNotTheFileBefore)
{
    FolderEntry read{QByteArray("a.jpg"), QStringLiteral("a.jpg"), 123456, 20240105};
    FolderEntry unread{QByteArray("b.jpg"), QStringLiteral("b.jpg"), std::nullopt, std::nullopt};
    EXPECT_EQ(SortKey(read, 3), QStringLiteral("20240105"));
    EXPECT_EQ(SortKey(unread, 3), QStringLiteral("18991230"));
    EXPECT_EQ(SortKey(read, 4), QStringLiteral("00000000000000123456"));
    EXPECT_EQ(SortKey(unread, 4), QStringLiteral("00000000000000000000"));
    EXPECT_EQ(SortKey(read, 2), QStringLiteral("jpg"));
    EXPECT_EQ(SortKey(read, 1), QString());
    const Patterns patterns = BuildPatterns(DefaultPictures, {}, {});
    EXPECT_EQ(FolderLists({read, unread}, patterns, 3, false).files[Pictures], (QStringList{"b.jpg", "a.jpg"}));
    EXPECT_EQ(FolderLists({read, unread}, patterns, 4, true).files[Pictures], (QStringList{"a.jpg", "b.jpg"}));
}

TEST(ThumbnailLists, AFileWhoseDetailsCannotBeReadIsListedWithFixedKeys)
{
    // As the file system reports it: a folder that may be read but not searched.
    if (::geteuid() == 0)
        GTEST_SKIP() << "every folder can be searched by the administrator";
    QTemporaryDir dir;
    support::Touch(dir.filePath(QStringLiteral("x.jpg")));
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0600), 0);
    const auto entries = ListFolder(dir.path(), true, true);
    ::chmod(QFile::encodeName(dir.path()).constData(), 0700);
    ASSERT_TRUE(entries);
    ASSERT_EQ(entries->size(), 1u);
    EXPECT_EQ(SortKey(entries->front(), 3), QStringLiteral("18991230"));
    EXPECT_EQ(SortKey(entries->front(), 4), QStringLiteral("00000000000000000000"));
}

TEST(ThumbnailLists, AListHoldsAtMostTheFirst32767OfItsOrder)
{
    std::vector<FolderEntry> many;
    for (int i = 0; i < MaxEntries + 2; ++i) {
        const QString name = QStringLiteral("p%1.jpg").arg(i, 5, 10, QLatin1Char('0'));
        many.push_back({name.toUtf8(), name, 0, 0});
    }
    const Patterns patterns = BuildPatterns(DefaultPictures, {}, {});
    const Lists ascending = FolderLists(many, patterns, 1, false);
    EXPECT_EQ(ascending.files[Pictures].size(), MaxEntries);
    EXPECT_TRUE(ascending.capped[Pictures]);
    EXPECT_FALSE(ascending.capped[Videos]);
    EXPECT_EQ(ascending.files[Pictures].last(), QStringLiteral("p32766.jpg"));
    const Lists descending = FolderLists(many, patterns, 1, true);
    EXPECT_EQ(descending.files[Pictures].first(), QStringLiteral("p32768.jpg"));
    EXPECT_EQ(descending.files[Pictures].last(), QStringLiteral("p00002.jpg"));
    EXPECT_EQ(CappedMessage(Pictures), QStringLiteral("Only the first 32,767 picture files of this folder are shown."));
    EXPECT_EQ(CappedMessage(Audios), QStringLiteral("Only the first 32,767 audio files of this folder are shown."));
}

TEST(ThumbnailLists, AlbumRowsAreClassifiedByTheirKindInTheirOrder)
{
    LoadExtensionLists();
    const QStringList rows{QString(),
                           QStringLiteral("http://example.invalid/a.jpg"),
                           QStringLiteral("FTP://example.invalid/b.mp3"),
                           QStringLiteral("/home/u/noext"),
                           QStringLiteral("/home/u/Pictures/z.jpeg"),
                           QStringLiteral("/home/u/Music/b.mp3"),
                           QStringLiteral("/home/u/Videos/c.avi"),
                           QStringLiteral("/home/u/Pictures/a.ico"),
                           QStringLiteral("/home/u/Pictures/x.tga"),
                           QStringLiteral("/home/u/Pictures/k.CUR")};
    const Lists lists = AlbumLists(rows);
    EXPECT_EQ(lists.files[Pictures],
              (QStringList{"/home/u/Pictures/z.jpeg", "/home/u/Pictures/a.ico", "/home/u/Pictures/k.CUR"}));
    EXPECT_EQ(lists.files[Videos], QStringList{"/home/u/Videos/c.avi"});
    EXPECT_EQ(lists.files[Audios], QStringList{"/home/u/Music/b.mp3"});

    QStringList many(MaxEntries + 5, QStringLiteral("/m/a.mp3"));
    const Lists capped = AlbumLists(many);
    EXPECT_EQ(capped.files[Audios].size(), MaxEntries);
    EXPECT_TRUE(capped.capped[Audios]);
}

TEST(ThumbnailLists, TheScrollRangeHasOnePositionAPage)
{
    const struct {
        int count, cells, max;
    } cases[] = {{0, 20, 0}, {1, 20, 0}, {20, 20, 0}, {21, 20, 1}, {40, 20, 1}, {41, 20, 2}, {5, 1, 4}, {1, 1, 0}};
    for (const auto &c : cases)
        EXPECT_EQ(ScrollMax(c.count, c.cells), c.max) << c.count << "/" << c.cells;
    EXPECT_EQ(ListingOrder(0), 1);
    EXPECT_EQ(ListingOrder(5), 1);
    EXPECT_EQ(ListingOrder(3), 3);
}

} // namespace
