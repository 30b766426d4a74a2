// The audio player window over a real data file, the real player on the
// private sound server and fake windows around it: layouts, placement,
// keys, the playlist and its sequence, ticks, songs that cannot be played,
// the song notice and closing.
#include "common/DataFile.h"
#include "common/PlaylistTables.h"
#include "common/ProgramVariables.h"
#include "common/SystemMenu.h"
#include "controls/AudioVideoPlayer.h"
#include "controls/DarkGrid.h"
#include "controls/NewHeader.h"
#include "controls/WorkAreaInfo.h"
#include "platform/settings/Settings.h"
#include "platform/ui/GraphicControls.h"
#include "tessivo/Menu.h"
#include "tessivo/SingleAudio.h"
#include "tessivo/SongNotice.h"
#include "tessivo/core/TessivoModule.h"
#include "tests/support/AudioPlayerFixture.h"
#include "tests/support/Files.h"
#include "tests/support/MediaFiles.h"
#include "tests/support/RecordingActions.h"
#include "tests/support/SessionBus.h"
#include "tests/support/Snapshot.h"
#include "tests/support/SoundServer.h"
#include "tests/support/TempProgramFolder.h"
#include "tests/support/Waiting.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace tessivo;

namespace {

using SingleAudioTest = support::AudioPlayerFixture;

} // namespace

TEST_F(SingleAudioTest, TheTwoLayouts)
{
    playlistOf({song(QStringLiteral("one.mp3")), song(QStringLiteral("two.mp3")), song(QStringLiteral("three.mp3"))});
    SingleAudio *w = window();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->LargeSize) << "after loading";
    const struct {
        const char *name;
        std::function<void()> apply;
        int height;
        bool full;
    } layouts[] = {
        {"compact", [w] { w->SetSmall(); }, 3480, false},
        {"full", [w] { w->SetLarge(); }, 7035, true},
        {"compact again", [w] { w->SetSmall(); }, 3480, false},
    };
    for (const auto &layout : layouts) {
        layout.apply();
        SCOPED_TRACE(layout.name);
        EXPECT_EQ(w->Height(), layout.height);
        EXPECT_EQ(w->FullLayout(), layout.full);
        for (const ui::GraphicControl *part :
             std::initializer_list<const ui::GraphicControl *>{w->Label3.get(), w->PlaylistName.get(), w->Line[1].get(),
                                                               w->Line[4].get()})
            EXPECT_EQ(part->visible(), layout.full);
        EXPECT_EQ(w->switchButton->isVisibleTo(w), layout.full);
        const Qt::FocusPolicy tab = layout.full ? Qt::StrongFocus : Qt::NoFocus;
        for (QWidget *control : std::initializer_list<QWidget *>{w->pOption[0], w->pOption[3], w->PlayList,
                                                                 w->selectButton, w->deselectButton, w->modifyButton})
            EXPECT_EQ(control->focusPolicy(), tab) << control->objectName().toStdString();
        EXPECT_EQ(iconOf(w->sizeButton), layout.full ? w->ArrowUp : w->ArrowDown);
        EXPECT_EQ(w->AudioPlaylistMode, layout.full);
        EXPECT_EQ(w->LargeSize, layout.full);
        EXPECT_EQ(menu.mnuAudio->isEnabled(), !layout.full);
        support::SaveSnapshot(w, QStringLiteral("singleaudio_") + QString::fromLatin1(layout.name).replace(' ', '_'));
    }
}

TEST_F(SingleAudioTest, TheSizeButtonStartsTheListWhenStoppedAndLetsASingleSongPlayOn)
{
    const QString first = song(QStringLiteral("first.mp3"));
    playlistOf({first, song(QStringLiteral("second.mp3"))});
    SingleAudio *w = open();
    w->SetSmall();
    w->sizeButton->click();
    EXPECT_EQ(w->CurrentFile, first);
    EXPECT_TRUE(playing(w));
    EXPECT_EQ(w->PlayList->Row(), 1);

    w->Unload();
    const QString single = song(QStringLiteral("single.mp3"));
    w = playSingle(single);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(playing(w));
    w->sizeButton->click();
    EXPECT_TRUE(w->FullLayout());
    EXPECT_EQ(w->CurrentFile, single) << "the single song plays on";
    EXPECT_EQ(w->AudioPlayer1->PlayState(), 2);
}

TEST_F(SingleAudioTest, ItOpensAtTheWorkAreasCornerUnlessItsStoredPlaceShows)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const struct {
        const char *top, *left;
        double expectTop, expectLeft;
    } cases[] = {
        {nullptr, nullptr, area.top() * 15.0, area.left() * 15.0},
        {"x", "300", area.top() * 15.0, area.left() * 15.0},
        {"600", "9000000", area.top() * 15.0, area.left() * 15.0},
        {"-90000", "300", area.top() * 15.0, area.left() * 15.0},
        {"600", "300", 600, 300},
    };
    for (const auto &c : cases) {
        if (c.top) {
            SaveSetting(keys::AudioTop, QString::fromLatin1(c.top));
            SaveSetting(keys::AudioLeft, QString::fromLatin1(c.left));
        }
        SingleAudio *w = open();
        EXPECT_EQ(w->Top(), c.expectTop) << (c.top ? c.top : "none");
        EXPECT_EQ(w->Left(), c.expectLeft) << (c.top ? c.top : "none");
        w->Unload();
    }

    // Home: back to the corner, and stored at once.
    SingleAudio *w = open();
    w->Move(3000, 2000);
    QTest::keyClick(w, Qt::Key_Home);
    EXPECT_EQ(w->Top(), area.top() * 15.0);
    EXPECT_EQ(GetSetting(keys::AudioTop), QString::number(area.top() * 15));
    EXPECT_EQ(GetSetting(keys::AudioLeft), QString::number(area.left() * 15));

    // Closed while minimised, it keeps the place stored before.
    w->Move(4500, 3000);
    w->setWindowStateCode(ui::state::Minimized);
    w->Unload();
    EXPECT_EQ(GetSetting(keys::AudioTop), QString::number(area.top() * 15));
    w = open();
    w->Move(4500, 3000);
    w->Unload();
    EXPECT_EQ(GetSetting(keys::AudioTop), QStringLiteral("3000"));
    EXPECT_EQ(GetSetting(keys::AudioLeft), QStringLiteral("4500"));
}

TEST_F(SingleAudioTest, KeysOfTheWindow)
{
    playlistOf({song(QStringLiteral("k.mp3"))});
    SingleAudio *w = open();
    w->SetLarge();
    QStringList clicked;
    for (QPushButton *button : {w->playButton, w->stopButton, w->ejectButton, w->switchButton})
        QObject::connect(button, &QPushButton::clicked, [&clicked, button] { clicked << button->objectName(); });

    // F12 switches continuous play.
    QTest::keyClick(w->PlayList, Qt::Key_F12);
    EXPECT_TRUE(w->Check1->isChecked());
    QTest::keyClick(w->PlayList, Qt::Key_F12);
    EXPECT_FALSE(w->Check1->isChecked());

    // Alt and a letter act when the key comes up, while the button is enabled.
    QTest::keyPress(w->PlayList, Qt::Key_Y, Qt::AltModifier);
    EXPECT_TRUE(clicked.isEmpty());
    QTest::keyRelease(w->PlayList, Qt::Key_Y, Qt::AltModifier);
    EXPECT_EQ(clicked, QStringList{QStringLiteral("playButton")});
    w->playButton->setEnabled(false);
    QTest::keyClick(w->PlayList, Qt::Key_Y, Qt::AltModifier);
    EXPECT_EQ(clicked.size(), 1);
    w->playButton->setEnabled(true);
    QTest::keyClick(w->PlayList, Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(clicked.last(), QStringLiteral("ejectButton"));

    // Alt+S stops; the playlist's Switch button is no longer its mnemonic.
    clicked.clear();
    windows.calls.clear();
    w->show();
    QTest::keyClick(w->PlayList, Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(clicked, QStringList{QStringLiteral("stopButton")});
    EXPECT_FALSE(windows.calls.contains(QStringLiteral("PlaylistSelect.form")));
    EXPECT_EQ(w->switchButton->text(), QStringLiteral("Switch"));

    // Esc closes the window.
    QTest::keyClick(w->PlayList, Qt::Key_Escape);
    EXPECT_FALSE(w->isLoaded());
}

TEST_F(SingleAudioTest, WhatTheListShowsOfItsPlaylist)
{
    // An empty list: no rows, no options, and the next song is the editor.
    playlist({});
    SingleAudio *w = open();
    w->SetLarge();
    EXPECT_EQ(w->PlayList->Rows(), 0);
    for (QRadioButton *option : w->pOption) {
        EXPECT_FALSE(option->isEnabled());
        EXPECT_FALSE(option->isChecked());
    }
    windows.calls.clear();
    w->GetNextItem();
    EXPECT_EQ(windows.calls, QStringList{QStringLiteral("PlayList2.form")});
    EXPECT_EQ(windows.playList2.window()->caption(), QStringLiteral(" Audio Playlist Editor"));

    // Option 3 stored without a tick: option 0, and 0 stored.
    const int third =
        playlist({{song(QStringLiteral("a.mp3")), false, 1}, {song(QStringLiteral("b.mp3")), false, 2}}, 3);
    w->SetLarge();
    EXPECT_TRUE(w->pOption[0]->isChecked());
    EXPECT_FALSE(w->pOption[3]->isEnabled());
    EXPECT_EQ(readPlaylistHeader(third)->PlaylistSequence, 0);

    // Empty files are left out; ticks are shown; a sequence out of range is option 0.
    playlist({{song(QStringLiteral("a.mp3")), true, 1},
              {QString(), true, 2},
              {song(QStringLiteral("b.mp3")), false, 5},
              {missing(QStringLiteral("c.mp3")), true, 9}},
             7);
    w->SetLarge();
    EXPECT_EQ(w->PlayList->Rows(), 3);
    EXPECT_EQ(w->PlayList->CellData(1, 2).toString(), song(QStringLiteral("b.mp3")));
    EXPECT_TRUE(w->PlayList->CellData(0, 2).toString().startsWith(QStringLiteral("b ")));
    EXPECT_EQ((QList<bool>{w->PlayList->RowSel(1), w->PlayList->RowSel(2), w->PlayList->RowSel(3)}),
              (QList<bool>{true, false, true}));
    EXPECT_TRUE(w->pOption[3]->isEnabled());
    EXPECT_TRUE(w->pOption[0]->isChecked());
    EXPECT_EQ(w->PlaylistName->caption(), QStringLiteral("Songs"));
    EXPECT_EQ(w->PlaySequence, 0);

    // No such playlist: an empty list.
    for (const char *chosen : {"x", "0", "-4", "99999"}) {
        SaveSetting(keys::AudioPlaylistSelected, QString::fromLatin1(chosen));
        w->SetLarge();
        EXPECT_EQ(w->PlayList->Rows(), 0) << chosen;
        EXPECT_FALSE(w->pOption[1]->isEnabled()) << chosen;
    }
}

TEST_F(SingleAudioTest, TheSequenceOfEachOption)
{
    const QStringList files = {song(QStringLiteral("s1.mp3")), song(QStringLiteral("s2.mp3")),
                               song(QStringLiteral("s3.mp3"))};
    SingleAudio *w = open();
    auto run = [&](int sequence, int picks) {
        playlistOf(files, sequence);
        w->Unload();
        w = open();
        w->SetLarge();
        QList<int> rows;
        for (int i = 0; i < picks; ++i) {
            w->GetNextItem();
            rows << w->PlayList->Row();
        }
        return rows;
    };
    EXPECT_EQ(run(0, 4), (QList<int>{1, 2, 3, 3})) << "single pass: nothing after the last";
    EXPECT_EQ(run(1, 4), (QList<int>{1, 2, 3, 1})) << "continuous: round again";

    playlistOf(files, 3);
    w->Unload();
    w = open();
    w->SetLarge();
    w->PlayList->setRowSel(2, true);
    w->pOption[3]->setChecked(true);
    QList<int> rows;
    for (int i = 0; i < 3; ++i) {
        w->GetNextItem();
        rows << w->PlayList->Row();
    }
    EXPECT_EQ(rows, (QList<int>{2, 2, 2})) << "one ticked song again and again";

    const QList<int> random = run(2, 3);
    EXPECT_EQ(QSet<int>(random.begin(), random.end()).size(), 3) << "a random pass plays each song once";
    EXPECT_EQ(w->CurrentFile, files[random.last() - 1]);

    // A shorter list loaded into the open window gets a pass of its own.
    playlistOf({files[0]}, 2);
    w->SetLarge();
    for (int row : w->ShuffledRows().rows())
        EXPECT_EQ(row, 1);
}

TEST_F(SingleAudioTest, ATickIsStoredWithItsOwnEntryOnly)
{
    const int id = playlist({{song(QStringLiteral("a.mp3")), false, 1},
                             {QString(), false, 2},
                             {song(QStringLiteral("b.mp3")), false, 4},
                             {song(QStringLiteral("c.mp3")), false, 4},
                             {song(QStringLiteral("d.mp3")), false, 9}});
    SingleAudio *w = open();
    w->SetLarge();
    ASSERT_EQ(w->PlayList->Rows(), 4);
    w->PlayList->setRowSel(3, true); // c.mp3, which shares row number 4 with b.mp3
    EXPECT_EQ(storedTicks(id), (QList<bool>{false, false, false, true, false}));
    w->PlayList->setRowSel(4, true);
    w->PlayList->setRowSel(3, false);
    EXPECT_EQ(storedTicks(id), (QList<bool>{false, false, false, false, true}));

    w->selectButton->click();
    EXPECT_EQ(storedTicks(id), (QList<bool>{true, false, true, true, true})) << "the empty entry is no song";
    EXPECT_FALSE(w->selectButton->isEnabled());
    EXPECT_TRUE(w->pOption[3]->isEnabled());
    w->pOption[3]->setChecked(true);
    w->deselectButton->click();
    EXPECT_EQ(storedTicks(id), (QList<bool>{false, false, false, false, false}));
    EXPECT_TRUE(w->pOption[0]->isChecked()) << "no tick left for option 3";
    EXPECT_FALSE(w->pOption[3]->isEnabled());

    // A data file that refuses the change keeps every tick; the list shows them.
    ASSERT_TRUE(DataConnection.execute(QStringLiteral(
        "CREATE TEMP TRIGGER RefuseTicks BEFORE UPDATE ON PlaylistFiles WHEN NEW.PlaylistFile LIKE '%d.mp3' "
        "BEGIN SELECT RAISE(ABORT, 'busy'); END")));
    w->selectButton->click();
    EXPECT_EQ(storedTicks(id), (QList<bool>{false, false, false, false, false}));
    EXPECT_TRUE(w->PlayList->RowSel(1));
}

TEST_F(SingleAudioTest, AClickedSongPlaysAtOnceAndASongThatEndsMovesOn)
{
    const QStringList files = {song(QStringLiteral("c1.mp3")), song(QStringLiteral("c2.mp3")),
                               song(QStringLiteral("c3.mp3"))};
    playlistOf(files, 0);
    SingleAudio *w = open();
    w->SetLarge();
    w->GetNextItem();
    ASSERT_TRUE(playing(w));
    w->PlayList->setRow(3);
    EXPECT_EQ(w->CurrentFile, files[2]);
    support::Settle(300);
    EXPECT_EQ(w->CurrentFile, files[2]) << "stopping the song before skipped nothing";
    EXPECT_EQ(w->AudioPlayer1->PlayState(), 2);

    // The first song ends by itself: the second follows.
    w->PlayList->setRow(1);
    ASSERT_TRUE(playing(w));
    EXPECT_TRUE(support::WaitFor([&] { return w->CurrentFile == files[1]; }, 10000));
}

TEST_F(SingleAudioTest, SongsThatCannotBePlayed)
{
    // A single song: the window goes and says why.
    const QString text = media->filePath(QStringLiteral("notes.mp3"));
    support::WriteFile(text, "these are words\n");
    const QString empty = media->filePath(QStringLiteral("empty.mp3"));
    support::WriteFile(empty, "");
    for (const QString &bad : {missing(QStringLiteral("x.mp3")), text, empty, media->path(), QString()}) {
        EXPECT_EQ(playSingle(bad), nullptr) << bad.toStdString();
        EXPECT_EQ(windows.audio.loadedForm(), nullptr);
    }
    EXPECT_EQ(messages(), QStringList(5, QStringLiteral("Audio Player\tAn invalid audio file was selected")));

    // In the playlist they are passed over.
    messageLog.clear();
    const QString good = song(QStringLiteral("good.mp3"));
    playlistOf({missing(QStringLiteral("a.mp3")), text, good});
    SingleAudio *w = open();
    w->SetLarge();
    w->GetNextItem();
    EXPECT_TRUE(support::WaitFor([&] { return w->CurrentFile == good && w->AudioPlayer1->PlayState() == 2; }));
    EXPECT_EQ(w->InvalidCount, 0);
    EXPECT_TRUE(messages().isEmpty());

    // Two of two missing: said once.
    w->AudioPlayer1->StopPlay();
    playlistOf({missing(QStringLiteral("a.mp3")), missing(QStringLiteral("b.mp3"))}, 1);
    w->SetLarge();
    w->GetNextItem();
    support::Settle(300);
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Audio Player\tAll the files in your playlist are invalid")});
    EXPECT_TRUE(w->isLoaded());
}

TEST_F(SingleAudioTest, TenThousandMissingSongsEndWithOneMessage)
{
    const std::optional<int> id = addPlaylist(QStringLiteral("gone"), QStringLiteral("A"), false, false);
    ASSERT_TRUE(id);
    QList<PlaylistEntry> entries;
    for (int i = 0; i < 10000; ++i)
        entries.append({missing(QStringLiteral("%1.mp3").arg(i)), false, 0});
    ASSERT_TRUE(savePlaylistEntries(*id, entries));
    SaveSetting(keys::AudioPlaylistSelected, QString::number(*id));
    SingleAudio *w = open();
    w->SetLarge();
    ASSERT_EQ(w->PlayList->Rows(), 10000);
    w->GetNextItem();
    EXPECT_TRUE(support::WaitFor([&] { return !messages().isEmpty(); }, 120000));
    support::Settle(100);
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Audio Player\tAll the files in your playlist are invalid")});
    EXPECT_EQ(w->PlayList->Row(), 10000);
}

TEST_F(SingleAudioTest, TheSongNoticeNamesTheSong)
{
    ASSERT_TRUE(bus->isRunning()) << bus->error().toStdString();
    support::NotificationStub stub;
    ASSERT_TRUE(stub.isRunning()) << stub.error().toStdString();
    SaveSetting(keys::ShowSongChangePopup, QStringLiteral("1"));
    SingleAudio *w = playSingle(song(QStringLiteral("tagged.mp3")));
    ASSERT_NE(w, nullptr);
    QList<QJsonObject> shown;
    for (const QJsonObject &call : stub.calls())
        if (call.value(QStringLiteral("method")).toString() == QLatin1String("Notify"))
            shown << call;
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].value(QStringLiteral("body")).toString(), QStringLiteral("Ana - Rain\n(Length - 0:02)"));

    // Closing the window takes the notice away.
    w->Unload();
    EXPECT_EQ(stub.calls().last().value(QStringLiteral("method")).toString(), QStringLiteral("CloseNotification"));
    SaveSetting(keys::ShowSongChangePopup, QStringLiteral("0"));
    playSingle(song(QStringLiteral("quiet.mp3")));
    EXPECT_EQ(stub.methods().count(QStringLiteral("Notify")), 1) << "switched off";
}

TEST_F(SingleAudioTest, AnEditorThatKeepsItsChangesKeepsThePlayerOpen)
{
    support::CancellingEditorFace editor;
    windows.editor = &editor;
    SingleAudio *w = playSingle(song(QStringLiteral("kept.mp3")));
    ASSERT_TRUE(playing(w));
    editor.form()->Show();
    EXPECT_FALSE(w->Unload());
    EXPECT_TRUE(w->isLoaded());
    EXPECT_TRUE(editor.editor.isLoaded());
    EXPECT_TRUE(editor.editor.isVisible()) << "the editor is given the focus";
    EXPECT_EQ(w->AudioPlayer1->PlayState(), 2) << "the song plays on";
    windows.editor = nullptr;
}

TEST_F(SingleAudioTest, OpenFromItsShowingUntilItCloses)
{
    SingleAudio *w = open();
    EXPECT_FALSE(AudioPlayerOpen);
    w->Show(); // no activation has come yet
    EXPECT_TRUE(AudioPlayerOpen);
    LoadedPlaylistID = 5;
    w->Unload();
    EXPECT_FALSE(AudioPlayerOpen);
    EXPECT_EQ(LoadedPlaylistID, 0) << "the video list reloads its playlist next time";
}

TEST_F(SingleAudioTest, TheRightButtonIsForTheMenuAndTheOthersMoveTheWindow)
{
    SingleAudio *w = open();
    w->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    const QPoint onLabel(30, 40); // DescriptionLabel
    QTest::mousePress(w, Qt::RightButton, Qt::NoModifier, onLabel);
    EXPECT_FALSE(w->dragging());
    QTest::mouseRelease(w, Qt::RightButton, Qt::NoModifier, onLabel);
    // The other buttons drag it (a press alone moves nothing).
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, onLabel);
    EXPECT_FALSE(w->dragging());
    QTest::mouseMove(w, onLabel + QPoint(15, 10));
    EXPECT_TRUE(w->dragging());
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, onLabel + QPoint(15, 10));
    EXPECT_FALSE(w->dragging());
    QTest::mousePress(w->Header, Qt::MiddleButton, Qt::NoModifier, QPoint(100, 10));
    QTest::mouseMove(w->Header, QPoint(115, 20));
    EXPECT_TRUE(w->dragging());
    QTest::mouseRelease(w, Qt::MiddleButton, Qt::NoModifier, QPoint(100, 10));
}

TEST_F(SingleAudioTest, TheContextMenuCarriesThePlayerCommands)
{
    support::RecordingActions actions;
    SingleAudio *w = open();
    SystemMenu *menu = SystemMenu::find(w);
    ASSERT_NE(menu, nullptr);
    const QList<QAction *> items = menu->menu()->actions();
    QStringList captions;
    for (QAction *item : items)
        captions << (item->isSeparator() ? QStringLiteral("-") : item->text());
    EXPECT_EQ(captions,
              (QStringList{QStringLiteral("Play"), QStringLiteral("Pause"), QStringLiteral("Stop"),
                           QStringLiteral("Rewind"), QStringLiteral("Jump Backward"), QStringLiteral("Jump Forward"),
                           QStringLiteral("Skip to End/Next Song"), QStringLiteral("-")}));
    items[2]->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(actions.calls, QStringList{QStringLiteral("Stop audio")});

    // Unloaded, its filter is off the window.
    w->Unload();
    items[2]->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(actions.calls.size(), 1);
}
