// The CD player window, playing: what follows a track's end under each
// play-sequence option and continuous play, the transport buttons and the
// sliders on short tone tracks heard on the sound server, volume and mute,
// the ticks and the option in the data file, the song notice, the context
// menu's commands, the title button, and the tick that closes the window.
#include "common/SystemMenu.h"
#include "common/WindowMessage.h"
#include "controls/Ciferra.h"
#include "controls/DarkGrid.h"
#include "controls/Grid2.h"
#include "controls/NewSlider.h"
#include "platform/core/Twips.h"
#include "platform/ui/GraphicControls.h"
#include "tessivo/CDTitle.h"
#include "tessivo/HotkeyActions.h"
#include "tessivo/MessageRouting.h"
#include "tests/support/CdPlayerFixture.h"
#include <QComboBox>
#include <QLineEdit>

#include <QCheckBox>
#include <QJsonObject>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTest>
#include <QTimer>

using namespace tessivo;
using support::CdImage;

namespace {

// A title editor that writes down what it was given.
class RecordingTitleEditor : public CDTitleFace {
public:
    QList<CdTitleEdit> edits;
    void Edit(const CdTitleEdit &edit) override { edits << edit; }
};

class PlayCDPlayingTest : public support::CdPlayerFixture {
protected:
    void SetUp() override
    {
        support::CdPlayerFixture::SetUp();
        SetPlayerWindows(&windows);
        SetPlayerActions(&actions);
    }
    void TearDown() override
    {
        support::CdPlayerFixture::TearDown();
        SetPlayerActions(nullptr);
        SetPlayerWindows(nullptr);
    }
    // The window on a disc, with `sequence` stored and the tracks ticked.
    PlayCD *open(const CdImage &image, int sequence = 0, const QList<int> &ticked = {}, int track = 0)
    {
        const int tracks = int(image.starts.size());
        const int key = addCdTitle(identityOf(image), tracks).value_or(0);
        EXPECT_GT(key, 0);
        QList<CdSongRow> songs;
        for (int n = 1; n <= tracks; ++n)
            songs.append(
                {key, n, QString(), QStringLiteral("Track%1").arg(n, 2, 10, QLatin1Char('0')), ticked.contains(n)});
        EXPECT_TRUE(replaceCdSongs(key, songs));
        EXPECT_TRUE(setCdSequence(identityOf(image), sequence));
        return load(image, track);
    }
    bool reaches(PlayCD *cd, int track, int ms = 10000)
    {
        return support::WaitFor([&] { return cd->CurrentTrack == track; }, ms);
    }
    QString position() { return GetCDPosition(); }
    // Ticks a row as a person does: a click on its marker.
    static void tick(PlayCD *cd, int row)
    {
        const int slot = row - 1 - cd->SongList->TopRow();
        const ui::BoxedGraphic *marker = cd->SongList->SelLabelRow(slot);
        if (!marker || !marker->visible())
            marker = cd->SongList->SelPictureRow(slot);
        ASSERT_TRUE(marker);
        QTest::mouseClick(cd->SongList, Qt::LeftButton, {},
                          QPoint(twips::toPixelsX(marker->left() + marker->width() / 2),
                                 twips::toPixelsY(marker->top() + marker->height() / 2)));
    }
    std::optional<CdTitleRow> row(const CdImage &image) { return findCdTitle(identityOf(image)); }
    QList<bool> storedTicks(const CdImage &image)
    {
        QList<bool> out;
        for (const CdSongRow &song : cdSongs(row(image)->MediaID))
            out << song.SongSelected;
        return out;
    }
    void command(quint32 id)
    {
        PlayCD *cd = window();
        ASSERT_TRUE(cd);
        WindowMessageEvent message(wm::SysCommand, id, 0);
        QCoreApplication::sendEvent(cd, &message);
    }

    HotkeyActions actions;
};

TEST_F(PlayCDPlayingTest, AfterTheLastTrackTheSinglePassStopsAtTrackOneAndContinuousPlayGoesOn)
{
    const CdImage three = disc(QStringLiteral("end3"), 3, 1.5);
    PlayCD *cd = open(three, 0, {}, 3);
    ASSERT_TRUE(cd);
    EXPECT_TRUE(playsTrack(3));
    ASSERT_TRUE(support::WaitFor([&] { return cd->StatusLabel->caption() == QStringLiteral("Stopped"); }, 8000));
    EXPECT_FALSE(cd->Timer1->isActive());
    EXPECT_TRUE(position().startsWith(QStringLiteral("01:00:0"))) << position().toStdString();
    EXPECT_EQ(cd->SongList->Row(), 3) << "the list stays on the last track";
    EXPECT_FALSE(IsCDPlaying());

    // Option 1 from the last track: track 1 follows.
    cd->sOption[1]->click();
    cd->SongList->setRow(1);
    cd->SongList->setRow(3);
    EXPECT_TRUE(playsTrack(3));
    EXPECT_TRUE(reaches(cd, 1)) << "the last track is followed by the first";
    EXPECT_TRUE(playsTrack(1));
    EXPECT_EQ(row(three)->MediaSequence, 1) << "the option is stored";
}

TEST_F(PlayCDPlayingTest, TheSequentialOptionsFollowTheDiscWithoutASeekOrANotice)
{
    support::NotificationStub notices;
    ASSERT_TRUE(notices.isRunning()) << notices.error().toStdString();
    SaveSetting(keys::ShowSongChangePopup, QStringLiteral("1"));
    const CdImage four = disc(QStringLiteral("follow4"), 4, 1.5);
    PlayCD *cd = open(four, 1);
    ASSERT_TRUE(cd);
    ASSERT_TRUE(reaches(cd, 1));
    const int shown = int(notices.methods().count(QStringLiteral("Notify")));
    EXPECT_EQ(shown, 1) << "the start's own notice";
    EXPECT_TRUE(reaches(cd, 2)) << "the disc moved on and the list follows";
    EXPECT_EQ(cd->SongList->Row(), 2);
    EXPECT_EQ(cd->TitleLabel->caption(), QStringLiteral("Track 02"));
    EXPECT_EQ(cd->LastStartedTrack, 1) << "kept";
    EXPECT_EQ(int(notices.methods().count(QStringLiteral("Notify"))), shown) << "no notice for it";
    EXPECT_TRUE(playsTrack(2));
}

TEST_F(PlayCDPlayingTest, RandomPlaysEveryTrackOncePerRoundAndSelectedPlaysTheTickedOnes)
{
    const CdImage five = disc(QStringLiteral("random5"), 5, 3.0);
    PlayCD *cd = open(five, 2);
    ASSERT_TRUE(cd);
    QSet<int> played{cd->CurrentTrack};
    for (int n = 0; n < 4; ++n) {
        cd->nextButton->click();
        played << cd->CurrentTrack;
    }
    EXPECT_EQ(played.size(), 5) << "five different tracks";
    cd->nextButton->click();
    EXPECT_EQ(cd->ShuffleOrder().rows().size(), 4) << "a new order, its first track taken";
    EXPECT_TRUE(playsTrack(cd->CurrentTrack));

    // Option 3 with tracks 2 and 5 ticked, 5 playing: 2 comes next.
    tick(cd, 2);
    tick(cd, 5);
    ASSERT_TRUE(cd->sOption[3]->isEnabled());
    cd->sOption[3]->click();
    cd->SongList->setRow(5);
    cd->nextButton->click();
    EXPECT_EQ(cd->CurrentTrack, 2);
    EXPECT_TRUE(playsTrack(2));
    EXPECT_EQ(storedTicks(five), (QList<bool>{false, true, false, false, true})) << "each tick stored";
    // Deselect All while option 3 is chosen: option 0, stored.
    cd->deselectButton->click();
    EXPECT_TRUE(cd->sOption[0]->isChecked());
    EXPECT_FALSE(cd->sOption[3]->isEnabled());
    EXPECT_EQ(row(five)->MediaSequence, 0);
    EXPECT_EQ(storedTicks(five), QList<bool>(5, false));
}

TEST_F(PlayCDPlayingTest, ContinuousPlayStartsTheTrackAgain)
{
    const CdImage three = disc(QStringLiteral("again3"), 3, 1.5);
    PlayCD *cd = open(three, 1);
    ASSERT_TRUE(cd);
    cd->Check1->setChecked(true);
    cd->SongList->setRow(2);
    ASSERT_TRUE(playsTrack(2));
    support::Settle(2200);
    EXPECT_EQ(cd->CurrentTrack, 2);
    EXPECT_TRUE(playsTrack(2)) << "the same track again";
}

TEST_F(PlayCDPlayingTest, RestartAndTheJumpsNearTheEdgesOfATrack)
{
    const CdImage ten = disc(QStringLiteral("restart10"), 10, 6.0);
    PlayCD *cd = open(ten, 0);
    ASSERT_TRUE(cd);
    cd->restartButton->click();
    EXPECT_EQ(cd->CurrentTrack, 10) << "in the first two seconds of track 1: the last track";
    EXPECT_TRUE(playsTrack(10));
    ASSERT_TRUE(support::WaitFor([&] { return cd->TrackElapsed >= 3; }, 8000));
    cd->restartButton->click();
    EXPECT_EQ(cd->CurrentTrack, 10) << "later: back to the track's start";
    EXPECT_TRUE(position().startsWith(QStringLiteral("10:00:0"))) << position().toStdString();

    // Near the start the jump back restarts; near the end the jump forward moves on.
    cd->SongList->setRow(5);
    EXPECT_EQ(cd->Slider1->LargeChange(), 1);
    cd->fbButton->click();
    EXPECT_EQ(cd->CurrentTrack, 4);
    cd->Slider1->setValue(cd->Slider1->Max() - 1);
    cd->ffButton->click();
    EXPECT_EQ(cd->CurrentTrack, 5) << "each of the four requests moved on once";
    EXPECT_TRUE(playsTrack(5));
}

TEST_F(PlayCDPlayingTest, ThePositionSliderSeeksMovesOnAndStopsAtTheLastTrack)
{
    const CdImage three = disc(QStringLiteral("slider3"), 3, 8.0);
    PlayCD *cd = open(three, 0);
    ASSERT_TRUE(cd);
    ASSERT_TRUE(playsTrack(1));
    EXPECT_EQ(cd->Slider1->Max(), 8);
    cd->Slider1->setValue(5);
    cd->Slider1->Changed(5);
    EXPECT_TRUE(position().startsWith(QStringLiteral("01:00:05"))) << position().toStdString();
    EXPECT_TRUE(playsTrack(1)) << "the tone resumes there";

    cd->Slider1->setValue(cd->Slider1->Max());
    int end = cd->Slider1->Max();
    cd->Slider1->Changed(end);
    EXPECT_EQ(cd->CurrentTrack, 2) << "dragged to the end: the next track";
    cd->SongList->setRow(3);
    cd->Slider1->setValue(cd->Slider1->Max());
    end = cd->Slider1->Max();
    cd->Slider1->Changed(end);
    EXPECT_EQ(cd->StatusLabel->caption(), QStringLiteral("Stopped"));
    EXPECT_EQ(cd->cTimeLabel->caption(), QStringLiteral("00:08"));
    EXPECT_FALSE(IsCDPlaying());
    EXPECT_TRUE(position().startsWith(QStringLiteral("01:00:0"))) << "back to track 1";
}

TEST_F(PlayCDPlayingTest, PlayPauseStopAndEject)
{
    const CdImage two = disc(QStringLiteral("transport2"), 2, 8.0);
    PlayCD *cd = open(two, 0);
    ASSERT_TRUE(cd);
    ASSERT_TRUE(playsTrack(1));
    cd->pauseButton->click();
    EXPECT_EQ(cd->StatusLabel->caption(), QStringLiteral("Paused"));
    EXPECT_FALSE(cd->Timer1->isActive());
    {
        support::MonitorRecorder recorder(*server);
        EXPECT_TRUE(recorder.waitForSilence());
    }
    cd->playButton->click();
    EXPECT_EQ(cd->StatusLabel->caption(), QStringLiteral("Playing"));
    EXPECT_TRUE(cd->Timer1->isActive());
    EXPECT_TRUE(playsTrack(1)) << "resumed";
    ASSERT_TRUE(support::WaitFor([&] { return cd->TrackElapsed >= 2; }, 8000));
    cd->stopButton->click();
    EXPECT_EQ(cd->StatusLabel->caption(), QStringLiteral("Stopped"));
    EXPECT_EQ(cd->cTimeLabel->caption(), QStringLiteral("00:00"));
    EXPECT_EQ(cd->Slider1->value(), 0);
    EXPECT_FALSE(IsCDPlaying());
    EXPECT_TRUE(position().startsWith(QStringLiteral("01:00:0"))) << "the track's start";

    const std::shared_ptr<support::FakeDoor> door = doors.door(two.cuePath);
    cd->ejectButton->click();
    EXPECT_EQ(door->opened, 1);
    EXPECT_FALSE(windows.cd.loadedForm());
    EXPECT_FALSE(PlayCDLoaded);
}

TEST_F(PlayCDPlayingTest, TheStopHotKeyGoesBackToTheTracksStartOnADiscThatBeginsWithData)
{
    const CdImage mixed =
        disc(QStringLiteral("datafirst"), support::CdImageSpec{{4.0, 4.0}, support::CdDataTrack::First});
    PlayCD *cd = load(mixed);
    ASSERT_TRUE(cd);
    ASSERT_EQ(cd->TrackOffset(), 1);
    ASSERT_TRUE(playsTrack(2)) << "the first audio track is the disc's second";
    actions.Stop(PlayerTarget::CD);
    EXPECT_FALSE(IsCDPlaying());
    EXPECT_EQ(cd->StatusLabel->caption(), QStringLiteral("Stopped"));
    EXPECT_TRUE(position().startsWith(QStringLiteral("02:00:0"))) << position().toStdString();
}

TEST_F(PlayCDPlayingTest, TheVolumeSliderSetsTheMixerAndFollowsIt)
{
    const CdImage two = disc(QStringLiteral("volume2"), 2, 4.0);
    PlayCD *cd = open(two, 0);
    ASSERT_TRUE(cd);
    cd->Slider2->setValue(40);
    int forty = 40;
    cd->Slider2->Changed(forty);
    EXPECT_EQ(cd->Volume->caption(), QStringLiteral("40%"));
    EXPECT_TRUE(support::WaitFor([&] { return server->outputPercent() == 40; }));
    // Set elsewhere: shown at the next tick.
    server->pactl({QStringLiteral("set-sink-volume"), support::PrivateSoundServer::sinkName(), QStringLiteral("65%")});
    EXPECT_TRUE(support::WaitFor([&] { return cd->Slider2->value() == 65; }, 3000));
    EXPECT_EQ(cd->Volume->caption(), QStringLiteral("65%"));
    const bool muted = server->outputMuted();
    cd->muteButton->click();
    EXPECT_TRUE(support::WaitFor([&] { return server->outputMuted() != muted; }));
    cd->muteButton->click();
    EXPECT_TRUE(support::WaitFor([&] { return server->outputMuted() == muted; }));
}

TEST_F(PlayCDPlayingTest, SelectAllStoresEveryTickInOneStepOrNone)
{
    const CdImage four = disc(QStringLiteral("all4"), 4, 4.0);
    PlayCD *cd = open(four, 0, {2});
    ASSERT_TRUE(cd);
    ASSERT_TRUE(DataConnection.execute(
        QStringLiteral("CREATE TEMP TRIGGER NoFourth BEFORE UPDATE ON CD_Songs WHEN NEW.SongTrack = 4 "
                       "BEGIN SELECT RAISE(ABORT, 'refused'); END")));
    cd->selectButton->click();
    EXPECT_EQ(cd->SongList->RowsSelected(), 4);
    EXPECT_EQ(storedTicks(four), (QList<bool>{false, true, false, false})) << "the old ticks stay";
    EXPECT_TRUE(cd->sOption[3]->isEnabled());
    EXPECT_FALSE(cd->selectButton->isEnabled());
    ASSERT_TRUE(DataConnection.execute(QStringLiteral("DROP TRIGGER NoFourth")));
    cd->deselectButton->click();
    cd->selectButton->click();
    EXPECT_EQ(storedTicks(four), QList<bool>(4, true));
    cd->sOption[2]->click();
    EXPECT_EQ(row(four)->MediaSequence, 2);
    EXPECT_EQ(cd->ShuffleOrder().rows().size(), 4);
}

TEST_F(PlayCDPlayingTest, TheSongNoticeFollowsItsSetting)
{
    support::NotificationStub notices;
    ASSERT_TRUE(notices.isRunning()) << notices.error().toStdString();
    const CdImage four = disc(QStringLiteral("notice4"), 4, 2.0);
    PlayCD *cd = open(four, 0);
    ASSERT_TRUE(cd);
    const struct {
        const char *setting;
        bool notice;
    } cases[] = {{"1", true}, {"01", true}, {"0", false}, {"yes", true}};
    for (const auto &c : cases) {
        SaveSetting(keys::ShowSongChangePopup, QString::fromLatin1(c.setting));
        const int before = int(notices.calls().size());
        cd->SongList->setRow(cd->CurrentTrack == 3 ? 2 : 3);
        cd->SongList->setRow(3);
        QList<QJsonObject> calls = notices.calls().mid(before);
        const bool any = std::any_of(calls.begin(), calls.end(), [](const QJsonObject &call) {
            return call.value(QStringLiteral("method")).toString() == QLatin1String("Notify");
        });
        EXPECT_EQ(any, c.notice) << c.setting;
        if (c.notice)
            EXPECT_EQ(calls.last().value(QStringLiteral("body")).toString(),
                      QStringLiteral("Track 03\n(Length - 0:02)"));
    }
}

TEST_F(PlayCDPlayingTest, TheContextMenusCommandsActOnTheWindow)
{
    const CdImage four = disc(QStringLiteral("menu4"), 4, 4.0);
    PlayCD *cd = open(four, 0);
    ASSERT_TRUE(cd);
    ASSERT_TRUE(playsTrack(1));
    command(1027);
    EXPECT_EQ(cd->CurrentTrack, 2) << "Next Track right after a start moves on";
    EXPECT_TRUE(playsTrack(2));
    command(1022);
    EXPECT_EQ(cd->StatusLabel->caption(), QStringLiteral("Paused"));
    command(1022);
    EXPECT_EQ(cd->StatusLabel->caption(), QStringLiteral("Playing")) << "Pause on a paused disc resumes it";
    EXPECT_TRUE(playsTrack(2));
    command(1023);
    EXPECT_EQ(cd->StatusLabel->caption(), QStringLiteral("Stopped"));
    EXPECT_FALSE(IsCDPlaying());
    command(1021);
    EXPECT_TRUE(playsTrack(2));
}

TEST_F(PlayCDPlayingTest, TheTitleButtonHandsTheLoadedDiscToTheEditor)
{
    const CdImage three = disc(QStringLiteral("titles3"), 3, 2.0);
    PlayCD *cd = open(three, 0);
    ASSERT_TRUE(cd);
    CDTitleFace standIn;
    windows.editor = &standIn;
    cd->titleButton->click();
    EXPECT_TRUE(messages.messages().value(0).endsWith(QStringLiteral("\tCD Song Titles is not there yet.")))
        << messages.messages().join(QLatin1Char('|')).toStdString();

    RecordingTitleEditor editor;
    windows.editor = &editor;
    cd->titleButton->click();
    ASSERT_EQ(editor.edits.size(), 1);
    const CdTitleEdit edit = editor.edits[0];
    EXPECT_EQ(edit.key, row(three)->MediaID);
    EXPECT_EQ(edit.identity, identityOf(three));
    EXPECT_EQ(edit.titles.trackTitles,
              (QStringList{QStringLiteral("Track01"), QStringLiteral("Track02"), QStringLiteral("Track03")}));

    // Titles edited for another disc change nothing; for this one they show at once.
    CdTitleEdit other = edit;
    other.key = edit.key + 100;
    other.identity = QStringLiteral("another");
    other.titles.title = QStringLiteral("Elsewhere");
    windows.cd.TitlesEdited(other);
    EXPECT_EQ(cd->CDTitleLabel->caption(), QStringLiteral("Unknown"));
    CdTitleEdit mine = edit;
    mine.titles.title = QStringLiteral("Here");
    mine.titles.trackTitles[0] = QStringLiteral("First <i>one</i>");
    windows.cd.TitlesEdited(mine);
    EXPECT_EQ(cd->CDTitleLabel->caption(), QStringLiteral("Here"));
    EXPECT_EQ(cd->SongList->CellData(0, 1).toString(), QStringLiteral("First <i>one</i>"));
    EXPECT_EQ(cd->CDSongLabel->caption(), QStringLiteral("First <i>one</i>"));
}

TEST_F(PlayCDPlayingTest, OnlyAStoppedDiscWithoutADiscInTheWindowsDriveClosesTheWindow)
{
    const CdImage two = disc(QStringLiteral("gone2"), 2, 6.0);
    const CdImage other = disc(QStringLiteral("other2"), 2, 5.0);
    PlayCD *cd = open(two, 0);
    ASSERT_TRUE(cd);
    ASSERT_TRUE(playsTrack(1));
    cd->pauseButton->click();
    doors.door(two.cuePath)->disc = false;
    cd->Timer1_Timer();
    EXPECT_TRUE(windows.cd.loadedForm()) << "taken out while paused: no \"Stopped\"";
    // A disc walk elsewhere left the program's device, stopped, on another drive.
    doors.door(two.cuePath)->disc = true;
    CloseAllMCIDevices();
    DriveEntry = driveOf(other);
    InitCDDevice();
    ASSERT_EQ(GetCDModeText(), QStringLiteral("Stopped"));
    cd->Timer1_Timer();
    EXPECT_TRUE(windows.cd.loadedForm()) << "the window's own drive still holds its disc";
    doors.door(two.cuePath)->disc = false;
    cd->Timer1_Timer();
    EXPECT_FALSE(windows.cd.loadedForm()) << "stopped and no disc in the window's drive: it closes";
}

TEST_F(PlayCDPlayingTest, QuickRequestsWhileATrackStartsNeverNestTheStart)
{
    const CdImage five = disc(QStringLiteral("quick5"), 5, 4.0);
    PlayCD *cd = open(five, 1);
    ASSERT_TRUE(cd);
    // Next clicks arriving while a start lets events run.
    for (int n = 0; n < 3; ++n)
        QTimer::singleShot(0, cd, [cd] { cd->nextButton->click(); });
    cd->nextButton->click();
    support::Settle(300);
    EXPECT_EQ(cd->CurrentTrack, cd->SongList->Row());
    EXPECT_EQ(cd->CurrentTrack, 5) << "each of the four requests moved on once";
    EXPECT_TRUE(playsTrack(5));
    EXPECT_TRUE(cd->Timer1->isActive());
}

} // namespace

namespace {

TEST_F(PlayCDPlayingTest, TheTitleEditorSavesForThePlayersDiscAndThePlayerShowsItAtOnce)
{
    const CdImage five = disc(QStringLiteral("edit5"), 5, 4.0);
    const CdImage other = disc(QStringLiteral("edit2"), 2, 3.0);
    PlayCD *cd = open(five, 0, {2}, 3);
    ASSERT_TRUE(cd);
    CDTitleWindow realEditor;
    windows.editor = &realEditor;

    cd->titleButton->click();
    CDTitle *editor = realEditor.window();
    ASSERT_TRUE(editor);
    EXPECT_TRUE(editor->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(editor->Grid1->Rows(), 5);
    editor->CDName->setText(QStringLiteral("Harbour"));
    editor->CDArtist->setText(QStringLiteral("Ana Lima"));
    editor->CDInputYear->setValue(2004);
    editor->CategoryLabel->setCurrentIndex(editor->CategoryLabel->findText(QStringLiteral("Folk")));
    editor->Grid1->setCellData(1, 1, QStringLiteral("Morning"));
    editor->okButton_Click();
    EXPECT_FALSE(realEditor.loadedForm());

    const std::optional<CdTitleRow> stored = row(five);
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->MediaDownloaded);
    EXPECT_EQ(stored->MediaTitle, QStringLiteral("Harbour"));
    EXPECT_EQ(stored->MediaArtist, QStringLiteral("Ana Lima"));
    EXPECT_EQ(stored->MediaYear, 2004);
    EXPECT_EQ(stored->MediaStyle, QStringLiteral("Folk"));
    EXPECT_EQ(cdSongTitles(stored->MediaID).value(0), QStringLiteral("Morning"));
    EXPECT_EQ(cdSongTitles(stored->MediaID).value(2), QStringLiteral("Track03"));
    EXPECT_EQ(storedTicks(five), (QList<bool>{false, true, false, false, false})) << "ticks unchanged";
    // The player at once; track 3 plays with its default title: "Unknown".
    EXPECT_EQ(cd->CDTitleLabel->caption(), QStringLiteral("Harbour"));
    EXPECT_EQ(cd->CDArtistLabel->caption(), QStringLiteral("Ana Lima"));
    EXPECT_EQ(cd->CDYearLabel->caption(), QStringLiteral("2004"));
    EXPECT_EQ(cd->CDStyleLabel->caption(), QStringLiteral("Folk"));
    EXPECT_EQ(cd->SongList->CellData(0, 1).toString(), QStringLiteral("Morning"));
    EXPECT_EQ(cd->CDSongLabel->caption(), QStringLiteral("Unknown"));
    EXPECT_EQ(CurrentCdTitle, QStringLiteral("Harbour"));

    // Cancel stores nothing and leaves the player as it is.
    cd->titleButton->click();
    editor = realEditor.window();
    ASSERT_TRUE(editor);
    editor->CDName->setText(QStringLiteral("Not kept"));
    editor->CancelButton->click();
    EXPECT_EQ(row(five)->MediaTitle, QStringLiteral("Harbour"));
    EXPECT_EQ(cd->CDTitleLabel->caption(), QStringLiteral("Harbour"));

    // The player gets another disc while the editor is open: the save goes
    // to the edited disc, and the player keeps showing its new one.
    cd->titleButton->click();
    editor = realEditor.window();
    ASSERT_TRUE(editor);
    editor->CDName->setText(QStringLiteral("Harbour II"));
    load(other);
    ASSERT_EQ(window(), cd);
    ASSERT_EQ(cd->DiscIdentity(), identityOf(other));
    editor->okButton_Click();
    EXPECT_EQ(row(five)->MediaTitle, QStringLiteral("Harbour II"));
    EXPECT_EQ(cd->CDTitleLabel->caption(), QStringLiteral("Unknown"));
    EXPECT_EQ(cd->SongList->Rows(), 2);
    EXPECT_NE(CurrentCdTitle, QStringLiteral("Harbour II")) << "the program's disc is the player's new one";
}

} // namespace
