// The playlist editor's window and search half over generated folder trees
// (the real folder tree over drives of the test's own), a copy of the data
// file and the other windows as recording fakes: the first activation, the
// search and its patterns, sub-folders, Stop, choices during a search, the
// found list's menu and Delete, keys, closing and the hand-back; the
// playlist half: choosing and loading stored rows, adding and dropping,
// duplicates, order, removing, the notice, the pop-up menu and saving (with
// refused and busy writes, and another program adding playlists meanwhile).
#include "common/Beep.h"
#include "common/DataFile.h"
#include "common/FileSearch.h"
#include "common/Paths.h"
#include "common/PlaylistTables.h"
#include "common/ProgramVariables.h"
#include "controls/ExplorerTreeView.h"
#include "platform/files/FileSystemObject.h"
#include "platform/settings/Settings.h"
#include "platform/ui/GraphicControls.h"
#include "sharedwindows/SearchResultList.h"
#include "tessivo/Menu.h"
#include "tessivo/PlayList2.h"
#include "tessivo/core/TessivoModule.h"
#include "tests/support/FakeDrives.h"
#include "tests/support/FakePlayerWindows.h"
#include "tests/support/Files.h"
#include "tests/support/MessageBoxAnswers.h"
#include "tests/support/MessageLogFile.h"
#include "tests/support/Snapshot.h"
#include "tests/support/SoundServer.h"
#include "tests/support/TempProgramFolder.h"
#include "tests/support/TestEnvironment.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace tessivo;

namespace {

class EditorWindows : public support::FakePlayerWindows {
public:
    PlayList2Window editor;
    PlayerFace &PlayList2() override { return editor; }
};

// Hears the beeps.
class RecordingSound : public SoundOutput {
public:
    int beeps = 0;
    void PlayBeep(BeepKind) override { ++beeps; }
};

// Counts the "Updating Playlist" notices shown while it lives.
class NoticeWatch : public QObject {
public:
    NoticeWatch() { qApp->installEventFilter(this); }
    ~NoticeWatch() override { qApp->removeEventFilter(this); }
    int shown = 0;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->objectName() == QLatin1String("CopyMessage"))
            ++shown;
        return false;
    }
};

class PlayList2Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(tree.isValid());
        ASSERT_TRUE(OpenDataFile());
        LoadExtensionLists();
        root = tree.path();
        drives = std::make_shared<support::FakeDriveSource>();
        drives->list = {support::FakeDriveSource::drive(root, drivetype::Fixed, true, QStringLiteral("MEDIA"))};
        FileSystem = std::make_shared<FileSystemObject>(drives);
        SaveSetting(keys::DefaultFolder, root);
        for (const SettingKey &key : {keys::LastAudioFolder, keys::LastVideoFolder, keys::SearchSubfolders,
                                      keys::SelectAll, keys::AudioPlaylistSelected, keys::VideoPlaylistSelected})
            DeleteSetting(key);
        for (const PlaylistChoice &list : playlistsByKey(QStringLiteral("A")) + playlistsByKey(QStringLiteral("V")))
            deletePlaylist(list.PlaylistID);
    }
    void TearDown() override
    {
        if (ui::Form *window = windows.editor.loadedForm())
            window->Unload();
        QCoreApplication::processEvents();
        CloseDataFile();
        FileSystem = nullptr;
    }

    QString p(const QString &relative) const { return root + QLatin1Char('/') + relative; }
    void files(const QStringList &names)
    {
        for (const QString &name : names) {
            QDir().mkpath(QFileInfo(p(name)).path());
            support::Touch(p(name));
        }
    }
    PlayList2 *open(const QString &kind = QStringLiteral("A"), int id = 0)
    {
        CurrentPlaylistType = kind;
        CurrentPlaylistID = id;
        ui::Form *form = windows.editor.form();
        if (!form)
            return nullptr;
        form->setCaption(kind == QLatin1String("A") ? QStringLiteral(" Audio Playlist Editor")
                                                    : QStringLiteral(" Video Playlist Editor"));
        form->Show();
        auto *w = static_cast<PlayList2 *>(form);
        w->Form_Activate();
        return w;
    }
    // What the search listed, as paths relative to the tree.
    QStringList found(const PlayList2 *w) const
    {
        QStringList out;
        for (const QString &path : w->FoundFiles)
            out << QDir(root).relativeFilePath(path);
        return out;
    }
    // A stored playlist of the kind; answers its key.
    int stored(const QString &name, const QList<PlaylistEntry> &entries, const QString &kind = QStringLiteral("A"),
               bool preventDuplicates = true, bool sort = false)
    {
        PlaylistHeaderRow header;
        header.PlaylistName = name;
        header.PlaylistType = kind;
        header.PlaylistPreventDuplicates = preventDuplicates;
        header.PlaylistSortAlphabetically = sort;
        return savePlaylist(header, entries).value_or(0);
    }
    static QStringList pathsOf(const QList<PlaylistEntry> &entries)
    {
        QStringList out;
        for (const PlaylistEntry &e : entries)
            out << e.PlaylistFile;
        return out;
    }
    // The found list as a search would leave it, every row selected.
    static void setFound(PlayList2 *w, const QStringList &paths)
    {
        w->FoundFiles = paths;
        w->FileList->setPaths(paths, 4000, 1);
        w->FileList->selectAll();
        w->copyButton->setEnabled(true);
    }
    // Drops the data on the playlist as the window system does.
    static void drop(PlayList2 *w, QMimeData &data)
    {
        QWidget *target = w->PlayList->viewport();
        const QPointF at(target->width() / 2.0, target->height() / 2.0);
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(target, &enter);
        ASSERT_TRUE(enter.isAccepted());
        EXPECT_EQ(enter.dropAction(), Qt::CopyAction);
        QDropEvent event(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(target, &event);
    }
    static void dropFiles(PlayList2 *w, const QStringList &paths)
    {
        QMimeData data;
        QList<QUrl> urls;
        for (const QString &path : paths)
            urls << (path.contains(QLatin1String("://")) ? QUrl(path) : QUrl::fromLocalFile(path));
        data.setUrls(urls);
        drop(w, data);
    }
    static QStringList shownEntries(const PlayList2 *w) { return w->EntryFiles.paths(); }
    QStringList messages() const { return messageLog.messages(); }

    support::MessageLogFile messageLog;
    support::TempProgramFolder folder;
    QTemporaryDir tree;
    QString root;
    std::shared_ptr<support::FakeDriveSource> drives;
    EditorWindows windows;
    Menu menu;
};

} // namespace

TEST_F(PlayList2Test, TheFirstActivationSearchesTheRememberedFolderOnce)
{
    files({QStringLiteral("Music/b.mp3"), QStringLiteral("Music/A.MP3"), QStringLiteral("Music/Artist/Album/c.wav"),
           QStringLiteral("Music/.hidden/d.mp3"), QStringLiteral("Music/notes.txt"), QStringLiteral("Music/clip.avi")});
    QDir().mkpath(p(QStringLiteral("Music/Live.mp3")));
    SaveSetting(keys::LastAudioFolder, p(QStringLiteral("Music")));
    PlayList2 *w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->SearchInFolder, p(QStringLiteral("Music")));
    EXPECT_EQ(found(w), (QStringList{QStringLiteral("Music/A.MP3"), QStringLiteral("Music/Artist/Album/c.wav"),
                                     QStringLiteral("Music/b.mp3")}))
        << "sub-folders searched, hidden folders and a folder named like a song left out";
    EXPECT_EQ(w->Count3->caption(), QStringLiteral("3 "));
    EXPECT_EQ(w->FileList->count(), 3);
    EXPECT_EQ(w->FileType->count(), 5);
    EXPECT_TRUE(w->startButton->isEnabled());
    EXPECT_FALSE(w->stopButton->isEnabled());
    EXPECT_TRUE(w->Check2->isChecked());
    EXPECT_EQ(w->FileList->selectionModel()->selectedRows().size(), 3) << "Select All ticked";
    EXPECT_EQ(w->PlaylistName->currentText(), QString());
    EXPECT_EQ(w->PlaylistName->itemText(w->PlaylistName->count() - 1), QStringLiteral("(Add New Playlist)"));
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(w->Left(), area.left() * 15.0 + 30);
    EXPECT_EQ(w->Top() + w->Height(), (area.top() + area.height()) * 15.0 - 30);
    support::SaveSnapshot(w, QStringLiteral("playlist2_window"));

    // A remembered folder holding only sub-folders is kept; a missing one is not.
    w->Unload();
    SaveSetting(keys::LastAudioFolder, p(QStringLiteral("Music/Artist")));
    w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->SearchInFolder, p(QStringLiteral("Music/Artist")));
    w->Unload();
    for (const QString &bad :
         {p(QStringLiteral("gone")), p(QStringLiteral("Music/b.mp3")), QStringLiteral("rel"), QString()}) {
        SaveSetting(keys::LastAudioFolder, bad);
        w = open();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->SearchInFolder, root) << bad.toStdString();
        w->Unload();
    }
}

TEST_F(PlayList2Test, WithoutAStoredFolderTheUsersMusicOrVideosFolderIsSearched)
{
    const support::ScopedEnvironment home("HOME", p(QStringLiteral("home")));
    files({QStringLiteral("home/Music/song.mp3"), QStringLiteral("home/clip.avi"),
           QStringLiteral("elsewhere/other.mp3")});
    DeleteSetting(keys::DefaultFolder);
    PlayList2 *w = open(QStringLiteral("A"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->SearchInFolder, p(QStringLiteral("home/Music")));
    EXPECT_EQ(found(w), QStringList{QStringLiteral("home/Music/song.mp3")});
    w->Unload();
    // No videos folder: the home folder.
    w = open(QStringLiteral("V"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->SearchInFolder, p(QStringLiteral("home")));
    EXPECT_EQ(found(w), QStringList{QStringLiteral("home/clip.avi")});
}

TEST_F(PlayList2Test, AHomeFolderAtTheRootIsShownButNotSearched)
{
    // A user whose home is the root (a system account), with no folder chosen:
    // the whole disk, other users' files included, is no search to start unasked.
    const support::ScopedEnvironment home("HOME", QStringLiteral("/"));
    DeleteSetting(keys::DefaultFolder);
    PlayList2 *w = open(QStringLiteral("A"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->SearchInFolder, QStringLiteral("/"));
    EXPECT_FALSE(w->Searching());
    EXPECT_TRUE(w->FoundFiles.isEmpty()) << w->FoundFiles.size();
}

TEST_F(PlayList2Test, NamesTypesAndSubfoldersChooseWhatIsFound)
{
    files({QStringLiteral("abc.mp3"), QStringLiteral("abcd.mp3"), QStringLiteral("ab.wav"), QStringLiteral("x/abc.mid"),
           QStringLiteral("abc.txt")});
    SaveSetting(keys::SearchSubfolders, QStringLiteral("0"));
    PlayList2 *w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->Check1->isChecked());
    EXPECT_EQ(found(w), (QStringList{QStringLiteral("ab.wav"), QStringLiteral("abc.mp3"), QStringLiteral("abcd.mp3")}));

    w->FileName->setText(QStringLiteral("abc"));
    w->startButton_Click();
    EXPECT_EQ(found(w), QStringList{QStringLiteral("abc.mp3")});
    w->FileName->setText(QStringLiteral("ab*"));
    w->Check1->setChecked(true);
    w->startButton_Click();
    EXPECT_EQ(found(w), (QStringList{QStringLiteral("ab.wav"), QStringLiteral("abc.mp3"), QStringLiteral("abcd.mp3"),
                                     QStringLiteral("x/abc.mid")}));
    // A type chosen searches again at once.
    w->FileType->setCurrentIndex(2);
    w->FileType_Click();
    EXPECT_EQ(found(w), QStringList{QStringLiteral("ab.wav")});

    // Typed or pasted, what may not be in a name goes.
    w->FileName->clear();
    QTest::keyClicks(w->FileName, QStringLiteral("a.b/c\\*"));
    EXPECT_EQ(w->FileName->text(), QStringLiteral("abc*"));
    w->FileName->setText(QStringLiteral("../../etc/passwd"));
    w->startButton_Click();
    EXPECT_EQ(w->FileName->text(), QStringLiteral("etcpasswd"));
    EXPECT_TRUE(w->FoundFiles.isEmpty());
    EXPECT_EQ(w->Count3->caption(), QStringLiteral("0 "));
    EXPECT_EQ(w->FileList->count(), 0);
    EXPECT_EQ(QApplication::focusWidget(), w->FileName) << "a user's search that finds nothing";
}

TEST_F(PlayList2Test, StopListsWhatWasFoundAndALaterChoiceRunsAfterTheWalk)
{
    QStringList many;
    for (int f = 0; f < 40; ++f)
        for (int i = 0; i < 50; ++i)
            many << QStringLiteral("deep/f%1/s%2.mp3").arg(f, 2, 10, QLatin1Char('0')).arg(i);
    files(many);
    files({QStringLiteral("other/only.wav")});
    PlayList2 *w = open();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->FoundFiles.size(), 2001);

    // Stop from inside the walk.
    QTimer::singleShot(0, w, [w] { w->stopButton_Click(); });
    w->startButton_Click();
    EXPECT_LT(w->FoundFiles.size(), 2001);
    EXPECT_EQ(w->Count3->caption(), QString::number(w->FoundFiles.size()) + QLatin1Char(' '));
    EXPECT_TRUE(std::is_sorted(w->FoundFiles.begin(), w->FoundFiles.end(), [](const QString &a, const QString &b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    }));

    // A folder chosen during a walk: the walk stops, the new folder is searched after it.
    QTimer::singleShot(0, w, [&] {
        w->FolderTree->setPath(p(QStringLiteral("other")));
        w->FolderTree_NodeClick();
    });
    w->startButton_Click();
    EXPECT_EQ(found(w), QStringList{QStringLiteral("other/only.wav")});
    EXPECT_FALSE(w->Searching());

    // Closing during a walk: the window goes once the walk has returned.
    w->FolderTree->setPath(root);
    QTimer::singleShot(0, w, [w] { w->Unload(); });
    w->startButton_Click();
    EXPECT_EQ(windows.editor.loadedForm(), nullptr);
}

TEST_F(PlayList2Test, TheFoundListsMenuAndDeleteKeepTheFoundFilesInStep)
{
    files({QStringLiteral("a.mp3"), QStringLiteral("b.mp3"), QStringLiteral("c.mp3")});
    PlayList2 *w = open();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->FoundFiles.size(), 3);
    w->FileList->clearSelection();
    w->FileList->setCurrentRow(1);
    w->FileList->selectionModel()->select(w->FileList->model()->index(1, 0), QItemSelectionModel::Select);
    w->FileList->setFocus();
    QTest::keyRelease(w->FileList, Qt::Key_Delete);
    EXPECT_EQ(found(w), (QStringList{QStringLiteral("a.mp3"), QStringLiteral("c.mp3")}));
    EXPECT_EQ(w->FileList->count(), 2);
    EXPECT_EQ(w->Count3->caption(), QStringLiteral("2 "));

    // A right click below the last item opens the menu; Delete off on an empty list.
    const QPoint below(10, w->FileList->viewport()->height() - 5);
    QTimer::singleShot(50, w->MenuFile, [w] { w->MenuFile->close(); });
    QTest::mousePress(w->FileList->viewport(), Qt::RightButton, {}, below);
    EXPECT_EQ(w->PopupSource, QStringLiteral("F"));
    EXPECT_TRUE(w->mnuDelete->isEnabled());
    w->FileList->selectAll();
    w->mnuDelete_Click();
    EXPECT_TRUE(w->FoundFiles.isEmpty());
    QTimer::singleShot(50, w->MenuFile, [w] { w->MenuFile->close(); });
    QTest::mousePress(w->FileList->viewport(), Qt::RightButton, {}, below);
    EXPECT_FALSE(w->mnuDelete->isEnabled());
}

TEST_F(PlayList2Test, KeysAndTheNamesOfTheKind)
{
    const std::optional<int> zed = addPlaylist(QStringLiteral("Zed"), QStringLiteral("V"), false, false);
    const std::optional<int> alpha = addPlaylist(QStringLiteral("alpha"), QStringLiteral("V"), false, false);
    addPlaylist(QStringLiteral("Audio"), QStringLiteral("A"), false, false);
    ASSERT_TRUE(zed && alpha);
    PlayList2 *w = open(QStringLiteral("V"), *zed);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->PlaylistName->count(), 3);
    EXPECT_EQ(w->PlaylistName->itemText(0), QStringLiteral("alpha"));
    EXPECT_EQ(w->PlaylistName->currentIndex(), 1);
    EXPECT_EQ(PlaylistIDs, (QList<int>{*alpha, *zed}));
    EXPECT_EQ(w->FileType->itemText(3), QStringLiteral("WMV files (*.wmv)"));

    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    w->Move(0, 0);
    QTest::keyClick(w, Qt::Key_Home);
    EXPECT_NEAR(w->Left(), area.left() * 15.0 + (area.width() * 15.0 - w->Width()) / 2, 15);
    EXPECT_EQ(w->Top() + w->Height(), (area.top() + area.height()) * 15.0 - 30);
    QTest::keyClick(w, Qt::Key_Insert);
    EXPECT_EQ(CurrentPlaylistID, 0);
    EXPECT_EQ(w->PlaylistName->currentText(), QString());
    EXPECT_EQ(w->Label12->caption(), QStringLiteral("0 records included"));
    QTest::keyClick(w, Qt::Key_F2);
    EXPECT_EQ(w->windowStateCode(), ui::state::Minimized);
}

TEST_F(PlayList2Test, ClosingHandsThePlaylistBack)
{
    files({QStringLiteral("a.avi")});
    // No playlist of the kind: closing opens nothing.
    PlayList2 *w = open(QStringLiteral("V"));
    ASSERT_NE(w, nullptr);
    windows.calls.clear();
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_EQ(windows.editor.loadedForm(), nullptr);
    EXPECT_TRUE(windows.calls.isEmpty()) << windows.calls.join(' ').toStdString();

    // A playlist of the kind and none current: the chooser, nothing stored.
    const std::optional<int> trips = addPlaylist(QStringLiteral("Trips"), QStringLiteral("V"), false, false);
    ASSERT_TRUE(trips);
    w = open(QStringLiteral("V"));
    ASSERT_NE(w, nullptr);
    windows.calls.clear();
    EXPECT_TRUE(w->Unload());
    EXPECT_EQ(windows.calls, QStringList{QStringLiteral("PlaylistSelect.form")});
    EXPECT_EQ(GetSetting(keys::VideoPlaylistSelected), QStringLiteral("0"));

    // An open video playlist window on another playlist: closed and reopened.
    windows.playList1.form();
    VideoPlaylistOpen = true;
    LoadedPlaylistID = 99;
    w = open(QStringLiteral("V"), *trips);
    ASSERT_NE(w, nullptr);
    windows.calls.clear();
    EXPECT_TRUE(w->Unload());
    EXPECT_EQ(windows.calls, (QStringList{QStringLiteral("PlayList1.form")}));
    EXPECT_EQ(LoadedPlaylistID, *trips);
    EXPECT_EQ(GetSetting(keys::VideoPlaylistSelected), QString::number(*trips));
    EXPECT_EQ(GetSetting(keys::LastVideoFolder), w->FolderTree->Path());
    VideoPlaylistOpen = false;
}

TEST_F(PlayList2Test, ChosenPlaylistsLoadInRowOrderWithTheirTicksAndSaveThemBack)
{
    files({QStringLiteral("new.mp3")});
    const int trips = stored(QStringLiteral("Trips"), {});
    ASSERT_GT(trips, 0);
    // Stored rows as older programs left them: gaps, two rows of one number,
    // a row without a path. (The schema holds no NULLs.)
    const struct {
        int row;
        const char *file;
        bool selected;
    } rows[] = {
        {9, "/m/c.mp3", true}, {2, "/m/a.mp3", false}, {5, "", true}, {5, "/m/b.mp3", false}, {2, "/m/a2.mp3", true}};
    for (const auto &r : rows) {
        Statement insert = DataConnection.prepare(QStringLiteral(
            "INSERT INTO PlaylistFiles (PlaylistID, PlaylistRow, PlaylistFile, PlaylistSelected) VALUES (?, ?, ?, ?)"));
        insert.bind(1, trips).bind(2, r.row);
        insert.bind(3, QString::fromLatin1(r.file)).bind(4, r.selected);
        ASSERT_TRUE(insert.run());
    }
    ASSERT_TRUE(DataConnection.execute(
        QStringLiteral("UPDATE PlaylistHeader SET PlaylistPreventDuplicates = 0, PlaylistSortAlphabetically = 0")));

    PlayList2 *w = open(QStringLiteral("A"), trips);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->PlaylistName->currentText(), QStringLiteral("Trips"));
    EXPECT_EQ(shownEntries(w), (QStringList{QStringLiteral("/m/a.mp3"), QStringLiteral("/m/a2.mp3"),
                                            QStringLiteral("/m/b.mp3"), QStringLiteral("/m/c.mp3")}));
    EXPECT_EQ(w->PlayList->count(), 4);
    EXPECT_EQ(w->Label12->caption(), QStringLiteral("4 record(s) included"));
    EXPECT_FALSE(w->Check3->isChecked()) << "the stored option";
    EXPECT_FALSE(w->replaceButton->isEnabled());
    EXPECT_TRUE(w->clearButton->isEnabled());
    EXPECT_EQ(w->PlayList->currentRow(), -1);
    EXPECT_EQ(GetSetting(keys::PlaylistSelected), QString::number(trips));

    // A found file added, then saved: rows 1 to n, the stored ticks kept, the new one unticked.
    ASSERT_EQ(w->FoundFiles.size(), 1);
    w->FileList->selectAll();
    w->copyButton_Click();
    EXPECT_TRUE(w->replaceButton->isEnabled());
    EXPECT_EQ(w->Label12->caption(), QStringLiteral("5 record(s) included"));
    EXPECT_TRUE(w->replaceButton_Click());
    EXPECT_TRUE(w->PlaylistSaved);
    EXPECT_FALSE(w->replaceButton->isEnabled());
    const QList<PlaylistEntry> saved = playlistEntries(trips);
    ASSERT_EQ(saved.size(), 5);
    const bool ticks[] = {false, true, false, true, false};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(saved[i].PlaylistRow, i + 1);
        EXPECT_EQ(saved[i].PlaylistSelected, ticks[i]) << i;
    }
    EXPECT_EQ(saved[4].PlaylistFile, p(QStringLiteral("new.mp3")));
    EXPECT_EQ(w->PlaylistName->currentText(), QStringLiteral("Trips"));
    EXPECT_EQ(PlaylistIDs.value(w->PlaylistName->currentIndex()), trips);

    // "(Add New Playlist)": empty list and name, Save off until something changes.
    w->PlaylistName->setCurrentIndex(w->PlaylistName->count() - 1);
    w->PlaylistName_Click();
    EXPECT_EQ(CurrentPlaylistID, 0);
    EXPECT_TRUE(w->EntryFiles.isEmpty());
    EXPECT_EQ(w->PlaylistName->currentText(), QString());
    EXPECT_FALSE(w->replaceButton->isEnabled());
    QTest::keyClicks(w->PlaylistName, QStringLiteral("N"));
    EXPECT_TRUE(w->replaceButton->isEnabled());
}

TEST_F(PlayList2Test, AddingAndDroppingTakeOneFileOfANameAndOnlyLocalMediaOfTheKind)
{
    QDir().mkpath(p(QStringLiteral("a")));
    QDir().mkpath(p(QStringLiteral("b")));
    files({QStringLiteral("a/Song.mp3"), QStringLiteral("b/song.MP3"), QStringLiteral("b/track.cda"),
           QStringLiteral("b/clip.avi"), QStringLiteral("b/odd;name #1%20.mp3"), QStringLiteral("b/new\nline.wav"),
           QStringLiteral("b/other.mp3")});
    QDir().mkpath(p(QStringLiteral("folder.mp3")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(p(QStringLiteral("pipe.mp3"))).constData(), 0600), 0);
    PlayList2 *w = open();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->Check3->isChecked());

    // Added from the found list: the first of a name only.
    setFound(w, {p(QStringLiteral("a/Song.mp3")), p(QStringLiteral("b/song.MP3"))});
    w->copyButton_Click();
    EXPECT_EQ(shownEntries(w), QStringList{p(QStringLiteral("a/Song.mp3"))});
    EXPECT_TRUE(w->copyButton->isEnabled()) << "Select All ticked";

    // Dropped: local regular files of the kind, no CD track, no duplicate.
    dropFiles(w, {p(QStringLiteral("b/song.MP3")), p(QStringLiteral("b/track.cda")), p(QStringLiteral("b/clip.avi")),
                  p(QStringLiteral("folder.mp3")), p(QStringLiteral("pipe.mp3")), p(QStringLiteral("gone.mp3")),
                  QStringLiteral("http://127.0.0.1/x.mp3"), QStringLiteral("sftp://127.0.0.1/y.mp3"),
                  p(QStringLiteral("b/odd;name #1%20.mp3")), p(QStringLiteral("b/new\nline.wav"))});
    EXPECT_EQ(shownEntries(w), (QStringList{p(QStringLiteral("a/Song.mp3")), p(QStringLiteral("b/odd;name #1%20.mp3")),
                                            p(QStringLiteral("b/new\nline.wav"))}));
    EXPECT_EQ(w->PlayList->count(), 3);
    EXPECT_TRUE(w->replaceButton->isEnabled());
    EXPECT_TRUE(w->clearButton->isEnabled());

    // A double click adds the found file under the pointer.
    setFound(w, {p(QStringLiteral("b/clip.avi")), p(QStringLiteral("b/other.mp3"))});
    QCoreApplication::processEvents();
    const QRect second = w->FileList->visualRect(w->FileList->model()->index(1, 0));
    ASSERT_TRUE(second.isValid());
    QTest::mouseClick(w->FileList->viewport(), Qt::LeftButton, {}, second.center());
    QTest::mouseDClick(w->FileList->viewport(), Qt::LeftButton, {}, second.center());
    EXPECT_EQ(shownEntries(w).size(), 4);
    EXPECT_EQ(shownEntries(w).last(), p(QStringLiteral("b/other.mp3")));
    w->EntryFiles.remove(3);
    w->PlayList->setPaths(w->EntryFiles.paths(), 3000, 1);

    // Found files dragged from the found list carry the editor's own type; a
    // drop of them is the Add.
    setFound(w, {p(QStringLiteral("b/other.mp3"))});
    std::unique_ptr<QMimeData> dragged(
        w->FileList->model()->mimeData(w->FileList->selectionModel()->selectedIndexes()));
    ASSERT_NE(dragged, nullptr);
    EXPECT_EQ(dragged->formats(), QStringList{PlayList2::FoundFilesType});
    drop(w, *dragged);
    EXPECT_EQ(shownEntries(w).size(), 4);
    EXPECT_EQ(shownEntries(w).last(), p(QStringLiteral("b/other.mp3")));
    // Another program's drag of that type, or plain text, adds nothing.
    QMimeData foreign;
    foreign.setData(PlayList2::FoundFilesType, "1");
    drop(w, foreign);
    EXPECT_EQ(shownEntries(w).size(), 4);

    // Ticking the option removes later files of a name: a, b, b, a gives a, b.
    w->Check3->setChecked(false);
    w->EntryFiles.clear();
    for (const char *name : {"x/a.mp3", "x/b.mp3", "y/B.mp3", "y/A.mp3"})
        w->EntryFiles.append(p(QString::fromLatin1(name)));
    QTest::mouseClick(w->Check3, Qt::LeftButton);
    ASSERT_TRUE(w->Check3->isChecked());
    EXPECT_EQ(shownEntries(w), (QStringList{p(QStringLiteral("x/a.mp3")), p(QStringLiteral("x/b.mp3"))}));
    EXPECT_EQ(w->PlayList->count(), 2);

    // With sorting on, a drop adds every file and sorts once.
    QTest::mouseClick(w->Check4, Qt::LeftButton);
    dropFiles(w, {p(QStringLiteral("b/other.mp3")), p(QStringLiteral("a/Song.mp3"))});
    EXPECT_EQ(shownEntries(w), (QStringList{p(QStringLiteral("x/a.mp3")), p(QStringLiteral("x/b.mp3")),
                                            p(QStringLiteral("b/other.mp3")), p(QStringLiteral("a/Song.mp3"))}));
    // Select All off: added rows are deselected and Add goes off.
    w->Check2->setChecked(false);
    setFound(w, {p(QStringLiteral("b/other.mp3")), p(QStringLiteral("b/new\nline.wav"))});
    w->copyButton_Click();
    EXPECT_FALSE(w->copyButton->isEnabled());
    EXPECT_EQ(w->FileList->selectionModel()->selectedRows().size(), 1) << "the duplicate stays selected";
}

TEST_F(PlayList2Test, MovingTakesOnlyTheCurrentRowAndTheArrowsFollowTheRows)
{
    const int list = stored(QStringLiteral("Order"), {{QStringLiteral("/m/1.mp3"), false, 0},
                                                      {QStringLiteral("/m/2.mp3"), false, 0},
                                                      {QStringLiteral("/m/3.mp3"), true, 0},
                                                      {QStringLiteral("/m/4.mp3"), false, 0}});
    PlayList2 *w = open(QStringLiteral("A"), list);
    ASSERT_NE(w, nullptr);
    const struct {
        int row;
        bool up, down;
    } arrows[] = {{0, false, true}, {3, true, false}, {1, true, true}};
    for (const auto &a : arrows) {
        w->PlayList->setCurrentRow(a.row);
        EXPECT_EQ(w->upButton->isEnabled(), a.up) << a.row;
        EXPECT_EQ(w->downButton->isEnabled(), a.down) << a.row;
        EXPECT_TRUE(w->deleteButton->isEnabled());
    }
    // Three rows selected, the current one moves up alone and is then the only one selected.
    w->PlayList->setCurrentRow(2);
    for (int row : {0, 3})
        w->PlayList->selectionModel()->select(w->PlayList->model()->index(row, 0), QItemSelectionModel::Select);
    QTest::mouseClick(w->upButton, Qt::LeftButton);
    EXPECT_EQ(shownEntries(w), (QStringList{QStringLiteral("/m/1.mp3"), QStringLiteral("/m/3.mp3"),
                                            QStringLiteral("/m/2.mp3"), QStringLiteral("/m/4.mp3")}));
    EXPECT_EQ(w->PlayList->currentRow(), 1);
    EXPECT_EQ(w->PlayList->selectionModel()->selectedRows().size(), 1);
    EXPECT_TRUE(w->replaceButton->isEnabled());
    QTest::mouseClick(w->upButton, Qt::LeftButton);
    EXPECT_EQ(w->PlayList->currentRow(), 0);
    EXPECT_EQ(QApplication::focusWidget(), w->downButton) << "Up is off on the first row";
    EXPECT_TRUE(w->replaceButton_Click());
    EXPECT_EQ(pathsOf(playlistEntries(list)).first(), QStringLiteral("/m/3.mp3"));
    EXPECT_TRUE(playlistEntries(list).first().PlaylistSelected) << "the tick moved with its entry";

    // Sorting on: both arrows off, whatever the row.
    QTest::mouseClick(w->Check4, Qt::LeftButton);
    w->PlayList->setCurrentRow(1);
    EXPECT_FALSE(w->upButton->isEnabled());
    EXPECT_FALSE(w->downButton->isEnabled());
    EXPECT_EQ(shownEntries(w).first(), QStringLiteral("/m/1.mp3"));
    // Under two rows: both off.
    QTest::mouseClick(w->Check4, Qt::LeftButton);
    w->EntryFiles.clear();
    w->EntryFiles.append(QStringLiteral("/m/only.mp3"));
    w->PlayList->setPaths(w->EntryFiles.paths(), 3000, 1);
    w->PlayList->setCurrentRow(0);
    EXPECT_FALSE(w->upButton->isEnabled());
    EXPECT_FALSE(w->downButton->isEnabled());
}

TEST_F(PlayList2Test, RemoveAndClearAskFirstAndTheMenuOpensOnARow)
{
    QList<PlaylistEntry> entries;
    for (int i = 0; i < 6; ++i)
        entries.append({QStringLiteral("/m/%1.mp3").arg(i), false, 0});
    const int list = stored(QStringLiteral("Six"), entries);
    PlayList2 *w = open(QStringLiteral("A"), list);
    ASSERT_NE(w, nullptr);

    // Nothing selected: asked, nothing removed, no current row.
    w->PlayList->clearSelection();
    w->PlayList->setCurrentRow(-1);
    w->deleteButton->setEnabled(true);
    w->deleteButton_Click();
    EXPECT_EQ(messages().size(), 1);
    EXPECT_EQ(w->EntryFiles.size(), 6);
    EXPECT_EQ(w->PlayList->currentRow(), -1);

    // Rows 1, 2 and 4 selected and removed: the row now at 1 is current.
    for (int row : {1, 2, 4})
        w->PlayList->selectionModel()->select(w->PlayList->model()->index(row, 0), QItemSelectionModel::Select);
    w->deleteButton_Click();
    EXPECT_EQ(shownEntries(w),
              (QStringList{QStringLiteral("/m/0.mp3"), QStringLiteral("/m/3.mp3"), QStringLiteral("/m/5.mp3")}));
    EXPECT_EQ(w->PlayList->currentRow(), 1);
    EXPECT_EQ(w->Label12->caption(), QStringLiteral("3 record(s) included"));
    EXPECT_EQ(messages().last(), QStringLiteral("Delete Playlist File\tAre you sure you wish to delete the selected "
                                                "entry/entries?"));

    // The Delete key on the playlist asks once, at key-down, not again at the release.
    w->PlayList->setFocus();
    w->PlayList->setCurrentRow(2);
    const qsizetype asked = messages().size();
    QTest::keyClick(w->PlayList, Qt::Key_Delete);
    EXPECT_EQ(messages().size(), asked + 1);
    EXPECT_EQ(w->EntryFiles.size(), 2);

    // Delete in the name box edits the name and removes nothing.
    w->PlaylistName->setFocus();
    QTest::keyClick(w->PlaylistName, Qt::Key_Delete);
    EXPECT_EQ(messages().size(), asked + 1);
    EXPECT_EQ(w->EntryFiles.size(), 2);

    // The pop-up menu: on a row it selects that row alone; below the rows it does not open.
    w->PlayList->selectAll();
    const QRect first = w->PlayList->visualRect(w->PlayList->model()->index(0, 0));
    QTimer::singleShot(50, w->MenuFile, [w] { w->MenuFile->close(); });
    QTest::mousePress(w->PlayList->viewport(), Qt::RightButton, {}, first.center());
    EXPECT_EQ(w->PopupSource, QStringLiteral("P"));
    EXPECT_TRUE(w->mnuDelete->isEnabled());
    EXPECT_FALSE(w->mnuCopy->isEnabled());
    EXPECT_EQ(w->PlayList->selectionModel()->selectedRows().size(), 1);
    w->PopupSource = QStringLiteral("F");
    QTest::mousePress(w->PlayList->viewport(), Qt::RightButton, {}, QPoint(10, w->PlayList->viewport()->height() - 3));
    EXPECT_EQ(w->PopupSource, QStringLiteral("F")) << "no menu below the last row";
    EXPECT_EQ(w->PlayList->currentRow(), -1);

    // Clear asks with No as the default: a logged box answers No and keeps the entries.
    w->clearButton_Click();
    EXPECT_EQ(w->EntryFiles.size(), 2);
    {
        support::MessageBoxAnswers answers({QStringLiteral("&Yes")});
        w->clearButton_Click();
        EXPECT_EQ(answers.titles(), QStringList{QStringLiteral("Delete All Playlist Files")});
    }
    EXPECT_TRUE(w->EntryFiles.isEmpty());
    EXPECT_EQ(w->PlayList->count(), 0);
    EXPECT_EQ(w->Label12->caption(), QStringLiteral("0 records included"));
    EXPECT_FALSE(w->clearButton->isEnabled());
    EXPECT_FALSE(w->deleteButton->isEnabled());
}

TEST_F(PlayList2Test, SavingANewPlaylistAsksForANameAndAboutAnEmptyList)
{
    PlayList2 *w = open(QStringLiteral("V"));
    ASSERT_NE(w, nullptr);
    const qsizetype headers = playlistsByKey(QStringLiteral("V")).size();

    // No name, or blanks only: the message, nothing saved, the focus in the name.
    for (const QString &name : {QString(), QStringLiteral("   ")}) {
        w->PlaylistName->setEditText(name);
        EXPECT_FALSE(w->replaceButton_Click());
        EXPECT_EQ(messages().last(), QStringLiteral("Playlist Editing\tA playlist name must be entered."));
        EXPECT_EQ(QApplication::focusWidget(), w->PlaylistName);
    }
    EXPECT_EQ(playlistsByKey(QStringLiteral("V")).size(), headers);

    // An empty list: No saves nothing; Yes and Esc save a header without rows.
    w->PlaylistName->setEditText(QStringLiteral("Empty"));
    {
        support::MessageBoxAnswers answers({QStringLiteral("&No")});
        EXPECT_FALSE(w->replaceButton_Click());
    }
    EXPECT_EQ(playlistsByKey(QStringLiteral("V")).size(), headers);
    EXPECT_TRUE(w->replaceButton_Click()) << "the logged box answers Yes";
    ASSERT_GT(CurrentPlaylistID, 0);
    const auto header = readPlaylistHeader(CurrentPlaylistID);
    ASSERT_TRUE(header);
    EXPECT_EQ(header->PlaylistName, QStringLiteral("Empty"));
    EXPECT_EQ(header->PlaylistType, QStringLiteral("V"));
    EXPECT_EQ(header->PlaylistSequence, 0);
    EXPECT_FALSE(playlistHasEntries(CurrentPlaylistID));
    EXPECT_EQ(w->PlaylistName->currentText(), QStringLiteral("Empty"));
    EXPECT_EQ(PlaylistIDs.value(w->PlaylistName->currentIndex()), CurrentPlaylistID);
    EXPECT_FALSE(w->replaceButton->isEnabled());

    // Esc on the question goes on as well; names keep quotes pasted in.
    QTest::keyClick(w, Qt::Key_Insert);
    w->PlaylistName->setEditText(QStringLiteral("Dad's \"mix\" \u05e9\u05dc\u05d5\u05dd"));
    {
        support::MessageBoxAnswers answers({QStringLiteral("{Esc}")});
        EXPECT_TRUE(w->replaceButton_Click());
    }
    EXPECT_EQ(readPlaylistHeader(CurrentPlaylistID)->PlaylistName,
              QStringLiteral("Dad's \"mix\" \u05e9\u05dc\u05d5\u05dd"));

    // Typed quotes beep and are not inserted.
    RecordingSound sound;
    SetSoundOutput(&sound);
    w->PlaylistName->setEditText(QString());
    w->PlaylistName->setFocus();
    QTest::keyClicks(w->PlaylistName, QStringLiteral("a\"b'c"));
    SetSoundOutput(nullptr);
    EXPECT_EQ(w->PlaylistName->currentText(), QStringLiteral("abc"));
    EXPECT_EQ(sound.beeps, 2);
}

TEST_F(PlayList2Test, ARefusedOrBusyWriteSaysSoAndLeavesTheStoredPlaylistAndTheEditsAsTheyWere)
{
    QList<PlaylistEntry> before;
    for (int i = 0; i < 3; ++i)
        before.append({QStringLiteral("/m/old %1.mp3").arg(i), i == 1, 0});
    const int list = stored(QStringLiteral("Kept"), before);
    PlayList2 *w = open(QStringLiteral("A"), list);
    ASSERT_NE(w, nullptr);
    QStringList many;
    for (int i = 0; i < 6000; ++i)
        many << QStringLiteral("/m/new %1.mp3").arg(i);
    setFound(w, many);
    w->copyButton_Click();
    ASSERT_EQ(w->EntryFiles.size(), 6003);
    w->PlaylistName->setEditText(QStringLiteral("Changed"));

    // The 5,000th row refused.
    ASSERT_TRUE(DataConnection.execute(
        QStringLiteral("CREATE TEMP TRIGGER Refuse BEFORE INSERT ON PlaylistFiles WHEN NEW.PlaylistRow = 5000 "
                       "BEGIN SELECT RAISE(ABORT, 'refused'); END")));
    EXPECT_FALSE(w->replaceButton_Click());
    EXPECT_EQ(messages().last(), QStringLiteral("Playlist Editing\tThe playlist could not be saved."));
    ASSERT_TRUE(DataConnection.execute(QStringLiteral("DROP TRIGGER temp.Refuse")));
    // The data file busy in another connection past the wait.
    ASSERT_TRUE(DataConnection.execute(QStringLiteral("PRAGMA busy_timeout = 200")));
    Database other;
    ASSERT_EQ(other.open(DataFilePath, keys::DataPassword.Default().toUtf8()), Database::Status::Ok);
    ASSERT_TRUE(other.execute(QStringLiteral("BEGIN IMMEDIATE")));
    EXPECT_FALSE(w->replaceButton_Click());
    EXPECT_EQ(messages().last(), QStringLiteral("Playlist Editing\tThe playlist could not be saved."));
    other.execute(QStringLiteral("ROLLBACK"));
    other.close();

    EXPECT_TRUE(w->replaceButton->isEnabled());
    EXPECT_FALSE(w->PlaylistSaved);
    EXPECT_EQ(w->EntryFiles.size(), 6003);
    EXPECT_EQ(readPlaylistHeader(list)->PlaylistName, QStringLiteral("Kept"));
    const QList<PlaylistEntry> after = playlistEntries(list);
    EXPECT_EQ(pathsOf(after), pathsOf(before));
    EXPECT_TRUE(after[1].PlaylistSelected);
    QString report;
    EXPECT_TRUE(DataConnection.integrityCheck(&report)) << report.toStdString();

    // Closing with Yes and a save that fails keeps the window and the edits.
    ASSERT_TRUE(DataConnection.execute(
        QStringLiteral("CREATE TEMP TRIGGER Refuse BEFORE INSERT ON PlaylistFiles WHEN NEW.PlaylistRow = 5000 "
                       "BEGIN SELECT RAISE(ABORT, 'refused'); END")));
    EXPECT_FALSE(w->Unload());
    EXPECT_TRUE(UnloadCancelled);
    EXPECT_NE(windows.editor.loadedForm(), nullptr);
    ASSERT_TRUE(DataConnection.execute(QStringLiteral("DROP TRIGGER temp.Refuse")));
    EXPECT_TRUE(w->replaceButton_Click());
    EXPECT_EQ(playlistEntries(list).size(), 6003);
    EXPECT_EQ(readPlaylistHeader(list)->PlaylistName, QStringLiteral("Changed"));
}

TEST_F(PlayList2Test, ChoosingAnotherPlaylistWithChangesSavesTheEditedOneUnderItsOwnName)
{
    const int trips = stored(QStringLiteral("Trips"), {{QStringLiteral("/m/t.mp3"), false, 0}});
    const int work = stored(QStringLiteral("Work"), {{QStringLiteral("/m/w.mp3"), false, 0}});
    PlayList2 *w = open(QStringLiteral("A"), trips);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->PlaylistName->currentText(), QStringLiteral("Trips"));
    w->EntryFiles.append(QStringLiteral("/m/t2.mp3"));
    w->replaceButton->setEnabled(true);

    // Yes (the logged box's default): "Trips" saved as "Trips", then "Work" loaded.
    w->PlaylistName->setCurrentIndex(int(PlaylistIDs.indexOf(work)));
    w->PlaylistName_Click();
    EXPECT_TRUE(
        messages()
            .join(QLatin1Char('\n'))
            .endsWith(QStringLiteral(
                "Playlist Editing\tYour playlist selections have changed.\r\nDo you wish to save the changes?")));
    EXPECT_EQ(readPlaylistHeader(trips)->PlaylistName, QStringLiteral("Trips"));
    EXPECT_EQ(pathsOf(playlistEntries(trips)), (QStringList{QStringLiteral("/m/t.mp3"), QStringLiteral("/m/t2.mp3")}));
    EXPECT_EQ(CurrentPlaylistID, work);
    EXPECT_EQ(w->PlaylistName->currentText(), QStringLiteral("Work"));
    EXPECT_EQ(shownEntries(w), QStringList{QStringLiteral("/m/w.mp3")});
    EXPECT_FALSE(w->replaceButton->isEnabled());

    // No drops the changes; a renamed edit goes under its typed name.
    QTest::keyClicks(w->PlaylistName, QStringLiteral(" late"));
    ASSERT_TRUE(w->replaceButton->isEnabled());
    {
        support::MessageBoxAnswers answers({QStringLiteral("&No")});
        w->PlaylistName->setCurrentIndex(int(PlaylistIDs.indexOf(trips)));
        w->PlaylistName_Click();
    }
    EXPECT_EQ(readPlaylistHeader(work)->PlaylistName, QStringLiteral("Work"));
    EXPECT_EQ(CurrentPlaylistID, trips);
    QTest::keyClicks(w->PlaylistName, QStringLiteral(" 2"));
    w->PlaylistName->setCurrentIndex(int(PlaylistIDs.indexOf(work)));
    w->PlaylistName_Click();
    EXPECT_EQ(readPlaylistHeader(trips)->PlaylistName, QStringLiteral("Trips 2"));
    EXPECT_EQ(CurrentPlaylistID, work);

    // A new, unnamed playlist: the save cannot happen, so the choice is undone and the entries stay.
    QTest::keyClick(w, Qt::Key_Insert);
    w->EntryFiles.append(QStringLiteral("/m/n.mp3"));
    w->replaceButton->setEnabled(true);
    w->PlaylistName->setCurrentIndex(int(PlaylistIDs.indexOf(work)));
    w->PlaylistName_Click();
    EXPECT_EQ(messages().last(), QStringLiteral("Playlist Editing\tA playlist name must be entered."));
    EXPECT_EQ(CurrentPlaylistID, 0);
    EXPECT_EQ(w->PlaylistName->currentText(), QString());
    EXPECT_EQ(shownEntries(w), QStringList{QStringLiteral("/m/n.mp3")});
    EXPECT_TRUE(w->replaceButton->isEnabled());
}

TEST_F(PlayList2Test, TheNoticeShowsForLargeAdditionsAndRemovalsAndTheLimitIsKept)
{
    PlayList2 *w = open();
    ASSERT_NE(w, nullptr);
    auto found = [](int count, const QString &prefix) {
        QStringList paths;
        for (int i = 0; i < count; ++i)
            paths << QStringLiteral("/m/%1%2.mp3").arg(prefix).arg(i);
        return paths;
    };
    const struct {
        bool preventDuplicates;
        int count;
        bool notice;
    } adds[] = {{true, 750, false}, {true, 751, true}, {false, 2000, false}, {false, 2001, true}};
    for (const auto &a : adds) {
        SCOPED_TRACE(a.count);
        QTest::keyClick(w, Qt::Key_Insert);
        w->Check3->setChecked(a.preventDuplicates);
        setFound(w, found(a.count, QStringLiteral("f")));
        NoticeWatch watch;
        w->copyButton_Click();
        EXPECT_EQ(watch.shown, a.notice ? 1 : 0);
        EXPECT_EQ(w->EntryFiles.size(), a.count);
        EXPECT_EQ(w->Label12->caption(), EntryCountText(a.count));
    }
    // 1,001 entries, then the option ticked: the notice during the removal.
    QTest::keyClick(w, Qt::Key_Insert);
    w->Check3->setChecked(false);
    setFound(w, found(1001, QStringLiteral("d")));
    w->copyButton_Click();
    w->EntryFiles.append(QStringLiteral("/other/d0.mp3"));
    {
        NoticeWatch watch;
        QTest::mouseClick(w->Check3, Qt::LeftButton);
        EXPECT_EQ(watch.shown, 1);
    }
    EXPECT_EQ(w->EntryFiles.size(), 1001);

    // At most 32,767 entries: Add stops there with one message.
    const qsizetype logged = messages().size();
    setFound(w, found(40000, QStringLiteral("x")));
    w->copyButton_Click();
    EXPECT_EQ(w->EntryFiles.size(), PlaylistEntries::MaxEntries);
    EXPECT_EQ(w->PlayList->count(), PlaylistEntries::MaxEntries);
    EXPECT_EQ(w->Label12->caption(), QStringLiteral("32,767 record(s) included"));
    ASSERT_EQ(messages().size(), logged + 1);
    EXPECT_EQ(messages().last(), QStringLiteral("Playlist Editing\tA playlist can hold at most 32,767 files."));
    // ... and a stored playlist of 40,000 rows loads its first 32,767.
    QList<PlaylistEntry> rows;
    for (int i = 0; i < 40000; ++i)
        rows.append({QStringLiteral("/m/r%1.mp3").arg(i), false, 0});
    const int big = stored(QStringLiteral("Big"), rows);
    ASSERT_GT(big, 0);
    QTest::keyClick(w, Qt::Key_Insert);
    w->FillingNames = true;
    w->FillPlaylistNames();
    w->FillingNames = false;
    w->PlaylistName->setCurrentIndex(int(PlaylistIDs.indexOf(big)));
    w->PlaylistName_Click();
    EXPECT_EQ(w->EntryFiles.size(), PlaylistEntries::MaxEntries);
    EXPECT_EQ(w->EntryFiles.path(PlaylistEntries::MaxEntries - 1), QStringLiteral("/m/r32766.mp3"));
    EXPECT_EQ(messages().last(), QStringLiteral("Playlist Editing\tA playlist can hold at most 32,767 files."));
}

TEST_F(PlayList2Test, ANewPlaylistSavedWhileAnotherProgramAddsPlaylistsKeepsItsOwnKey)
{
    PlayList2 *w = open();
    ASSERT_NE(w, nullptr);
    QProcess writer;
    writer.setWorkingDirectory(folder.path());
    writer.start(QStringLiteral(DATAFILE_WORKER),
                 {QStringLiteral("write"), QStringLiteral("peer"), QStringLiteral("3"), QStringLiteral("20")});
    ASSERT_TRUE(writer.waitForStarted());
    // Saves until the other program has finished (at least a few).
    for (int n = 0; n < 5 || (writer.state() != QProcess::NotRunning && n < 500); ++n) {
        QTest::keyClick(w, Qt::Key_Insert);
        w->EntryFiles.append(QStringLiteral("/m/mine %1.mp3").arg(n));
        w->PlaylistName->setEditText(QStringLiteral("mine %1").arg(n));
        ASSERT_TRUE(w->replaceButton_Click()) << n;
        const auto header = readPlaylistHeader(CurrentPlaylistID);
        ASSERT_TRUE(header);
        EXPECT_EQ(header->PlaylistName, QStringLiteral("mine %1").arg(n));
        EXPECT_EQ(pathsOf(playlistEntries(CurrentPlaylistID)), QStringList{QStringLiteral("/m/mine %1.mp3").arg(n)});
        EXPECT_EQ(w->PlaylistName->currentText(), QStringLiteral("mine %1").arg(n));
        QTest::qWait(20);
    }
    ASSERT_TRUE(writer.state() == QProcess::NotRunning || writer.waitForFinished(60000));
    EXPECT_EQ(writer.exitCode(), 0) << writer.readAllStandardError().toStdString();
    EXPECT_GT(writer.readAllStandardOutput().trimmed().toInt(), 0);
    QString report;
    EXPECT_TRUE(DataConnection.integrityCheck(&report)) << report.toStdString();
}

TEST_F(PlayList2Test, TheTwentyTipsComeWithHelpOnAndGoWithHelpOff)
{
    ShowPopupHelpFlag = true;
    PlayList2 *w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->BalloonOCX.TipCount(), 20);
    const auto tip = w->BalloonOCX.Tip(w->PlayList);
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->title, QStringLiteral("Playlist File List"));
    EXPECT_TRUE(tip->text.contains(QStringLiteral("by dragging files from the file manager")));
    const auto count = w->BalloonOCX.Tip(w->Count3.get());
    ASSERT_TRUE(count);
    EXPECT_EQ(count->title, QStringLiteral("Files Found"));
    ShowPopupHelpFlag = false;
    w->Form_Activate();
    EXPECT_EQ(w->BalloonOCX.TipCount(), 0);
    ShowPopupHelpFlag = true;
    w->Form_Activate();
    EXPECT_EQ(w->BalloonOCX.TipCount(), 20);
    w->Unload();
    EXPECT_EQ(w->BalloonOCX.TipCount(), 0) << "closing removes them";
}
