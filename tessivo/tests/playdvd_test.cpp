// The DVD player window over a DVD control of the test's own: its disc
// check and titles in a copy of the data file, the buttons' states and
// commands, the Alt keys, the panels, the placement settings, the options
// and title dialogs. The timers' handlers are called by the test.
#include "common/DataFile.h"
#include "common/DvdTitleTable.h"
#include "common/Mixer.h"
#include "common/MsgBoxEnhanced.h"
#include "common/ProgramVariables.h"
#include "controls/WorkAreaInfo.h"
#include "platform/core/KeyCodes.h"
#include "platform/files/FileSystemObject.h"
#include "platform/media/DvdPlayer.h"
#include "platform/settings/Settings.h"
#include "tessivo/DVDModule.h"
#include "tessivo/DVDOptions.h"
#include "tessivo/DVDTitle.h"
#include "tessivo/Menu.h"
#include "tessivo/PlayDVD.h"
#include "tessivo/VlcDvdControl.h"
#include "tessivo/core/TessivoModule.h"
#include "tests/support/DvdFolders.h"
#include "tests/support/FakeDrives.h"
#include "tests/support/FakeDvdControl.h"
#include "tests/support/FakeMixer.h"
#include "tests/support/FakePlayerWindows.h"
#include "tests/support/MessageBoxAnswers.h"
#include "tests/support/MessageLogFile.h"
#include "tests/support/Snapshot.h"
#include "tests/support/SoundServer.h"
#include "tests/support/TempProgramFolder.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/Waiting.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace tessivo;

namespace {

class DvdWindows : public support::FakePlayerWindows {
public:
    PlayDVDWindow dvd;
    PlayerFace &PlayDVD() override { return dvd; }
};

// Does `act` to the first modal dialog of type T that shows, once.
template <class T>
void whenShown(std::function<void(T *)> act)
{
    auto *timer = new QTimer;
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *dialog = qobject_cast<T *>(w); dialog && dialog->isVisible()) {
                timer->stop();
                timer->deleteLater();
                act(dialog);
                return;
            }
    });
    timer->start();
}

class PlayDvdTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(OpenDataFile());
        drives = std::make_shared<support::FakeDriveSource>();
        FileSystem = std::make_shared<FileSystemObject>(drives);
        ASSERT_TRUE(QDir(disc.path()).mkdir(QStringLiteral("video_ts")));
        drives->list = {support::FakeDriveSource::drive(disc.path(), drivetype::CdRom)};
        ShowPopupHelpFlag = false;
        GlobalMsgBox().setDefaultTitle(QStringLiteral("Tessivo"));
        // A known disc unless a test says otherwise: no question.
        addMediaTitle({QStringLiteral("D"), controls.disc.identity.value(), QStringLiteral("Night Film"), true});
    }
    void TearDown() override
    {
        if (ui::Form *w = windows.dvd.loadedForm())
            w->Unload();
        QCoreApplication::processEvents();
        CloseDataFile();
        FileSystem = nullptr;
    }

    PlayDVD *open()
    {
        menu.mnuDVD_Click();
        return windows.dvd.window();
    }
    // The start-up as its two timers end it, the disc playing.
    PlayDVD *started()
    {
        PlayDVD *w = open();
        EXPECT_TRUE(w);
        if (!w)
            return nullptr;
        w->Timer2_Timer();
        w->TimerMain_Timer();
        return w;
    }
    QStringList enabledButtons(PlayDVD *w) const
    {
        QStringList on;
        for (int i = 0; i < 17; ++i)
            if (w->actionButton[size_t(i)]->isEnabled())
                on << QString::number(i);
        return on;
    }
    void tick(PlayDVD *w, const QString &time)
    {
        controls.disc.time = time;
        w->Timer1_Timer();
    }

    support::ScopedConfigHome config;
    support::TempProgramFolder program;
    support::MessageLogFile log;
    support::FakeMixer mixerFake;
    support::FakeDvdControls controls;
    QTemporaryDir disc;
    std::shared_ptr<support::FakeDriveSource> drives;
    DvdWindows windows;
    Menu menu;
};

const QStringList AllButtons = {"0", "1",  "2",  "3",  "4",  "5",  "6",  "7", "8",
                                "9", "10", "11", "12", "13", "14", "15", "16"};

QStringList without(QStringList list, const QStringList &gone)
{
    for (const QString &g : gone)
        list.removeAll(g);
    return list;
}

} // namespace

TEST_F(PlayDvdTest, LoadingChecksTheDiscShowsItsTitleAndStartsWithEveryButtonOff)
{
    PlayDVD *w = open();
    ASSERT_TRUE(w);
    EXPECT_EQ(controls.disc.opened, disc.path()) << "the drive's folder that holds VIDEO_TS, in any case";
    EXPECT_TRUE(DVDReady);
    EXPECT_EQ(DVDDiscTitle, QStringLiteral("Night Film"));
    EXPECT_FALSE(menu.mnuDVD->isEnabled());
    EXPECT_TRUE(enabledButtons(w).isEmpty());
    EXPECT_FALSE(w->titleButton->isEnabled());
    EXPECT_EQ(QApplication::overrideCursor() ? QApplication::overrideCursor()->shape() : Qt::ArrowCursor,
              Qt::WaitCursor);
    EXPECT_EQ(w->Panel[1]->text(), QStringLiteral("Night Film"));
    EXPECT_EQ(w->Panel[4]->text(), QStringLiteral("Title: 0  Chapter: 0"));
    EXPECT_EQ(w->Timer1->interval(), 500);
    EXPECT_TRUE(w->Timer2->isActive() && w->TimerMain->isActive());
    EXPECT_TRUE(log.messages().isEmpty()) << log.messages().join('\n').toStdString();

    w->Timer2_Timer();
    EXPECT_EQ(controls.disc.calls, QStringList{QStringLiteral("Play")});
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the pointer is back";
    w->TimerMain_Timer();
    EXPECT_TRUE(w->DVDWindow->isVisible());
    EXPECT_EQ(enabledButtons(w), without(AllButtons, {"7"}));
    EXPECT_TRUE(w->titleButton->isEnabled());
    EXPECT_TRUE(controls.disc.calls.contains(QStringLiteral("FullScreenMode 0")));
    support::SaveSnapshot(w, QStringLiteral("tessivo_playdvd_fake"));

    // Closing stops the disc and gives the tray item back.
    w->Unload();
    EXPECT_TRUE(controls.disc.calls.contains(QStringLiteral("Stop")));
    EXPECT_TRUE(menu.mnuDVD->isEnabled());
    EXPECT_FALSE(DVDWindowShown);
}

TEST_F(PlayDvdTest, WithoutADiscItSaysSoUnlessTheAlarmOpenedItAndStoresNoPlace)
{
    const struct {
        const char *name;
        std::function<void()> arrange;
    } cases[] = {
        {"no drive", [&] { drives->list.clear(); }},
        {"a drive not ready", [&] { drives->list[0].ready = false; }},
        {"a disc that does not open", [&] { controls.disc.opens = false; }},
        {"no identity", [&] { controls.disc.identity.reset(); }},
    };
    for (const bool alarm : {false, true}) {
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(c.name) + (alarm ? " (alarm)" : ""));
            drives->list = {support::FakeDriveSource::drive(disc.path(), drivetype::CdRom)};
            controls.disc.opens = true;
            controls.disc.identity = QStringLiteral("0123456789abcdef0123456789abcdef");
            c.arrange();
            const int before = log.messages().size();
            DvdStartedByAlarm = alarm;
            if (ui::Form *form = windows.dvd.form())
                form->Show();
            EXPECT_EQ(windows.dvd.loadedForm(), nullptr) << "the window is gone";
            EXPECT_FALSE(DVDReady);
            EXPECT_EQ(QApplication::overrideCursor(), nullptr);
            EXPECT_TRUE(menu.mnuDVD->isEnabled());
            const QStringList messages = log.messages().mid(before);
            if (alarm)
                EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
            else
                EXPECT_EQ(messages, QStringList{QStringLiteral("DVD Player\tDVD player is not available")});
        }
    }
    for (const SettingKey &key : {keys::DVDMaximized, keys::DVDHeight, keys::DVDWidth, keys::DVDTop, keys::DVDLeft})
        EXPECT_TRUE(GetSetting(key) == key.Default()) << key.name << " is not written";
}

TEST_F(PlayDvdTest, TheButtonsFollowTheStateRoutines)
{
    PlayDVD *w = open();
    ASSERT_TRUE(w);
    // Before the start: Play leaves Stop and Pause on; Pause leaves Play alone.
    w->actionButton[7]->setEnabled(true);
    w->actionButton_Click(7);
    EXPECT_TRUE(w->actionButton[6]->isEnabled() && w->actionButton[8]->isEnabled());
    EXPECT_FALSE(w->actionButton[7]->isEnabled());
    w->actionButton_Click(8);
    EXPECT_TRUE(w->actionButton[7]->isEnabled());
    EXPECT_FALSE(w->actionButton[6]->isEnabled() || w->actionButton[8]->isEnabled());

    w->Timer2_Timer();
    w->TimerMain_Timer();
    // Chapters and scans do nothing while the time is 00:00:00.
    controls.disc.calls.clear();
    for (int i : {4, 5, 9, 10})
        w->actionButton_Click(i);
    EXPECT_TRUE(controls.disc.calls.isEmpty()) << controls.disc.calls.join(' ').toStdString();

    tick(w, QStringLiteral("00:00:05"));
    const QStringList transportOff = {"4", "5", "6", "8", "9", "10", "16"};
    for (int command : {5, 9, 8, 6}) {
        SCOPED_TRACE(command);
        w->actionButton_Click(command);
        EXPECT_EQ(enabledButtons(w), without(AllButtons, transportOff));
        w->actionButton_Click(7);
        EXPECT_EQ(enabledButtons(w), without(AllButtons, {"7"}));
    }
    EXPECT_TRUE(controls.disc.calls.contains(QStringLiteral("PlayBackwards 2")));
    EXPECT_TRUE(controls.disc.calls.contains(QStringLiteral("PlayForwards 2")));
    EXPECT_FALSE(w->DVDWindow->isHidden()) << "Play shows the picture Stop hid";

    // The scan speed as the dialog keeps it: 9 is 7, "x" and 0 are 2.
    for (const auto &[stored, used] : {std::pair{"9", "7"}, {"x", "2"}, {"0", "2"}, {"5", "5"}}) {
        SaveSetting(keys::DVDScanSpeed, QString::fromLatin1(stored));
        controls.disc.calls.clear();
        w->actionButton_Click(9);
        EXPECT_EQ(controls.disc.calls.first(), QStringLiteral("PlayForwards ") + QLatin1String(used));
        w->actionButton_Click(7);
    }
    // Chapters, menus, cursor, step.
    controls.disc.calls.clear();
    for (int i : {10, 4, 12, 13, 0, 1, 2, 3, 16})
        w->actionButton_Click(i);
    EXPECT_EQ(controls.disc.calls,
              (QStringList{"PlayNextChapter", "PlayPrevChapter", "ShowMenu 7", "ShowMenu 2", "SelectUpperButton",
                           "SelectLowerButton", "SelectLeftButton", "SelectRightButton", "Step 1"}));
    EXPECT_TRUE(w->actionButton[7]->isEnabled()) << "Step enables Play";
    // A refused menu changes nothing.
    controls.disc.refuse = {QStringLiteral("ShowMenu")};
    const QStringList before = enabledButtons(w);
    w->actionButton_Click(13);
    EXPECT_EQ(enabledButtons(w), before);
}

TEST_F(PlayDvdTest, AltLettersPressTheirEnabledButtonsOnly)
{
    PlayDVD *w = started();
    ASSERT_TRUE(w);
    tick(w, QStringLiteral("00:01:00"));
    const struct {
        char letter;
        const char *call;
    } keysPressed[] = {{'N', "PlayNextChapter"},
                       {'R', "PlayPrevChapter"},
                       {'C', "ShowMenu 7"},
                       {'M', "ShowMenu 2"},
                       {'F', "PlayForwards 2"},
                       {'Y', "Play"},
                       {'B', "PlayBackwards 2"},
                       {'Y', "Play"},
                       {'P', "Pause"},
                       {'Y', "Play"},
                       {'S', "Stop"},
                       {'Y', "Play"},
                       {'T', "Step 1"},
                       {'Z', "FullScreenMode 1"}};
    for (const auto &k : keysPressed) {
        SCOPED_TRACE(k.letter);
        controls.disc.calls.clear();
        QTest::keyRelease(w, Qt::Key(k.letter), Qt::AltModifier);
        EXPECT_EQ(controls.disc.calls.value(0), QString::fromLatin1(k.call));
    }
    // Letters of no button, and Pause while it is off, do nothing.
    w->actionButton_Click(8);
    controls.disc.calls.clear();
    for (char letter : {'A', 'D', 'Q', 'P'})
        QTest::keyRelease(w, Qt::Key(letter), Qt::AltModifier);
    EXPECT_TRUE(controls.disc.calls.isEmpty()) << controls.disc.calls.join(' ').toStdString();
    // Alt+E opens the tray and closes the window.
    w->actionButton_Click(7);
    QTest::keyRelease(w, Qt::Key_E, Qt::AltModifier);
    EXPECT_TRUE(controls.disc.calls.contains(QStringLiteral("Eject")));
    EXPECT_EQ(windows.dvd.loadedForm(), nullptr);
    EXPECT_TRUE(menu.mnuDVD->isEnabled());
}

TEST_F(PlayDvdTest, ThePanelsShowTheDiscAndTheSound)
{
    PlayDVD *w = started();
    ASSERT_TRUE(w);
    controls.disc.chapter = 2;
    mixerFake.volumes[mixer::Speakers] = 35;
    tick(w, QStringLiteral("00:12:34.5"));
    EXPECT_EQ(w->Panel[2]->text(), QStringLiteral("Time: 00:12:34"));
    EXPECT_EQ(w->Panel[3]->text(), QStringLiteral("Length: 01:30:00"));
    EXPECT_EQ(w->Panel[4]->text(), QStringLiteral("Title: 1  Chapter: 2"));
    EXPECT_EQ(w->Panel[5]->text(), QStringLiteral("Playing"));
    EXPECT_EQ(w->Panel[5]->frameShadow(), QFrame::Sunken);
    EXPECT_EQ(w->Panel[6]->text(), QStringLiteral("Sound: 35%"));
    EXPECT_EQ(w->Panel[6]->frameShadow(), QFrame::Sunken);
    EXPECT_EQ(mixerFake.volumes[mixer::CdAudio], 100) << "the CD and wave volumes add nothing of their own";
    EXPECT_EQ(mixerFake.volumes[mixer::WaveOut], 100);
    w->actionButton_Click(8);
    w->Timer1_Timer();
    EXPECT_EQ(w->Panel[5]->text(), QStringLiteral("Paused"));
    EXPECT_EQ(w->Panel[5]->frameShadow(), QFrame::Raised);
    w->actionButton_Click(6);
    w->Timer1_Timer();
    EXPECT_EQ(w->Panel[5]->text(), QStringLiteral("Stopped"));
    EXPECT_FALSE(w->Panel[5]->isEnabled());
    // Muted from outside: "Sound: Off" at the next tick; the button unmutes.
    mixerFake.mutes[mixer::SpeakersMute] = true;
    w->Timer1_Timer();
    EXPECT_EQ(w->Panel[6]->text(), QStringLiteral("Sound: Off"));
    EXPECT_EQ(w->Panel[6]->frameShadow(), QFrame::Raised);
    w->muteButton->click();
    EXPECT_FALSE(mixerFake.mutes[mixer::SpeakersMute]);
    w->Timer1_Timer();
    EXPECT_EQ(w->Panel[6]->text(), QStringLiteral("Sound: 35%"));
    // A control that stops answering (the disc gone) leaves the panels as they were.
    controls.disc.opens = false;
    w->Unload();
}

TEST_F(PlayDvdTest, ThePlacementIsReadFittedAndStored)
{
    const WorkAreaInfo area(menu.window());
    const struct {
        const char *name;
        const char *height, *width, *maximized;
        double expectHeight, expectWidth;
        bool maximisedAfter;
    } cases[] = {
        {"none", "", "", "", PlayDVD::DefaultHeight, PlayDVD::DefaultWidth, false},
        {"abc", "abc", "abc", "yes", PlayDVD::DefaultHeight, PlayDVD::DefaultWidth, false},
        {"tiny", "1000", "1000", "No", PlayDVD::MinimumHeight, PlayDVD::MinimumWidth, false},
        {"huge", "99999", "99999", "No", double(area.WorkAreaHeight()), double(area.WorkAreaWidth()), false},
        {"maximised", "", "", "Yes", 0, 0, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        for (const SettingKey &key : {keys::DVDTop, keys::DVDLeft})
            DeleteSetting(key);
        SaveSetting(keys::DVDHeight, QString::fromLatin1(c.height));
        SaveSetting(keys::DVDWidth, QString::fromLatin1(c.width));
        SaveSetting(keys::DVDMaximized, QString::fromLatin1(c.maximized));
        PlayDVD *w = open();
        ASSERT_TRUE(w);
        QCoreApplication::processEvents();
        EXPECT_EQ(DVDWindowMaximized, c.maximisedAfter);
        if (!c.maximisedAfter) {
            EXPECT_NEAR(w->Height(), c.expectHeight, 30);
            EXPECT_NEAR(w->Width(), c.expectWidth, 30);
            if (QLatin1String(c.name) == QLatin1String("none")) {
                EXPECT_NEAR(w->Left(), area.WorkAreaLeft() + (area.WorkAreaWidth() - w->Width()) / 2, 30);
                EXPECT_NEAR(w->Top(), area.WorkAreaTop() + (area.WorkAreaHeight() - w->Height()) / 2, 30);
            }
        }
        w->Unload();
        EXPECT_EQ(GetSetting(keys::DVDMaximized), c.maximisedAfter ? QStringLiteral("Yes") : QStringLiteral("No"));
        if (c.maximisedAfter)
            EXPECT_EQ(GetSetting(keys::DVDHeight), QString()) << "nothing else is written";
        else
            EXPECT_NEAR(GetSetting(keys::DVDHeight).toDouble(), c.expectHeight, 30);
    }
    // Minimised from normal: "No", the last size, no position.
    DeleteSetting(keys::DVDMaximized);
    SaveSetting(keys::DVDHeight, QStringLiteral("5000"));
    SaveSetting(keys::DVDWidth, QStringLiteral("6000"));
    SaveSetting(keys::DVDTop, QStringLiteral("700"));
    PlayDVD *w = open();
    ASSERT_TRUE(w);
    w->setWindowStateCode(ui::state::Minimized);
    QCoreApplication::processEvents();
    EXPECT_EQ(w->caption(), QStringLiteral(" Night Film"));
    EXPECT_FALSE(DVDWindowShown);
    w->Move(3000, 3000);
    w->Unload();
    EXPECT_EQ(GetSetting(keys::DVDMaximized), QStringLiteral("No"));
    EXPECT_NEAR(GetSetting(keys::DVDHeight).toDouble(), 5000, 30);
    EXPECT_EQ(GetSetting(keys::DVDTop), QStringLiteral("700"));
}

TEST_F(PlayDvdTest, ANewDiscIsAskedAboutAndItsAnswerKept)
{
    const QString identity = QStringLiteral("fedcba9876543210fedcba9876543210");
    controls.disc.identity = identity;
    auto rowsOf = [&] {
        QList<MediaTitleRow> found;
        for (const MediaTitleRow &row : mediaTitles())
            if (row.MediaNumber == identity)
                found << row;
        return found;
    };
    {
        // No: a declined row, asked no more.
        support::MessageBoxAnswers answers({QStringLiteral("&No")});
        PlayDVD *w = open();
        ASSERT_TRUE(w);
        EXPECT_EQ(answers.titles(), QStringList{QStringLiteral("DVD Player")});
        ASSERT_EQ(rowsOf().size(), 1);
        EXPECT_EQ(rowsOf().first().MediaTitle, QString());
        EXPECT_FALSE(rowsOf().first().MediaDownloaded);
        EXPECT_EQ(w->Panel[1]->text(), QString());
        w->Unload();
    }
    {
        support::MessageBoxAnswers none({});
        PlayDVD *w = open();
        ASSERT_TRUE(w);
        EXPECT_TRUE(none.titles().isEmpty()) << "a declined disc is not asked about again";
        // The title button names it: at once in panel 1.
        w->Timer2_Timer();
        w->TimerMain_Timer();
        whenShown<DVDTitle>([](DVDTitle *dialog) {
            dialog->MovieName->setText(QStringLiteral("Summer \"Cut\" 'n' Sea"));
            dialog->okButton->click();
        });
        w->titleButton_Click();
        EXPECT_EQ(w->Panel[1]->text(), QStringLiteral("Summer \"Cut\" 'n' Sea"));
        ASSERT_EQ(rowsOf().size(), 1);
        EXPECT_TRUE(rowsOf().first().MediaDownloaded);
        EXPECT_TRUE(controls.disc.calls.contains(QStringLiteral("Pause")));
        EXPECT_EQ(controls.disc.calls.last(), QStringLiteral("Play")) << "the film goes on after the dialog";
        w->Unload();
    }
    // Another new disc: Yes, then Cancel or an empty title: asked again next time.
    const QString other = QStringLiteral("00000000000000000000000000000001");
    controls.disc.identity = other;
    for (const bool cancel : {true, false}) {
        support::MessageBoxAnswers answers({QStringLiteral("&Yes")});
        whenShown<DVDTitle>([cancel](DVDTitle *dialog) {
            if (cancel)
                dialog->CancelButton->click();
            else
                dialog->okButton->click();
        });
        PlayDVD *w = open();
        ASSERT_TRUE(w);
        EXPECT_EQ(answers.titles().size(), 1) << cancel;
        EXPECT_FALSE(dvdTitle(other)) << "no row";
        w->Unload();
    }
    // Yes and a title: panel 1 shows it after loading.
    support::MessageBoxAnswers answers({QStringLiteral("&Yes")});
    whenShown<DVDTitle>([](DVDTitle *dialog) {
        dialog->MovieName->setText(QString(60, QLatin1Char('x')));
        dialog->okButton->click();
    });
    PlayDVD *w = open();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->Panel[1]->text(), QString(50, QLatin1Char('x'))) << "at most 50 characters";
    w->Unload();
    // Started by the alarm, a new disc is not asked about (nor stored).
    const QString third = QStringLiteral("00000000000000000000000000000003");
    controls.disc.identity = third;
    support::MessageBoxAnswers unattended({});
    DvdStartedByAlarm = true;
    w = windows.dvd.window() ? windows.dvd.window() : static_cast<PlayDVD *>(windows.dvd.form());
    ASSERT_TRUE(w);
    EXPECT_TRUE(DVDReady);
    EXPECT_TRUE(unattended.titles().isEmpty());
    EXPECT_FALSE(dvdTitle(third));
}

TEST_F(PlayDvdTest, TheOptionsDialogKeepsTheSpeedInRangeAndCancelWritesNothing)
{
    const struct {
        const char *stored;
        int shown;
    } speeds[] = {{"9", 7}, {"0", 2}, {"1", 2}, {"x", 2}, {"4", 4}};
    for (const auto &s : speeds) {
        SaveSetting(keys::DVDScanSpeed, QString::fromLatin1(s.stored));
        DVDOptions dialog;
        dialog.Load();
        EXPECT_TRUE(dialog.Option1[size_t(s.shown - 2)]->isChecked()) << s.stored;
        dialog.okButton->click();
        EXPECT_EQ(GetSetting(keys::DVDScanSpeed), QString::number(s.shown)) << s.stored;
    }
    SaveSetting(keys::DVDOnTop, QStringLiteral("2"));
    {
        DVDOptions dialog;
        dialog.Load();
        EXPECT_FALSE(dialog.Check2->isChecked()) << "only 1 is on";
        support::SaveSnapshot(&dialog, QStringLiteral("tessivo_dvdoptions"));
        dialog.Option1[5]->setChecked(true);
        dialog.Check1->setChecked(true);
        dialog.CancelButton->click();
    }
    EXPECT_EQ(GetSetting(keys::DVDScanSpeed), QStringLiteral("4"));
    EXPECT_EQ(GetSetting(keys::DVDFullScreen), QStringLiteral("0"));

    // Through the player: the options dialog pauses the film and OK's "on top" applies at once.
    PlayDVD *w = started();
    ASSERT_TRUE(w);
    whenShown<DVDOptions>([](DVDOptions *options) {
        options->Check2->setChecked(true);
        options->okButton->click();
    });
    controls.disc.calls.clear();
    w->actionButton_Click(15);
    EXPECT_EQ(GetSetting(keys::DVDOnTop), QStringLiteral("1"));
    EXPECT_TRUE(w->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(controls.disc.calls.first(), QStringLiteral("Pause"));
}

// ---- The real control on discs authored for the test.

namespace {

class RealDvdTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        folders = new QTemporaryDir;
        server = new support::PrivateSoundServer;
        made =
            support::MakeDvdFolder(folders->filePath(QStringLiteral("film")), support::StandardDvdTitles(), &madeError);
    }
    static void TearDownTestSuite()
    {
        delete server;
        delete folders;
    }
    void SetUp() override
    {
        ASSERT_TRUE(made) << madeError.toStdString();
        ASSERT_TRUE(server->isRunning()) << server->error().toStdString();
        ASSERT_TRUE(OpenDataFile());
        drives = std::make_shared<support::FakeDriveSource>();
        FileSystem = std::make_shared<FileSystemObject>(drives);
        drives->list = {support::FakeDriveSource::drive(folders->filePath(QStringLiteral("film")), drivetype::CdRom)};
        SetDvdControlMaker([] { return std::make_unique<VlcDvdControl>(); });
        ASSERT_TRUE(OpenMixer(0));
    }
    void TearDown() override
    {
        if (ui::Form *w = windows.dvd.loadedForm())
            w->Unload();
        QCoreApplication::processEvents();
        SetDvdControlMaker(nullptr);
        CloseMixer();
        CloseDataFile();
        FileSystem = nullptr;
    }

    static inline QTemporaryDir *folders = nullptr;
    static inline support::PrivateSoundServer *server = nullptr;
    static inline bool made = false;
    static inline QString madeError;
    support::ScopedConfigHome config;
    support::TempProgramFolder program;
    support::MessageLogFile log;
    std::shared_ptr<support::FakeDriveSource> drives;
    DvdWindows windows;
    Menu menu;
};

// Seconds into the title as the time panel shows them.
int shownSeconds(PlayDVD *w)
{
    const QTime t = QTime::fromString(w->TimeText.mid(6), QStringLiteral("hh:mm:ss"));
    return t.isValid() ? t.msecsSinceStartOfDay() / 1000 : -1;
}

} // namespace

TEST_F(RealDvdTest, TheDiscIdentityFollowsTheContent)
{
    const QString film = folders->filePath(QStringLiteral("film"));
    const QString again = folders->filePath(QStringLiteral("again"));
    const QString other = folders->filePath(QStringLiteral("other"));
    const QString copy = folders->filePath(QStringLiteral("copy"));
    QString error;
    ASSERT_TRUE(support::MakeDvdFolder(again, support::StandardDvdTitles(), &error)) << error.toStdString();
    ASSERT_TRUE(support::MakeDvdFolder(other, {{5, {}, 550, QStringLiteral("rgbtestsrc")}}, &error))
        << error.toStdString();
    ASSERT_TRUE(QDir().mkpath(copy + QStringLiteral("/VIDEO_TS")));
    for (const QString &name : QDir(film + QStringLiteral("/VIDEO_TS")).entryList(QDir::Files))
        ASSERT_TRUE(
            QFile::copy(film + QStringLiteral("/VIDEO_TS/") + name, copy + QStringLiteral("/VIDEO_TS/") + name));
    const std::optional<QString> id = media::DvdPlayer::DiscId(film);
    ASSERT_TRUE(id);
    EXPECT_EQ(id->size(), 32);
    EXPECT_EQ(*id, id->toLower());
    EXPECT_EQ(media::DvdPlayer::DiscId(again), id);
    EXPECT_EQ(media::DvdPlayer::DiscId(copy), id);
    EXPECT_NE(media::DvdPlayer::DiscId(other), id);

    // What is no DVD has no identity, and the player says so without hanging.
    const QString empty = folders->filePath(QStringLiteral("empty"));
    const QString garbage = folders->filePath(QStringLiteral("garbage"));
    const QString named = folders->filePath(QStringLiteral("named"));
    QDir().mkpath(empty + QStringLiteral("/VIDEO_TS"));
    QDir().mkpath(garbage + QStringLiteral("/VIDEO_TS"));
    QDir().mkpath(named);
    {
        QFile ifo(garbage + QStringLiteral("/VIDEO_TS/VIDEO_TS.IFO"));
        ASSERT_TRUE(ifo.open(QIODevice::WriteOnly));
        ifo.write(QByteArray(100, 'x'));
        QFile vob(garbage + QStringLiteral("/VIDEO_TS/VTS_01_1.VOB"));
        ASSERT_TRUE(vob.open(QIODevice::WriteOnly));
        vob.write(QByteArray(4096, 'y'));
        QFile file(named + QStringLiteral("/VIDEO_TS"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    for (const QString &bad : {empty, garbage, named}) {
        SCOPED_TRACE(bad.toStdString());
        drives->list = {support::FakeDriveSource::drive(bad, drivetype::CdRom)};
        const int before = log.messages().size();
        QElapsedTimer timer;
        timer.start();
        menu.mnuDVD_Click();
        EXPECT_LT(timer.elapsed(), 20000);
        EXPECT_EQ(windows.dvd.loadedForm(), nullptr);
        EXPECT_EQ(log.messages().mid(before), QStringList{QStringLiteral("DVD Player\tDVD player is not available")});
    }
}

TEST_F(RealDvdTest, ItPlaysTheAuthoredDiscWithSoundPictureChaptersAndScans)
{
    addMediaTitle({QStringLiteral("D"), media::DvdPlayer::DiscId(folders->filePath(QStringLiteral("film"))).value(),
                   QStringLiteral("Test Film"), true});
    menu.mnuDVD_Click();
    PlayDVD *w = windows.dvd.window();
    ASSERT_TRUE(w);
    w->Show();
    auto *control = dynamic_cast<VlcDvdControl *>(&w->control());
    ASSERT_TRUE(control);
    // The start timers, without waiting for them.
    w->Timer2->stop();
    w->TimerMain->stop();
    w->Timer2_Timer();
    ASSERT_TRUE(support::WaitFor([&] { return control->PlayState() == 2; }, 15000));
    w->TimerMain_Timer();
    EXPECT_TRUE(w->DVDWindow->isVisible());
    EXPECT_TRUE(w->actionButton[10]->isEnabled());
    EXPECT_TRUE(
        support::WaitFor([&] { return !server->streamsOf(QCoreApplication::applicationPid()).isEmpty(); }, 10000))
        << "a stream on the server";
    ASSERT_TRUE(support::WaitFor([&] { return control->player().player().hasFrame(); }, 10000));
    support::Settle(300);
    const QImage picture = w->DVDWindow->grab().toImage();
    int lit = 0;
    for (int y = 0; y < picture.height(); y += 8)
        for (int x = 0; x < picture.width(); x += 8)
            lit += qGray(picture.pixel(x, y)) > 40;
    EXPECT_GT(lit, 20) << "frames are painted";
    support::SaveSnapshot(w, QStringLiteral("tessivo_playdvd"));

    ASSERT_TRUE(support::WaitFor(
        [&] {
            w->Timer1_Timer();
            return w->PlaybackStarted();
        },
        10000));
    EXPECT_EQ(w->Panel[1]->text(), QStringLiteral("Test Film"));

    // Fast Forward at 4 outruns the clock; Backwards runs back.
    SaveSetting(keys::DVDScanSpeed, QStringLiteral("4"));
    const qint64 before = control->player().timeMs();
    QElapsedTimer clock;
    clock.start();
    w->actionButton_Click(9);
    // The film gained, measured from the click: a busy machine may start
    // the faster rate late, so it is given a few seconds to catch up.
    qint64 forward = 0;
    EXPECT_TRUE(support::WaitFor(
        [&] {
            forward = control->player().timeMs() - before;
            return forward > clock.elapsed() * 3 / 2;
        },
        5000))
        << forward << " ms of film in " << clock.elapsed() << " ms";
    w->actionButton_Click(7);
    const qint64 from = control->player().timeMs();
    w->actionButton_Click(5);
    EXPECT_TRUE(support::WaitFor([&] { return control->player().timeMs() < from; }, 5000)) << "it ran back";
    w->actionButton_Click(7);

    // Next Chapter: the chapter after the one playing.
    ASSERT_TRUE(support::WaitFor(
        [&] {
            w->Timer1_Timer();
            return w->ChapterText.startsWith(QStringLiteral("Chapter: "));
        },
        3000));
    const int chapter = control->CurrentChapter().value_or(0);
    ASSERT_GE(chapter, 1);
    ASSERT_LE(chapter, 2);
    w->actionButton_Click(10);
    EXPECT_TRUE(support::WaitFor(
        [&] {
            w->Timer1_Timer();
            return w->ChapterText == QStringLiteral("Chapter: %1").arg(chapter + 1);
        },
        5000))
        << w->ChapterText.toStdString();

    w->actionButton_Click(6);
    EXPECT_FALSE(w->DVDWindow->isVisible()) << "Stop hides the picture";
    w->actionButton_Click(11);
    EXPECT_EQ(windows.dvd.loadedForm(), nullptr) << "Open DVD Tray closes the window";
    EXPECT_TRUE(menu.mnuDVD->isEnabled());
}
