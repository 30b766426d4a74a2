#include "common/ProgramVariables.h"
#include "common/WindowMessage.h"
#include "controls/ExplorerTreeView.h"
#include "controls/FolderTreePictures.h"
#include "platform/core/KeyCodes.h"
#include "platform/files/FileSystemObject.h"
#include "platform/files/FolderWatch.h"
#include "tests/support/FakeDrives.h"
#include "tests/support/Snapshot.h"
#include "tests/support/TestEnvironment.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPainter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// Temporary folders stand in for the user's folders and the drives:
//   <top>                 fixed disk without a name (holds everything, as "/" would)
//   <top>/disk            fixed disk "DATA DISK"
//   <top>/disk/mnt/usb    removable drive mounted inside it
//   <top>/cd              CD-ROM drive
//   <top>/net             network share
//   <top>/home/Desktop, <top>/home/Documents   the user's folders
class FolderTreeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(top.isValid());
        for (const char *folder : {
                 "home/Desktop/Photos  (2003)/Holiday",
                 "home/Desktop/Trips/Spain",
                 "home/Desktop/empty",
                 "home/Desktop/.hidden/inside",
                 "home/Desktop2/inner",
                 "home/Documents/Letters/2024",
                 "disk/apps/bin",
                 "disk/Photos/a",
                 "disk/photos/b",
                 "disk/deep/a/b/c/d",
                 "disk/plain",
                 "disk/mnt/usb/music/rock",
                 "cd/DATA/x",
                 "net/share/y",
             })
            ASSERT_TRUE(QDir().mkpath(at(QString::fromLatin1(folder))));
        QFile file(at(QStringLiteral("disk/notes.txt")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.close();
        QFile userDirs(config.path() + QStringLiteral("/user-dirs.dirs"));
        ASSERT_TRUE(userDirs.open(QIODevice::WriteOnly));
        userDirs.write(QStringLiteral("XDG_DESKTOP_DIR=\"%1\"\nXDG_DOCUMENTS_DIR=\"%2\"\n")
                           .arg(at(QStringLiteral("home/Desktop")), at(QStringLiteral("home/Documents")))
                           .toUtf8());
        userDirs.close();
        using Fake = support::FakeDriveSource;
        drives->list = {
            Fake::drive(top.path(), drivetype::Fixed),
            Fake::drive(at(QStringLiteral("disk")), drivetype::Fixed, true, QStringLiteral("DATA DISK")),
            Fake::drive(at(QStringLiteral("cd")), drivetype::CdRom, true, QStringLiteral("AUDIO")),
            Fake::drive(at(QStringLiteral("disk/mnt/usb")), drivetype::Removable, true, QStringLiteral("KINGSTON")),
            Fake::drive(at(QStringLiteral("net")), drivetype::Remote),
        };
        FileSystem = std::make_shared<FileSystemObject>(drives);
        host.resize(400, 500);
    }
    void TearDown() override
    {
        delete tree;
        FileSystem.reset();
    }

    QString at(const QString &relative) const { return top.path() + QLatin1Char('/') + relative; }
    QString key(const QString &relative) const { return at(relative) + QLatin1Char('/'); }

    ExplorerTreeView *make()
    {
        tree = new ExplorerTreeView(&host);
        tree->initNew();
        tree->setGeometry(10, 10, 360, 460);
        tree->NodeClick.connect([this](FolderNode *node) {
            clicked << node->Key();
            pathInClick << tree->Path();
        });
        host.show();
        return tree;
    }

    // The node whose key is `key`, anywhere below `from` (every root when null).
    FolderNode *find(const QString &nodeKey, FolderNode *from = nullptr) const
    {
        std::vector<FolderNode *> todo;
        if (from)
            todo.push_back(from);
        else
            for (int i = 0; i < tree->RootCount(); ++i)
                todo.push_back(tree->Root(i));
        while (!todo.empty()) {
            FolderNode *n = todo.back();
            todo.pop_back();
            if (n->Key() == nodeKey)
                return n;
            for (int i = 0; i < n->childCount(); ++i)
                todo.push_back(n->Child(i));
        }
        return nullptr;
    }
    QStringList childTexts(const FolderNode *node) const
    {
        QStringList out;
        for (int i = 0; i < node->childCount(); ++i)
            out << node->Child(i)->Text();
        return out;
    }
    FolderNode *rootNamed(const QString &path) const
    {
        for (int i = 0; i < tree->RootCount(); ++i)
            if (tree->Root(i)->Key() == path + QLatin1Char('/'))
                return tree->Root(i);
        return nullptr;
    }

    support::ScopedConfigHome config;
    QTemporaryDir top;
    std::shared_ptr<support::FakeDriveSource> drives = std::make_shared<support::FakeDriveSource>();
    QWidget host;
    ExplorerTreeView *tree = nullptr;
    QStringList clicked;     // keys of the nodes NodeClick was raised for
    QStringList pathInClick; // Path as the host read it in NodeClick
};

TEST_F(FolderTreeTest, RootsComeInOrderWithTheirTextsAndPictures)
{
    make();
    EXPECT_EQ(tree->DesktopPath(), key(QStringLiteral("home/Desktop")));
    EXPECT_EQ(tree->MyDocumentsPath(), key(QStringLiteral("home/Documents")));
    struct Root {
        QString key, text;
        int image, selectedImage;
    };
    const std::vector<Root> expected = {
        {key(QStringLiteral("home/Desktop")), QStringLiteral("Desktop"), 1, 19},
        {key(QStringLiteral("home/Documents")), QStringLiteral("My Documents"), 2, 17},
        {top.path() + QLatin1Char('/'), top.path() + QStringLiteral("  (Fixed Disk)"), 7, 8},
        {key(QStringLiteral("disk")), at(QStringLiteral("disk")) + QStringLiteral("  (Data Disk)"), 7, 8},
        {key(QStringLiteral("cd")), at(QStringLiteral("cd")) + QStringLiteral("  (Compact Disc)"), 10, 11},
        {key(QStringLiteral("disk/mnt/usb")),
         at(QStringLiteral("disk/mnt/usb")) + QStringLiteral("  (Removable Drive)"), 4, 5},
        {key(QStringLiteral("net")), at(QStringLiteral("net")) + QStringLiteral("  (Removable Drive)"), 4, 5},
    };
    ASSERT_EQ(tree->RootCount(), int(expected.size()));
    for (int i = 0; i < tree->RootCount(); ++i) {
        SCOPED_TRACE(i);
        const FolderNode *root = tree->Root(i);
        EXPECT_EQ(root->Key(), expected[i].key);
        EXPECT_EQ(root->Text(), expected[i].text);
        EXPECT_EQ(root->Image(), expected[i].image);
        EXPECT_EQ(root->SelectedImage(), expected[i].selectedImage);
        EXPECT_TRUE(root->Tag().isEmpty());
    }
    EXPECT_EQ(tree->Path(), QString());
    EXPECT_FALSE(tree->UpdatePending());
}

TEST(FolderTreeDrives, LabelsAndPicturesByDriveType)
{
    struct Case {
        int type;
        QString label, device;
        int picture;
        QString shown;
    } cases[] = {
        {drivetype::Fixed, QStringLiteral("DATA DISK"), {}, 7, QStringLiteral("Data Disk")},
        {drivetype::Fixed, {}, {}, 7, QStringLiteral("Fixed Disk")},
        {drivetype::CdRom, QStringLiteral("MY DISC"), QStringLiteral("/dev/sr0"), 10, QStringLiteral("Compact Disc")},
        {drivetype::Removable, QStringLiteral("KINGSTON"), QStringLiteral("/dev/sdb1"), 4,
         QStringLiteral("Removable Drive")},
        {drivetype::Removable, {}, QStringLiteral("/dev/fd0"), 4, QStringLiteral("Floppy Drive")},
        {drivetype::Remote, QStringLiteral("share"), {}, 4, QStringLiteral("Removable Drive")},
        {drivetype::RamDisk, {}, {}, 4, QStringLiteral("Removable Drive")},
        {drivetype::Unknown, {}, {}, 4, QStringLiteral("Removable Drive")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.shown.toStdString() + " " + std::to_string(c.type));
        DriveRecord record;
        record.path = QStringLiteral("/media/x");
        record.type = c.type;
        record.label = c.label;
        record.device = c.device;
        const ExplorerTreeView::DriveLook look = ExplorerTreeView::DriveLookOf(Drive(record, nullptr));
        EXPECT_EQ(look.picture, c.picture);
        EXPECT_EQ(ExplorerTreeView::TitleCase(look.label), c.shown);
    }

    const std::pair<const char *, const char *> titles[] = {
        {"SYSTEM DISK", "System Disk"}, {"a", "A"}, {"mY  dISK", "My  Disk"}, {"x y z", "X Y Z"},
        {"ÉTÉ 2003", "Été 2003"},       {"", ""},
    };
    for (const auto &[in, out] : titles)
        EXPECT_EQ(ExplorerTreeView::TitleCase(QString::fromUtf8(in)), QString::fromUtf8(out)) << in;

    EXPECT_EQ(ExplorerTreeView::DriveText(QStringLiteral("/"), QStringLiteral("Fixed Disk")),
              QStringLiteral("/  (Fixed Disk)"));
    EXPECT_EQ(ExplorerTreeView::DriveText(QStringLiteral("/media/usb/"), QStringLiteral("KINGSTON")),
              QStringLiteral("/media/usb  (Kingston)"));
    EXPECT_EQ(ExplorerTreeView::DriveText(QStringLiteral("/media/usb/"), QString()), QStringLiteral("/media/usb"));
}

TEST_F(FolderTreeTest, FoldersAreReadOneLevelAheadAndOnlyFoldersWithSubfoldersExpand)
{
    make();
    FolderNode *desktop = tree->Root(0);
    // The roots list their folders (hidden ones left out) but the folders are not read yet.
    EXPECT_EQ(childTexts(desktop),
              (QStringList{QStringLiteral("empty"), QStringLiteral("Photos  (2003)"), QStringLiteral("Trips")}));
    for (int i = 0; i < desktop->childCount(); ++i) {
        EXPECT_EQ(desktop->Child(i)->childCount(), 0);
        EXPECT_EQ(desktop->Child(i)->Image(), 13);
        EXPECT_EQ(desktop->Child(i)->SelectedImage(), 15);
        EXPECT_EQ(desktop->Child(i)->Key(), desktop->Key() + desktop->Child(i)->Text() + QLatin1Char('/'));
    }
    FolderNode *disk = rootNamed(at(QStringLiteral("disk")));
    ASSERT_TRUE(disk);
    // Files are no folders; names differing in case are two folders.
    EXPECT_EQ(childTexts(disk),
              (QStringList{QStringLiteral("apps"), QStringLiteral("deep"), QStringLiteral("mnt"),
                           QStringLiteral("Photos"), QStringLiteral("photos"), QStringLiteral("plain")}));

    tree->TV()->expandItem(desktop);
    EXPECT_EQ(desktop->Tag(), QStringLiteral("E"));
    EXPECT_EQ(desktop->Image(), 1);
    EXPECT_EQ(childTexts(desktop->Child(0)), QStringList());
    EXPECT_EQ(childTexts(desktop->Child(1)), QStringList{QStringLiteral("Holiday")});
    EXPECT_EQ(childTexts(desktop->Child(2)), QStringList{QStringLiteral("Spain")});
    // The grandchildren are not read before their parents are opened.
    EXPECT_EQ(desktop->Child(2)->Child(0)->childCount(), 0);
    EXPECT_TRUE(desktop->Child(2)->Tag().isEmpty());
    // The view shows an expander exactly where a node has children.
    EXPECT_EQ(desktop->Child(0)->childIndicatorPolicy(), QTreeWidgetItem::DontShowIndicatorWhenChildless);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(FolderTreeTest, SettingPathWalksExpandsSelectsAndRaisesOneNodeClick)
{
    make();
    const QString target = at(QStringLiteral("disk/deep/a/b/c"));
    tree->setPath(target);
    ASSERT_EQ(clicked, QStringList{target + QLatin1Char('/')});
    EXPECT_EQ(pathInClick, QStringList{target});
    EXPECT_EQ(tree->Path(), target);
    EXPECT_EQ(tree->CurrentPath(), target);
    FolderNode *selected = tree->SelectedItem();
    ASSERT_TRUE(selected);
    EXPECT_EQ(selected->Key(), target + QLatin1Char('/'));
    EXPECT_EQ(selected->SelectedImage(), 15);
    // Every node on the way is open, and its children show whether they have folders.
    for (const char *folder : {"disk", "disk/deep", "disk/deep/a", "disk/deep/a/b", "disk/deep/a/b/c"}) {
        SCOPED_TRACE(folder);
        FolderNode *node = find(key(QString::fromLatin1(folder)), rootNamed(at(QStringLiteral("disk"))));
        ASSERT_TRUE(node);
        EXPECT_TRUE(node->Expanded());
        EXPECT_EQ(node->Tag(), QStringLiteral("E"));
    }
    EXPECT_EQ(find(key(QStringLiteral("disk/deep/a/b/c/d")))->childCount(), 0);
    // The nodes above the selected one show their on-the-path pictures.
    EXPECT_EQ(rootNamed(at(QStringLiteral("disk")))->Image(), 9);
    for (const char *folder : {"disk/deep", "disk/deep/a", "disk/deep/a/b"})
        EXPECT_EQ(find(key(QString::fromLatin1(folder)))->Image(), 16) << folder;
    EXPECT_EQ(tree->OnPathNodes().size(), 4u);
    EXPECT_NE(selected->Image(), 16);
    // The volume holding the disk's mount point is not on the path: a folder
    // is shown under the drive mounted deepest above it.
    EXPECT_EQ(rootNamed(top.path())->Image(), 7);
    EXPECT_FALSE(rootNamed(top.path())->Expanded());

    tree->setPath(target + QStringLiteral("/../../b"));
    EXPECT_EQ(tree->Path(), at(QStringLiteral("disk/deep/a/b")));
}

TEST_F(FolderTreeTest, TheSamePathTwiceWalksOnceAndCaseCounts)
{
    make();
    const QString upper = at(QStringLiteral("disk/Photos"));
    const QString lower = at(QStringLiteral("disk/photos"));
    tree->setPath(upper);
    tree->setPath(upper);
    tree->setPath(upper + QLatin1Char('/'));
    EXPECT_EQ(clicked.size(), 1);
    tree->setPath(lower);
    EXPECT_EQ(clicked, (QStringList{upper + QLatin1Char('/'), lower + QLatin1Char('/')}));
    EXPECT_EQ(tree->Path(), lower);
    EXPECT_EQ(childTexts(tree->SelectedItem()), QStringList{QStringLiteral("b")});
    tree->setPath(upper);
    EXPECT_EQ(tree->Path(), upper);
    EXPECT_EQ(childTexts(tree->SelectedItem()), QStringList{QStringLiteral("a")});
    EXPECT_EQ(clicked.size(), 3);
}

TEST_F(FolderTreeTest, PathComesFromTheFoldersNotFromTheTextsShown)
{
    make();
    const QString photos = at(QStringLiteral("home/Desktop/Photos  (2003)/Holiday"));
    tree->setPath(photos);
    EXPECT_EQ(tree->Path(), photos);
    EXPECT_EQ(tree->SelectedItem()->Text(), QStringLiteral("Holiday"));
    EXPECT_EQ(tree->SelectedItem()->FullPath(), QStringLiteral("Desktop/Photos  (2003)/Holiday"));

    // A drive's text carries its label; its folders' paths do not.
    tree->setPath(at(QStringLiteral("disk/apps")));
    EXPECT_EQ(tree->Path(), at(QStringLiteral("disk/apps")));

    // A new text for a node leaves its folder as it was.
    tree->SelectedItem()->setText(0, QStringLiteral("Programs"));
    EXPECT_EQ(tree->Path(), at(QStringLiteral("disk/apps")));
}

TEST_F(FolderTreeTest, TheDesktopAndDocumentsFoldersShowUnderTheirRoots)
{
    make();
    FolderNode *desktop = tree->Root(0);
    FolderNode *documents = tree->Root(1);

    tree->setPath(at(QStringLiteral("home/Desktop")));
    EXPECT_EQ(tree->SelectedItem(), desktop);
    EXPECT_EQ(tree->Path(), at(QStringLiteral("home/Desktop")));
    EXPECT_EQ(clicked.size(), 1);

    tree->setPath(at(QStringLiteral("home/Desktop/Trips/Spain")));
    EXPECT_EQ(tree->SelectedItem()->Parent()->Parent(), desktop);
    EXPECT_EQ(desktop->Image(), 20);
    EXPECT_EQ(tree->Path(), at(QStringLiteral("home/Desktop/Trips/Spain")));

    // A folder beside the Desktop folder with a name that begins the same lies under its drive.
    tree->setPath(at(QStringLiteral("home/Desktop2/inner")));
    FolderNode *inner = tree->SelectedItem();
    ASSERT_TRUE(inner);
    EXPECT_EQ(inner->Key(), key(QStringLiteral("home/Desktop2/inner")));
    FolderNode *rootOfInner = inner;
    while (rootOfInner->Parent())
        rootOfInner = rootOfInner->Parent();
    EXPECT_EQ(rootOfInner, rootNamed(top.path()));
    EXPECT_EQ(desktop->Image(), 1);
    EXPECT_EQ(rootOfInner->Image(), 9);

    tree->setPath(at(QStringLiteral("home/Documents/Letters")));
    EXPECT_EQ(tree->SelectedItem()->Parent(), documents);
    EXPECT_EQ(documents->Image(), 18);
    EXPECT_EQ(rootOfInner->Image(), 7);
    tree->setPath(at(QStringLiteral("home/Documents")));
    EXPECT_EQ(tree->SelectedItem(), documents);
    EXPECT_EQ(documents->Image(), 2);
}

TEST_F(FolderTreeTest, DrivesOnThePathGetTheirOwnPicturesBack)
{
    make();
    FolderNode *cd = rootNamed(at(QStringLiteral("cd")));
    FolderNode *usb = rootNamed(at(QStringLiteral("disk/mnt/usb")));
    tree->setPath(at(QStringLiteral("cd/DATA")));
    EXPECT_EQ(cd->Image(), 12);
    tree->setPath(at(QStringLiteral("disk/mnt/usb/music/rock")));
    EXPECT_EQ(cd->Image(), 10);
    EXPECT_EQ(usb->Image(), 6);
    EXPECT_EQ(rootNamed(at(QStringLiteral("disk")))->Image(), 7);
    tree->setPath(at(QStringLiteral("cd")));
    EXPECT_EQ(usb->Image(), 4);
    EXPECT_EQ(cd->Image(), 10);
    EXPECT_EQ(tree->SelectedItem(), cd);
    EXPECT_EQ(tree->Path(), at(QStringLiteral("cd")));
    EXPECT_TRUE(tree->OnPathNodes().empty());
}

TEST_F(FolderTreeTest, AFolderThatDoesNotExistSelectsTheFileSystemRoot)
{
    drives->list.insert(drives->list.begin(), support::FakeDriveSource::drive(QStringLiteral("/"), drivetype::Fixed));
    make();
    FolderNode *slash = tree->Root(2);
    ASSERT_EQ(slash->Key(), QStringLiteral("/"));
    EXPECT_EQ(slash->Text(), QStringLiteral("/  (Fixed Disk)"));
    for (const QString &missing : {at(QStringLiteral("nothing/here")), QString()}) {
        SCOPED_TRACE(missing.toStdString());
        tree->setPath(at(QStringLiteral("disk/apps")));
        clicked.clear();
        tree->setPath(missing);
        EXPECT_EQ(tree->SelectedItem(), slash);
        EXPECT_EQ(tree->Path(), QStringLiteral("/"));
        EXPECT_EQ(clicked, QStringList{QStringLiteral("/")});
    }
}

TEST_F(FolderTreeTest, AnOpticalDriveShownByItsDeviceIsSelectedByItsPath)
{
    // An audio CD is not mounted: its drive's path is the device, no folder.
    drives->list.insert(drives->list.begin(), support::FakeDriveSource::drive(QStringLiteral("/"), drivetype::Fixed));
    drives->list.push_back(support::FakeDriveSource::drive(QStringLiteral("/dev/sr7"), drivetype::CdRom));
    make();
    FolderNode *drive = rootNamed(QStringLiteral("/dev/sr7"));
    ASSERT_NE(drive, nullptr);
    tree->setPath(at(QStringLiteral("disk/apps")));
    clicked.clear();
    tree->setPath(QStringLiteral("/dev/sr7"));
    EXPECT_EQ(tree->SelectedItem(), drive);
    EXPECT_EQ(tree->Path(), QStringLiteral("/dev/sr7"));
    tree->setPath(QStringLiteral("/dev/sr7/"));
    EXPECT_EQ(clicked, QStringList{QStringLiteral("/dev/sr7/")}) << "the same drive again raises nothing";
    tree->setPath(QStringLiteral("/dev/sr7/inside"));
    EXPECT_EQ(tree->Path(), QStringLiteral("/")) << "below the device there is nothing";
}

TEST_F(FolderTreeTest, APathUnderNoRootSelectsNothing)
{
    make();
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    for (const QString &path : {elsewhere.path(), at(QStringLiteral("nothing"))}) {
        tree->setPath(path);
        EXPECT_EQ(tree->SelectedItem(), nullptr);
        EXPECT_EQ(tree->Path(), QString());
    }
    EXPECT_TRUE(clicked.isEmpty());
    for (int i = 0; i < tree->RootCount(); ++i)
        EXPECT_FALSE(tree->Root(i)->Expanded());
}

TEST_F(FolderTreeTest, UpdateFlagThenRefreshBuildsTheTreeAgain)
{
    make();
    tree->setPath(at(QStringLiteral("disk/deep/a")));
    tree->TV()->expandItem(find(key(QStringLiteral("disk/apps"))));
    ASSERT_TRUE(QDir().mkpath(at(QStringLiteral("disk/added"))));
    ASSERT_TRUE(QDir().mkpath(at(QStringLiteral("disk/deep/a/new"))));
    drives->list.push_back(support::FakeDriveSource::drive(at(QStringLiteral("disk/plain")), drivetype::Removable));

    // Without the flag, Refresh does nothing at all.
    const int roots = tree->RootCount();
    tree->Refresh();
    EXPECT_EQ(tree->RootCount(), roots);
    EXPECT_EQ(find(key(QStringLiteral("disk/added"))), nullptr);
    EXPECT_EQ(clicked.size(), 1);

    tree->SetUpdateFlag();
    EXPECT_TRUE(tree->UpdatePending());
    tree->Refresh();
    EXPECT_FALSE(tree->UpdatePending());
    EXPECT_EQ(tree->RootCount(), roots + 1);
    EXPECT_NE(find(key(QStringLiteral("disk/added"))), nullptr);
    EXPECT_NE(find(key(QStringLiteral("disk/deep/a/new"))), nullptr);
    EXPECT_EQ(tree->Path(), at(QStringLiteral("disk/deep/a")));
    EXPECT_EQ(clicked.size(), 2);
    EXPECT_FALSE(find(key(QStringLiteral("disk/apps")))->Expanded());
    EXPECT_EQ(rootNamed(at(QStringLiteral("disk")))->Image(), 9);

    // A pending update is also taken by the next assignment of Path, even of the same folder.
    ASSERT_TRUE(QDir().mkpath(at(QStringLiteral("disk/later"))));
    tree->SetUpdateFlag();
    tree->setPath(at(QStringLiteral("disk/deep/a")));
    EXPECT_NE(find(key(QStringLiteral("disk/later"))), nullptr);
    EXPECT_EQ(clicked.size(), 3);
}

// A change on the disk touches only the branches it happened in: no node is
// built anew, what is open stays open, the selection stays unless its folder
// went (then the folder above it is picked).
TEST_F(FolderTreeTest, RefreshingTheShownFoldersChangesOnlyWhatChanged)
{
    make();
    tree->setPath(at(QStringLiteral("disk/deep/a")));
    tree->TV()->expandItem(find(key(QStringLiteral("disk/apps"))));
    FolderNode *apps = find(key(QStringLiteral("disk/apps")));
    FolderNode *selected = tree->SelectedItem();
    ASSERT_EQ(clicked.size(), 1);

    ASSERT_TRUE(QDir().mkpath(at(QStringLiteral("disk/added/inner"))));
    ASSERT_TRUE(QDir().mkpath(at(QStringLiteral("disk/deep/a/new"))));
    ASSERT_TRUE(QDir(at(QStringLiteral("disk/plain"))).removeRecursively());
    drives->list.push_back(support::FakeDriveSource::drive(at(QStringLiteral("disk/Photos")), drivetype::Removable));
    const int roots = tree->RootCount();
    tree->RefreshShownFolders();

    EXPECT_EQ(tree->RootCount(), roots + 1) << "the new drive";
    FolderNode *added = find(key(QStringLiteral("disk/added")));
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->childCount(), 1) << "a new folder shows its expander";
    EXPECT_EQ(added->Parent()->indexOfChild(added), 0) << "in its place among the others";
    EXPECT_NE(find(key(QStringLiteral("disk/deep/a/new"))), nullptr);
    EXPECT_EQ(find(key(QStringLiteral("disk/plain"))), nullptr);
    EXPECT_EQ(find(key(QStringLiteral("disk/apps"))), apps) << "a node that stays is the same node";
    EXPECT_TRUE(apps->Expanded());
    EXPECT_EQ(tree->SelectedItem(), selected);
    EXPECT_EQ(tree->Path(), at(QStringLiteral("disk/deep/a")));
    EXPECT_EQ(clicked.size(), 1) << "nothing was picked";

    // The selected folder goes: the one above it is picked.
    ASSERT_TRUE(QDir(at(QStringLiteral("disk/deep/a"))).removeRecursively());
    tree->RefreshShownFolders();
    EXPECT_EQ(tree->Path(), at(QStringLiteral("disk/deep")));
    EXPECT_EQ(clicked.size(), 2);
    EXPECT_EQ(tree->OnPathNodes().size(), size_t(1)) << "the marks of the nodes gone went with them";
    EXPECT_FALSE(ShownFolders::instance().folders().contains(at(QStringLiteral("disk/deep/a"))));
}

TEST_F(FolderTreeTest, ARebuildWhileAWalkLetsEventsRunReturnsToTheFolderBeingShown)
{
    make();
    tree->setPath(at(QStringLiteral("disk/plain")));
    // A folder change arrives while the walk to another folder fills its
    // nodes (the walk lets events run between folders): the tree is built
    // anew and shows the folder the walk was going to.
    int refreshes = 0;
    QTimer::singleShot(0, tree, [&] {
        ++refreshes;
        tree->SetUpdateFlag();
        tree->Refresh();
    });
    tree->setPath(at(QStringLiteral("disk/deep/a/b")));
    QTest::qWait(20);
    ASSERT_EQ(refreshes, 1);
    EXPECT_EQ(tree->Path(), at(QStringLiteral("disk/deep/a/b")));
}

TEST_F(FolderTreeTest, WalkingAgainAddsFoldersMadeSinceInTheirPlace)
{
    make();
    tree->setPath(at(QStringLiteral("disk/deep/a")));
    ASSERT_TRUE(QDir().mkpath(at(QStringLiteral("disk/deep/a/b/aa"))));
    ASSERT_TRUE(QDir().mkpath(at(QStringLiteral("disk/deep/a/b/zz"))));
    tree->setPath(at(QStringLiteral("disk/deep")));
    tree->setPath(at(QStringLiteral("disk/deep/a")));
    EXPECT_EQ(childTexts(find(key(QStringLiteral("disk/deep/a/b")))),
              (QStringList{QStringLiteral("aa"), QStringLiteral("c"), QStringLiteral("zz")}));
}

TEST_F(FolderTreeTest, TypedLettersNeverSelectButTheArrowsPick)
{
    make();
    QApplication::setActiveWindow(&host);
    tree->setFocus();
    tree->setPath(at(QStringLiteral("disk")));
    FolderNode *disk = tree->SelectedItem();
    ASSERT_TRUE(disk);
    QList<int> typed;
    tree->KeyPress.connect([&](int &keyAscii) { typed << keyAscii; });
    QList<int> downs;
    tree->KeyDown.connect([&](int &keyCode, int &) { downs << keyCode; });

    QTest::keyClicks(tree->TV(), QStringLiteral("pda"));
    EXPECT_EQ(typed, (QList<int>{'p', 'd', 'a'}));
    EXPECT_EQ(tree->SelectedItem(), disk);
    EXPECT_EQ(clicked.size(), 1);

    QTest::keyClick(tree->TV(), Qt::Key_Down);
    EXPECT_EQ(tree->Path(), at(QStringLiteral("disk/apps")));
    EXPECT_EQ(clicked.size(), 2);
    EXPECT_EQ(disk->Image(), 9);
    EXPECT_TRUE(downs.contains(vk::Down));
}

TEST_F(FolderTreeTest, FocusEventsComeForTheWholeControl)
{
    make();
    QLineEdit other(&host);
    other.move(0, 480);
    other.show();
    QApplication::setActiveWindow(&host);
    other.setFocus();
    QStringList events;
    tree->GotFocus.connect([&] { events << QStringLiteral("got"); });
    tree->LostFocus.connect([&] { events << QStringLiteral("lost"); });
    tree->setFocus();
    EXPECT_TRUE(tree->TV()->hasFocus());
    tree->setPath(at(QStringLiteral("disk")));
    tree->StartLabelEdit(); // the editor lies inside the control
    QApplication::processEvents();
    other.setFocus();
    EXPECT_EQ(events, (QStringList{QStringLiteral("got"), QStringLiteral("lost")}));
}

TEST_F(FolderTreeTest, F5RefreshesThroughTheHostsKeyHandler)
{
    make();
    QApplication::setActiveWindow(&host);
    tree->setFocus();
    tree->setPath(at(QStringLiteral("disk/apps")));
    tree->KeyDown.connect([&](int &keyCode, int &) {
        if (keyCode == vk::F1 + 4)
            tree->Refresh();
    });
    ASSERT_TRUE(QDir().mkpath(at(QStringLiteral("disk/fresh"))));
    tree->SetUpdateFlag();
    QTest::keyClick(tree->TV(), Qt::Key_F5);
    EXPECT_NE(find(key(QStringLiteral("disk/fresh"))), nullptr);
    EXPECT_EQ(tree->Path(), at(QStringLiteral("disk/apps")));
}

TEST_F(FolderTreeTest, AnUnreadableOrVanishedFolderIsPassedOver)
{
    for (const char *folder : {"disk/mixed/m1/sub", "disk/mixed/m2/sub", "disk/mixed/m3/sub", "disk/mixed/m4/sub"})
        ASSERT_TRUE(QDir().mkpath(at(QString::fromLatin1(folder))));
    make();
    tree->setPath(at(QStringLiteral("disk")));
    ASSERT_TRUE(QFile::setPermissions(at(QStringLiteral("disk/mixed/m2")), QFile::Permissions()));
    ASSERT_TRUE(QDir(at(QStringLiteral("disk/mixed/m3"))).removeRecursively());

    FolderNode *mixed = find(key(QStringLiteral("disk/mixed")));
    ASSERT_TRUE(mixed);
    ASSERT_EQ(mixed->childCount(), 4);
    tree->TV()->expandItem(mixed);
    EXPECT_EQ(mixed->Child(0)->childCount(), 1);
    if (geteuid() != 0) { // the superuser reads any folder
        EXPECT_EQ(mixed->Child(1)->childCount(), 0);
    }
    EXPECT_EQ(mixed->Child(2)->childCount(), 0);
    EXPECT_EQ(mixed->Child(3)->childCount(), 1);

    // The vanished folder's node stays until the tree is built again; setting it selects "/"
    // (here: no drive is "/", so nothing) instead of failing.
    clicked.clear();
    tree->setPath(at(QStringLiteral("disk/mixed/m3")));
    EXPECT_TRUE(clicked.isEmpty());
    tree->setPath(at(QStringLiteral("disk/mixed/m4/sub")));
    EXPECT_EQ(tree->Path(), at(QStringLiteral("disk/mixed/m4/sub")));
    QFile::setPermissions(at(QStringLiteral("disk/mixed/m2")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST_F(FolderTreeTest, ExpandingAndCollapsingChangeTheFolderPicture)
{
    make();
    QList<QString> events;
    tree->Expand.connect([&](FolderNode *n) { events << QStringLiteral("expand ") + n->Text(); });
    tree->Collapse.connect([&](FolderNode *n) { events << QStringLiteral("collapse ") + n->Text(); });
    FolderNode *disk = rootNamed(at(QStringLiteral("disk")));
    tree->TV()->expandItem(disk);
    EXPECT_EQ(disk->Image(), 7);
    FolderNode *deep = find(key(QStringLiteral("disk/deep")));
    tree->TV()->expandItem(deep);
    EXPECT_EQ(deep->Image(), 14);
    tree->TV()->collapseItem(deep);
    EXPECT_EQ(deep->Image(), 13);
    tree->TV()->collapseItem(disk);
    EXPECT_EQ(disk->Image(), 7);
    EXPECT_EQ(events, (QList<QString>{QStringLiteral("expand ") + disk->Text(), QStringLiteral("expand deep"),
                                      QStringLiteral("collapse deep"), QStringLiteral("collapse ") + disk->Text()}));
}

TEST_F(FolderTreeTest, TheMousePicksNodesAndRaisesItsEvents)
{
    make();
    tree->setPath(at(QStringLiteral("disk")));
    clicked.clear();
    int clicks = 0, doubles = 0;
    tree->Click.connect([&] { ++clicks; });
    tree->DblClick.connect([&] { ++doubles; });
    QList<QPointF> downs;
    tree->MouseDown.connect([&](int &button, int &, double &x, double &y) {
        if (button == ui::mouse::Left)
            downs << QPointF(x, y);
    });
    QTreeWidget *tv = tree->TV();
    FolderNode *apps = find(key(QStringLiteral("disk/apps")));
    const QRect appsRect = tv->visualItemRect(apps);
    const QPoint onText = appsRect.center();
    QTest::mouseClick(tv->viewport(), Qt::LeftButton, {}, onText);
    EXPECT_EQ(clicked, QStringList{key(QStringLiteral("disk/apps"))});
    EXPECT_EQ(tree->Path(), at(QStringLiteral("disk/apps")));
    EXPECT_EQ(clicks, 1);
    // Positions are in the control's twips (15 per pixel here), inside its sunken frame.
    ASSERT_EQ(downs.size(), 1);
    const QPoint inControl = tv->viewport()->mapTo(tree, onText) - QPoint(2, 2);
    EXPECT_DOUBLE_EQ(downs[0].x(), inControl.x() * 15.0);
    EXPECT_DOUBLE_EQ(downs[0].y(), inControl.y() * 15.0);

    // A click on the picked node picks it again.
    QTest::mouseClick(tv->viewport(), Qt::LeftButton, {}, onText);
    EXPECT_EQ(clicked.size(), 2);

    // The expander opens the node without picking it.
    FolderNode *deep = find(key(QStringLiteral("disk/deep")));
    const QRect deepRect = tv->visualItemRect(deep);
    QTest::mouseClick(tv->viewport(), Qt::LeftButton, {},
                      QPoint(deepRect.left() - tv->indentation() / 2, deepRect.center().y()));
    EXPECT_TRUE(deep->Expanded());
    EXPECT_EQ(clicked.size(), 2);
    EXPECT_EQ(tree->Path(), at(QStringLiteral("disk/apps")));

    // The right button picks nothing.
    QTest::mouseClick(tv->viewport(), Qt::RightButton, {}, tv->visualItemRect(deep).center());
    EXPECT_EQ(tree->Path(), at(QStringLiteral("disk/apps")));
    EXPECT_EQ(clicked.size(), 2);

    const QPoint onDeep = tv->visualItemRect(deep).center();
    QTest::mouseClick(tv->viewport(), Qt::LeftButton, {}, onDeep);
    QTest::mouseDClick(tv->viewport(), Qt::LeftButton, {}, onDeep);
    QTest::mouseRelease(tv->viewport(), Qt::LeftButton, {}, onDeep);
    EXPECT_EQ(doubles, 1);
    EXPECT_EQ(tree->Path(), at(QStringLiteral("disk/deep")));
    EXPECT_EQ(clicked.size(), 3);

    // The second click of a pair on another row (the rows moved between
    // them) is a click of its own there, no double click.
    QTest::mouseClick(tv->viewport(), Qt::LeftButton, {}, tv->visualItemRect(apps).center());
    QTest::mouseDClick(tv->viewport(), Qt::LeftButton, {}, onDeep);
    QTest::mouseRelease(tv->viewport(), Qt::LeftButton, {}, onDeep);
    EXPECT_EQ(doubles, 1);
    EXPECT_EQ(tree->Path(), at(QStringLiteral("disk/deep")));
    EXPECT_EQ(clicked.size(), 5);
}

TEST_F(FolderTreeTest, HwndIsTheInnerTreesHandle)
{
    make();
    EXPECT_EQ(tree->hwnd(), QString::number(WindowHandle(tree->TV())));
    EXPECT_NE(tree->hwnd(), tree->ui::SurfaceWidget::hwnd());
}

TEST_F(FolderTreeTest, StoredPropertiesSurviveSavingAndLoading)
{
    make();
    PropertyBag fresh;
    tree->save(fresh);
    EXPECT_TRUE(fresh.keys().isEmpty()) << fresh.keys().join(QLatin1Char(',')).toStdString();

    QStringList notices;
    tree->PropertyChangedNotice.connect([&](const QString &k) { notices << k; });
    QPixmap icon(32, 32);
    icon.fill(Qt::red);
    QFont font = tree->Font();
    font.setPointSize(14);
    EXPECT_TRUE(tree->setAppearance(0));
    EXPECT_TRUE(tree->setBorderStyle(0));
    tree->setCheckboxes(true);
    tree->setEnabled(false);
    tree->setFont(font);
    tree->setFullRowSelect(true);
    tree->setHideSelection(false);
    tree->setHotTracking(true);
    EXPECT_TRUE(tree->setLabelEdit(1));
    EXPECT_TRUE(tree->setLineStyle(0));
    tree->setMouseIcon(icon);
    EXPECT_TRUE(tree->setMousePointer(99));
    tree->setImageList(FolderTreePictures());
    tree->setPath(at(QStringLiteral("disk")));
    EXPECT_EQ(notices,
              (QStringList{QStringLiteral("Appearance"), QStringLiteral("BorderStyle"), QStringLiteral("Checkboxes"),
                           QStringLiteral("Enabled"), QStringLiteral("Font"), QStringLiteral("FullRowSelect"),
                           QStringLiteral("HideSelection"), QStringLiteral("HotTracking"), QStringLiteral("LabelEdit"),
                           QStringLiteral("LineStyle"), QStringLiteral("MouseIcon"), QStringLiteral("MousePointer")}));
    // Numbers that are no choice are refused.
    EXPECT_FALSE(tree->setAppearance(2));
    EXPECT_FALSE(tree->setLabelEdit(-1));
    EXPECT_FALSE(tree->setMousePointer(42));
    EXPECT_EQ(tree->Appearance(), 0);
    EXPECT_EQ(tree->MousePointer(), 99);

    PropertyBag bag;
    tree->save(bag);
    ExplorerTreeView placed(&host);
    placed.load(bag);
    EXPECT_EQ(placed.Appearance(), 0);
    EXPECT_EQ(placed.BorderStyle(), 0);
    EXPECT_TRUE(placed.Checkboxes());
    EXPECT_FALSE(placed.Enabled());
    EXPECT_EQ(placed.Font().pointSize(), 14);
    EXPECT_TRUE(placed.FullRowSelect());
    EXPECT_FALSE(placed.HideSelection());
    EXPECT_TRUE(placed.HotTracking());
    EXPECT_EQ(placed.LabelEdit(), 1);
    EXPECT_EQ(placed.LineStyle(), 0);
    EXPECT_EQ(placed.MouseIcon().size(), QSize(32, 32));
    EXPECT_EQ(placed.MousePointer(), 99);
    EXPECT_EQ(placed.TV()->viewport()->cursor().pixmap().size(), QSize(32, 32));
    EXPECT_FALSE(placed.TV()->rootIsDecorated());
    EXPECT_EQ(placed.PathSeparator(), QStringLiteral("/"));

    // A stored separator of another design comes back as it was.
    PropertyBag other;
    other.WriteProperty(QStringLiteral("PathSeparator"), QStringLiteral("\\"), QStringLiteral("/"));
    other.WriteProperty(QStringLiteral("HotTracking"), true, false);
    ExplorerTreeView again(&host);
    again.load(other);
    PropertyBag back;
    again.save(back);
    EXPECT_EQ(back.ReadProperty(QStringLiteral("PathSeparator")).toString(), QStringLiteral("\\"));
    EXPECT_TRUE(back.ReadProperty(QStringLiteral("HotTracking")).toBool());
    EXPECT_EQ(back.keys().size(), 2);
}

TEST_F(FolderTreeTest, LabelEditsAskTheHostAndLeaveTheFolderAlone)
{
    make();
    QApplication::setActiveWindow(&host);
    tree->setPath(at(QStringLiteral("disk/apps")));
    int refuse = 1;
    int before = 0;
    tree->BeforeLabelEdit.connect([&](int &cancel) {
        ++before;
        cancel = refuse;
    });
    QString offered;
    int refuseAfter = 0;
    tree->AfterLabelEdit.connect([&](int &cancel, QString &newString) {
        offered = newString;
        cancel = refuseAfter;
    });
    tree->StartLabelEdit();
    EXPECT_EQ(before, 1);
    EXPECT_EQ(tree->TV()->findChild<QLineEdit *>(), nullptr);

    for (int cancelled : {1, 0}) {
        SCOPED_TRACE(cancelled);
        refuse = 0;
        refuseAfter = cancelled;
        tree->StartLabelEdit();
        QLineEdit *editor = nullptr;
        for (QLineEdit *e : tree->TV()->findChildren<QLineEdit *>())
            if (e->isVisible())
                editor = e; // closed editors linger until deleted
        ASSERT_TRUE(editor);
        editor->setText(QStringLiteral("Programs"));
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents(); // the editor commits once the key is handled
        EXPECT_EQ(offered, QStringLiteral("Programs"));
        EXPECT_EQ(tree->SelectedItem()->Text(), cancelled ? QStringLiteral("apps") : QStringLiteral("Programs"));
        EXPECT_EQ(tree->Path(), at(QStringLiteral("disk/apps")));
    }
}

TEST_F(FolderTreeTest, CheckBoxesRaiseNodeCheck)
{
    make();
    FolderNode *disk = rootNamed(at(QStringLiteral("disk")));
    EXPECT_FALSE(disk->data(0, Qt::CheckStateRole).isValid());
    tree->setCheckboxes(true);
    EXPECT_EQ(disk->data(0, Qt::CheckStateRole).toInt(), Qt::Unchecked);
    QList<FolderNode *> checked;
    tree->NodeCheck.connect([&](FolderNode *n) { checked << n; });
    disk->setCheckState(0, Qt::Checked);
    EXPECT_TRUE(disk->Checked());
    EXPECT_EQ(checked, QList<FolderNode *>{disk});
}

// The host may build the tree again or close its window while a fill lets the events run.
TEST_F(FolderTreeTest, AFillSurvivesARebuildOrTheControlGoingAway)
{
    for (int i = 0; i < 40; ++i)
        ASSERT_TRUE(QDir().mkpath(at(QStringLiteral("disk/many/f%1/sub").arg(i, 2, 10, QLatin1Char('0')))));
    for (bool destroy : {false, true}) {
        SCOPED_TRACE(destroy);
        make();
        tree->setPath(at(QStringLiteral("disk")));
        FolderNode *many = find(key(QStringLiteral("disk/many")));
        ASSERT_TRUE(many);
        QTimer::singleShot(0, &host, [&] {
            if (destroy) {
                delete tree;
                tree = nullptr;
            } else {
                tree->SetUpdateFlag();
                tree->setPath(at(QStringLiteral("disk/apps")));
            }
        });
        QPointer<ExplorerTreeView> alive(tree);
        tree->TV()->expandItem(many);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(alive.isNull(), destroy);
        if (!destroy) {
            EXPECT_EQ(tree->Path(), at(QStringLiteral("disk/apps")));
            FolderNode *rebuilt = find(key(QStringLiteral("disk/many")));
            ASSERT_TRUE(rebuilt);
            EXPECT_EQ(rebuilt->childCount(), 40);
        }
        delete tree;
        tree = nullptr;
    }
}

TEST(FolderTreePictures, TwentyDistinctPicturesWithMarkedPaths)
{
    const QList<QPixmap> pictures = FolderTreePictures();
    ASSERT_EQ(pictures.size(), 20);
    QList<QImage> images;
    for (const QPixmap &p : pictures) {
        EXPECT_EQ(p.size(), QSize(16, 16));
        images << p.toImage().convertToFormat(QImage::Format_ARGB32);
    }
    auto hasMarker = [](const QImage &image) {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) == treepicture::MarkerColour)
                    return true;
        return false;
    };
    const QList<int> onPath = {6, 9, 12, 16, 18, 20};
    for (int n = 1; n <= 20; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(hasMarker(images[n - 1]), onPath.contains(n));
        for (int m = n + 1; m <= 20; ++m) {
            if (n != 3 && m != 3) {
                EXPECT_NE(images[n - 1], images[m - 1]) << m;
            }
        }
    }
    QImage unused(16, 16, QImage::Format_ARGB32);
    unused.fill(Qt::transparent);
    EXPECT_EQ(images[2], unused);

    QImage sheet(20 * 20, 20, QImage::Format_ARGB32);
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    for (int i = 0; i < 20; ++i)
        p.drawImage(i * 20 + 2, 2, images[i]);
    p.end();
    support::SaveSnapshot(sheet, QStringLiteral("explorertreeview_pictures"));
}

TEST_F(FolderTreeTest, DrawsTheTreeWithTheSelectionAndThePathMarked)
{
    make();
    tree->setHideSelection(false);
    tree->setPath(at(QStringLiteral("home/Desktop/Trips/Spain")));
    // Long texts widen the column (a horizontal scroll bar) rather than being cut short.
    QTRY_VERIFY(tree->TV()->columnWidth(0) >= tree->TV()->fontMetrics().horizontalAdvance(tree->Root(5)->Text()) + 16);
    QApplication::processEvents();
    const QImage shot = tree->grab().toImage();
    support::SaveSnapshot(shot, QStringLiteral("explorertreeview_path"));

    QTreeWidget *tv = tree->TV();
    const QPoint origin = tv->viewport()->mapTo(tree, QPoint(0, 0));
    auto rowHas = [&](const QTreeWidgetItem *item, auto test) {
        const QRect r = tv->visualItemRect(item).translated(origin);
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right() && x < shot.width(); ++x)
                if (test(QColor(shot.pixel(x, y))))
                    return true;
        return false;
    };
    const QColor highlight = tv->palette().color(QPalette::Active, QPalette::Highlight);
    auto isHighlight = [&](const QColor &c) { return c == highlight; };
    auto isMarker = [](const QColor &c) { return c.rgb() == treepicture::MarkerColour; };
    EXPECT_TRUE(rowHas(tree->SelectedItem(), isHighlight));
    EXPECT_FALSE(rowHas(tree->Root(1), isHighlight));
    EXPECT_TRUE(rowHas(tree->Root(0), isMarker));
    EXPECT_TRUE(rowHas(tree->SelectedItem()->Parent(), isMarker));
    EXPECT_FALSE(rowHas(tree->Root(1), isMarker));
    // The sunken frame of the control.
    EXPECT_EQ(QColor(shot.pixel(0, 0)), QColor(128, 128, 128));

    // With HideSelection the selection is hidden while the tree has no focus.
    QLineEdit elsewhere(&host);
    elsewhere.move(0, 480);
    elsewhere.show();
    QApplication::setActiveWindow(&host);
    elsewhere.setFocus();
    ASSERT_FALSE(tv->hasFocus());
    tree->setHideSelection(true);
    const QImage hidden = tree->grab().toImage();
    support::SaveSnapshot(hidden, QStringLiteral("explorertreeview_hidden_selection"));
    const QRect sel = tv->visualItemRect(tree->SelectedItem()).translated(origin);
    bool anyHighlight = false;
    for (int x = sel.left(); x <= sel.right() && x < hidden.width(); ++x)
        anyHighlight |= QColor(hidden.pixel(x, sel.center().y())) == highlight;
    EXPECT_FALSE(anyHighlight);
}

} // namespace

namespace {

TEST_F(FolderTreeTest, FullRowSelectMarksTheWholeRow)
{
    make();
    tree->setHideSelection(false);
    tree->setPath(at(QStringLiteral("disk/deep")));
    QTreeWidget *tv = tree->TV();
    const QColor highlight = tv->palette().color(QPalette::Active, QPalette::Highlight);
    for (bool full : {false, true}) {
        SCOPED_TRACE(full);
        tree->setFullRowSelect(full);
        const QImage shot = tv->viewport()->grab().toImage();
        const QRect r = tv->visualItemRect(tree->SelectedItem());
        // Left of the node's own rectangle lies the expander of its row.
        EXPECT_EQ(QColor(shot.pixel(2, r.center().y())) == highlight, full);
        EXPECT_EQ(QColor(shot.pixel(r.left() + 2, r.center().y())), highlight);
        support::SaveSnapshot(shot, full ? QStringLiteral("explorertreeview_full_row")
                                         : QStringLiteral("explorertreeview_item_only"));
    }
}

} // namespace

TEST_F(FolderTreeTest, FoldersOnShowAreWatchedForChanges)
{
    make();
    FolderWatch watch(drives);
    watch.followShownFolders();
    QList<long> events;
    QObject::connect(&watch, &FolderWatch::changed,
                     [&](long event, const QString &, const QString &) { events << event; });

    FolderNode *apps = find(key(QStringLiteral("disk/apps")));
    ASSERT_NE(apps, nullptr);
    tree->TV()->expandItem(apps);
    EXPECT_TRUE(ShownFolders::instance().folders().contains(at(QStringLiteral("disk/apps"))));
    ASSERT_TRUE(QDir().mkpath(at(QStringLiteral("disk/apps/lib"))));
    for (int i = 0; i < 100 && !events.contains(shellevent::MkDir); ++i)
        QTest::qWait(20);
    EXPECT_TRUE(events.contains(shellevent::MkDir));

    tree->TV()->collapseItem(apps);
    EXPECT_FALSE(ShownFolders::instance().folders().contains(at(QStringLiteral("disk/apps"))));
    tree->setPath(at(QStringLiteral("disk/deep/a")));
    EXPECT_FALSE(ShownFolders::instance().folders().isEmpty());
    delete tree;
    tree = nullptr;
    EXPECT_TRUE(ShownFolders::instance().folders().isEmpty());
}
