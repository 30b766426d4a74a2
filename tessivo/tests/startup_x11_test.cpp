// The player program started for real on an X server of the test's own:
// what it maps, and the message it shows when its data file is missing.
#include "platform/settings/Settings.h"
#include "tests/support/ProgramProcess.h"
#include "tests/support/Snapshot.h"
#include "tests/support/TempProgramFolder.h"
#include "tests/support/Waiting.h"
#include "tests/support/XWindows.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <gtest/gtest.h>

#include <csignal>

namespace {

const QString Executable = QStringLiteral(TESSIVO_EXECUTABLE);

void start(support::ProgramProcess &program)
{
    program.setEnvironmentValue(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    program.setEnvironmentValue(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("tessivo.startup.info=true"));
    ASSERT_TRUE(program.start());
}

} // namespace

TEST(StartupX11, APlainStartMapsNoWindow)
{
    SaveSetting(keys::ShowSplashScreen, QStringLiteral("0"));
    support::TempProgramFolder folder;
    support::ProgramProcess program(Executable, folder.path());
    start(program);
    ASSERT_TRUE(support::WaitFor([&] { return program.errorOutput().contains("tessivo.startup: ready"); }, 20000))
        << program.errorOutput().toStdString();
    support::Settle(300);
    // This server has no tray: the one window is the one standing in for the
    // tray icon; the main window and the splash never show.
    const QStringList shown = support::VisibleWindows(QStringLiteral("."));
    EXPECT_EQ(shown.size(), 1);
    EXPECT_EQ(shown, support::VisibleWindows(QStringLiteral("^Tessivo$")));
    program.signal(SIGTERM);
    ASSERT_TRUE(program.waitForExit());
    EXPECT_EQ(program.exitCode(), 0);
}

TEST(StartupX11, WithoutTheDataFileItSaysSoInAWindowAndEndsWithOne)
{
    SaveSetting(keys::ShowSplashScreen, QStringLiteral("0"));
    support::TempProgramFolder folder(false);
    support::ProgramProcess program(Executable, folder.path());
    program.showMessages();
    start(program);
    QStringList windows;
    ASSERT_TRUE(
        support::WaitFor([&] { return !(windows = support::VisibleWindows(QStringLiteral("^Tessivo$"))).isEmpty(); },
                         20000))
        << program.errorOutput().toStdString();
    support::Settle(500);
    support::SaveSnapshot(QGuiApplication::primaryScreen()->grabWindow(0).toImage(),
                          QStringLiteral("tessivo_no_data_file"));
    EXPECT_TRUE(program.running()) << "it waits for the user";
    ASSERT_TRUE(support::XdotoolSucceeds({QStringLiteral("windowfocus"), QStringLiteral("--sync"), windows.first()}));
    ASSERT_TRUE(support::XdotoolSucceeds({QStringLiteral("key"), QStringLiteral("Return")}));
    ASSERT_TRUE(program.waitForExit());
    EXPECT_EQ(program.exitCode(), 1);
    EXPECT_TRUE(program.errorOutput().contains("quorvane.datafile")) << program.errorOutput().toStdString();
    EXPECT_FALSE(program.errorOutput().contains("ready"));
}
