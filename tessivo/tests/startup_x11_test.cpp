// The player program started for real on an X server of the test's own:
// what it maps, and the message it shows when its data file is missing.
#include "platform/settings/Settings.h"
#include "tests/support/ProgramProcess.h"
#include "tests/support/Snapshot.h"
#include "tests/support/TempProgramFolder.h"
#include "tests/support/Waiting.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <gtest/gtest.h>

#include <csignal>

namespace {

const QString Executable = QStringLiteral(TESSIVO_EXECUTABLE);

// The windows mapped on the display, by xdotool; those whose name matches.
QStringList mappedWindows(const QString &name = QStringLiteral("."))
{
    QProcess search;
    search.start(QStringLiteral("xdotool"),
                 {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), name});
    search.waitForFinished(10000);
    return QString::fromUtf8(search.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

bool xdotool(const QStringList &arguments)
{
    return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0;
}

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
    EXPECT_EQ(mappedWindows(), QStringList());
    program.signal(SIGTERM);
    ASSERT_TRUE(program.waitForExit());
    EXPECT_EQ(program.exitCode(), 0);
}

TEST(StartupX11, WithoutTheDataFileItSaysSoInAWindowAndEndsWithOne)
{
    SaveSetting(keys::ShowSplashScreen, QStringLiteral("0"));
    support::TempProgramFolder folder(false);
    support::ProgramProcess program(Executable, folder.path());
    // The message is shown, not written to a log.
    program.setEnvironmentValue(QStringLiteral("QUORVANE_MESSAGE_LOG"), QString());
    start(program);
    QStringList windows;
    ASSERT_TRUE(
        support::WaitFor([&] { return !(windows = mappedWindows(QStringLiteral("^Tessivo$"))).isEmpty(); }, 20000))
        << program.errorOutput().toStdString();
    support::Settle(500);
    support::SaveSnapshot(QGuiApplication::primaryScreen()->grabWindow(0).toImage(),
                          QStringLiteral("tessivo_no_data_file"));
    EXPECT_TRUE(program.running()) << "it waits for the user";
    ASSERT_TRUE(xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), windows.first()}));
    ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("Return")}));
    ASSERT_TRUE(program.waitForExit());
    EXPECT_EQ(program.exitCode(), 1);
    EXPECT_TRUE(program.errorOutput().contains("quorvane.datafile")) << program.errorOutput().toStdString();
    EXPECT_FALSE(program.errorOutput().contains("ready"));
}
