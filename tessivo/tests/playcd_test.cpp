// The CD player window, opening and loading a disc: the drive checks and
// their messages, a new and a known disc, the tracks a command asks for, a
// disc changed in the drive, the caption, the two layouts, the place, the
// keys, the tips and the context menu, and commands and data that are bad.
#include "common/SystemMenu.h"
#include "controls/DarkGrid.h"
#include "controls/NewSlider.h"
#include "platform/core/KeyCodes.h"
#include "platform/ui/GraphicControls.h"
#include "tests/support/CdPlayerFixture.h"
#include "tests/support/Snapshot.h"

#include <QCheckBox>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace tessivo;
using support::CdImage;

namespace {

class PlayCDTest : public support::CdPlayerFixture {
protected:
    QStringList shown() const { return messages.messages(); }
    static QString message(const char *text) { return QStringLiteral("CD Player\t") + QString::fromLatin1(text); }
    void press(QWidget *target, int key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(target, Qt::Key(key), modifiers);
    }
    // Rows of CD_Songs of a disc: track, title, tick.
    QStringList songRows(int key)
    {
        QStringList out;
        for (const CdSongRow &song : cdSongs(key))
            out << QStringLiteral("%1 %2 %3")
                       .arg(song.SongTrack)
                       .arg(song.SongTitle)
                       .arg(song.SongSelected ? "true" : "false");
        return out;
    }
};

TEST_F(PlayCDTest, WithoutACdDriveItSaysSoAndNeverShows)
{
    QSignalSpy shownOnce(qApp, &QGuiApplication::focusWindowChanged);
    PlayCD *cd = load(QString());
    EXPECT_EQ(shown(), QStringList{message("No CD drives are available")});
    EXPECT_FALSE(windows.cd.loadedForm());
    EXPECT_FALSE(cd);
    EXPECT_EQ(shownOnce.count(), 0);
    EXPECT_FALSE(PlayCDLoaded);
    EXPECT_FALSE(windows.cd.DiscLoaded());
}

TEST_F(PlayCDTest, TheDriveChecksGiveTheirMessages)
{
    const CdImage five = disc(QStringLiteral("checks"), 3);
    // An empty drive (its door says so), an image whose BIN is gone, a disc of data alone.
    const CdImage empty = disc(QStringLiteral("empty"), 2, 3.0);
    doors.door(empty.cuePath)->disc = false;
    const CdImage gone = disc(QStringLiteral("gone"), 2, 4.0);
    ASSERT_TRUE(QFile::remove(gone.binPath));
    const CdImage data = disc(QStringLiteral("data"), {{}, support::CdDataTrack::First});
    DriveRecord unready = support::FakeDriveSource::drive(QStringLiteral("/dev/sr5"), drivetype::CdRom, false);
    source->list.push_back(unready);

    const struct {
        QString command;
        const char *message;
    } cases[] = {
        {QStringLiteral("/"), "The drive selected is not a CD drive"},
        {QStringLiteral("/dev/sr9"), "The drive selected is not a CD drive"},
        {QStringLiteral("cdda://sr9/Track01.cda"), "The drive selected is not a CD drive"},
        {QStringLiteral("/dev/sr5"), "The CD drive is not ready"},
        {empty.cuePath, "The CD drive is not ready"},
        {gone.cuePath, "The CD drive is already in use"},
        {data.cuePath, "The CD is not a music media"},
        {QString(10000, QLatin1Char('x')), "The drive selected is not a CD drive"},
        {five.cuePath + QStringLiteral("\n/Track01.cda"), "The drive selected is not a CD drive"},
    };
    for (const auto &c : cases) {
        const int before = int(shown().size());
        PlayCD *cd = load(c.command);
        EXPECT_EQ(shown().mid(before), QStringList{message(c.message)}) << c.command.left(40).toStdString();
        EXPECT_FALSE(windows.cd.loadedForm()) << c.message;
        EXPECT_FALSE(cd && cd->isVisible());
        EXPECT_FALSE(PlayCDLoaded);
    }
}

TEST_F(PlayCDTest, ANewDiscGetsItsRowsAndShowsUnknown)
{
    const CdImage five = disc(QStringLiteral("new5"), 5);
    const int rowsBefore = titleRows();
    PlayCD *cd = load(five);
    ASSERT_TRUE(cd);
    EXPECT_TRUE(shown().isEmpty()) << shown().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(cd->isVisible());
    EXPECT_TRUE(PlayCDLoaded);
    EXPECT_TRUE(cd->DiscLoaded);
    EXPECT_EQ(cd->TrackCount, 5);
    EXPECT_EQ(titleRows(), rowsBefore + 1);
    const std::optional<CdTitleRow> row = findCdTitle(identityOf(five));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->MediaTracks, 5);
    EXPECT_FALSE(row->MediaDownloaded);
    EXPECT_EQ(cd->DiscKey(), row->MediaID);
    EXPECT_EQ(CurrentCdId, row->MediaID);
    EXPECT_EQ(songRows(row->MediaID), (QStringList{QStringLiteral("1 Track01 false"), QStringLiteral("2 Track02 false"),
                                                   QStringLiteral("3 Track03 false"), QStringLiteral("4 Track04 false"),
                                                   QStringLiteral("5 Track05 false")}));
    for (const auto *label : {cd->CDTitleLabel.get(), cd->CDArtistLabel.get(), cd->CDYearLabel.get(),
                              cd->CDStyleLabel.get(), cd->CDSongLabel.get()})
        EXPECT_EQ(label->caption(), QStringLiteral("Unknown"));
    EXPECT_EQ(cd->Status1->caption(), QStringLiteral("5 tracks"));
    EXPECT_EQ(cd->Status2->caption(), QStringLiteral("Total time:  00:10        "));
    EXPECT_EQ(cd->SongList->Rows(), 5);
    EXPECT_EQ(cd->SongList->CellData(0, 3).toString(), QStringLiteral("Track03"));
    EXPECT_EQ(cd->SongList->CellData(1, 3).toString(), QStringLiteral("00:02"));
    EXPECT_EQ(cd->SongList->RowsSelected(), 0);
    EXPECT_FALSE(cd->sOption[3]->isEnabled());
    EXPECT_TRUE(cd->sOption[0]->isChecked());
    EXPECT_TRUE(cd->titleButton->isEnabled());
    EXPECT_EQ(cd->CDDriveLetter, five.cuePath);
    EXPECT_EQ(windows.cd.SaveDriveLetter(), five.cuePath);
    EXPECT_EQ(cd->caption(), QStringLiteral(" CD Player"));
    EXPECT_EQ(cddb.connections(), 0) << "CddbAccess 0 asks nobody";
    EXPECT_TRUE(cd->Timer1->isActive());
    EXPECT_TRUE(cd->Timer2->isActive());
    EXPECT_TRUE(cd->SongList->isVisible());
}

TEST_F(PlayCDTest, ADiscTheServerKnowsShowsItsTitles)
{
    SaveSetting(keys::CddbAccess, QStringLiteral("1"));
    const CdImage three = disc(QStringLiteral("known3"), {{2, 3, 2}});
    serve(three, {QStringLiteral("One"), QStringLiteral("Two"), QStringLiteral("Three")}, QStringLiteral("Ana"),
          QStringLiteral("Rain <b>Songs</b>"), QStringLiteral("2001"), QStringLiteral("Jazz"));
    PlayCD *cd = load(three);
    ASSERT_TRUE(cd);
    EXPECT_EQ(cd->CDTitleLabel->caption(), QStringLiteral("Rain <b>Songs</b>"));
    EXPECT_EQ(cd->CDArtistLabel->caption(), QStringLiteral("Ana"));
    EXPECT_EQ(cd->CDYearLabel->caption(), QStringLiteral("2001"));
    EXPECT_EQ(cd->CDStyleLabel->caption(), QStringLiteral("Jazz"));
    EXPECT_EQ(cd->SongList->CellData(0, 2).toString(), QStringLiteral("Two"));
    EXPECT_EQ(CurrentCdTitle, QStringLiteral("Rain <b>Songs</b>"));
    const std::optional<CdTitleRow> row = findCdTitle(identityOf(three));
    ASSERT_TRUE(row);
    EXPECT_TRUE(row->MediaDownloaded);
    EXPECT_EQ(row->MediaTracks, 3);
}

TEST_F(PlayCDTest, StoredTicksAndOptionThreeComeBackWithoutBeingWrittenAgain)
{
    const CdImage five = disc(QStringLiteral("ticks5"), {{2, 2, 2, 2, 3}});
    const int key = addCdTitle(identityOf(five), 5).value_or(0);
    ASSERT_GT(key, 0);
    QList<CdSongRow> songs;
    for (int n = 1; n <= 5; ++n)
        songs.append({key, n, QString(), QStringLiteral("Song %1").arg(n), n == 2 || n == 5});
    ASSERT_TRUE(replaceCdSongs(key, songs));
    ASSERT_TRUE(setCdSequence(identityOf(five), 3));

    // A write of a tick would fail: the marks are only shown.
    DataConnection.execute(QStringLiteral("CREATE TEMP TRIGGER noticks BEFORE UPDATE OF SongSelected ON CD_Songs BEGIN "
                                          "SELECT RAISE(ABORT, 'no'); END"));
    PlayCD *cd = load(five);
    ASSERT_TRUE(cd);
    EXPECT_TRUE(cd->SongList->RowSel(2));
    EXPECT_TRUE(cd->SongList->RowSel(5));
    EXPECT_FALSE(cd->SongList->RowSel(1));
    EXPECT_TRUE(cd->sOption[3]->isChecked());
    EXPECT_TRUE(cd->sOption[3]->isEnabled());
    EXPECT_EQ(cd->SequenceOption, 3);
    EXPECT_TRUE(cd->selectButton->isEnabled());
    EXPECT_TRUE(cd->deselectButton->isEnabled());
    EXPECT_EQ(cd->CurrentTrack, 2) << "option 3 starts at the first ticked track";
    EXPECT_EQ(cd->SongList->CellData(0, 5).toString(), QStringLiteral("Song 5"));
}

TEST_F(PlayCDTest, ACommandsTrackPlaysAndAnEmptyCommandStartsTrackOneWithoutLookingUpAgain)
{
    SaveSetting(keys::CddbAccess, QStringLiteral("1"));
    const CdImage nine = disc(QStringLiteral("nine"), 9, 3.0);
    PlayCD *cd = load(nine, 7);
    ASSERT_TRUE(cd);
    EXPECT_TRUE(playsTrack(7)) << "track 7's tone";
    EXPECT_EQ(cd->CurrentTrack, 7);
    EXPECT_EQ(cd->SongList->Row(), 7);
    const int asked = cddb.connections(), rows = titleRows();
    EXPECT_GT(asked, 0);

    load(QString());
    EXPECT_EQ(window(), cd);
    EXPECT_EQ(cd->CurrentTrack, 1);
    EXPECT_TRUE(playsTrack(1)) << "track 1 from its start";
    EXPECT_EQ(cddb.connections(), asked) << "no lookup";
    EXPECT_EQ(titleRows(), rows) << "no new row";
    EXPECT_TRUE(shown().isEmpty());
}

TEST_F(PlayCDTest, TracksACommandNamesThatTheDiscLacksCountAsNone)
{
    const CdImage three = disc(QStringLiteral("bad3"), 3);
    const std::shared_ptr<Drive> drive = driveOf(three);
    const QString name = CdDeviceName(*drive);
    for (const QString &command : {QStringLiteral("cdda://%1/Track00.cda"), QStringLiteral("cdda://%1/Track99.cda"),
                                   QStringLiteral("cdda://%1/TrackAB.cda"), QStringLiteral("cdda://%1/Track07.CDA")}) {
        const int before = int(shown().size());
        PlayCD *cd = load(command.arg(name));
        if (cd) {
            EXPECT_EQ(cd->CurrentTrack, 1) << command.toStdString();
            EXPECT_TRUE(shown().mid(before).isEmpty());
        } else {
            EXPECT_EQ(shown().mid(before).size(), 1) << command.toStdString();
        }
    }
    // A listed track does play.
    PlayCD *cd = load(QStringLiteral("cdda://%1/TRACK03.CDA").arg(name));
    ASSERT_TRUE(cd);
    EXPECT_EQ(cd->CurrentTrack, 3);
}

TEST_F(PlayCDTest, AnotherDiscInTheDriveIsLoadedAnew)
{
    // One drive, its disc swapped between two calls.
    support::CdImageFolder drive;
    const CdImage first = drive.make(QStringLiteral("disc"), {{2, 2, 2}});
    first.addTo(*source);
    PlayCD *cd = load(first);
    ASSERT_TRUE(cd);
    const int firstKey = cd->DiscKey();
    ASSERT_TRUE(setCdSequence(identityOf(first), 1));
    cd->SongList->setRowSel(2, true);
    cd->stopButton->click();
    CloseAllMCIDevices();

    const CdImage second = drive.make(QStringLiteral("disc"), {{3, 3, 3, 3}});
    ASSERT_NE(identityOf(first), identityOf(second));
    load(QString());
    EXPECT_EQ(window(), cd);
    EXPECT_NE(cd->DiscKey(), firstKey);
    EXPECT_EQ(cd->DiscIdentity(), identityOf(second));
    EXPECT_EQ(cd->TrackCount, 4);
    EXPECT_EQ(cd->SongList->Rows(), 4);
    EXPECT_EQ(cd->SongList->RowsSelected(), 0) << "the old disc's ticks stay with it";
    EXPECT_EQ(cd->SequenceOption, 0) << "and so does its option";
    const std::optional<CdTitleRow> row = findCdTitle(identityOf(second));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->MediaTracks, 4) << "the new disc's row has its own count";
}

TEST_F(PlayCDTest, TwoDrivesNameTheWindowsOwnDriveAndAMinimisedWindowTheSong)
{
    const CdImage first = disc(QStringLiteral("firstdrive"), 2);
    const CdImage second = disc(QStringLiteral("seconddrive"), 3, 2.5);
    PlayCD *cd = load(second);
    ASSERT_TRUE(cd);
    EXPECT_EQ(CdDriveCount, 2);
    EXPECT_EQ(cd->caption(), QStringLiteral(" CD Player (seconddrive.cue)"));
    // A drive walk elsewhere moves DriveEntry; the caption keeps the window's drive.
    DriveEntry = driveOf(first);

    cd->setWindowStateCode(ui::state::Minimized);
    QCoreApplication::processEvents();
    // Track 01 only has its default title: the song label reads "Unknown".
    EXPECT_EQ(cd->caption(), QStringLiteral(" Unknown"));
    cd->setWindowStateCode(ui::state::Normal);
    QCoreApplication::processEvents();
    EXPECT_EQ(cd->caption(), QStringLiteral(" CD Player (seconddrive.cue)"));
}

TEST_F(PlayCDTest, TheSizeButtonAndAltArrowsToggleTheLayouts)
{
    const CdImage three = disc(QStringLiteral("layout3"), 3);
    PlayCD *cd = load(three);
    ASSERT_TRUE(cd);
    EXPECT_EQ(cd->Height(), PlayCD::LargeHeight);
    EXPECT_TRUE(cd->LargeLayout());
    QCoreApplication::processEvents();
    support::SaveSnapshot(cd, QStringLiteral("playcd_large"));

    cd->sizeButton->click();
    EXPECT_EQ(cd->Height(), PlayCD::SmallHeight);
    EXPECT_FALSE(cd->Label7->visible());
    EXPECT_FALSE(cd->selectButton->isVisible());
    EXPECT_FALSE(cd->sOption[2]->isVisible());
    EXPECT_FALSE(cd->Line[15]->visible());
    EXPECT_TRUE(cd->Line[9]->visible());
    EXPECT_EQ(cd->SongList->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(cd->sizeButton->icon().pixmap(12, 12).toImage(), QPixmap::fromImage(cd->ArrowDown).toImage());
    QCoreApplication::processEvents();
    support::SaveSnapshot(cd, QStringLiteral("playcd_small"));

    QTest::keyRelease(cd, Qt::Key_Up, Qt::AltModifier);
    EXPECT_EQ(cd->Height(), PlayCD::LargeHeight);
    EXPECT_TRUE(cd->selectButton->isVisible());
    EXPECT_TRUE(cd->Label7->visible());
    QTest::keyRelease(cd, Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(cd->Height(), PlayCD::SmallHeight);
}

TEST_F(PlayCDTest, HomeStoresTheDefaultPlaceAndClosingMinimisedStoresNothing)
{
    EXPECT_TRUE(support::SetWorkArea(QRect(60, 30, 1200, 900)));
    const CdImage three = disc(QStringLiteral("home3"), 3);
    PlayCD *cd = load(three);
    ASSERT_TRUE(cd);
    EXPECT_EQ(cd->Left(), 60 * 15);
    EXPECT_EQ(cd->Top(), 30 * 15);
    cd->Move(3000, 2000);
    press(cd, Qt::Key_Home);
    EXPECT_EQ(cd->Left(), 900);
    EXPECT_EQ(cd->Top(), 450);
    EXPECT_EQ(GetSetting(keys::CDLeft), QStringLiteral("900"));
    EXPECT_EQ(GetSetting(keys::CDTop), QStringLiteral("450"));

    cd->Move(3000, 2000);
    cd->setWindowStateCode(ui::state::Minimized);
    cd->Unload();
    EXPECT_EQ(GetSetting(keys::CDLeft), QStringLiteral("900")) << "closing minimised stores nothing";
    EXPECT_FALSE(PlayCDLoaded);
    EXPECT_FALSE(windows.cd.loadedForm());
    EXPECT_FALSE(IsCDPlaying());
    EXPECT_FALSE(cd->Timer1->isActive());
    EXPECT_FALSE(cd->Timer2->isActive());

    // The next one is made afresh and opens where the last was stored.
    PlayCD *next = load(three);
    ASSERT_TRUE(next);
    EXPECT_NE(next, cd);
    EXPECT_EQ(next->Left(), 900);
    next->Move(1500, 1200);
    next->Unload();
    EXPECT_EQ(GetSetting(keys::CDLeft), QStringLiteral("1500"));
    EXPECT_EQ(GetSetting(keys::CDTop), QStringLiteral("1200"));
}

TEST_F(PlayCDTest, AStoredPlaceThatIsNoPlaceGivesTheDefault)
{
    const CdImage three = disc(QStringLiteral("place3"), 3);
    const struct {
        const char *top, *left;
    } cases[] = {{"abc", "0"}, {"1e9", "0"}, {"-90000", "-90000"}, {"20000", "40000"}};
    for (const auto &c : cases) {
        SaveSetting(keys::CDTop, QString::fromLatin1(c.top));
        SaveSetting(keys::CDLeft, QString::fromLatin1(c.left));
        PlayCD *cd = load(three);
        ASSERT_TRUE(cd);
        EXPECT_EQ(cd->Top(), 0) << c.top;
        EXPECT_EQ(cd->Left(), 0) << c.left;
        cd->setWindowStateCode(ui::state::Minimized);
        cd->Unload();
    }
}

TEST_F(PlayCDTest, AltKeysActOnlyOnEnabledButtonsAndNeverReachTheCommonKeys)
{
    const CdImage three = disc(QStringLiteral("keys3"), 3);
    PlayCD *cd = load(three);
    ASSERT_TRUE(cd);
    QSignalSpy next(cd->nextButton, &QPushButton::clicked);
    QTest::keyRelease(cd, Qt::Key_N, Qt::AltModifier);
    EXPECT_EQ(next.count(), 1);
    cd->nextButton->setEnabled(false);
    QTest::keyRelease(cd, Qt::Key_N, Qt::AltModifier);
    EXPECT_EQ(next.count(), 1) << "a disabled button is not pressed";
    // Alt+F8 is no mute; F8 alone is.
    const bool muted = GetMixerMute(7);
    QTest::keyClick(cd, Qt::Key_F8, Qt::AltModifier);
    EXPECT_EQ(GetMixerMute(7), muted);
    QTest::keyClick(cd, Qt::Key_F8);
    EXPECT_NE(GetMixerMute(7), muted);
    QTest::keyClick(cd, Qt::Key_F8);
    // Esc closes.
    QTest::keyClick(cd, Qt::Key_Escape);
    EXPECT_FALSE(windows.cd.loadedForm());
}

TEST_F(PlayCDTest, TheTipsAsWrittenAndTheContextMenu)
{
    const CdImage three = disc(QStringLiteral("tips3"), 3);
    ShowPopupHelpFlag = true;
    PlayCD *cd = load(three);
    ASSERT_TRUE(cd);
    cd->Form_Activate();
    EXPECT_EQ(cd->BalloonOCX.TipCount(), 21);
    const auto back = cd->BalloonOCX.Tip(cd->fbButton);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->title, QStringLiteral("Jump Backwards"));
    const auto check = cd->BalloonOCX.Tip(cd->Check1);
    ASSERT_TRUE(check);
    EXPECT_EQ(check->text, QStringLiteral("Check this option to cause the player to\nrestart the current CD "
                                          "track\nautomatically when it reaches the end"));
    EXPECT_EQ(cd->BalloonOCX.Tip(cd->sizeButton)->text,
              QStringLiteral("Click here to display or hide the CD playlist"));
    ShowPopupHelpFlag = false;
    cd->Form_Activate();
    EXPECT_EQ(cd->BalloonOCX.TipCount(), 0);

    SystemMenu *menu = SystemMenu::find(cd);
    ASSERT_TRUE(menu);
    QStringList items;
    for (QAction *action : menu->menu()->actions())
        items << (action->isSeparator() ? QStringLiteral("-") : action->text());
    EXPECT_EQ(items, (QStringList{QStringLiteral("Play"), QStringLiteral("Pause"), QStringLiteral("Stop"),
                                  QStringLiteral("Rewind"), QStringLiteral("Jump Backward"),
                                  QStringLiteral("Jump Forward"), QStringLiteral("Next Track"), QStringLiteral("-")}));
}

TEST_F(PlayCDTest, StoredSongsWithGapsDuplicatesAndOddTitles)
{
    const CdImage four = disc(QStringLiteral("odd4"), {{2, 2, 2, 2.5}});
    const int key = addCdTitle(identityOf(four), 4).value_or(0);
    ASSERT_GT(key, 0);
    const QString longTitle(1000, QLatin1Char('a'));
    for (const auto &[track, title] :
         std::initializer_list<std::pair<int, QString>>{{1, QStringLiteral("First\r\nLine")},
                                                        {1, QStringLiteral("Second one")},
                                                        {3, longTitle},
                                                        {9, QStringLiteral("Extra")}}) {
        Statement insert = DataConnection.prepare(
            QStringLiteral("INSERT INTO CD_Songs (MediaID, SongTrack, SongNumber, SongTitle, SongSelected) "
                           "VALUES (?, ?, '', ?, 0)"));
        ASSERT_TRUE(insert.bind(1, key).bind(2, track).bind(3, title).run());
    }
    Statement emptyTitle = DataConnection.prepare(QStringLiteral(
        "INSERT INTO CD_Songs (MediaID, SongTrack, SongNumber, SongTitle, SongSelected) VALUES (?, 4, '', '', 0)"));
    ASSERT_TRUE(emptyTitle.bind(1, key).run());
    DataConnection.execute(QStringLiteral("UPDATE CD_Titles SET MediaSequence = 7"));

    PlayCD *cd = load(four);
    ASSERT_TRUE(cd);
    EXPECT_EQ(cd->SongList->Rows(), 4);
    EXPECT_EQ(cd->SongList->CellData(0, 1).toString(), QStringLiteral("First\r\nLine")) << "the first row counts";
    EXPECT_EQ(cd->SongList->CellData(0, 2).toString(), QStringLiteral("Track02")) << "a gap";
    EXPECT_EQ(cd->SongList->CellData(0, 3).toString(), longTitle);
    EXPECT_EQ(cd->SongList->CellData(0, 4).toString(), QStringLiteral("Track04")) << "an empty title";
    EXPECT_EQ(cd->SequenceOption, 0) << "option 7 is option 0";
    EXPECT_TRUE(cd->sOption[0]->isChecked());
}

TEST_F(PlayCDTest, EnhancedAndMixedDiscsPlayTheirAudioTracks)
{
    const CdImage enhanced = disc(QStringLiteral("enhanced"), {{2, 2}, support::CdDataTrack::Last});
    PlayCD *cd = load(enhanced, 2);
    ASSERT_TRUE(cd);
    EXPECT_EQ(cd->TrackCount, 2) << "the listed audio tracks";
    EXPECT_TRUE(playsTrack(2));
    cd->Unload();

    const CdImage mixed = disc(QStringLiteral("mixed"), {{2, 2.5}, support::CdDataTrack::First});
    cd = load(mixed);
    ASSERT_TRUE(cd);
    EXPECT_EQ(cd->TrackCount, 2);
    EXPECT_EQ(cd->TrackOffset(), 1);
    EXPECT_TRUE(playsTrack(2)) << "the disc's first audio track";
    EXPECT_TRUE(shown().isEmpty());
}

TEST_F(PlayCDTest, ADataFileThatRefusesWritesStillPlaysAndHoldsNothingHalfWritten)
{
    const CdImage three = disc(QStringLiteral("busy3"), {{2, 2, 3.5}});
    ASSERT_TRUE(DataConnection.execute(QStringLiteral(
        "CREATE TEMP TRIGGER nosongs BEFORE INSERT ON CD_Songs BEGIN SELECT RAISE(ABORT, 'busy'); END")));
    PlayCD *cd = load(three, 3);
    ASSERT_TRUE(cd);
    EXPECT_TRUE(playsTrack(3));
    EXPECT_EQ(cd->SongList->Rows(), 3);
    EXPECT_EQ(cd->SongList->CellData(0, 1).toString(), QStringLiteral("Track01"));
    EXPECT_FALSE(findCdTitle(identityOf(three))) << "the row and its songs go in together or not at all";
    EXPECT_EQ(cd->DiscKey(), 0);
    EXPECT_TRUE(shown().isEmpty());
}

TEST_F(PlayCDTest, ACloseAskedForDuringTheLookupClosesOnceTheLoadReturns)
{
    SaveSetting(keys::CddbAccess, QStringLiteral("1"));
    cddb.setMode(support::CddbTestServer::Mode::Stall);
    const CdImage three = disc(QStringLiteral("lookup3"), 3);
    const CdImage other = disc(QStringLiteral("lookup2"), 2, 2.5);
    bool closedInside = false, loadedInside = false;
    QTimer::singleShot(300, [&] {
        PlayCD *cd = window();
        ASSERT_TRUE(cd);
        loadedInside = cd->Loading();
        // A second load and a close while the first waits for the server.
        load(other);
        closedInside = !cd->Unload();
    });
    PlayCD *cd = load(three);
    EXPECT_TRUE(loadedInside);
    EXPECT_TRUE(closedInside) << "the close waits for the load";
    EXPECT_FALSE(windows.cd.loadedForm()) << "then the window closes";
    EXPECT_FALSE(PlayCDLoaded);
    Q_UNUSED(cd);
}

} // namespace

namespace {

TEST_F(PlayCDTest, ALoadAskedForDuringTheLookupRunsAfterIt)
{
    SaveSetting(keys::CddbAccess, QStringLiteral("1"));
    const CdImage first = disc(QStringLiteral("during3"), 3);
    const CdImage second = disc(QStringLiteral("during2"), 2, 3.0);
    serve(first, {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    bool queued = false;
    QTimer::singleShot(0, [&] {
        PlayCD *cd = window();
        if (cd && cd->Loading()) {
            queued = true;
            load(second, 2);
        }
    });
    PlayCD *cd = load(first);
    ASSERT_TRUE(cd);
    EXPECT_TRUE(queued);
    EXPECT_EQ(cd->CDDriveLetter, second.cuePath) << "the second load ran after the first";
    EXPECT_EQ(cd->CurrentTrack, 2);
    EXPECT_TRUE(playsTrack(2));
    // The first disc was loaded whole before.
    const std::optional<CdTitleRow> row = findCdTitle(identityOf(first));
    ASSERT_TRUE(row);
    EXPECT_EQ(cdSongTitles(row->MediaID), (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));
}

TEST_F(PlayCDTest, OfTwoRowsOfOneIdentityTheFirstCounts)
{
    const CdImage three = disc(QStringLiteral("twice3"), {{2, 2, 2.5}});
    for (const char *title : {"First row", "Second row"}) {
        Statement insert = DataConnection.prepare(QStringLiteral(
            "INSERT INTO CD_Titles (MediaNumber, MediaDownloaded, MediaTitle, MediaArtist, MediaStyle, MediaYear, "
            "MediaTracks, MediaSequence) VALUES (?, 1, ?, '', '', 0, 3, 0)"));
        ASSERT_TRUE(insert.bind(1, identityOf(three)).bind(2, QString::fromLatin1(title)).run());
    }
    PlayCD *cd = load(three);
    ASSERT_TRUE(cd);
    EXPECT_EQ(cd->CDTitleLabel->caption(), QStringLiteral("First row"));
    EXPECT_EQ(cd->DiscKey(), cdMediaId(identityOf(three)).value_or(-1));
}

TEST_F(PlayCDTest, ADiscOf99TracksPlaysItsLastAndASheetWithoutTracksIsRefused)
{
    const CdImage many = disc(QStringLiteral("many99"), 99, 0.5);
    PlayCD *cd = load(many, 99);
    ASSERT_TRUE(cd);
    EXPECT_EQ(cd->TrackCount, 99);
    EXPECT_EQ(cd->CurrentTrack, 99);
    EXPECT_EQ(cd->Status1->caption(), QStringLiteral("99 tracks"));
    cd->Unload();

    // A CUE sheet of no track at all.
    const QString sheet = images->path() + QStringLiteral("/none.cue");
    QFile none(sheet);
    ASSERT_TRUE(none.open(QIODevice::WriteOnly));
    none.write("FILE \"none.bin\" BINARY\n");
    none.close();
    QFile bin(images->path() + QStringLiteral("/none.bin"));
    ASSERT_TRUE(bin.open(QIODevice::WriteOnly));
    bin.write(QByteArray(2352 * 10, '\0'));
    bin.close();
    DriveRecord record = support::FakeDriveSource::drive(sheet, drivetype::CdRom);
    record.device = sheet;
    source->list.push_back(record);
    const int before = int(shown().size());
    load(sheet);
    EXPECT_EQ(shown().mid(before), QStringList{message("The CD drive is already in use")});
    EXPECT_FALSE(windows.cd.loadedForm());
}

} // namespace
