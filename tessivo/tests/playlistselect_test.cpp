// The playlist chooser over a copy of the data file, the other windows as
// recording fakes: the names and their keys, the preselection, the
// count-down and what stops it, Open (the loaded playlist, a refusing video
// playlist window, no sound server), Add new, Change and Delete.
#include "common/DataFile.h"
#include "common/PlaylistTables.h"
#include "platform/settings/Settings.h"
#include "tessivo/PlaylistSelect.h"
#include "tessivo/core/TessivoModule.h"
#include "tests/support/AudioPlayerFixture.h"
#include "tests/support/FakePlayerWindows.h"
#include "tests/support/Files.h"
#include "tests/support/MessageBoxAnswers.h"
#include "tests/support/MessageLogFile.h"
#include "tests/support/Snapshot.h"
#include "tests/support/SoundServer.h"
#include "tests/support/TempProgramFolder.h"

#include <QComboBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace tessivo;

namespace {

// A video playlist window whose closing the editor refuses, counting the requests.
class RefusingForm : public support::CancellingEditor {
public:
    int asked = 0;

protected:
    void Form_QueryUnload(int &cancel, int mode) override
    {
        ++asked;
        CancellingEditor::Form_QueryUnload(cancel, mode);
    }
};

class RefusingList : public PlayList1Face {
public:
    ui::Form *loadedForm() const override { return list.isLoaded() ? const_cast<RefusingForm *>(&list) : nullptr; }
    ui::Form *form() override
    {
        list.Load();
        return &list;
    }
    RefusingForm list;
};

class ChooserWindows : public support::FakePlayerWindows {
public:
    PlaylistSelectWindow chooser;
    PlayList1Face *list = nullptr; // another video playlist window, when set
    PlaylistSelectFace &PlaylistSelect() override { return chooser; }
    PlayList1Face &PlayList1() override { return list ? *list : FakePlayerWindows::PlayList1(); }
};

class PlaylistSelectTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { server = new support::PrivateSoundServer; }
    static void TearDownTestSuite()
    {
        delete server;
        server = nullptr;
    }
    void SetUp() override
    {
        ASSERT_TRUE(server->isRunning()) << server->error().toStdString();
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(OpenDataFile());
        for (const SettingKey &key : {keys::AudioPlaylistSelected, keys::VideoPlaylistSelected})
            SaveSetting(key, QStringLiteral("0"));
        for (const PlaylistChoice &list : playlistsByKey(QStringLiteral("A")) + playlistsByKey(QStringLiteral("V")))
            deletePlaylist(list.PlaylistID);
    }
    void TearDown() override
    {
        if (ui::Form *window = windows.chooser.loadedForm())
            window->Unload();
        QCoreApplication::processEvents();
        CloseDataFile();
    }

    static int add(const QString &name, const QString &type = QStringLiteral("V"))
    {
        const std::optional<int> id = addPlaylist(name, type, false, false);
        EXPECT_TRUE(id.has_value());
        return id.value_or(0);
    }
    PlaylistSelect *open(const QString &type = QStringLiteral("V"))
    {
        CurrentPlaylistType = type;
        windows.chooser.form();
        PlaylistSelect *chooser = windows.chooser.window();
        if (chooser)
            chooser->Show();
        return chooser;
    }
    QStringList messages() const { return messageLog.messages(); }
    static QStringList shownNames(const PlaylistSelect *w)
    {
        QStringList names;
        for (int i = 0; i < w->PlayList->count(); ++i)
            names << w->PlayList->itemText(i);
        return names;
    }

    static inline support::PrivateSoundServer *server = nullptr;
    support::MessageLogFile messageLog;
    support::TempProgramFolder folder;
    ChooserWindows windows;
};

} // namespace

TEST_F(PlaylistSelectTest, NamesInOrderTheirKeysBesideAndTheRememberedOneChosen)
{
    const int zed = add(QStringLiteral("Zed"));
    const int alpha = add(QStringLiteral("alpha"));
    const int mid = add(QStringLiteral("Mid"));
    add(QString());
    add(QStringLiteral("Audio only"), QStringLiteral("A"));
    const QString quoted = QStringLiteral("It's \"<b>bold</b>\"");
    const int odd = add(quoted);

    SaveSetting(keys::VideoPlaylistSelected, QString::number(mid));
    PlaylistSelect *w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->FormTitle->caption(), QStringLiteral(" Video Playlist Selection"));
    EXPECT_EQ(shownNames(w),
              (QStringList{QStringLiteral("alpha"), quoted, QStringLiteral("Mid"), QStringLiteral("Zed")}));
    EXPECT_EQ(w->names().ids(), (QList<int>{alpha, odd, mid, zed}));
    EXPECT_EQ(PlaylistIDs, w->names().ids());
    EXPECT_EQ(w->PlayList->currentIndex(), 2);
    EXPECT_EQ(w->Height(), PlaylistSelect::CountdownHeight);
    EXPECT_TRUE(w->Timer1->isActive());
    support::Settle(200);
    support::SaveSnapshot(w, QStringLiteral("playlistselect_countdown"));
    w->Unload();

    for (const QString &remembered : {QStringLiteral("999"), QStringLiteral("x"), QStringLiteral("-3")}) {
        SCOPED_TRACE(remembered.toStdString());
        SaveSetting(keys::VideoPlaylistSelected, remembered);
        w = open();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->PlayList->currentIndex(), 0);
        w->Unload();
    }
    CurrentPlaylistType = QStringLiteral("A");
    w = open(QStringLiteral("A"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->FormTitle->caption(), QStringLiteral(" Audio Playlist Selection"));
    EXPECT_EQ(shownNames(w), QStringList{QStringLiteral("Audio only")});
}

TEST_F(PlaylistSelectTest, WithNoPlaylistOfTheKindTheEditorOpensInstead)
{
    add(QStringLiteral("Only audio"), QStringLiteral("A"));
    add(QString());
    CurrentPlaylistID = 5;
    EXPECT_EQ(open(QStringLiteral("V")), nullptr);
    EXPECT_EQ(windows.calls, QStringList{QStringLiteral("PlayList2.form")});
    ASSERT_NE(windows.playList2.loadedForm(), nullptr);
    EXPECT_EQ(windows.playList2.loadedForm()->caption(), QStringLiteral(" Video Playlist Editor"));
    EXPECT_TRUE(windows.playList2.loadedForm()->isVisible());
    EXPECT_EQ(CurrentPlaylistID, 0);
}

TEST_F(PlaylistSelectTest, UntouchedItOpensOnTheEleventhTick)
{
    const int trips = add(QStringLiteral("Trips"));
    PlaylistSelect *w = open();
    ASSERT_NE(w, nullptr);
    QList<int> bar;
    for (int tick = 1; tick <= 10; ++tick) {
        w->Timer1_Timer();
        bar << w->ProgressBar1->value();
    }
    EXPECT_EQ(bar, (QList<int>{9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));
    EXPECT_TRUE(windows.calls.isEmpty());
    w->Timer1_Timer();
    EXPECT_EQ(windows.calls, QStringList{QStringLiteral("PlayList1.form")});
    EXPECT_EQ(windows.chooser.loadedForm(), nullptr);
    EXPECT_EQ(LoadedPlaylistID, trips);
    EXPECT_EQ(GetSetting(keys::VideoPlaylistSelected), QString::number(trips));
    EXPECT_TRUE(windows.playList1.loadedForm()->isVisible());
}

TEST_F(PlaylistSelectTest, ATouchStopsTheCountdownForGoodAndShortensTheWindow)
{
    add(QStringLiteral("Trips"));
    const struct {
        const char *what;
        std::function<void(PlaylistSelect *)> touch;
    } touches[] = {
        {"a key", [](PlaylistSelect *w) { QTest::keyClick(w, Qt::Key_Down); }},
        {"the list chosen", [](PlaylistSelect *w) { emit w->PlayList->activated(0); }},
        {"the list clicked", [](PlaylistSelect *w) { QTest::mouseClick(w->PlayList, Qt::LeftButton); }},
        {"a button focused", [](PlaylistSelect *w) { w->changeButton->setFocus(Qt::TabFocusReason); }},
    };
    for (const auto &touch : touches) {
        SCOPED_TRACE(touch.what);
        PlaylistSelect *w = open();
        ASSERT_NE(w, nullptr);
        w->activateWindow();
        support::Settle(50);
        EXPECT_EQ(w->Height(), PlaylistSelect::CountdownHeight);
        touch.touch(w);
        QCoreApplication::processEvents();
        EXPECT_FALSE(w->Timer1->isActive());
        EXPECT_EQ(w->Height(), PlaylistSelect::ShortHeight);
        EXPECT_FALSE(w->ProgressBar1->isVisible());
        for (int tick = 0; tick < 12; ++tick)
            w->Timer1_Timer();
        EXPECT_TRUE(windows.calls.isEmpty()) << windows.calls.join(' ').toStdString();
        EXPECT_NE(windows.chooser.loadedForm(), nullptr);
        if (ui::Form *left = windows.chooser.loadedForm())
            left->Unload();
    }

    // The tray's short form keeps the bottom where it was.
    PlaylistSelect *w = open();
    ASSERT_NE(w, nullptr);
    w->Move(1000, 3000);
    const double bottom = w->Top() + w->Height();
    windows.chooser.stopCountdown();
    EXPECT_EQ(w->Height(), PlaylistSelect::ShortHeight);
    EXPECT_EQ(w->Top() + w->Height(), bottom);
}

TEST_F(PlaylistSelectTest, OpeningTheLoadedPlaylistShowsItsPlayerUntouched)
{
    const int songs = add(QStringLiteral("Songs"), QStringLiteral("A"));
    const int other = add(QStringLiteral("Other"), QStringLiteral("A"));
    SaveSetting(keys::AudioPlaylistSelected, QString::number(songs));
    LoadedPlaylistID = songs;
    windows.singleAudio.form()->setWindowStateCode(ui::state::Minimized);
    windows.calls.clear();
    PlaylistSelect *w = open(QStringLiteral("A"));
    ASSERT_NE(w, nullptr);
    w->openButton_Click();
    EXPECT_EQ(windows.calls,
              (QStringList{QStringLiteral("SingleAudio.form"), QStringLiteral("SingleAudio.focusPauseButton")}));
    EXPECT_EQ(windows.singleAudio.loadedForm()->windowStateCode(), ui::state::Normal);
    EXPECT_EQ(windows.chooser.loadedForm(), nullptr);

    // Another playlist: the players close and the audio player loads it.
    windows.calls.clear();
    w = open(QStringLiteral("A"));
    ASSERT_NE(w, nullptr);
    w->PlayList->setCurrentIndex(0); // "Other"
    w->openButton_Click();
    EXPECT_EQ(windows.calls,
              (QStringList{QStringLiteral("SingleAudio.SetLarge"), QStringLiteral("SingleAudio.GetNextItem"),
                           QStringLiteral("SingleAudio.form"), QStringLiteral("SingleAudio.focusPauseButton")}));
    EXPECT_EQ(LoadedPlaylistID, other);
    EXPECT_EQ(GetSetting(keys::AudioPlaylistSelected), QString::number(other));
    EXPECT_TRUE(messages().isEmpty()) << messages().join('\n').toStdString();
}

TEST_F(PlaylistSelectTest, ARefusingVideoPlaylistWindowKeepsTheChooserAndIsAskedOnce)
{
    add(QStringLiteral("Trips"));
    RefusingList refusing;
    windows.list = &refusing;
    refusing.form();
    LoadedPlaylistID = 0;
    PlaylistSelect *w = open();
    ASSERT_NE(w, nullptr);
    for (int tick = 0; tick < 20; ++tick)
        w->Timer1_Timer();
    EXPECT_EQ(refusing.list.asked, 1) << "Open runs once; later ticks do not ask again";
    EXPECT_NE(windows.chooser.loadedForm(), nullptr);
    EXPECT_TRUE(refusing.list.isLoaded());
    EXPECT_FALSE(w->Timer1->isActive());
    windows.list = nullptr;
}

TEST_F(PlaylistSelectTest, WithoutASoundServerAnAudioPlaylistOpensNothing)
{
    add(QStringLiteral("Songs"), QStringLiteral("A"));
    support::SavedEnvironment environment({"PULSE_SERVER"});
    qputenv("PULSE_SERVER", "unix:/nonexistent/pulse/native");
    PlaylistSelect *w = open(QStringLiteral("A"));
    ASSERT_NE(w, nullptr);
    w->openButton_Click();
    EXPECT_EQ(messages(),
              QStringList{QStringLiteral("Sound Setup\tYour computer is not configured to play audio files")});
    EXPECT_TRUE(windows.calls.isEmpty()) << windows.calls.join(' ').toStdString();
    EXPECT_EQ(windows.chooser.loadedForm(), nullptr);
}

TEST_F(PlaylistSelectTest, DeleteRemovesTheChosenPlaylistAndKeepsTheListsParallel)
{
    const int a = add(QStringLiteral("a"));
    const int b = add(QStringLiteral("b"));
    const int c = add(QStringLiteral("c"));
    ASSERT_TRUE(savePlaylistEntries(a, {{QStringLiteral("/m/one.avi"), false, 1}}));
    SaveSetting(keys::VideoPlaylistSelected, QString::number(c));
    PlaylistSelect *w = open();
    ASSERT_NE(w, nullptr);
    w->StopAutoOpen();

    {
        support::MessageBoxAnswers answers({QStringLiteral("&No")});
        w->PlayList->setCurrentIndex(0);
        w->deleteButton_Click();
    }
    EXPECT_EQ(w->names().size(), 3) << "No deletes nothing";

    {
        // The first of three, not the remembered one.
        support::MessageBoxAnswers answers({QStringLiteral("&Yes")});
        w->PlayList->setCurrentIndex(0);
        w->deleteButton_Click();
        EXPECT_EQ(answers.titles(), QStringList{QStringLiteral("Delete Playlist")});
    }
    EXPECT_FALSE(readPlaylistHeader(a).has_value());
    EXPECT_TRUE(playlistEntries(a).isEmpty());
    EXPECT_EQ(GetSetting(keys::VideoPlaylistSelected), QString::number(c));
    EXPECT_EQ(shownNames(w), (QStringList{QStringLiteral("b"), QStringLiteral("c")}));
    EXPECT_EQ(w->names().ids(), (QList<int>{b, c}));
    EXPECT_EQ(PlaylistIDs, (QList<int>{b, c}));
    w->PlayList->setCurrentIndex(1);
    w->changeButton_Click();
    EXPECT_EQ(CurrentPlaylistID, c) << "Change acts on its own playlist";
    EXPECT_EQ(windows.playList2.loadedForm()->caption(), QStringLiteral(" Video Playlist Editor"));

    // The remembered one, then the last.
    w = open();
    ASSERT_NE(w, nullptr);
    {
        support::MessageBoxAnswers answers({QStringLiteral("&Yes"), QStringLiteral("&Yes")});
        w->PlayList->setCurrentIndex(1);
        w->deleteButton_Click();
        EXPECT_EQ(GetSetting(keys::VideoPlaylistSelected), QStringLiteral("0"));
        w->deleteButton_Click();
    }
    EXPECT_TRUE(w->names().isEmpty());
    EXPECT_FALSE(w->openButton->isEnabled());
    EXPECT_FALSE(w->changeButton->isEnabled());
    EXPECT_FALSE(w->deleteButton->isEnabled());
    EXPECT_TRUE(w->addButton->isDefault());
    EXPECT_FALSE(w->openButton->isDefault());
    EXPECT_FALSE(w->Timer1->isActive());
    windows.calls.clear();
    w->openButton_Click();
    EXPECT_TRUE(windows.calls.isEmpty()) << "nothing left to open";

    // Delete with its button disabled does nothing; Insert starts a new playlist.
    QTest::keyClick(w, Qt::Key_Delete);
    EXPECT_TRUE(messages().isEmpty());
    CurrentPlaylistID = 9;
    QTest::keyClick(w, Qt::Key_Insert);
    EXPECT_EQ(CurrentPlaylistID, 0);
    EXPECT_EQ(windows.calls, QStringList{QStringLiteral("PlayList2.form")});
    EXPECT_EQ(windows.chooser.loadedForm(), nullptr);
}
