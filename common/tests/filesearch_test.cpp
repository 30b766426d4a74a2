#include "common/FileSearchWindows.h"
#include "common/ProgramVariables.h"
#include "platform/ui/Form.h"
#include "platform/ui/GraphicControls.h"
#include "platform/ui/PictureBox.h"
#include "tests/support/FakeDrives.h"
#include "tests/support/Files.h"
#include "tests/support/Snapshot.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <unistd.h>

using support::FakeDriveSource;

namespace {

// The count as the label shows it in the C locale.
QString grouped(int n)
{
    QString digits = QString::number(n);
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, QLatin1Char(','));
    return digits;
}

QStringList items(const QListWidget &list)
{
    QStringList out;
    for (int i = 0; i < list.count(); ++i)
        out << list.item(i)->text();
    return out;
}

// A tree with what the search must get right: names differing in case, a
// folder named like a picture, a dot folder, links to folders (one of them
// a loop), a link to a file.
class SearchTree : public ::testing::Test {
protected:
    void SetUp() override
    {
        root = dir.path();
        for (const char *file : {"a.jpg", "B.JPG", "c.png", "notes.txt", ".dot.jpg", "holiday.jpg/x.png",
                                 ".hidden/in.jpg", "sub/d.jpg", "sub/deeper/e.png", "Zed/f.jpg", "loop/g.txt"})
            support::Touch(root + QLatin1Char('/') + QLatin1String(file));
        QFile::link(root + QStringLiteral("/sub"), root + QStringLiteral("/link-to-sub"));
        QFile::link(root + QStringLiteral("/a.jpg"), root + QStringLiteral("/link.jpg"));
        QFile::link(QStringLiteral(".."), root + QStringLiteral("/loop/back.jpg")); // a loop, named to match
    }
    QString p(const char *relative) const { return root + QLatin1Char('/') + QLatin1String(relative); }

    QTemporaryDir dir;
    QString root;
};

} // namespace

TEST_F(SearchTree, ListsEachFolderPatternByPatternBeforeItsSubFolders)
{
    ui::Form form;
    form.Move(0, 0, 6000, 3000);
    ui::LabelControl count(&form);
    QListWidget list;
    SearchFiles(root, QStringLiteral("*.jpg;*.png;"), true, &count, &list, nullptr);

    const QStringList expected{
        p(".dot.jpg"),          p("a.jpg"),         p("B.JPG"),     p("holiday.jpg"),      p("link.jpg"),  p("c.png"),
        p("holiday.jpg/x.png"), p("loop/back.jpg"), p("sub/d.jpg"), p("sub/deeper/e.png"), p("Zed/f.jpg"),
    };
    EXPECT_EQ(items(list), expected);
    EXPECT_EQ(SearchFoundCount, expected.size());
    EXPECT_EQ(count.caption(), QStringLiteral("11 "));
    EXPECT_FALSE(list.updatesEnabled()) << "the list stays without redrawing for its owner";
    EXPECT_FALSE(StopSearch);
}

TEST_F(SearchTree, PatternListsAndFoldersAreReadAsGiven)
{
    const struct {
        const char *folderSuffix;
        const char *patterns;
        bool subfolders;
        QStringList expected;
    } cases[] = {
        {"",
         "*.jpg;;*.png;",
         true,
         {p(".dot.jpg"), p("a.jpg"), p("B.JPG"), p("holiday.jpg"), p("link.jpg"), p("loop/back.jpg"), p("sub/d.jpg"),
          p("Zed/f.jpg")}},
        {"/", "*.png", true, {p("c.png"), p("holiday.jpg/x.png"), p("sub/deeper/e.png")}},
        {"//", "*.png;*.txt;", false, {p("c.png"), p("notes.txt")}},
        {"", ";*.jpg;", true, {}},
        {"", "", true, {}},
        {"", "HOLIDAY.*;", false, {p("holiday.jpg")}},
        {"",
         "*.*;",
         false,
         {p(".dot.jpg"), p(".hidden"), p("a.jpg"), p("B.JPG"), p("c.png"), p("holiday.jpg"), p("link-to-sub"),
          p("link.jpg"), p("loop"), p("notes.txt"), p("sub"), p("Zed")}},
        {"/sub", "*.jpg;*.jpg;", true, {p("sub/d.jpg"), p("sub/d.jpg")}},
        {"/missing", "*.jpg;", true, {}},
        {"/notes.txt", "*.*;", true, {}},
    };
    for (const auto &c : cases) {
        QListWidget list;
        QLabel label;
        SearchFiles(root + QLatin1String(c.folderSuffix), QString::fromLatin1(c.patterns), c.subfolders, &label, &list,
                    nullptr);
        EXPECT_EQ(items(list), c.expected) << c.folderSuffix << " " << c.patterns;
        EXPECT_EQ(SearchFoundCount, c.expected.size()) << c.patterns;
        EXPECT_EQ(label.text(),
                  c.expected.isEmpty() ? QString() : QString::number(c.expected.size()) + QLatin1Char(' '))
            << c.patterns;
    }
}

TEST_F(SearchTree, TheSingleRoutinesUseTheSearchState)
{
    QListWidget list;
    SearchListHwnd = &list;
    SearchFoundCount = 0;
    SearchFolder(root + QLatin1Char('/'), QStringLiteral("*.JPG"));
    EXPECT_EQ(items(list), (QStringList{p(".dot.jpg"), p("a.jpg"), p("B.JPG"), p("holiday.jpg"), p("link.jpg")}));
    list.clear();
    SearchPatterns = QStringLiteral("*.png;");
    SearchFolderTree(root + QStringLiteral("/sub/"));
    EXPECT_EQ(items(list), QStringList{p("sub/deeper/e.png")});
    EXPECT_EQ(SearchFoundCount, 6);
    SearchListHwnd = nullptr;
}

TEST_F(SearchTree, AFolderThatCannotBeReadIsSkipped)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "the superuser reads every folder";
    support::Touch(p("locked/inside.jpg"));
    QFile::setPermissions(p("locked"), QFileDevice::Permissions());
    QListWidget list;
    SearchFiles(root, QStringLiteral("*.jpg;"), true, static_cast<QLabel *>(nullptr), &list, nullptr);
    QFile::setPermissions(p("locked"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_FALSE(items(list).contains(p("locked/inside.jpg")));
    EXPECT_TRUE(items(list).contains(p("Zed/f.jpg")));
}

TEST(FileSearch, CountsInGroupsOfThousands)
{
    QLocale::setDefault(QLocale::c());
    QTemporaryDir dir;
    for (int i = 0; i < 1234; ++i)
        support::Touch(dir.path() + QStringLiteral("/f%1.gif").arg(i));
    QLabel label;
    SearchFiles(dir.path(), QStringLiteral("*.gif;"), false, &label, nullptr, nullptr);
    EXPECT_EQ(SearchFoundCount, 1234);
    EXPECT_EQ(label.text(), QStringLiteral("1,234 "));
}

TEST(FileSearch, NoFolderDepthExhaustsTheWalk)
{
    QTemporaryDir dir;
    QString deep = dir.path();
    QDir d(deep);
    for (int i = 0; i < 400; ++i) { // far past the folders kept open at once
        ASSERT_TRUE(d.mkdir(QStringLiteral("d")));
        ASSERT_TRUE(d.cd(QStringLiteral("d")));
    }
    support::Touch(d.path() + QStringLiteral("/bottom.jpg"));
    QListWidget list;
    SearchFiles(dir.path(), QStringLiteral("*.jpg;"), true, static_cast<QLabel *>(nullptr), &list, nullptr);
    EXPECT_EQ(items(list), QStringList{d.path() + QStringLiteral("/bottom.jpg")});
}

TEST(FileSearch, StopFromATimerEndsTheWalkAndKeepsTheCount)
{
    QTemporaryDir dir;
    for (int f = 0; f < 60; ++f) {
        for (int g = 0; g < 60; ++g) {
            const QString folder =
                dir.path() + QStringLiteral("/f%1/g%2").arg(f, 2, 10, QLatin1Char('0')).arg(g, 2, 10, QLatin1Char('0'));
            support::Touch(folder + QStringLiteral("/a.jpg"));
            support::Touch(folder + QStringLiteral("/b.jpg"));
        }
    }
    const int total = 60 * 60 * 2;
    QLocale::setDefault(QLocale::c());

    ui::Form form;
    form.Move(0, 0, 9000, 3000);
    ui::LabelControl count(&form);
    ui::PictureBox progress(&form);
    progress.moveUnits(0, 600, 9000, 400);
    progress.setBackColor(RGB(255, 255, 255));
    QListWidget list;

    QImage seenProgress;
    QTimer stopper;
    stopper.setInterval(0);
    QObject::connect(&stopper, &QTimer::timeout, [&] {
        if (SearchFoundCount >= 100) {
            seenProgress = progress.surface().image();
            StopSearch = true;
            stopper.stop();
        }
    });
    stopper.start();
    SearchFiles(dir.path(), QStringLiteral("*.jpg;"), true, &count, &list, &progress);

    ASSERT_TRUE(StopSearch);
    EXPECT_GE(SearchFoundCount, 100);
    EXPECT_LT(SearchFoundCount, total) << "the search ran to the end";
    EXPECT_EQ(list.count(), SearchFoundCount);
    EXPECT_EQ(count.caption(), grouped(SearchFoundCount) + QLatin1Char(' '));
    // What was found is the front of the whole result, in order.
    QListWidget all;
    SearchFiles(dir.path(), QStringLiteral("*.jpg;"), true, static_cast<QLabel *>(nullptr), &all, nullptr);
    ASSERT_EQ(all.count(), total);
    EXPECT_EQ(items(list), items(all).mid(0, list.count()));

    // While it ran the picture showed the folder; at the end it is clear.
    ASSERT_FALSE(seenProgress.isNull());
    support::SaveSnapshot(seenProgress, QStringLiteral("search_progress"));
    const auto inked = [](const QImage &image) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += (image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
        return n;
    };
    EXPECT_GT(inked(seenProgress), 0);
    EXPECT_EQ(inked(progress.surface().image()), 0);
    EXPECT_TRUE(SearchProgressPicture.isNull());
}

namespace {
struct DriveCase {
    const char *what;
    std::vector<DriveRecord> drives;
    QSet<QString> audio;
    QStringList cd;
    QStringList audioCd;
};
} // namespace

TEST(FileSearch, CdDriveListsComeFromTheDrives)
{
    using F = FakeDriveSource;
    const DriveCase cases[] = {
        {"no drive", {F::drive(QStringLiteral("/"), drivetype::Fixed)}, {}, {}, {}},
        {"a data disc",
         {F::drive(QStringLiteral("/"), drivetype::Fixed), F::drive(QStringLiteral("/media/cdrom"), drivetype::CdRom)},
         {},
         {QStringLiteral("/media/cdrom/")},
         {}},
        {"an audio disc",
         {F::drive(QStringLiteral("/"), drivetype::Fixed), F::drive(QStringLiteral("/dev/sr0"), drivetype::CdRom)},
         {QStringLiteral("/dev/sr0")},
         {QStringLiteral("/dev/sr0/")},
         {QStringLiteral("/dev/sr0/")}},
        {"an empty drive",
         {F::drive(QStringLiteral("/dev/sr0"), drivetype::CdRom, false)},
         {QStringLiteral("/dev/sr0")},
         {QStringLiteral("/dev/sr0/")},
         {}},
        {"two drives, one audio",
         {F::drive(QStringLiteral("/dev/sr0"), drivetype::CdRom),
          F::drive(QStringLiteral("/media/stick"), drivetype::Removable),
          F::drive(QStringLiteral("/dev/sr1"), drivetype::CdRom)},
         {QStringLiteral("/dev/sr1")},
         {QStringLiteral("/dev/sr0/"), QStringLiteral("/dev/sr1/")},
         {QStringLiteral("/dev/sr1/")}},
    };
    for (const DriveCase &c : cases) {
        auto source = std::make_shared<FakeDriveSource>();
        source->list = c.drives;
        source->audioDiscs = c.audio;
        FileSystem = std::make_shared<FileSystemObject>(source);

        ListCdDrives();
        EXPECT_EQ(CdDriveCount, c.cd.size()) << c.what;
        EXPECT_EQ(CdDrives, c.cd + QStringList{QString()}) << c.what << ": one spare element";
        EXPECT_EQ(DriveEntry, nullptr);
        ListAudioCdDrives();
        EXPECT_EQ(CdDriveCount, c.audioCd.size()) << c.what;
        EXPECT_EQ(CdDrives, c.audioCd + QStringList{QString()}) << c.what;
    }
    FileSystem.reset();
    ListCdDrives();
    EXPECT_EQ(CdDriveCount, 0);
    EXPECT_EQ(CdDrives, QStringList{QString()});
}

TEST(FileSearch, PauseSecondsWaitsWithTheWindowsAlive)
{
    QElapsedTimer clock;
    clock.start();
    PauseSeconds(0);
    PauseSeconds(-3);
    EXPECT_LT(clock.elapsed(), 900);

    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    ticker.start(100);
    clock.restart();
    PauseSeconds(1);
    EXPECT_GE(clock.elapsed(), 1000);
    EXPECT_GE(ticks, 5);
}
