// The player program started for real: build/bin/tessivo copied into a
// program folder of the test's, offscreen, with the test's XDG folders, its
// start-up and dispatch lines switched on.
#include "platform/desktop/MimeApps.h"
#include "platform/files/OpticalDisc.h"
#include "platform/media/DvdPlayer.h"
#include "platform/presence/Presence.h"
#include "platform/settings/Settings.h"
#include "tests/support/CddbTestServer.h"
#include "tests/support/DesktopFolders.h"
#include "tests/support/Files.h"
#include "tests/support/ProgramProcess.h"
#include "tests/support/SoundServer.h"
#include "tests/support/StubProgram.h"
#include "tests/support/TempProgramFolder.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/UserFileModes.h"
#include "tests/support/Waiting.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString Executable = QStringLiteral(TESSIVO_EXECUTABLE);

// One start of the program.
class Tessivo {
public:
    explicit Tessivo(const support::TempProgramFolder &folder) : m_program(Executable, folder.path()) {}

    support::ProgramProcess &process() { return m_program; }
    bool start(const QStringList &arguments = {}) { return m_program.start(arguments); }
    // Waits for a line of the program's own log.
    bool waitFor(const QString &line, int timeoutMs = 20000)
    {
        return support::WaitFor([&] { return lines().contains(line); }, timeoutMs);
    }
    bool waitForReady() { return waitFor(QStringLiteral("tessivo.startup: ready")); }
    QStringList lines() { return QString::fromUtf8(m_program.errorOutput()).split(QLatin1Char('\n')); }
    // The commands it ran, "12 /path" each.
    QStringList dispatches()
    {
        static const QRegularExpression line(QStringLiteral("^tessivo\\.dispatch: test (\\d+): (.*)$"));
        QStringList found;
        for (const QString &each : lines()) {
            const QRegularExpressionMatch match = line.match(each);
            if (match.hasMatch())
                found << match.captured(1) + QLatin1Char(' ') + match.captured(2);
        }
        return found;
    }
    bool endsWith(int exitCode, int timeoutMs = 20000)
    {
        return m_program.waitForExit(timeoutMs) && m_program.exitCode() == exitCode;
    }

private:
    support::ProgramProcess m_program;
};

class StartupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        qputenv("QT_LOGGING_RULES", "tessivo.startup.info=true;tessivo.dispatch.info=true");
        SaveSetting(keys::ShowSplashScreen, QStringLiteral("0"));
    }
    void TearDown() override { qunsetenv("QT_LOGGING_RULES"); }

    QString textFile(const QString &name)
    {
        const QString path = work.filePath(name);
        support::WriteFile(path, "text\n");
        return path;
    }

    support::TempProgramFolder folder;
    QTemporaryDir work;
};

bool socketLeft()
{
    return QFile::exists(presence::SocketPath(presence::TessivoCaption));
}

} // namespace

TEST_F(StartupTest, WhatAFirstStartAndASaveLeaveIsTheUsersAloneWhateverTheUmask)
{
    using ::testing::IsSupersetOf;
    const support::ScopedUmask umask(0); // the program's too
    Tessivo tessivo(folder);
    // The browser makes its profile: cookies, history, cached pages.
    ASSERT_TRUE(tessivo.start({QStringLiteral("//browser")}));
    ASSERT_TRUE(tessivo.waitForReady()) << tessivo.process().errorOutput().toStdString();
    const QString profile = folder.userDataFolder() + QStringLiteral("/Browser");
    ASSERT_TRUE(support::WaitFor([&] { return QFileInfo(profile).isDir(); }, 30000));
    QStringList modes = support::UserFileModes();
    EXPECT_THAT(modes, IsSupersetOf({"config/Quorvane 0700", "config/Quorvane/Quorvane.conf 0600", "data/Quorvane 0700",
                                     "data/Quorvane/Browser 0700", "data/Quorvane/Quorvane.QVD 0600",
                                     "data/Quorvane/Quorvane.QVD-wal 0600", "data/Quorvane/Quorvane.QVD-shm 0600",
                                     "runtime/quorvane 0700"}))
        << modes.join('\n').toStdString();
    EXPECT_EQ(support::OpenToOthers(modes), QStringList()) << "after the first start";

    tessivo.process().signal(SIGTERM);
    ASSERT_TRUE(tessivo.endsWith(0));
    modes = support::UserFileModes();
    EXPECT_THAT(modes, IsSupersetOf({"config/Quorvane/Quorvane.conf 0600", "data/Quorvane/Quorvane.QVD 0600"}))
        << modes.join('\n').toStdString();
    EXPECT_EQ(support::OpenToOthers(modes), QStringList()) << "after a save";
}

TEST_F(StartupTest, APlainStartShowsItsSplashServesAndEndsWellOnEachSignal)
{
    // The first round with the splash of a program that is alone.
    SaveSetting(keys::ShowSplashScreen, QStringLiteral("1"));
    for (const int signalNumber : {SIGTERM, SIGHUP, SIGINT}) {
        Tessivo program(folder);
        ASSERT_TRUE(program.start());
        ASSERT_TRUE(program.waitForReady()) << program.lines().join('\n').toStdString();
        EXPECT_TRUE(presence::WindowExists(presence::TessivoCaption));
        EXPECT_TRUE(program.dispatches().isEmpty());
        program.process().signal(signalNumber);
        EXPECT_TRUE(program.endsWith(0)) << signalNumber;
        EXPECT_FALSE(socketLeft()) << signalNumber;
        EXPECT_FALSE(presence::WindowExists(presence::TessivoCaption));
        EXPECT_TRUE(program.process().messages().isEmpty()) << program.process().messages().join('\n').toStdString();
        SaveSetting(keys::ShowSplashScreen, QStringLiteral("0"));
    }
}

TEST_F(StartupTest, LaterStartsHandTheirCommandsOverInTheirOrder)
{
    const QString a = textFile(QStringLiteral("a.txt"));
    Tessivo owner(folder);
    ASSERT_TRUE(owner.start({a}));
    ASSERT_TRUE(owner.waitForReady());
    for (const char *name : {"b.txt", "c.txt"}) {
        Tessivo later(folder);
        const QString path = textFile(QString::fromLatin1(name));
        ASSERT_TRUE(later.start({path}));
        EXPECT_TRUE(later.endsWith(0)) << name;
        EXPECT_TRUE(owner.waitFor(QStringLiteral("tessivo.dispatch: test 12: ") + path)) << name;
        // The command's line is logged as it starts to run; the setting is cleared once it has run.
        EXPECT_TRUE(support::WaitFor([] { return GetSetting(keys::CommandLine1).isEmpty(); }))
            << "the owner clears what each start wrote";
    }
    EXPECT_EQ(owner.dispatches(),
              (QStringList{QStringLiteral("12 ") + a, QStringLiteral("12 ") + work.filePath("b.txt"),
                           QStringLiteral("12 ") + work.filePath("c.txt")}));
    EXPECT_TRUE(owner.process().running());
}

TEST_F(StartupTest, FiveStartsAtOnceMakeOneProgramThatRunsEachCommandOnce)
{
    std::vector<std::unique_ptr<Tessivo>> starts;
    QStringList expected;
    for (int i = 1; i <= 5; ++i) {
        const QString path = textFile(QStringLiteral("%1.txt").arg(i));
        expected << QStringLiteral("12 ") + path;
        starts.push_back(std::make_unique<Tessivo>(folder));
    }
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(starts[i]->start({expected[i].mid(3)}));
    std::vector<support::ProgramProcess *> processes;
    for (const auto &start : starts)
        processes.push_back(&start->process());
    support::ProgramProcess *left = support::TheOneLeftRunning(processes, 20000);
    Tessivo *owner = nullptr;
    for (const auto &start : starts) {
        if (&start->process() == left)
            owner = start.get();
        else
            EXPECT_EQ(start->process().exitCode(), 0);
    }
    ASSERT_TRUE(owner);
    ASSERT_TRUE(support::WaitFor([&] { return owner->dispatches().size() >= 5; }, 20000));
    support::Settle(300);
    QStringList ran = owner->dispatches();
    EXPECT_EQ(ran.size(), 5) << ran.join('\n').toStdString();
    ran.sort();
    EXPECT_EQ(ran, expected);
}

TEST_F(StartupTest, AfterTheOwnerWasKilledTheNextStartOwns)
{
    {
        Tessivo first(folder);
        ASSERT_TRUE(first.start());
        ASSERT_TRUE(first.waitForReady());
        first.process().signal(SIGKILL);
        ASSERT_TRUE(first.process().waitForExit());
    }
    EXPECT_TRUE(socketLeft()) << "a killed program leaves its socket";
    const QString a = textFile(QStringLiteral("a.txt"));
    Tessivo next(folder);
    ASSERT_TRUE(next.start({a}));
    ASSERT_TRUE(next.waitForReady());
    EXPECT_EQ(next.dispatches(), QStringList{QStringLiteral("12 ") + a});
    next.process().signal(SIGTERM);
    EXPECT_TRUE(next.endsWith(0));
}

TEST_F(StartupTest, ARelativePathArrivesAbsoluteAndNoArgumentIsTheToolkits)
{
    Tessivo owner(folder);
    ASSERT_TRUE(owner.start({QStringLiteral("-platform"), QStringLiteral("nosuchplatform")}));
    ASSERT_TRUE(owner.waitForReady()) << owner.lines().join('\n').toStdString();
    EXPECT_EQ(owner.dispatches(), QStringList{QStringLiteral("12 -platform nosuchplatform")});

    const QString song = textFile(QStringLiteral("s.txt"));
    Tessivo later(folder);
    later.process().setWorkingDirectory(work.path());
    ASSERT_TRUE(later.start({QStringLiteral("s.txt")}));
    EXPECT_TRUE(later.endsWith(0));
    EXPECT_TRUE(owner.waitFor(QStringLiteral("tessivo.dispatch: test 12: ") + song));
    // Several arguments are one command; a trailing "/" goes.
    Tessivo switches(folder);
    ASSERT_TRUE(switches.start({QStringLiteral("//audio/")}));
    EXPECT_TRUE(switches.endsWith(0));
    EXPECT_TRUE(owner.waitFor(QStringLiteral("tessivo.dispatch: test 2: //audio")));
}

TEST_F(StartupTest, BadCommandsFailOrRunAsNothingAndTheOwnerServesOn)
{
    Tessivo owner(folder);
    ASSERT_TRUE(owner.start());
    ASSERT_TRUE(owner.waitForReady());
    // Too long to hand over: refused, and nothing of it is stored.
    Tessivo later(folder);
    ASSERT_TRUE(later.start({QString(100000, QLatin1Char('x'))}));
    EXPECT_TRUE(later.endsWith(1));
    EXPECT_TRUE(later.process().errorOutput().contains("too long")) << later.process().errorOutput().toStdString();
    EXPECT_EQ(GetSetting(keys::CommandLine1), QString());

    // An argument that is no UTF-8 (only a shell can pass such bytes) naming
    // no file: nothing happens (the log shows the byte as "?").
    QProcess notUtf8;
    notUtf8.start(QStringLiteral("/bin/sh"),
                  {QStringLiteral("-c"), QStringLiteral("exec \"$0\" \"$(printf 'caf\\351')\""),
                   owner.process().executablePath()});
    ASSERT_TRUE(notUtf8.waitForFinished(20000));
    EXPECT_EQ(notUtf8.exitCode(), 0);
    EXPECT_TRUE(owner.waitFor(QStringLiteral("tessivo.dispatch: test 12: caf?")));

    const QString a = textFile(QStringLiteral("a.txt"));
    Tessivo next(folder);
    ASSERT_TRUE(next.start({a}));
    EXPECT_TRUE(next.endsWith(0));
    EXPECT_TRUE(owner.waitFor(QStringLiteral("tessivo.dispatch: test 12: ") + a));
}

// Without a runtime folder the programs meet in the temporary folder; when
// another user took the name there first, a later start still finds the
// running copy (in a folder of this user's own) instead of running its own.
TEST_F(StartupTest, WithoutARuntimeFolderAndItsNameTakenByAnotherUserOneProgramServesAll)
{
    if (::getuid() != 0)
        GTEST_SKIP() << "only root can give a folder to another user";
    QTemporaryDir tmp;
    const QByteArray taken = QFile::encodeName(tmp.path() + QStringLiteral("/quorvane-") + QString::number(::getuid()));
    ASSERT_EQ(::mkdir(taken.constData(), 0777), 0);
    ASSERT_EQ(::chown(taken.constData(), 65534, 65534), 0);
    const auto withoutRuntimeFolder = [&tmp](Tessivo &program) {
        program.process().setEnvironmentValue(QStringLiteral("XDG_RUNTIME_DIR"), QString());
        program.process().setEnvironmentValue(QStringLiteral("TMPDIR"), tmp.path());
    };
    Tessivo owner(folder);
    withoutRuntimeFolder(owner);
    ASSERT_TRUE(owner.start());
    ASSERT_TRUE(owner.waitForReady()) << owner.lines().join('\n').toStdString();
    for (const char *name : {"a.txt", "b.txt"}) {
        const QString path = textFile(QString::fromLatin1(name));
        Tessivo later(folder);
        withoutRuntimeFolder(later);
        ASSERT_TRUE(later.start({path}));
        EXPECT_TRUE(later.endsWith(0)) << name << ": " << later.lines().join('\n').toStdString();
        EXPECT_TRUE(owner.waitFor(QStringLiteral("tessivo.dispatch: test 12: ") + path)) << name;
    }
    EXPECT_TRUE(QDir(QFile::decodeName(taken)).isEmpty());
    owner.process().signal(SIGTERM);
    EXPECT_TRUE(owner.endsWith(0));
}

TEST_F(StartupTest, ADataFileCommandStartsTheAlbumProgram)
{
    ASSERT_TRUE(support::WriteStubProgram(folder.path(), QStringLiteral("quorvane")));
    Tessivo owner(folder);
    ASSERT_TRUE(owner.start({QStringLiteral("/home/ana/Quorvane.QVD")}));
    ASSERT_TRUE(owner.waitForReady());
    EXPECT_EQ(support::StubArguments(folder.path(), QStringLiteral("quorvane")), QStringList());
    EXPECT_EQ(owner.dispatches(), QStringList{QStringLiteral("1 /home/ana/Quorvane.QVD")});
}

TEST_F(StartupTest, WhileTheOwnerEndsALaterStartWaitsAndThenOwns)
{
    // An owner of the caption that answers every command "closing".
    QProcess ending;
    ending.start(QStringLiteral(PRESENCE_HELPER),
                 {QStringLiteral("owner"), presence::TessivoCaption, QStringLiteral("closing")});
    ASSERT_TRUE(ending.waitForStarted());
    ASSERT_TRUE(support::WaitFor([&] { return ending.canReadLine(); }));
    ASSERT_EQ(ending.readLine().trimmed(), "won");

    const QString a = textFile(QStringLiteral("a.txt"));
    Tessivo later(folder);
    ASSERT_TRUE(later.start({a}));
    ASSERT_TRUE(support::WaitFor([&] { return ending.canReadLine(); }));
    EXPECT_EQ(ending.readLine().trimmed(), "command " + a.toUtf8());
    support::Settle(500);
    EXPECT_TRUE(later.process().running()) << "it waits for the ending copy";
    ending.closeWriteChannel();
    ASSERT_TRUE(ending.waitForFinished());

    ASSERT_TRUE(later.waitForReady());
    EXPECT_EQ(later.dispatches(), QStringList{QStringLiteral("12 ") + a});
    later.process().signal(SIGTERM);
    EXPECT_TRUE(later.endsWith(0));
}

TEST_F(StartupTest, WithTheOptionsDefinedEachStartAppliesTheAssociationsAndALaterOneRewritesNothing)
{
    support::DesktopFolders desktop;
    desktop.setSystemDefault(QStringLiteral("image/jpeg"), QStringLiteral("viewer.desktop"));
    SaveSetting(keys::ShowSplashScreen, QStringLiteral("0"));
    SaveSetting(keys::Defined, QStringLiteral("Yes"));
    const QString entry = desktop.userApplications() + QStringLiteral("/Quorvane.File.desktop");
    const auto stamps = [&] {
        QStringList all;
        for (const QString &path : {desktop.userMimeApps(), entry, SettingsFilePath(),
                                    desktop.dataHome() + QStringLiteral("/mime/mime.cache"),
                                    desktop.userApplications() + QStringLiteral("/mimeinfo.cache")})
            all << path + u' ' + support::FileStamp(path);
        return all;
    };
    QStringList first;
    for (int start = 0; start < 2; ++start) {
        Tessivo program(folder);
        ASSERT_TRUE(program.start());
        ASSERT_TRUE(program.waitForReady()) << program.lines().join('\n').toStdString();
        program.process().signal(SIGTERM);
        EXPECT_TRUE(program.endsWith(0));
        if (start == 0) {
            EXPECT_EQ(desktop::MimeAppsFile(support::ContentsOf(desktop.userMimeApps()))
                          .defaults(QStringLiteral("image/jpeg")),
                      QStringList{QStringLiteral("Quorvane.File.desktop")});
            EXPECT_EQ(GetSetting(keys::JPGPrior), QStringLiteral("viewer.desktop"));
            EXPECT_EQ(support::DesktopEntryValue(entry, QStringLiteral("Exec")),
                      program.process().executablePath() + QStringLiteral(" %f"));
            first = stamps();
        } else {
            EXPECT_EQ(stamps(), first);
        }
    }
}

TEST_F(StartupTest, APlainStartWithTheAlarmOnSetsItForItsMinuteAndPlaysNothingBeforeIt)
{
    // The ring itself, at its minute and at its volume, is the alarm clock
    // test's, on a clock it moves: here the real start only has to set it.
    support::PrivateSoundServer server;
    ASSERT_TRUE(server.isRunning()) << server.error().toStdString();
    // A whole minute one to two minutes ahead, in the program's own time zone.
    QDateTime at = QDateTime::currentDateTime().addSecs(120);
    at = QDateTime(at.date(), QTime(at.time().hour(), at.time().minute()));
    SaveSetting(keys::AlarmStatus, QStringLiteral("On"));
    SaveSetting(keys::AlarmDays, QStringLiteral("1111111"));
    SaveSetting(keys::AlarmPlayOption, QStringLiteral("0"));
    SaveSetting(keys::AlarmVolume, QStringLiteral("30"));
    SaveSetting(keys::AlarmTime, at.time().toString(QStringLiteral("HH:mm:ss")));
    Tessivo program(folder);
    program.process().setEnvironmentValue(QStringLiteral("PULSE_SERVER"), server.address());
    program.process().setEnvironmentValue(QStringLiteral("QT_LOGGING_RULES"),
                                          qEnvironmentVariable("QT_LOGGING_RULES")
                                              + QStringLiteral(";tessivo.alarm.info=true"));
    ASSERT_TRUE(program.start());
    ASSERT_TRUE(program.waitForReady()) << program.lines().join('\n').toStdString();
    const QString set = QStringLiteral("tessivo.alarm: The next alarm is at ");
    const QStringList lines = program.lines().filter(set);
    ASSERT_EQ(lines.size(), 1) << program.lines().join('\n').toStdString();
    EXPECT_EQ(QDateTime::fromString(lines.first().mid(set.size()), Qt::ISODate), at) << lines.first().toStdString();
    const qint64 pid = program.process().processId();
    EXPECT_TRUE(server.streamsOf(pid, QStringLiteral("Alarm")).isEmpty()) << "not before its time";
    program.process().signal(SIGTERM);
    EXPECT_TRUE(program.endsWith(0));
    EXPECT_TRUE(server.streamsOf(pid).isEmpty());
}

TEST_F(StartupTest, TheDvdSwitchWithoutAVideoDvdSaysSoAndStoresNothing)
{
    for (int n = 0; n < 8; ++n)
        if (media::DvdPlayer::DiscId(QStringLiteral("/dev/sr%1").arg(n)))
            GTEST_SKIP() << "a drive here holds a video DVD";
    support::PrivateSoundServer server;
    ASSERT_TRUE(server.isRunning()) << server.error().toStdString();
    Tessivo program(folder);
    program.process().setEnvironmentValue(QStringLiteral("PULSE_SERVER"), server.address());
    ASSERT_TRUE(program.start({QStringLiteral("//dvd")}));
    ASSERT_TRUE(program.waitForReady()) << program.lines().join('\n').toStdString();
    const QString said = QStringLiteral("DVD Player\tDVD player is not available");
    ASSERT_TRUE(support::WaitFor([&] { return program.process().messages().contains(said); }, 20000))
        << program.process().messages().join('\n').toStdString();
    // A second "//dvd" to the running program does the same.
    Tessivo second(folder);
    ASSERT_TRUE(second.start({QStringLiteral("//dvd")}));
    EXPECT_TRUE(second.endsWith(0));
    EXPECT_TRUE(support::WaitFor([&] { return program.process().messages().count(said) == 2; }, 20000))
        << program.process().messages().join('\n').toStdString();
    for (const SettingKey &key : {keys::DVDMaximized, keys::DVDHeight, keys::DVDWidth, keys::DVDTop, keys::DVDLeft})
        EXPECT_EQ(GetSetting(key), key.Default()) << key.name;
    program.process().signal(SIGTERM);
    EXPECT_TRUE(program.endsWith(0));
}

TEST_F(StartupTest, TheCdSwitchWithoutAnAudioCdOpensNothingAndTheProgramRunsOn)
{
    support::PrivateSoundServer server;
    ASSERT_TRUE(server.isRunning()) << server.error().toStdString();
    Tessivo program(folder);
    program.process().setEnvironmentValue(QStringLiteral("PULSE_SERVER"), server.address());
    ASSERT_TRUE(program.start({QStringLiteral("//cd")}));
    ASSERT_TRUE(program.waitForReady()) << program.lines().join('\n').toStdString();
    ASSERT_TRUE(support::WaitFor(
        [&] {
            const QStringList ran = program.dispatches();
            return std::any_of(ran.begin(), ran.end(), [](const QString &line) { return line.endsWith("//cd"); });
        },
        20000))
        << program.lines().join('\n').toStdString();
    bool audioCd = false;
    for (int n = 0; n < 8 && !audioCd; ++n)
        audioCd = optical::AudioTrackCount(QStringLiteral("/dev/sr%1").arg(n)) > 0;
    if (!audioCd)
        EXPECT_TRUE(program.process().messages().isEmpty()) << program.process().messages().join('\n').toStdString();
    support::Settle(500);
    EXPECT_TRUE(presence::WindowExists(presence::TessivoCaption)) << "the program runs on";
    program.process().signal(SIGTERM);
    EXPECT_TRUE(program.endsWith(0));
}

TEST_F(StartupTest, ADriveThatHoldsAnAudioCdPlaysIt)
{
    QString device;
    for (int n = 0; n < 8 && device.isEmpty(); ++n)
        if (optical::AudioTrackCount(QStringLiteral("/dev/sr%1").arg(n)) > 0)
            device = QStringLiteral("/dev/sr%1").arg(n);
    if (device.isEmpty())
        GTEST_SKIP() << "no drive here holds an audio CD";
    support::PrivateSoundServer server;
    ASSERT_TRUE(server.isRunning()) << server.error().toStdString();
    support::CddbTestServer titles;
    titles.useForCdTitles();
    Tessivo program(folder);
    program.process().setEnvironmentValue(QStringLiteral("PULSE_SERVER"), server.address());
    ASSERT_TRUE(program.start({device}));
    ASSERT_TRUE(program.waitForReady());
    support::MonitorRecorder recorder(server);
    EXPECT_TRUE(support::WaitFor([&] { return recorder.level() > 0.001; }, 30000)) << "the disc plays";
    program.process().signal(SIGTERM);
    EXPECT_TRUE(program.endsWith(0));
}
