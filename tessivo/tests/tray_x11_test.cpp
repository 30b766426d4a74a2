// The player program's tray icon as a tray host sees it: the real program
// on an X server and a session bus of the test's own, with a stand-in
// StatusNotifierWatcher. The test plays the host: it activates the item,
// opens the exported menu, reads its layout and clicks its items.
#include "platform/settings/Settings.h"
#include "tests/support/ProgramProcess.h"
#include "tests/support/SessionBus.h"
#include "tests/support/StubProgram.h"
#include "tests/support/TempProgramFolder.h"
#include "tests/support/TrayHost.h"
#include "tests/support/TrayMenuCaptions.h"
#include "tests/support/Waiting.h"
#include "tests/support/XWindows.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QJsonObject>
#include <gtest/gtest.h>

#include <csignal>

namespace {

const QString Executable = QStringLiteral(TESSIVO_EXECUTABLE);

class TrayX11Test : public support::SessionBusSuite {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(bus->isRunning()) << bus->error().toStdString();
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(support::WriteStubProgram(folder.path(), QStringLiteral("quorvane")));
        SaveSetting(keys::ShowSplashScreen, QStringLiteral("1"));
        SaveSetting(keys::AlarmStatus, QStringLiteral("Off"));
    }

    void start(support::ProgramProcess &program)
    {
        program.setEnvironmentValue(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        program.setEnvironmentValue(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus->address());
        program.setEnvironmentValue(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("tessivo.startup.info=true"));
        // The question at Exit is shown, to be answered on the screen.
        program.showMessages();
        ASSERT_TRUE(program.start());
    }

    support::TempProgramFolder folder;
};

} // namespace

TEST_F(TrayX11Test, ATrayHostActivatesTheItemReadsItsMenuAndClicksItsItems)
{
    support::TrayWatcherStub watcher;
    ASSERT_TRUE(watcher.isRunning()) << watcher.error().toStdString();
    support::ProgramProcess program(Executable, folder.path());
    start(program);

    // The item registers with the host; the splash comes first.
    support::TrayHost host(watcher);
    const QString item = host.waitForItem();
    ASSERT_FALSE(item.isEmpty()) << program.errorOutput().toStdString();

    // A click on the icon opens the album program.
    const QDBusMessage activated = host.activate();
    EXPECT_EQ(activated.type(), QDBusMessage::ReplyMessage) << activated.errorMessage().toStdString();
    const std::optional<QStringList> arguments = support::StubArguments(folder.path(), QStringLiteral("quorvane"));
    ASSERT_TRUE(arguments);
    EXPECT_EQ(*arguments, QStringList());

    // The menu as the host shows it.
    ASSERT_FALSE(host.menuPath().isEmpty());
    const QList<support::TrayMenuNode> entries = host.entries();
    QStringList captions;
    QMap<QString, support::TrayMenuNode> byLabel;
    for (const support::TrayMenuNode &entry : entries) {
        captions << (entry.separator() ? QStringLiteral("-") : entry.label());
        byLabel.insert(entry.label(), entry);
    }
    EXPECT_EQ(captions, support::TrayMenuCaptions());
    const support::TrayMenuNode splash = byLabel.value(QStringLiteral("Display Splash Screen at StartUp?"));
    EXPECT_EQ(splash.toggleState(), 1);
    EXPECT_EQ(byLabel.value(QStringLiteral("Load Tessivo at log-in?")).toggleState(), 0);
    EXPECT_EQ(byLabel.value(QStringLiteral("Alarm Clock")).toggleState(), 0);
    EXPECT_FALSE(byLabel.value(QStringLiteral("Open CD Door")).enabled()) << "no CD drive here";
    EXPECT_TRUE(byLabel.value(QStringLiteral("Open Quorvane")).enabled()) << "the stub owns no window";
    EXPECT_TRUE(byLabel.value(QStringLiteral("Exit")).enabled());

    // A click on the splash option switches it off at once.
    const QDBusMessage clicked =
        support::CallOnBus(item, host.menuPath(), QStringLiteral("com.canonical.dbusmenu"), QStringLiteral("Event"),
                           {splash.id, QStringLiteral("clicked"), QVariant::fromValue(QDBusVariant(QVariant(0))), 0u});
    EXPECT_EQ(clicked.type(), QDBusMessage::ReplyMessage) << clicked.errorMessage().toStdString();
    EXPECT_TRUE(support::WaitFor([] { return GetSetting(keys::ShowSplashScreen) == QLatin1String("0"); }));

    // Exit asks; Enter says Yes; the program ends and its item goes.
    ASSERT_TRUE(host.click(QStringLiteral("Exit")));
    QStringList question;
    ASSERT_TRUE(
        support::WaitFor([&] { return !(question = support::VisibleWindows(QStringLiteral("^Exit$"))).isEmpty(); },
                         20000))
        << program.errorOutput().toStdString();
    EXPECT_TRUE(program.running());
    ASSERT_TRUE(support::XdotoolSucceeds({QStringLiteral("windowfocus"), QStringLiteral("--sync"), question.first()}));
    ASSERT_TRUE(support::XdotoolSucceeds({QStringLiteral("key"), QStringLiteral("Return")}));
    ASSERT_TRUE(program.waitForExit(20000));
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_TRUE(support::WaitFor([&] { return watcher.methods().contains(QStringLiteral("Unregistered")); }));
    EXPECT_FALSE(QDBusConnection::sessionBus().interface()->isServiceRegistered(item).value());
}

TEST_F(TrayX11Test, WithoutATrayHostTheProgramRunsAllTheSame)
{
    SaveSetting(keys::ShowSplashScreen, QStringLiteral("0"));
    support::ProgramProcess program(Executable, folder.path());
    start(program);
    ASSERT_TRUE(program.waitForErrorLine(QStringLiteral("tessivo.startup: ready"), 30000))
        << program.errorOutput().toStdString();
    support::Settle(500);
    EXPECT_TRUE(program.running());
    program.signal(SIGTERM);
    ASSERT_TRUE(program.waitForExit());
    EXPECT_EQ(program.exitCode(), 0);
}
