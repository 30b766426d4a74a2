// The paint program started for real: build/bin/korbelle copied into a
// program folder of the test's, offscreen, with the test's XDG folders, its
// start-up and dispatch lines switched on.
#include "platform/files/FileNames.h"
#include "platform/presence/Presence.h"
#include "platform/settings/Settings.h"
#include "tests/support/Files.h"
#include "tests/support/ProgramProcess.h"
#include "tests/support/TempProgramFolder.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TestPictures.h"
#include "tests/support/UserFileModes.h"
#include "tests/support/Waiting.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

const QString Executable = QStringLiteral(KORBELLE_EXECUTABLE);
const QString Ready = QStringLiteral("korbelle.startup: ready");

// One start of the program.
class Korbelle : public support::ProgramProcess {
public:
    explicit Korbelle(const support::TempProgramFolder &folder) : ProgramProcess(Executable, folder.path()) {}

    bool waitForReady() { return waitForErrorLine(Ready); }
    // The commands it ran, in order: what came of each and the command.
    struct Dispatch {
        QString outcome, command;
        bool operator==(const Dispatch &) const = default;
    };
    QList<Dispatch> dispatches()
    {
        static const QRegularExpression line(
            QStringLiteral("^korbelle\\.dispatch: (nothing|no window|failed|opened .*? - 100%): (.*)$"));
        QList<Dispatch> found;
        for (const QString &each : errorLines()) {
            const QRegularExpressionMatch match = line.match(each);
            if (match.hasMatch())
                found << Dispatch{match.captured(1), match.captured(2)};
        }
        return found;
    }
    QStringList commands()
    {
        QStringList out;
        for (const Dispatch &d : dispatches())
            out << d.command;
        return out;
    }
    bool waitForDispatches(int count)
    {
        return support::WaitFor([&] { return dispatches().size() >= count; }, 20000);
    }
};

class StartupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        qputenv("QT_LOGGING_RULES", "korbelle.startup.info=true;korbelle.dispatch.info=true");
        SaveSetting(keys::ShowSplashScreen, QStringLiteral("0"));
        SaveSetting(keys::KorbelleMaximized, QStringLiteral("No"));
    }
    void TearDown() override { qunsetenv("QT_LOGGING_RULES"); }

    support::TempProgramFolder folder;
    QTemporaryDir work;
};

bool socketLeft()
{
    return QFile::exists(presence::SocketPath(presence::KorbelleCaption))
           || QFile::exists(presence::SocketPath(presence::KorbelleMonitorCaption));
}

} // namespace

TEST_F(StartupTest, WhatAFirstStartAndASaveLeaveIsTheUsersAloneWhateverTheUmask)
{
    using ::testing::IsSupersetOf;
    const support::ScopedUmask umask(0); // the program's too
    Korbelle korbelle(folder);
    ASSERT_TRUE(korbelle.start());
    ASSERT_TRUE(korbelle.waitForReady()) << korbelle.errorOutput().toStdString();
    QStringList modes = support::UserFileModes();
    EXPECT_THAT(modes, IsSupersetOf({"config/Quorvane 0700", "config/Quorvane/Quorvane.conf 0600", "data/Quorvane 0700",
                                     "data/Quorvane/Quorvane.QVD 0600", "data/Quorvane/Quorvane.QVD-wal 0600",
                                     "data/Quorvane/Quorvane.QVD-shm 0600", "runtime/quorvane 0700"}))
        << modes.join('\n').toStdString();
    EXPECT_EQ(support::OpenToOthers(modes), QStringList()) << "after the first start";

    // The end stores the window's placement: the settings are written anew.
    korbelle.signal(SIGTERM);
    ASSERT_TRUE(korbelle.waitForExit());
    modes = support::UserFileModes();
    EXPECT_THAT(modes, IsSupersetOf({"config/Quorvane/Quorvane.conf 0600", "data/Quorvane/Quorvane.QVD 0600"}))
        << modes.join('\n').toStdString();
    EXPECT_EQ(support::OpenToOthers(modes), QStringList()) << "after a save";
}

TEST_F(StartupTest, AStartIsReadyAndEachSignalEndsItWithItsPlacementStored)
{
    // The first round with the splash of a program that is alone.
    SaveSetting(keys::ShowSplashScreen, QStringLiteral("1"));
    for (const int signalNumber : {SIGTERM, SIGHUP, SIGINT}) {
        SaveSetting(keys::KorbelleLeft, QString());
        Korbelle program(folder);
        ASSERT_TRUE(program.start());
        ASSERT_TRUE(program.waitForReady()) << program.errorLines().join('\n').toStdString();
        EXPECT_TRUE(presence::WindowExists(presence::KorbelleCaption));
        EXPECT_TRUE(presence::WindowExists(presence::KorbelleMonitorCaption));
        EXPECT_EQ(program.dispatches(), (QList<Korbelle::Dispatch>{{QStringLiteral("nothing"), QString()}}));
        program.signal(signalNumber);
        EXPECT_TRUE(program.endsWith(0)) << signalNumber;
        EXPECT_FALSE(socketLeft()) << signalNumber;
        EXPECT_FALSE(presence::WindowExists(presence::KorbelleCaption));
        EXPECT_FALSE(GetSetting(keys::KorbelleLeft).isEmpty()) << "the placement is stored";
        EXPECT_EQ(GetSetting(keys::KorbelleWidth), QStringLiteral("9600"));
        EXPECT_TRUE(program.messages().isEmpty()) << program.messages().join('\n').toStdString();
        SaveSetting(keys::ShowSplashScreen, QStringLiteral("0"));
    }
}

TEST_F(StartupTest, WithoutItsDataFileItSaysSoAndEndsWithOne)
{
    support::TempProgramFolder empty(false);
    Korbelle program(empty);
    ASSERT_TRUE(program.start());
    EXPECT_TRUE(program.endsWith(1));
    EXPECT_EQ(program.messages(),
              QStringList{QStringLiteral("Korbelle\tThe Quorvane data file is missing or corrupted!")});
    EXPECT_FALSE(socketLeft());
}

TEST_F(StartupTest, ALaterStartHandsItsCommandOverAndTheMaximisedWindowComesBackNormal)
{
    SaveSetting(keys::KorbelleMaximized, QStringLiteral("Yes"));
    {
        Korbelle alone(folder);
        ASSERT_TRUE(alone.start());
        ASSERT_TRUE(alone.waitForReady());
        alone.signal(SIGTERM);
        EXPECT_TRUE(alone.endsWith(0));
        EXPECT_EQ(GetSetting(keys::KorbelleMaximized), QStringLiteral("Yes")) << "left alone it stays maximised";
    }
    Korbelle owner(folder);
    ASSERT_TRUE(owner.start());
    ASSERT_TRUE(owner.waitForReady());

    const QString picture = work.filePath(QStringLiteral("y.png"));
    Korbelle later(folder);
    ASSERT_TRUE(later.start({picture}));
    EXPECT_TRUE(later.endsWith(0));
    ASSERT_TRUE(owner.waitForDispatches(2));
    EXPECT_EQ(owner.commands(), (QStringList{QString(), picture}));
    EXPECT_EQ(GetSetting(keys::CommandLine2), QString()) << "the owner clears what the start wrote";

    Korbelle plain(folder);
    ASSERT_TRUE(plain.start());
    EXPECT_TRUE(plain.endsWith(0));
    ASSERT_TRUE(owner.waitForDispatches(3));
    EXPECT_EQ(owner.dispatches().last(), (Korbelle::Dispatch{QStringLiteral("nothing"), QString()}));

    owner.signal(SIGTERM);
    EXPECT_TRUE(owner.endsWith(0));
    EXPECT_EQ(GetSetting(keys::KorbelleMaximized), QStringLiteral("No")) << "the second start restored the window";
}

TEST_F(StartupTest, FiveStartsAtOnceMakeOneProgramThatRunsEachCommandOnce)
{
    std::vector<std::unique_ptr<Korbelle>> starts;
    QStringList expected;
    for (int i = 1; i <= 5; ++i) {
        expected << work.filePath(QStringLiteral("%1.png").arg(i));
        starts.push_back(std::make_unique<Korbelle>(folder));
    }
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(starts[i]->start({expected[i]}));
    std::vector<support::ProgramProcess *> processes;
    for (const auto &start : starts)
        processes.push_back(start.get());
    auto *owner = static_cast<Korbelle *>(support::TheOneLeftRunning(processes));
    ASSERT_TRUE(owner);
    for (const auto &start : starts) {
        if (start.get() != owner)
            EXPECT_EQ(start->exitCode(), 0);
    }
    ASSERT_TRUE(owner->waitForDispatches(5));
    support::Settle(300);
    QStringList ran = owner->commands();
    EXPECT_EQ(ran.size(), 5) << ran.join('\n').toStdString();
    ran.sort();
    EXPECT_EQ(ran, expected);
}

TEST_F(StartupTest, AfterTheOwnerWasKilledTheNextStartOwns)
{
    {
        Korbelle first(folder);
        ASSERT_TRUE(first.start());
        ASSERT_TRUE(first.waitForReady());
        first.signal(SIGKILL);
        ASSERT_TRUE(first.waitForExit());
    }
    EXPECT_TRUE(socketLeft()) << "a killed program leaves its sockets";
    const QString picture = work.filePath(QStringLiteral("a.png"));
    Korbelle next(folder);
    ASSERT_TRUE(next.start({picture}));
    ASSERT_TRUE(next.waitForReady());
    EXPECT_EQ(next.commands(), QStringList{picture});
    next.signal(SIGTERM);
    EXPECT_TRUE(next.endsWith(0));
}

TEST_F(StartupTest, CommandsArriveAsTheyWereGivenAndNoArgumentIsTheToolkits)
{
    Korbelle owner(folder);
    ASSERT_TRUE(owner.start({QStringLiteral("-platform"), QStringLiteral("nosuchplatform")}));
    ASSERT_TRUE(owner.waitForReady()) << owner.errorLines().join('\n').toStdString();

    const QString fifo = work.filePath(QStringLiteral("pipe.png"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    support::WriteFile(work.filePath(QStringLiteral("s.png")), "not a picture");
    const QList<QStringList> arguments = {
        {QStringLiteral("  x.png")},
        {QStringLiteral("\"/pictures/my photo.png\"")},
        {QStringLiteral("-style"), QStringLiteral("fusion")},
        {fifo},
        {work.path()},
        {QStringLiteral("s.png")},
    };
    const QStringList expected = {
        QStringLiteral("-platform nosuchplatform"),
        QStringLiteral("  x.png"),
        QStringLiteral("\"/pictures/my photo.png\""),
        QStringLiteral("-style fusion"),
        fifo,
        work.path(),
        // A relative path of a file is made absolute where it was given.
        work.filePath(QStringLiteral("s.png")),
    };
    for (const QStringList &each : arguments) {
        Korbelle later(folder);
        later.setWorkingDirectory(work.path());
        ASSERT_TRUE(later.start(each));
        EXPECT_TRUE(later.endsWith(0)) << each.join(' ').toStdString();
    }
    ASSERT_TRUE(owner.waitForDispatches(int(expected.size())));
    EXPECT_EQ(owner.commands(), expected);
    EXPECT_TRUE(owner.running());
}

TEST_F(StartupTest, ACommandTooLongToHandOverIsRefusedUnstoredAndTheOwnerServesOn)
{
    Korbelle owner(folder);
    ASSERT_TRUE(owner.start());
    ASSERT_TRUE(owner.waitForReady());
    Korbelle later(folder);
    ASSERT_TRUE(later.start({QString(100000, QLatin1Char('x'))}));
    EXPECT_TRUE(later.endsWith(1));
    // It was never sent: it is too long, and nothing of it is stored.
    EXPECT_TRUE(later.errorOutput().contains("the command is too long to hand over to the running Korbelle"))
        << later.errorOutput().toStdString();
    EXPECT_EQ(GetSetting(keys::CommandLine2), QString());

    const QString picture = work.filePath(QStringLiteral("a.png"));
    Korbelle next(folder);
    ASSERT_TRUE(next.start({picture}));
    EXPECT_TRUE(next.endsWith(0));
    ASSERT_TRUE(owner.waitForDispatches(2));
    EXPECT_EQ(owner.commands(), (QStringList{QString(), picture}));
}

TEST_F(StartupTest, WhileTheOwnerEndsALaterStartWaitsAndThenOwns)
{
    // A copy that is ending: it holds the main window's caption and answers
    // every command "closing".
    QProcess window;
    window.start(QStringLiteral(PRESENCE_HELPER), {QStringLiteral("serve"), presence::KorbelleCaption});
    ASSERT_TRUE(window.waitForStarted());
    ASSERT_TRUE(support::WaitFor([&] { return window.canReadLine(); }));
    ASSERT_EQ(window.readLine().trimmed(), "won");
    QProcess monitor;
    monitor.start(QStringLiteral(PRESENCE_HELPER),
                  {QStringLiteral("owner"), presence::KorbelleMonitorCaption, QStringLiteral("closing")});
    ASSERT_TRUE(monitor.waitForStarted());
    ASSERT_TRUE(support::WaitFor([&] { return monitor.canReadLine(); }));
    ASSERT_EQ(monitor.readLine().trimmed(), "won");

    const QString picture = work.filePath(QStringLiteral("a.png"));
    Korbelle later(folder);
    ASSERT_TRUE(later.start({picture}));
    ASSERT_TRUE(support::WaitFor([&] { return monitor.canReadLine(); }));
    EXPECT_EQ(monitor.readLine().trimmed(), "command " + picture.toUtf8());
    support::Settle(500);
    EXPECT_TRUE(later.running()) << "it waits for the ending copy";
    monitor.closeWriteChannel();
    window.closeWriteChannel();
    ASSERT_TRUE(monitor.waitForFinished());
    ASSERT_TRUE(window.waitForFinished());

    ASSERT_TRUE(later.waitForReady());
    EXPECT_EQ(later.commands(), QStringList{picture});
    later.signal(SIGTERM);
    EXPECT_TRUE(later.endsWith(0));
}

TEST_F(StartupTest, PicturesHandedOverOpenInWindowsOfTheirOwnAndAMissingOneIsSaidSo)
{
    const QByteArray png = support::EncodePicture(support::QuadrantPicture({40, 30}), "png");
    const QString x = work.filePath(QStringLiteral("x.png"));
    const QString y = work.filePath(QStringLiteral("y.png"));
    support::WriteFile(x, png);
    support::WriteFile(y, png);
    Korbelle owner(folder);
    ASSERT_TRUE(owner.start({x}));
    ASSERT_TRUE(owner.waitForReady());
    Korbelle later(folder);
    ASSERT_TRUE(later.start({y}));
    EXPECT_TRUE(later.endsWith(0));
    const QString missing = work.filePath(QStringLiteral("missing.png"));
    Korbelle third(folder);
    ASSERT_TRUE(third.start({missing}));
    EXPECT_TRUE(third.endsWith(0));
    ASSERT_TRUE(owner.waitForDispatches(3));
    EXPECT_EQ(owner.dispatches(), (QList<Korbelle::Dispatch>{
                                      {QStringLiteral("opened ") + x + QStringLiteral(" - 100%"), x},
                                      {QStringLiteral("opened ") + y + QStringLiteral(" - 100%"), y},
                                      {QStringLiteral("failed"), missing},
                                  }));
    EXPECT_EQ(owner.messages(),
              QStringList{QStringLiteral("Korbelle\tThe selected picture file is missing or invalid")});
    owner.signal(SIGTERM);
    EXPECT_TRUE(owner.endsWith(0)) << "unchanged pictures close without a question";
}

// A picture whose name is no UTF-8 (from an old archive, say) handed to the
// running copy, whole or relative to where it was given: it opens like any
// other, by the name's own bytes.
TEST_F(StartupTest, APictureWhoseNameIsNoUtf8OpensLikeAnyOther)
{
    const QByteArray png = support::EncodePicture(support::QuadrantPicture({40, 30}), "png");
    const QByteArray name = QFile::encodeName(work.path()) + "/caf\xe9.png";
    {
        QFile file;
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        ASSERT_GE(fd, 0);
        ASSERT_TRUE(file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle));
        ASSERT_EQ(file.write(png), png.size());
    }
    Korbelle owner(folder);
    ASSERT_TRUE(owner.start());
    ASSERT_TRUE(owner.waitForReady());
    // The log shows the byte as a replacement character; the window opened the file.
    const QString logged = files::NameFromBytes(name).replace(QChar(0xDCE9), QChar(0xFFFD));
    for (const QString &given : {work.filePath(QStringLiteral("caf")), QStringLiteral("caf")}) {
        SCOPED_TRACE(given.toStdString());
        // Only a shell passes such bytes.
        QProcess later;
        later.setWorkingDirectory(work.path());
        later.start(QStringLiteral("/bin/sh"),
                    {QStringLiteral("-c"), QStringLiteral("exec \"$0\" \"$1$(printf '\\351').png\""),
                     owner.executablePath(), given});
        ASSERT_TRUE(later.waitForFinished(20000));
        EXPECT_EQ(later.exitCode(), 0) << later.readAllStandardError().toStdString();
    }
    ASSERT_TRUE(owner.waitForDispatches(3));
    const Korbelle::Dispatch opened{QStringLiteral("opened ") + logged + QStringLiteral(" - 100%"), logged};
    EXPECT_EQ(owner.dispatches(), (QList<Korbelle::Dispatch>{{QStringLiteral("nothing"), QString()}, opened, opened}))
        << owner.errorLines().join('\n').toStdString();
    EXPECT_TRUE(owner.messages().isEmpty()) << owner.messages().join('\n').toStdString();
    ::unlink(name.constData()); // the temporary folder's clean-up goes by Qt's names
}

TEST_F(StartupTest, ALargePhotographOfSixteenBitsAChannelOpensAndAPictureOverTheLimitsIsSaidToBeTooLarge)
{
    const QString deep = work.filePath(QStringLiteral("deep.png"));
    ASSERT_TRUE(support::WriteDeepPng(deep, QSize(8000, 6000), support::DefaultQuadrants()));
    const QString huge = work.filePath(QStringLiteral("huge.png"));
    support::WriteFile(huge, support::WithPngSize(support::EncodePicture(support::QuadrantPicture({40, 30}), "png"),
                                                  QSize(40000, 40000)));
    Korbelle owner(folder);
    ASSERT_TRUE(owner.start({deep}));
    ASSERT_TRUE(owner.waitForReady());
    ASSERT_TRUE(owner.waitForDispatches(1));
    Korbelle later(folder);
    ASSERT_TRUE(later.start({huge}));
    EXPECT_TRUE(later.endsWith(0));
    ASSERT_TRUE(owner.waitForDispatches(2));
    EXPECT_EQ(owner.dispatches(), (QList<Korbelle::Dispatch>{
                                      {QStringLiteral("opened ") + deep + QStringLiteral(" - 100%"), deep},
                                      {QStringLiteral("failed"), huge},
                                  }));
    EXPECT_EQ(owner.messages(),
              QStringList{QStringLiteral("Korbelle\tThe selected picture file is too large to open")});
    owner.signal(SIGTERM);
    EXPECT_TRUE(owner.endsWith(0));
}
