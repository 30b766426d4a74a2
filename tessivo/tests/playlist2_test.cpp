// The playlist editor's window and search half over generated folder trees
// (the real folder tree over drives of the test's own), a copy of the data
// file and the other windows as recording fakes: the first activation, the
// search and its patterns, sub-folders, Stop, choices during a search, the
// found list's menu and Delete, keys, closing and the hand-back.
#include "common/DataFile.h"
#include "common/FileSearch.h"
#include "common/PlaylistTables.h"
#include "common/ProgramVariables.h"
#include "common/SearchResultList.h"
#include "controls/ExplorerTreeView.h"
#include "platform/files/FileSystemObject.h"
#include "platform/settings/Settings.h"
#include "platform/ui/GraphicControls.h"
#include "tessivo/Menu.h"
#include "tessivo/PlayList2.h"
#include "tessivo/TessivoModule.h"
#include "tests/support/FakeDrives.h"
#include "tests/support/FakePlayerWindows.h"
#include "tests/support/Files.h"
#include "tests/support/MessageBoxAnswers.h"
#include "tests/support/Snapshot.h"
#include "tests/support/SoundServer.h"
#include "tests/support/TempProgramFolder.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace tessivo;

namespace {

class EditorWindows : public support::FakePlayerWindows {
public:
    PlayList2Window editor;
    PlayerFace &PlayList2() override { return editor; }
};

class PlayList2Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(tree.isValid());
        ASSERT_TRUE(OpenDataFile());
        InitProgramVariables();
        ResetTessivoModule();
        root = tree.path();
        drives = std::make_shared<support::FakeDriveSource>();
        drives->list = {support::FakeDriveSource::drive(root, drivetype::Fixed, true, QStringLiteral("MEDIA"))};
        FileSystem = std::make_shared<FileSystemObject>(drives);
        qputenv("QUORVANE_MESSAGE_LOG", QFile::encodeName(folder.filePath(QStringLiteral("messages.log"))));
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
        qunsetenv("QUORVANE_MESSAGE_LOG");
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
    QStringList messages() const
    {
        return QString::fromUtf8(support::ContentsOf(folder.filePath(QStringLiteral("messages.log"))))
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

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
