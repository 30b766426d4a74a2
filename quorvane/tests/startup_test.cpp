// The album program started for real: build/bin/quorvane copied into a
// program folder of the test's, offscreen, with the test's XDG folders.
#include "platform/desktop/MimeApps.h"
#include "platform/presence/Presence.h"
#include "platform/settings/Settings.h"
#include "tests/support/DesktopFolders.h"
#include "tests/support/Files.h"
#include "tests/support/ProgramProcess.h"
#include "tests/support/TempProgramFolder.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/UserFileModes.h"
#include "tests/support/Waiting.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>

namespace {

const QString Executable = QStringLiteral(QUORVANE_EXECUTABLE);

QByteArray settingsFileContent()
{
    QFile file(SettingsFilePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList folderContent(const QString &path)
{
    return QDir(path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

// A first copy up and answering for " Quorvane".
struct RunningProgram {
    support::ScopedConfigHome config;
    support::TempProgramFolder folder;
    support::ProgramProcess program{Executable, folder.path()};

    RunningProgram()
    {
        SaveSetting(keys::ShowSplashScreen, QStringLiteral("0"));
        SaveSetting(keys::MainMaximized, QStringLiteral("No"));
        program.setEnvironmentValue(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("quorvane.windows.info=true"));
        EXPECT_TRUE(program.start());
        EXPECT_TRUE(support::WaitFor([] { return presence::WindowExists(presence::QuorvaneCaption); }, 20000));
    }
};

TEST(Startup, ASecondStartSaysSoAndLeavesTheFirstAsItWas)
{
    RunningProgram first;
    EXPECT_TRUE(first.program.waitForErrorLine(QStringLiteral("quorvane.windows: loaded Thumbnails"), 20000));
    const QByteArray settingsBefore = settingsFileContent();

    support::TempProgramFolder secondFolder;
    support::ProgramProcess second(Executable, secondFolder.path());
    ASSERT_TRUE(second.start());
    ASSERT_TRUE(second.waitForExit());
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(second.messages(), QStringList{QStringLiteral("Quorvane\tThe Quorvane program is already running")});

    EXPECT_TRUE(first.program.running());
    EXPECT_TRUE(presence::WindowExists(presence::QuorvaneCaption));
    EXPECT_EQ(settingsFileContent(), settingsBefore);
    QStringList made = folderContent(secondFolder.path());
    made.sort();
    EXPECT_EQ(made, (QStringList{QStringLiteral("Quorvane.QVD"), QStringLiteral("quorvane")}));
}

TEST(Startup, WhatAFirstStartAndASaveLeaveIsTheUsersAloneWhateverTheUmask)
{
    using ::testing::IsSupersetOf;
    support::ScopedConfigHome config;
    support::TempProgramFolder folder;
    const support::ScopedUmask umask(0); // the program's too
    support::ProgramProcess program(Executable, folder.path());
    program.setEnvironmentValue(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("quorvane.windows.info=true"));
    ASSERT_TRUE(program.start());
    ASSERT_TRUE(program.waitForErrorLine(QStringLiteral("quorvane.windows: loaded Thumbnails"), 20000))
        << program.errorOutput().toStdString();
    QStringList modes = support::UserFileModes();
    EXPECT_THAT(modes, IsSupersetOf({"data/Quorvane 0700", "data/Quorvane/Quorvane.QVD 0600",
                                     "data/Quorvane/Quorvane.QVD-shm 0600", "data/Quorvane/Quorvane.QVD-wal 0600",
                                     "runtime/quorvane 0700"}))
        << modes.join('\n').toStdString();
    EXPECT_EQ(support::OpenToOthers(modes), QStringList()) << "after the first start";

    // The end stores the window's placement: the settings are written anew.
    program.signal(SIGTERM);
    ASSERT_TRUE(program.waitForExit());
    modes = support::UserFileModes();
    EXPECT_THAT(modes, IsSupersetOf({"config/Quorvane 0700", "config/Quorvane/Quorvane.conf 0600",
                                     "data/Quorvane/Quorvane.QVD 0600"}))
        << modes.join('\n').toStdString();
    EXPECT_EQ(support::OpenToOthers(modes), QStringList()) << "after a save";
}

TEST(Startup, EachSessionEndSignalClosesTheProgramAndStoresItsPlacement)
{
    for (int signalNumber : {SIGTERM, SIGHUP, SIGINT}) {
        RunningProgram running;
        DeleteSetting(keys::MainWidth);
        running.program.signal(signalNumber);
        ASSERT_TRUE(running.program.waitForExit()) << signalNumber;
        EXPECT_EQ(running.program.exitCode(), 0) << signalNumber;
        EXPECT_EQ(GetSetting(keys::MainMaximized), QStringLiteral("No"));
        EXPECT_FALSE(GetSetting(keys::MainWidth).isEmpty()) << signalNumber;
        EXPECT_FALSE(GetSetting(keys::MainLeft).isEmpty()) << signalNumber;
        EXPECT_FALSE(presence::WindowExists(presence::QuorvaneCaption));
    }
}

TEST(Startup, WithoutAUsableDataFileItSaysSoEndsAndMakesNothing)
{
    // No delivered file and no file of the user's; a delivered file that is
    // none; a file of the user's that is none.
    for (const int garbage : {0, 1, 2}) {
        support::ScopedConfigHome config;
        support::TempProgramFolder folder(false);
        if (garbage == 1)
            support::WriteFile(folder.deliveredFilePath(), "this is no data file");
        if (garbage == 2) {
            ASSERT_TRUE(QDir().mkpath(folder.userDataFolder()));
            support::WriteFile(folder.dataFilePath(), "this is no data file");
        }
        const QStringList before = folderContent(folder.path());
        const QStringList userBefore = folderContent(folder.userDataFolder());
        support::ProgramProcess program(Executable, folder.path());
        ASSERT_TRUE(program.start());
        ASSERT_TRUE(program.waitForExit());
        EXPECT_EQ(program.exitCode(), 1) << garbage;
        EXPECT_EQ(program.messages(),
                  QStringList{QStringLiteral("Quorvane\tThe Quorvane data file is missing or corrupted!")});
        QStringList after = folderContent(folder.path());
        after.removeAll(QStringLiteral("quorvane"));
        EXPECT_EQ(after, before) << garbage;
        EXPECT_EQ(folderContent(folder.userDataFolder()), userBefore) << garbage;
        EXPECT_FALSE(QFile::exists(SettingsFilePath())) << garbage;
    }
}

TEST(Startup, WithTheOptionsDefinedTheAssociationsAreAppliedOncePerRun)
{
    support::DesktopFolders desktop;
    desktop.setSystemDefault(QStringLiteral("image/jpeg"), QStringLiteral("viewer.desktop"));
    qputenv("QT_LOGGING_RULES", "quorvane.desktop.info=true");
    SaveSetting(keys::Defined, QStringLiteral("Yes"));
    SaveSetting(keys::ShowSplashScreen, QStringLiteral("0"));
    SaveSetting(keys::MainMaximized, QStringLiteral("No"));
    support::TempProgramFolder folder;
    support::ProgramProcess program(Executable, folder.path());
    ASSERT_TRUE(program.start());
    const auto applied = [&] {
        return QString::fromUtf8(program.errorOutput()).count(QStringLiteral("associations applied"));
    };
    EXPECT_TRUE(support::WaitFor([&] { return applied() > 0; }, 20000));
    support::Settle(1000);
    EXPECT_EQ(applied(), 1);
    EXPECT_EQ(desktop::MimeAppsFile(support::ContentsOf(desktop.userMimeApps())).defaults(QStringLiteral("image/jpeg")),
              QStringList{QStringLiteral("Quorvane.File.desktop")});
    EXPECT_EQ(support::DesktopEntryValue(desktop.userApplications() + QStringLiteral("/Quorvane.File.desktop"),
                                         QStringLiteral("Exec")),
              folder.filePath(QStringLiteral("tessivo")) + QStringLiteral(" %f"));
    program.signal(SIGTERM);
    EXPECT_TRUE(program.waitForExit());
    qunsetenv("QT_LOGGING_RULES");
}

} // namespace
