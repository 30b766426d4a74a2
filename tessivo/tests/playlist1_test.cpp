// The video playlist window over a copy of the data file, the video window
// as a recording fake: the rows it lists, the next row by each option, row
// clicks, the ticks written to their own entries, Select All and Deselect
// All in one write, the empty playlist, keys and closing.
#include "common/DataFile.h"
#include "common/PlaylistTables.h"
#include "controls/DarkGrid.h"
#include "platform/settings/Settings.h"
#include "tessivo/Menu.h"
#include "tessivo/PlayList1.h"
#include "tessivo/core/TessivoModule.h"
#include "tests/support/AudioPlayerFixture.h"
#include "tests/support/FakePlayerWindows.h"
#include "tests/support/Files.h"
#include "tests/support/MessageLogFile.h"
#include "tests/support/Snapshot.h"
#include "tests/support/TempProgramFolder.h"
#include "tests/support/TipChecks.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

using namespace tessivo;

namespace {

class ListWindows : public support::FakePlayerWindows {
public:
    PlayList1Window list;
    PlayerFace *editor = nullptr; // another playlist editor, when set
    PlayList1Face &PlayList1() override { return list; }
    PlayerFace &PlayList2() override { return editor ? *editor : FakePlayerWindows::PlayList2(); }
};

class PlayList1Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(OpenDataFile());
        for (const SettingKey &key : {keys::PlaylistTop, keys::PlaylistLeft})
            DeleteSetting(key);
    }
    void TearDown() override
    {
        if (ui::Form *window = windows.list.loadedForm())
            window->Unload();
        QCoreApplication::processEvents();
        CloseDataFile();
    }

    // A video playlist of the entries (PlaylistRow as given), its sequence stored.
    static int playlist(const QList<PlaylistEntry> &entries, int sequence = 0)
    {
        const std::optional<int> id = addPlaylist(QStringLiteral("Trips"), QStringLiteral("V"), false, false);
        EXPECT_TRUE(id.has_value());
        EXPECT_TRUE(setPlaylistSequence(*id, sequence));
        // Stored as given, gaps and all.
        for (const PlaylistEntry &entry : entries) {
            Statement insert =
                DataConnection.prepare(QStringLiteral("INSERT INTO PlaylistFiles (PlaylistID, PlaylistRow, "
                                                      "PlaylistFile, PlaylistSelected) VALUES (?, ?, ?, ?)"));
            EXPECT_TRUE(insert.bind(1, *id)
                            .bind(2, entry.PlaylistRow)
                            .bind(3, entry.PlaylistFile)
                            .bind(4, entry.PlaylistSelected ? 1 : 0)
                            .run());
        }
        return *id;
    }
    static QList<PlaylistEntry> rows(int count, const QList<int> &ticked = {})
    {
        QList<PlaylistEntry> list;
        for (int n = 1; n <= count; ++n)
            list.append({QStringLiteral("/v/clip%1.avi").arg(n), ticked.contains(n), n});
        return list;
    }
    PlayList1 *open(int id)
    {
        CurrentPlaylistID = id;
        windows.list.form();
        PlayList1 *w = windows.list.window();
        if (w) {
            w->Show();
            w->Form_Activate();
        }
        return w;
    }
    // The rows (1-based, by file name) the video window was asked to play.
    QList<int> played() const
    {
        QList<int> numbers;
        for (const QString &call : windows.calls)
            if (call.startsWith(QStringLiteral("SingleVideo.LoadVideo /v/clip")))
                numbers << call.section(QStringLiteral("clip"), 1).section(QLatin1Char('.'), 0, 0).toInt();
        return numbers;
    }
    QStringList messages() const { return messageLog.messages(); }
    static QList<bool> storedTicks(int id)
    {
        QList<bool> ticks;
        for (const PlaylistEntry &entry : playlistEntries(id))
            ticks << entry.PlaylistSelected;
        return ticks;
    }

    support::MessageLogFile messageLog;
    support::TempProgramFolder folder;
    ListWindows windows;
    Menu menu;
};

} // namespace

TEST_F(PlayList1Test, EachTitleIsPaddedToTheListsWidthInTheWindowsFont)
{
    // Titles of many widths, more rows than the list shows: each row's title,
    // shown or not, takes the groups of ten blanks that fill the list.
    QList<PlaylistEntry> entries;
    const QStringList titles = {"a", "Wide Wide Wide Wide Wide WWWWWWWWWWWWWWWWWW", "ii", "Mixed Case 12345",
                                "A title long enough to fill the list's whole width and more of it, wider still"};
    for (int n = 1; n <= 60; ++n)
        entries.append({QStringLiteral("/v/%1 %2.avi").arg(titles[n % titles.size()]).arg(n), false, n});
    PlayList1 *w = open(playlist(entries));
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->PlayList->Rows(), 60);
    const double group = w->surface().textWidth(QString(10, QLatin1Char(' ')));
    for (int row : {60, 1, 33, 2, 59}) {
        const QString title = QStringLiteral("%1 %2").arg(titles[row % titles.size()]).arg(row);
        const double room = w->PlayList->widthUnits() - w->surface().textWidth(title);
        const int groups = room > 0 ? int(std::ceil(room / group)) : 0;
        EXPECT_EQ(w->PlayList->CellData(0, row).toString(), title + QString(10 * groups, QLatin1Char(' '))) << row;
    }
}

TEST_F(PlayList1Test, EachOptionChoosesItsNextRow)
{
    const struct {
        const char *what;
        int option;
        int count;
        QList<int> ticked;
        int calls; // GetNextItem calls after the first item
        std::function<void(PlayList1 *)> before;
        QList<int> expected;
    } cases[] = {
        {"single pass", 0, 3, {}, 3, {}, {1, 2, 3}},
        {"continuous from the last row", 1, 3, {}, 1, [](PlayList1 *w) { w->PlayList->setRow(3); }, {1, 1}},
        {"one random row", 2, 1, {}, 3, {}, {1, 1, 1, 1}},
        {"ticked rows", 3, 5, {2, 4}, 2, [](PlayList1 *w) { w->PlayList->setRow(4); }, {2, 2, 4}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        windows.calls.clear();
        PlayList1 *w = open(playlist(rows(c.count, c.ticked), c.option));
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->pOption[c.option]->isChecked());
        for (int i = 0; i < c.calls; ++i) {
            if (i == 0 && c.before) {
                w->InGetNextItem = true;
                c.before(w);
                w->InGetNextItem = false;
            }
            w->GetNextItem();
        }
        EXPECT_EQ(played(), c.expected);
        w->Unload();
    }
}

TEST_F(PlayList1Test, RandomRoundsPlayEveryRowOnceAndTickedRowsWrapRound)
{
    PlayList1 *w = open(playlist(rows(5), 2));
    ASSERT_NE(w, nullptr);
    for (int i = 0; i < 4; ++i)
        w->GetNextItem();
    QList<int> round = played();
    std::sort(round.begin(), round.end());
    EXPECT_EQ(round, (QList<int>{1, 2, 3, 4, 5}));
    w->GetNextItem();
    EXPECT_EQ(played().size(), 6) << "the sixth call begins a new round";
    w->Unload();

    // Option 3 with no row ticked opens as option 0, stored.
    windows.calls.clear();
    const int none = playlist(rows(3), 3);
    w = open(none);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->pOption[0]->isChecked());
    EXPECT_FALSE(w->pOption[3]->isEnabled());
    EXPECT_EQ(readPlaylistHeader(none)->PlaylistSequence, 0);
    EXPECT_EQ(played(), QList<int>{1});
}

TEST_F(PlayList1Test, ARowClickedPlaysAtOnceAndTicksGoToTheirOwnEntries)
{
    // Row numbers with a gap and an entry without a path before them.
    QList<PlaylistEntry> stored = {{QString(), false, 1},
                                   {QStringLiteral("/v/clip1.avi"), true, 2},
                                   {QStringLiteral("/v/clip2.avi"), false, 5},
                                   {QStringLiteral("/v/clip3.avi"), false, 9}};
    const int id = playlist(stored, 0);
    PlayList1 *w = open(id);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->PlayList->Rows(), 3);
    EXPECT_EQ(storedTicks(id), (QList<bool>{false, true, false, false})) << "nothing written while loading";
    EXPECT_TRUE(w->pOption[3]->isEnabled());
    EXPECT_TRUE(w->selectButton->isEnabled());
    EXPECT_TRUE(w->deselectButton->isEnabled());
    EXPECT_EQ(played(), QList<int>{1});

    w->PlayList->setRow(3);
    EXPECT_EQ(played(), (QList<int>{1, 3})) << "a click plays the row";
    w->GetNextItem();
    EXPECT_EQ(played(), (QList<int>{1, 3})) << "single pass ends after the last row";
    w->PlayList->setRow(2);
    w->GetNextItem();
    EXPECT_EQ(played(), (QList<int>{1, 3, 2, 3}));

    w->PlayList->setRowSel(3, true);
    EXPECT_EQ(storedTicks(id), (QList<bool>{false, true, false, true})) << "row 3 is the entry stored as row 9";

    // Option 3 chosen, then Deselect All: option 0, stored, every tick off in one write.
    w->pOption[3]->setChecked(true);
    EXPECT_EQ(readPlaylistHeader(id)->PlaylistSequence, 3);
    w->deselectButton_Click();
    EXPECT_TRUE(w->pOption[0]->isChecked());
    EXPECT_EQ(readPlaylistHeader(id)->PlaylistSequence, 0);
    EXPECT_EQ(storedTicks(id), (QList<bool>{false, false, false, false}));
    EXPECT_FALSE(w->pOption[3]->isEnabled());
    EXPECT_FALSE(w->deselectButton->isEnabled());
    w->selectButton_Click();
    EXPECT_EQ(storedTicks(id), (QList<bool>{false, true, true, true}));
    EXPECT_TRUE(w->pOption[3]->isEnabled());
    support::SaveSnapshot(w, QStringLiteral("playlist1_window"));
}

TEST_F(PlayList1Test, TheTipsSpeakOfVideoFilesAndFollowTheOption)
{
    ShowPopupHelpFlag = true;
    PlayList1 *w = open(playlist(rows(2)));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->BalloonOCX.TipCount(), 9);
    EXPECT_TRUE(support::HasTips(
        w->BalloonOCX,
        {
            {w->switchButton, "Switch", "Click here to switch to a different playlist"},
            {w->pOption[0], "Play Sequence Options",
             "Select this option to play selected video files on the list,\nin order, without repeating"},
            {w->pOption[2], "Play Sequence Options",
             "Select this option to play selected video files,\npicked from the list, in random order"},
            {w->pOption[3], "Play Sequence Options",
             "Select this option to play selected video files\n(selected by clicking on the left column of the "
             "grid)\ncontinuously from the playlist"},
            {w->PlayList, "Play List", "Displays all files on your playlist."},
            {w->modifyButton, "Change List", "Click here to add to or delete files from your playlist"},
        }));
    ShowPopupHelpFlag = false;
    w->Form_Activate();
    EXPECT_EQ(w->BalloonOCX.TipCount(), 0);
}

TEST_F(PlayList1Test, AnEmptyPlaylistSendsTheUserToTheEditorOnce)
{
    PlayList1 *w = open(playlist({{QString(), false, 1}}));
    ASSERT_NE(w, nullptr);
    for (QRadioButton *option : w->pOption) {
        EXPECT_FALSE(option->isChecked());
        EXPECT_FALSE(option->isEnabled());
    }
    EXPECT_FALSE(w->selectButton->isEnabled());
    EXPECT_FALSE(w->deselectButton->isEnabled());
    EXPECT_EQ(windows.calls, QStringList{QStringLiteral("PlayList2.form")});
    EXPECT_EQ(windows.playList2.loadedForm()->caption(), QStringLiteral(" Video Playlist Editor"));
    w->Form_Activate();
    w->Form_Activate();
    EXPECT_EQ(windows.calls.size(), 1);
}

TEST_F(PlayList1Test, PlaceKeysSwitchAndClosing)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const int id = playlist(rows(2));
    for (const QString &bad : {QStringLiteral("abc"), QStringLiteral("1e9")}) {
        SaveSetting(keys::PlaylistTop, bad);
        SaveSetting(keys::PlaylistLeft, QStringLiteral("100"));
        PlayList1 *w = open(id);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->Top(), area.top() * 15.0) << bad.toStdString();
        EXPECT_EQ(w->Left(), (area.left() + area.width()) * 15.0 - w->Width()) << bad.toStdString();
        w->Unload();
    }
    DeleteSetting(keys::PlaylistTop);
    DeleteSetting(keys::PlaylistLeft);
    PlayList1 *w = open(id);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(VideoPlaylistOpen);
    EXPECT_FALSE(menu.mnuVideo->isEnabled());
    EXPECT_EQ(w->caption(), QStringLiteral(" Video Playlist"));
    w->Move(300, 600);
    QTest::keyClick(w, Qt::Key_Home);
    EXPECT_EQ(w->Top(), area.top() * 15.0);
    EXPECT_EQ(w->Left(), (area.left() + area.width()) * 15.0 - w->Width());

    // Switch: the video window's count cleared, the chooser asked for.
    windows.calls.clear();
    w->switchButton_Click();
    EXPECT_EQ(windows.calls,
              (QStringList{QStringLiteral("SingleVideo.setInvalidCount 0"), QStringLiteral("PlaylistSelect.form"),
                           QStringLiteral("PlaylistSelect.stopCountdown")}));

    // An editor that keeps its changes keeps the window.
    support::CancellingEditorFace editor;
    windows.editor = &editor;
    editor.form();
    EXPECT_FALSE(w->Unload());
    EXPECT_NE(windows.list.loadedForm(), nullptr);
    EXPECT_TRUE(VideoPlaylistOpen);
    editor.editor.Hide();
    windows.editor = nullptr;

    // Closed minimised, the place stored before stays.
    SaveSetting(keys::PlaylistTop, QStringLiteral("450"));
    QTest::keyClick(w, Qt::Key_F2);
    EXPECT_EQ(w->windowStateCode(), ui::state::Minimized);
    windows.calls.clear();
    EXPECT_TRUE(w->Unload());
    EXPECT_EQ(GetSetting(keys::PlaylistTop), QStringLiteral("450"));
    EXPECT_TRUE(menu.mnuVideo->isEnabled());
    EXPECT_FALSE(VideoPlaylistOpen);
    EXPECT_EQ(LoadedPlaylistID, 0);
    EXPECT_FALSE(windows.calls.contains(QStringLiteral("SingleVideo.unload"))) << "the video plays on";
}
