// The player program started for real with web addresses, on an X server of
// the test's own, with pages from the local web server: the first address
// opens the browser with it, a later start's address opens a second tab,
// Esc hides the window and stores its placement, and "//browser" shows it
// again with both tabs.
#include "platform/settings/Settings.h"
#include "tests/support/LocalWebServer.h"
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

QStringList browserWindows()
{
    return support::VisibleWindows(QStringLiteral("^ Web Browser$"));
}

void prepare(support::ProgramProcess &program)
{
    program.setEnvironmentValue(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    program.setEnvironmentValue(QStringLiteral("QT_LOGGING_RULES"),
                                QStringLiteral("tessivo.startup.info=true;tessivo.browser.info=true"));
}

bool logged(support::ProgramProcess &program, const QString &text)
{
    return support::WaitFor(
        [&] {
            for (const QString &line : program.errorLines())
                if (line.contains(text))
                    return true;
            return false;
        },
        30000);
}

} // namespace

TEST(BrowserX11, AddressesFromTheCommandLineOpenTabsAndTheWindowHidesAndComesBack)
{
    support::LocalWebServer server;
    server.addHtml(QStringLiteral("/a.html"), QStringLiteral("First page"),
                   QStringLiteral("<h1 style='color:#008000'>The first page</h1>"));
    server.addHtml(QStringLiteral("/b.html"), QStringLiteral("Second page"), QStringLiteral("<h1>The second</h1>"));
    SaveSetting(keys::ShowSplashScreen, QStringLiteral("0"));
    support::TempProgramFolder folder;

    support::ProgramProcess owner(Executable, folder.path());
    prepare(owner);
    const QString first = server.url(QStringLiteral("/a.html")).toString();
    ASSERT_TRUE(owner.start({first}));
    ASSERT_TRUE(logged(owner, QStringLiteral("tessivo.browser: tab 1 opened: \"%1\"").arg(first)))
        << owner.errorOutput().toStdString();
    ASSERT_TRUE(support::WaitFor([&] { return server.requestCount(QStringLiteral("/a.html")) == 1; }, 30000));
    QStringList windows;
    ASSERT_TRUE(support::WaitFor([&] { return !(windows = browserWindows()).isEmpty(); }, 30000));
    EXPECT_EQ(windows.size(), 1);
    support::Settle(1500);
    support::SaveSnapshot(QGuiApplication::primaryScreen()->grabWindow(0).toImage(),
                          QStringLiteral("tessivo_browser_x11"));

    support::ProgramProcess later(Executable, folder.path());
    prepare(later);
    const QString second = server.url(QStringLiteral("/b.html")).toString();
    ASSERT_TRUE(later.start({second}));
    ASSERT_TRUE(later.waitForExit());
    EXPECT_EQ(later.exitCode(), 0);
    EXPECT_TRUE(logged(owner, QStringLiteral("tessivo.browser: tab 2 opened: \"%1\"").arg(second)));
    EXPECT_TRUE(support::WaitFor([&] { return server.requestCount(QStringLiteral("/b.html")) == 1; }, 30000));

    // Esc hides it and stores its placement.
    DeleteSetting(keys::BrowserMaximized);
    support::Xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), windows.first()});
    support::Settle(300);
    support::Xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
    EXPECT_TRUE(support::WaitFor([] { return browserWindows().isEmpty(); }, 20000));
    EXPECT_EQ(GetSetting(keys::BrowserMaximized), QStringLiteral("No"));
    EXPECT_FALSE(GetSetting(keys::BrowserWidth).isEmpty());

    // "//browser" shows it again, both tabs in it.
    support::ProgramProcess again(Executable, folder.path());
    prepare(again);
    ASSERT_TRUE(again.start({QStringLiteral("//browser")}));
    ASSERT_TRUE(again.waitForExit());
    EXPECT_TRUE(logged(owner, QStringLiteral("tessivo.browser: shown with 2 tabs")));
    EXPECT_TRUE(support::WaitFor([] { return !browserWindows().isEmpty(); }, 20000));
    EXPECT_TRUE(owner.messages().isEmpty()) << owner.messages().join('\n').toStdString();

    // Only the loopback was asked for anything, and only these pages.
    for (const QString &path : server.requestedPaths())
        EXPECT_TRUE(path == QLatin1String("/a.html") || path == QLatin1String("/b.html")
                    || path == QLatin1String("/favicon.ico"))
            << path.toStdString();

    owner.signal(SIGTERM);
    ASSERT_TRUE(owner.waitForExit());
    EXPECT_EQ(owner.exitCode(), 0);
}
