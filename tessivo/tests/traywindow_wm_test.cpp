// The player program on a desktop without a tray, as its user meets it: the
// real program on an X server with a window manager and a session bus of
// the test's own, first without a tray host (no StatusNotifierWatcher, no
// X11 tray), then with one that comes and goes. Its window "Tessivo" holds
// the tray menu's items; the test clicks them with real input.
#include "platform/settings/Settings.h"
#include "tessivo/TrayWindow.h"
#include "tests/support/ProgramProcess.h"
#include "tests/support/RealDesktop.h"
#include "tests/support/SessionBus.h"
#include "tests/support/StubProgram.h"
#include "tests/support/TempProgramFolder.h"
#include "tests/support/TrayMenuCaptions.h"
#include "tests/support/Waiting.h"
#include "tests/support/X11Tray.h"
#include "tests/support/XWindows.h"

#include <QJsonObject>
#include <csignal>
#include <gtest/gtest.h>

namespace {

using tessivo::TrayWindow;

const QString Executable = QStringLiteral(TESSIVO_EXECUTABLE);
const QString WindowName = QStringLiteral("^Tessivo$");

// The window's entries as the tray menu has them: its top level, the
// options' sub-menu in one entry.
struct Entries {
    QStringList captions;
    QList<bool> separators;
};

Entries TopLevel()
{
    Entries top;
    const QStringList all = support::TrayMenuCaptions();
    const int options = int(all.indexOf(QStringLiteral("Options")));
    for (int i = 0; i < all.size(); ++i) {
        if (i > options && i <= options + 6)
            continue;
        top.captions << all[i];
        top.separators << (all[i] == QLatin1String("-"));
    }
    return top;
}

// The middle of the item with that caption, on the screen.
QPoint ItemAt(const QString &window, const QString &caption)
{
    const Entries top = TopLevel();
    const int index = int(top.captions.indexOf(caption));
    EXPECT_GE(index, 0) << caption.toStdString();
    return support::InnerGeometry(window).topLeft() + TrayWindow::EntryRect(top.separators, index).center();
}

// The close box at the right end of the manager's title bar.
QPoint CloseBox(const QString &window)
{
    const QRect inner = support::InnerGeometry(window);
    const QRect frame = support::FrameGeometry(window);
    const int title = inner.top() - frame.top();
    return QPoint(frame.right() - title / 2, frame.top() + title / 2);
}

bool RegisteredWith(const support::TrayWatcherStub &watcher, QString *item = nullptr)
{
    for (const QJsonObject &call : watcher.calls()) {
        if (call.value(QStringLiteral("method")).toString() == QLatin1String("RegisterStatusNotifierItem")) {
            if (item)
                *item = call.value(QStringLiteral("service")).toString();
            return true;
        }
    }
    return false;
}

class TrayWindowTest : public support::SessionBusSuite {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(support::WindowManagerRuns());
        ASSERT_TRUE(bus->isRunning()) << bus->error().toStdString();
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(support::WriteStubProgram(folder.path(), QStringLiteral("quorvane")));
        SaveSetting(keys::ShowSplashScreen, QStringLiteral("1"));
        SaveSetting(keys::AlarmStatus, QStringLiteral("Off"));
    }

    // Starts the program with the splash on (it shows for a while first);
    // the questions are shown, to be answered on the screen.
    void start(support::ProgramProcess &program)
    {
        support::PrepareForDesktop(program);
        program.setEnvironmentValue(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus->address());
        program.setEnvironmentValue(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("tessivo.startup.info=true"));
        program.setEnvironmentValue(QStringLiteral("QUORVANE_MESSAGE_LOG"), QString());
        ASSERT_TRUE(program.start());
    }

    support::TempProgramFolder folder;
};

TEST_F(TrayWindowTest, WithoutATrayTheWindowHoldsTheItemsAndItsCloseBoxAsksAsExitDoes)
{
    support::ProgramProcess program(Executable, folder.path());
    start(program);
    const QString window = support::WaitForWindow(WindowName, 30000);
    ASSERT_FALSE(window.isEmpty()) << program.errorOutput().toStdString();
    const QRect inner = support::InnerGeometry(window);
    const Entries top = TopLevel();
    EXPECT_EQ(inner.size(), QSize(TrayWindow::EntryRect(top.separators, int(top.captions.size()) - 1).right() + 1
                                      + TrayWindow::Margin,
                                  TrayWindow::EntryRect(top.separators, int(top.captions.size()) - 1).bottom() + 1
                                      + TrayWindow::Margin));
    EXPECT_TRUE(support::FrameGeometry(window).contains(inner)) << "a normal window the manager framed";
    support::SaveScreenSnapshot(QStringLiteral("tessivo-tray-window"));

    // An item opens what its menu entry opens.
    support::Click(ItemAt(window, QStringLiteral("About Quorvane")));
    const QString about = support::WaitForWindow(QStringLiteral("^ About Quorvane$"));
    ASSERT_FALSE(about.isEmpty()) << program.errorOutput().toStdString();
    support::Keys(QStringLiteral("Escape"));

    // The options are the menu's sub-menu, ticks and all: the third is the splash.
    support::Click(ItemAt(window, QStringLiteral("Options")));
    support::Settle(300);
    support::SaveScreenSnapshot(QStringLiteral("tessivo-tray-window-options"));
    for (int i = 0; i < 3; ++i)
        support::Keys(QStringLiteral("Down"));
    support::Keys(QStringLiteral("Return"));
    EXPECT_TRUE(support::WaitFor([] { return GetSetting(keys::ShowSplashScreen) == QLatin1String("0"); }));

    // The close box asks; No keeps the program and its window.
    support::ActivateWindow(window);
    support::Click(CloseBox(window));
    QString question = support::WaitForWindow(QStringLiteral("^Exit$"));
    ASSERT_FALSE(question.isEmpty()) << program.errorOutput().toStdString();
    support::SaveScreenSnapshot(QStringLiteral("tessivo-tray-window-exit"));
    support::ActivateWindow(question);
    support::Keys(QStringLiteral("n"));
    EXPECT_TRUE(support::WaitFor([] { return support::VisibleWindowsNamed(QStringLiteral("^Exit$")).isEmpty(); }));
    support::Settle(500);
    EXPECT_TRUE(program.running());
    EXPECT_EQ(support::VisibleWindowsNamed(WindowName), QStringList{window});

    // Exit's own item asks the same; Yes ends the program.
    support::Click(ItemAt(window, QStringLiteral("Exit")));
    question = support::WaitForWindow(QStringLiteral("^Exit$"));
    ASSERT_FALSE(question.isEmpty());
    support::ActivateWindow(question);
    support::Keys(QStringLiteral("Return"));
    ASSERT_TRUE(program.waitForExit(20000));
    EXPECT_EQ(program.exitCode(), 0);
}

TEST_F(TrayWindowTest, ATrayHostThatComesTakesTheWindowAwayAndOneThatGoesBringsItBack)
{
    SaveSetting(keys::ShowSplashScreen, QStringLiteral("0"));
    support::ProgramProcess program(Executable, folder.path());
    start(program);
    const QString window = support::WaitForWindow(WindowName, 30000);
    ASSERT_FALSE(window.isEmpty()) << program.errorOutput().toStdString();

    // A start without a command brings the window back from the task bar.
    ASSERT_TRUE(support::XdotoolSucceeds({QStringLiteral("windowminimize"), QStringLiteral("--sync"), window}));
    EXPECT_TRUE(support::WaitFor([&] { return support::VisibleWindowsNamed(WindowName).isEmpty(); }));
    support::ProgramProcess second(Executable, folder.path());
    start(second);
    EXPECT_TRUE(second.endsWith(0)) << second.errorOutput().toStdString();
    EXPECT_EQ(support::WaitForWindow(WindowName), window);
    EXPECT_TRUE(support::WaitForActiveWindow(window));

    {
        // The desktop's tray host starts: the icon registers, the window goes.
        support::TrayWatcherStub watcher;
        ASSERT_TRUE(watcher.isRunning()) << watcher.error().toStdString();
        QString item;
        ASSERT_TRUE(support::WaitFor([&] { return RegisteredWith(watcher, &item); }, 20000))
            << program.errorOutput().toStdString();
        EXPECT_TRUE(support::WaitFor([&] { return support::VisibleWindowsNamed(WindowName).isEmpty(); }));
        EXPECT_TRUE(program.running());
    }
    // It ends: the window is back, with the items' states as they are now.
    const QString back = support::WaitForWindow(WindowName);
    EXPECT_EQ(back, window);
    support::Click(ItemAt(window, QStringLiteral("Exit")));
    const QString question = support::WaitForWindow(QStringLiteral("^Exit$"));
    ASSERT_FALSE(question.isEmpty()) << program.errorOutput().toStdString();
    support::ActivateWindow(question);
    support::Keys(QStringLiteral("Return"));
    ASSERT_TRUE(program.waitForExit(20000));
    EXPECT_EQ(program.exitCode(), 0);
}

TEST_F(TrayWindowTest, AnX11TrayThatComesTakesTheWindowAwayAndOneThatGoesBringsItBack)
{
    SaveSetting(keys::ShowSplashScreen, QStringLiteral("0"));
    support::ProgramProcess program(Executable, folder.path());
    start(program);
    const QString window = support::WaitForWindow(WindowName, 30000);
    ASSERT_FALSE(window.isEmpty()) << program.errorOutput().toStdString();
    {
        support::X11TrayStub tray;
        ASSERT_TRUE(tray.isRunning()) << tray.error().toStdString();
        EXPECT_TRUE(support::WaitFor([&] { return support::VisibleWindowsNamed(WindowName).isEmpty(); }))
            << program.errorOutput().toStdString();
        EXPECT_TRUE(program.running());
    }
    EXPECT_EQ(support::WaitForWindow(WindowName), window) << program.errorOutput().toStdString();
    program.signal(SIGTERM);
    ASSERT_TRUE(program.waitForExit());
    EXPECT_EQ(program.exitCode(), 0);
}

TEST_F(TrayWindowTest, WithATrayHostFromTheStartNoWindowShows)
{
    support::TrayWatcherStub watcher;
    ASSERT_TRUE(watcher.isRunning()) << watcher.error().toStdString();
    SaveSetting(keys::ShowSplashScreen, QStringLiteral("0"));
    support::ProgramProcess program(Executable, folder.path());
    start(program);
    ASSERT_TRUE(program.waitForErrorLine(QStringLiteral("tessivo.startup: ready"), 30000))
        << program.errorOutput().toStdString();
    ASSERT_TRUE(support::WaitFor([&] { return RegisteredWith(watcher); }, 20000));
    support::Settle(1000);
    EXPECT_TRUE(support::VisibleWindowsNamed(WindowName).isEmpty());
    program.signal(SIGTERM);
    ASSERT_TRUE(program.waitForExit());
    EXPECT_EQ(program.exitCode(), 0);
}

} // namespace
