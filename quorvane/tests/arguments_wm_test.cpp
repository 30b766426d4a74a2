// The three programs started with arguments that the toolkit would take for
// its own options (-platform, -platformpluginpath): the arguments are the
// programs', the toolkit gets none of them, and the platform still comes
// from the environment (QT_QPA_PLATFORM=xcb here), so each shows its window
// on the test's X server.
#include "platform/settings/Settings.h"
#include "tests/support/ProgramProcess.h"
#include "tests/support/RealDesktop.h"
#include "tests/support/TempProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>

namespace {

TEST(ProgramArguments, ToolkitOptionsAreTheProgramsOwnArguments)
{
    ASSERT_TRUE(support::WindowManagerRuns());
    // A folder of would-be platform plug-ins.
    QTemporaryDir plugins;
    QFile fake(QDir(plugins.path()).filePath(QStringLiteral("libqfake.so")));
    ASSERT_TRUE(fake.open(QIODevice::WriteOnly));
    fake.write("no plug-in");
    fake.close();
    const QStringList argumentLists[] = {
        {QStringLiteral("-platform"), QStringLiteral("x")},
        {QStringLiteral("-platformpluginpath"), plugins.path(), QStringLiteral("-platform"), QStringLiteral("fake")},
    };
    const struct {
        const char *executable;
        const char *window; // the window each shows first
    } programs[] = {
        {QUORVANE_EXECUTABLE, "^ Quorvane$"},
        {KORBELLE_EXECUTABLE, "^ Korbelle$"},
        {TESSIVO_EXECUTABLE, "^Tessivo$"}, // standing in for its tray icon: this desktop has no tray
    };
    for (const auto &program : programs) {
        for (const QStringList &arguments : argumentLists) {
            SCOPED_TRACE(std::string(program.executable) + " " + arguments.join(' ').toStdString());
            support::TempProgramFolder folder;
            SaveSetting(keys::ShowSplashScreen, QStringLiteral("0"));
            SaveSetting(keys::MainMaximized, QStringLiteral("No"));
            support::ProgramProcess run(QString::fromLatin1(program.executable), folder.path());
            support::PrepareForDesktop(run);
            ASSERT_TRUE(run.start(arguments));
            EXPECT_FALSE(support::WaitForWindow(QString::fromLatin1(program.window), 30000).isEmpty())
                << run.errorOutput().toStdString();
            EXPECT_TRUE(run.running()) << "exit code " << run.exitCode();
            run.signal(SIGTERM);
            EXPECT_TRUE(run.waitForExit());
            EXPECT_EQ(run.exitCode(), 0) << run.errorOutput().toStdString();
        }
    }
}

} // namespace
