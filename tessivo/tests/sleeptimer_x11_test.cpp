// The player program started for real on an X server, a sound server and a
// system bus of the test's own, with a stand-in login manager on that bus:
// "//sleep" maps the sleep timer once however often it is given, the Up key
// in its minutes box stores the minutes, Esc closes it and "//sleep" shows it again; the
// login manager is never asked anything.
#include "platform/settings/Settings.h"
#include "tests/support/ProgramProcess.h"
#include "tests/support/SessionBus.h"
#include "tests/support/Snapshot.h"
#include "tests/support/SoundServer.h"
#include "tests/support/TempProgramFolder.h"
#include "tests/support/Waiting.h"
#include "tests/support/XWindows.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QRegularExpression>
#include <QScreen>
#include <gtest/gtest.h>

#include <csignal>

namespace {

const QString Executable = QStringLiteral(TESSIVO_EXECUTABLE);

QStringList timerWindows()
{
    return support::VisibleWindows(QStringLiteral("^ Sleep Timer$"));
}

} // namespace

TEST(SleepTimerX11, SleepOpensOneTimerWhoseUpKeyStoresTheMinutesAndEscClosesIt)
{
    support::PrivateSoundServer server;
    ASSERT_TRUE(server.isRunning()) << server.error().toStdString();
    support::PrivateSessionBus systemBus;
    ASSERT_TRUE(systemBus.isRunning()) << systemBus.error().toStdString();
    support::Login1Stub login(systemBus.address());
    ASSERT_TRUE(login.isRunning()) << login.error().toStdString();
    SaveSetting(keys::ShowSplashScreen, QStringLiteral("0"));
    SaveSetting(keys::SleepMinutes, QStringLiteral("30"));
    support::TempProgramFolder folder;

    auto run = [&](support::ProgramProcess &program) {
        support::PrepareForDisplayAndSound(program, server);
        program.setEnvironmentValue(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), systemBus.address());
        return program.start({QStringLiteral("//sleep")});
    };
    support::ProgramProcess owner(Executable, folder.path());
    ASSERT_TRUE(run(owner));
    QStringList windows;
    ASSERT_TRUE(support::WaitFor([&] { return !(windows = timerWindows()).isEmpty(); }, 20000))
        << owner.errorOutput().toStdString();
    EXPECT_EQ(windows.size(), 1);
    const QString geometry = support::WindowGeometry(windows.first());
    EXPECT_TRUE(geometry.contains(QStringLiteral("Geometry: 232x244"))) << geometry.toStdString();

    // A second start hands its command over: still one timer.
    {
        support::ProgramProcess second(Executable, folder.path());
        ASSERT_TRUE(run(second));
        EXPECT_TRUE(second.waitForExit());
        support::Settle(1500);
        EXPECT_EQ(timerWindows().size(), 1);
    }
    support::SaveSnapshot(QGuiApplication::primaryScreen()->grabWindow(0).toImage(),
                          QStringLiteral("tessivo_sleeptimer_x11"));

    // A click in the minutes box, then the Up key there (a click on the arrow
    // could repeat under load, the arrow repeating while it is held).
    support::Settle(500);
    ASSERT_TRUE(support::XdotoolSucceeds({QStringLiteral("mousemove"), QStringLiteral("--window"), windows.first(),
                                          QStringLiteral("100"), QStringLiteral("125"), QStringLiteral("click"),
                                          QStringLiteral("1")}));
    support::Settle(500);
    ASSERT_TRUE(support::XdotoolSucceeds({QStringLiteral("key"), QStringLiteral("Up")}));
    EXPECT_TRUE(support::WaitFor([] { return GetSetting(keys::SleepMinutes) == QLatin1String("45"); }, 15000))
        << GetSetting(keys::SleepMinutes).toStdString();

    // Esc closes it; "//sleep" shows it again.
    ASSERT_TRUE(support::XdotoolSucceeds({QStringLiteral("windowfocus"), QStringLiteral("--sync"), windows.first()}));
    support::Settle(500);
    ASSERT_TRUE(support::XdotoolSucceeds({QStringLiteral("key"), QStringLiteral("Escape")}));
    EXPECT_TRUE(support::WaitFor([] { return timerWindows().isEmpty(); }, 15000));
    {
        support::ProgramProcess again(Executable, folder.path());
        ASSERT_TRUE(run(again));
        EXPECT_TRUE(again.waitForExit());
    }
    EXPECT_TRUE(support::WaitFor([] { return timerWindows().size() == 1; }, 20000));
    EXPECT_TRUE(owner.messages().isEmpty()) << owner.messages().join('\n').toStdString();
    EXPECT_TRUE(login.calls().isEmpty()) << "the login manager is never asked";

    owner.signal(SIGTERM);
    ASSERT_TRUE(owner.waitForExit());
    EXPECT_EQ(owner.exitCode(), 0);
}
