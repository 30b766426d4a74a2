// The album editor on a copy of the real data file and real folders: the
// search and its list, adding, removing and the duplicate option, the two
// saves read back through the album tables, a failed save, the names it
// refuses, choosing another album and closing with changes.
#include "common/DataFile.h"
#include "common/FileSearch.h"
#include "common/Paths.h"
#include "common/PlaylistTables.h"
#include "common/ProgramVariables.h"
#include "controls/ExplorerTreeView.h"
#include "platform/files/FileSystemObject.h"
#include "platform/settings/Settings.h"
#include "platform/ui/GraphicControls.h"
#include "quorvane/AlbumEdit.h"
#include "quorvane/AlbumWindows.h"
#include "quorvane/Main.h"
#include "quorvane/core/MediaModule.h"
#include "sharedwindows/SearchResultList.h"
#include "tests/support/FakeDrives.h"
#include "tests/support/Files.h"
#include "tests/support/RecordedKeys.h"
#include "tests/support/RecordedMessages.h"
#include "tests/support/Snapshot.h"
#include "tests/support/TempProgramFolder.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/Waiting.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace quorvane;

namespace {

const QString SaveQuestion = QStringLiteral("Do you wish to save the changes to this album?");

class FakeWindows : public AlbumWindows {
public:
    int albumButtonClicks = 0;
    void albumButton_Click() override { ++albumButtonClicks; }
    QRectF MainWindowPlacement() const override { return QRectF(0, 0, 12000, 9000); }
};

class AlbumEditTest : public ::testing::Test {
protected:
    support::ScopedConfigHome config;
    support::TempProgramFolder folder;
    support::ScratchFolder media;
    support::RecordedMessages messages;
    support::RecordedKeys keys;
    FakeWindows windows;

    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        LoadExtensionLists();
        RegisterAlbumWindows(windows);
        SetAlbumWindows(&windows);
        ShowPopupHelpFlag = false;
        ASSERT_TRUE(OpenDataFile());
        SaveSetting(keys::DefaultFolder, media.root());
        auto drives = std::make_shared<support::FakeDriveSource>();
        drives->list = {support::FakeDriveSource::drive(media.root(), drivetype::Fixed)};
        FileSystem = std::make_shared<FileSystemObject>(drives);
    }
    void TearDown() override
    {
        if (auto *editor = this->editor())
            editor->Unload(ui::unload::FormOwner);
        CloseDataFile();
        SetAlbumWindows(nullptr);
        FileSystem = nullptr;
    }

    AlbumEdit *editor() const { return qobject_cast<AlbumEdit *>(windows.Window(AlbumWindow::AlbumEdit)); }
    AlbumEdit *open(int album)
    {
        CurrentAlbumID = album;
        windows.ShowAlbumEditor(album == 0);
        return editor();
    }
    QString file(const QString &name)
    {
        QDir().mkpath(FolderPart(media.path(name)));
        return media.write(name, "x");
    }
    // Types a name into the album name box, as the user would.
    static void typeName(AlbumEdit *e, const QString &name)
    {
        e->AlbumName->lineEdit()->selectAll();
        e->AlbumName->lineEdit()->del();
        e->AlbumName->lineEdit()->insert(name);
    }
    static void select(SearchResultList *list, const QList<int> &rows)
    {
        list->clearSelection();
        for (int row : rows)
            list->selectionModel()->select(list->model()->index(row, 0), QItemSelectionModel::Select);
    }
    static void search(AlbumEdit *e, const QString &folder, int type = 0)
    {
        e->FolderTree->setPath(folder);
        e->FileType->setCurrentIndex(type);
        e->searchButton->click();
    }
    int savedAlbum(const QString &name, const QStringList &files)
    {
        const std::optional<int> id = saveAlbum(0, name, false, files);
        EXPECT_TRUE(id);
        return id.value_or(0);
    }
};

} // namespace

TEST_F(AlbumEditTest, FoundFilesAreListedIgnoringCaseAndSavedAsANewAlbumInListOrder)
{
    const QString c = file(QStringLiteral("c.jpg")), a = file(QStringLiteral("A.mp3")),
                  b = file(QStringLiteral("b.avi"));
    file(QStringLiteral("notes.txt"));
    const QString deep = file(QStringLiteral("sub/deep.png"));

    AlbumEdit *e = open(0);
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(AlbumEditOpen);
    EXPECT_FALSE(e->replaceButton->isEnabled());
    EXPECT_EQ(e->AlbumName->currentText(), QString());
    EXPECT_EQ(e->exitButton->text(), QStringLiteral("&Close"));
    EXPECT_DOUBLE_EQ(e->Top(), 0);

    e->SearchSubfolders->setChecked(false);
    search(e, media.root());
    EXPECT_EQ(e->FoundFiles, (QStringList{a, b, c}));
    EXPECT_EQ(e->FoundCount->caption(), QStringLiteral("3 files found"));
    search(e, media.root(), 1); // pictures
    EXPECT_EQ(e->FoundFiles, QStringList{c});
    e->SearchSubfolders->click();
    EXPECT_EQ(GetSetting(keys::SearchSubfolders), QStringLiteral("True"));
    search(e, media.root());
    EXPECT_EQ(e->FoundFiles, (QStringList{a, b, c, deep}));
    EXPECT_EQ(e->searchButton->text(), QStringLiteral("&Search"));

    select(e->FoundList, {2});
    e->addButton->click();
    select(e->FoundList, {0, 1});
    e->addButton->click();
    EXPECT_EQ(e->AlbumFiles, (QStringList{c, a, b}));
    EXPECT_EQ(e->exitButton->text(), QStringLiteral("&Cancel"));
    typeName(e, QStringLiteral("Trip"));
    support::SaveSnapshot(e, QStringLiteral("quorvane_albumedit"));
    ASSERT_TRUE(e->saveButton_Click());

    const int id = e->AlbumID();
    ASSERT_NE(id, 0);
    EXPECT_EQ(CurrentAlbumID, id);
    EXPECT_TRUE(e->replaceButton->isEnabled()) << "the new album is the chosen one";
    EXPECT_EQ(e->exitButton->text(), QStringLiteral("&Close"));
    EXPECT_EQ(AlbumIDList, QList<int>{id});
    EXPECT_EQ(e->AlbumName->currentIndex(), 0);
    const auto header = readPlaylistHeader(id);
    ASSERT_TRUE(header);
    EXPECT_EQ(header->PlaylistType, QStringLiteral("B"));
    EXPECT_EQ(header->PlaylistName, QStringLiteral("Trip"));
    EXPECT_EQ(playlistFiles(id), (QStringList{c, a, b}));
    QList<int> rows;
    for (const PlaylistEntry &entry : playlistEntries(id))
        rows << entry.PlaylistRow;
    EXPECT_EQ(rows, (QList<int>{1, 2, 3}));
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_F(AlbumEditTest, ReplaceKeepsTheKeyAndTheDuplicateOptionDropsRepeats)
{
    const QString a = file(QStringLiteral("a.jpg")), b = file(QStringLiteral("b.jpg"));
    const int other = savedAlbum(QStringLiteral("Other"), {});
    const int id = savedAlbum(QStringLiteral("Mine"), {a, b, a, b, a});
    AlbumEdit *e = open(id);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->AlbumName->currentText(), QStringLiteral("Mine"));
    EXPECT_EQ(e->AlbumFiles, (QStringList{a, b, a, b, a}));
    EXPECT_EQ(AlbumIDList, (QList<int>{id, other}));
    EXPECT_TRUE(e->replaceButton->isEnabled());

    e->PreventDuplicates->click();
    EXPECT_EQ(e->AlbumFiles, (QStringList{a, b}));
    // Adding what is listed adds nothing while the option is on.
    e->FoundFiles = {b, a};
    e->addAllButton->click();
    EXPECT_EQ(e->AlbumFiles, (QStringList{a, b}));

    // Names: empty, another album's, then one with quotes and 1,000 characters.
    typeName(e, QStringLiteral("  "));
    EXPECT_FALSE(e->replaceButton_Click());
    typeName(e, QStringLiteral("Other"));
    EXPECT_FALSE(e->replaceButton_Click());
    EXPECT_EQ(messages.prompts(), (QStringList{QStringLiteral("Please enter a name for the album."),
                                               QStringLiteral("An album by that name already exists.")}));
    const QString name = QStringLiteral("Dad's \"best\" ") + QString(1000 - 14, QChar(u'z'));
    typeName(e, name);
    ASSERT_TRUE(e->replaceButton_Click());
    EXPECT_EQ(e->AlbumID(), id);
    const auto header = readPlaylistHeader(id);
    EXPECT_EQ(header->PlaylistName, name);
    EXPECT_TRUE(header->PlaylistPreventDuplicates);
    EXPECT_EQ(playlistFiles(id), (QStringList{a, b}));

    // Remove and clear.
    select(e->AlbumList, {0});
    e->removeButton->click();
    EXPECT_EQ(e->AlbumFiles, QStringList{b});
    e->clearButton->click();
    EXPECT_TRUE(e->AlbumFiles.isEmpty());
    EXPECT_EQ(e->AlbumCount->caption(), QStringLiteral("0 files in the album"));
}

TEST_F(AlbumEditTest, AFailedSaveKeepsTheEditsAndWritesNothing)
{
    const QString a = file(QStringLiteral("a.jpg"));
    const int id = savedAlbum(QStringLiteral("Kept"), {a});
    AlbumEdit *e = open(id);
    ASSERT_NE(e, nullptr);
    const QString b = file(QStringLiteral("b.jpg"));
    e->FoundFiles = {b};
    e->addAllButton->click();
    typeName(e, QStringLiteral("Changed"));
    // The data file refuses every new entry row, as a read-only file would.
    ASSERT_TRUE(DataConnection.execute(QStringLiteral(
        "CREATE TEMP TRIGGER Refuse BEFORE INSERT ON PlaylistFiles BEGIN SELECT RAISE(ABORT, 'refused'); END")));
    EXPECT_FALSE(e->replaceButton_Click());
    EXPECT_FALSE(e->saveButton_Click());
    EXPECT_EQ(messages.prompts(), QStringList(2, QStringLiteral("The album could not be saved.")));
    EXPECT_TRUE(e->Changed());
    EXPECT_EQ(e->AlbumFiles, (QStringList{a, b}));
    EXPECT_EQ(e->AlbumName->currentText(), QStringLiteral("Changed"));
    EXPECT_EQ(readPlaylistHeader(id)->PlaylistName, QStringLiteral("Kept"));
    EXPECT_EQ(playlistFiles(id), QStringList{a});
    EXPECT_EQ(playlistsByName(QStringLiteral("B")).size(), 1);

    // Closing with the save refused stays open, as Cancel does.
    messages.clear();
    messages.answerWith({6});
    UnloadCancelled = false;
    EXPECT_FALSE(e->Unload());
    EXPECT_TRUE(UnloadCancelled);
    ASSERT_TRUE(DataConnection.execute(QStringLiteral("DROP TRIGGER temp.Refuse")));
}

TEST_F(AlbumEditTest, ClosingWithChangesAsksAndTheAnswerIsFollowed)
{
    const QString a = file(QStringLiteral("a.jpg"));
    const int id = savedAlbum(QStringLiteral("Album"), {});
    struct Case {
        int answer;
        bool closed;
        int files;
    } cases[] = {{2, false, 0}, {7, true, 0}, {6, true, 1}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.answer);
        AlbumEdit *e = open(id);
        ASSERT_NE(e, nullptr);
        e->FoundFiles = {a};
        e->addAllButton->click();
        messages.clear();
        messages.answerWith({c.answer});
        UnloadCancelled = false;
        const int clicks = windows.albumButtonClicks;
        e->exitButton->click();
        EXPECT_EQ(messages.prompts(), QStringList{SaveQuestion});
        EXPECT_EQ(messages.shown.value(0).buttons, 35);
        EXPECT_EQ(editor() == nullptr, c.closed);
        EXPECT_EQ(UnloadCancelled, !c.closed);
        EXPECT_EQ(AlbumEditOpen, !c.closed);
        EXPECT_EQ(windows.albumButtonClicks, clicks + (c.closed ? 1 : 0)) << "the album chooser comes back";
        EXPECT_EQ(playlistFiles(id).size(), c.files);
        if (!c.closed) {
            messages.answerWith({7});
            e->exitButton->click();
        }
        ASSERT_EQ(editor(), nullptr);
    }

    // Unchanged: no question. The program closing: no chooser.
    AlbumEdit *e = open(id);
    messages.clear();
    const int clicks = windows.albumButtonClicks;
    ASSERT_TRUE(e->Unload(ui::unload::FormOwner));
    EXPECT_TRUE(messages.shown.isEmpty());
    EXPECT_EQ(windows.albumButtonClicks, clicks);
}

TEST_F(AlbumEditTest, ChoosingAnotherAlbumAsksFirstAndCancelKeepsTheEdits)
{
    const QString a = file(QStringLiteral("a.jpg")), b = file(QStringLiteral("b.jpg"));
    const int first = savedAlbum(QStringLiteral("First"), {a});
    const int second = savedAlbum(QStringLiteral("Second"), {b});
    AlbumEdit *e = open(first);
    ASSERT_NE(e, nullptr);
    typeName(e, QStringLiteral("First edited"));

    messages.answerWith({2});
    e->AlbumName->setCurrentIndex(1);
    e->AlbumName_Click(1);
    EXPECT_EQ(messages.prompts(), QStringList{SaveQuestion});
    EXPECT_EQ(e->AlbumID(), first);
    EXPECT_EQ(e->AlbumName->currentText(), QStringLiteral("First edited"));
    EXPECT_TRUE(e->Changed());

    messages.answerWith({6});
    e->AlbumName->setCurrentIndex(int(AlbumIDList.indexOf(second)));
    e->AlbumName_Click(int(AlbumIDList.indexOf(second)));
    EXPECT_EQ(readPlaylistHeader(first)->PlaylistName, QStringLiteral("First edited"));
    EXPECT_EQ(e->AlbumID(), second);
    EXPECT_EQ(CurrentAlbumID, second);
    EXPECT_EQ(e->AlbumName->currentText(), QStringLiteral("Second"));
    EXPECT_EQ(e->AlbumFiles, QStringList{b});
    EXPECT_FALSE(e->Changed());
}

TEST_F(AlbumEditTest, AnAlbumHoldsAtMost32767Files)
{
    AlbumEdit *e = open(0);
    ASSERT_NE(e, nullptr);
    QStringList many;
    for (int i = 0; i <= AlbumEdit::MaxAlbumFiles; ++i)
        many << QStringLiteral("/m/%1.jpg").arg(i);
    e->FoundFiles = many;
    e->addAllButton->click();
    EXPECT_EQ(e->AlbumFiles.size(), AlbumEdit::MaxAlbumFiles);
    EXPECT_EQ(messages.prompts(), QStringList{QStringLiteral("An album can hold at most 32,767 files.")});
    e->addAllButton->click();
    EXPECT_EQ(e->AlbumFiles.size(), AlbumEdit::MaxAlbumFiles);
}

TEST_F(AlbumEditTest, AStoppedSearchListsWhatItFound)
{
    for (int i = 0; i < 3000; ++i)
        file(QStringLiteral("f%1/p%2.jpg").arg(i % 300).arg(i));
    AlbumEdit *e = open(0);
    ASSERT_NE(e, nullptr);
    e->SearchSubfolders->setChecked(true);
    QTimer::singleShot(1, [e] {
        EXPECT_TRUE(e->Searching());
        EXPECT_EQ(e->searchButton->text(), QStringLiteral("&Stop"));
        e->searchButton->click();
    });
    search(e, media.root());
    EXPECT_FALSE(e->Searching());
    EXPECT_LT(e->FoundFiles.size(), 3000);
    EXPECT_EQ(e->FoundList->count(), e->FoundFiles.size());
}

TEST_F(AlbumEditTest, KeysGoToTheSharedHandlerWithTheFolderTree)
{
    AlbumEdit *e = open(0);
    ASSERT_NE(e, nullptr);
    QTest::keyClick(e->FoundList, Qt::Key_F5);
    EXPECT_EQ(keys.keys, QStringList{QStringLiteral("AlbumEdit 116 0 0 1")});
    e->setWindowStateCode(1);
    EXPECT_EQ(e->windowStateCode(), 1);
    e->setWindowStateCode(0);
}
