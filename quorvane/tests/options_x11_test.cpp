// The album program started for real on an X server of the test's own, with
// desktop folders of its own: a first run opens the options dialog, whose
// Save (Alt+S) defines the options and takes the file types; the end of the
// session while the dialog's closing question is up closes the question and
// the program cleanly, keeping what the program keeps at a session's end.
#include "platform/desktop/MimeApps.h"
#include "platform/presence/Presence.h"
#include "platform/settings/Settings.h"
#include "tests/support/DesktopFolders.h"
#include "tests/support/Files.h"
#include "tests/support/ProgramProcess.h"
#include "tests/support/Snapshot.h"
#include "tests/support/TempProgramFolder.h"
#include "tests/support/Waiting.h"
#include "tests/support/XWindows.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QRegularExpression>
#include <QScreen>
#include <functional>
#include <gtest/gtest.h>

#include <csignal>

namespace {

const QString Executable = QStringLiteral(QUORVANE_EXECUTABLE);
const QString OptionsLoaded = QStringLiteral("quorvane.windows: loaded OptionsEntry");

// The program on a first run (no options defined), its main window shown
// and focused once the first-run timer has opened the options dialog.
struct FirstRun {
    support::DesktopFolders desktop; // the settings too
    support::TempProgramFolder folder;
    support::ProgramProcess program{Executable, folder.path()};
    QString mainWindow;

    explicit FirstRun(bool showMessages)
    {
        desktop.setSystemDefault(QStringLiteral("image/jpeg"), QStringLiteral("viewer.desktop"));
        SaveSetting(keys::ShowSplashScreen, QStringLiteral("0"));
        SaveSetting(keys::MainMaximized, QStringLiteral("No"));
        program.setEnvironmentValue(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        program.setEnvironmentValue(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("quorvane.windows.info=true"));
        if (showMessages)
            program.showMessages();
    }
    ::testing::AssertionResult start()
    {
        if (!program.start())
            return ::testing::AssertionFailure() << "not started";
        if (!program.waitForErrorLine(OptionsLoaded, 30000))
            return ::testing::AssertionFailure() << "no options dialog: " << program.errorOutput().toStdString();
        QStringList windows;
        if (!support::WaitFor(
                [&] { return !(windows = support::VisibleWindows(QStringLiteral("^ Quorvane$"))).isEmpty(); }, 20000))
            return ::testing::AssertionFailure() << "no main window";
        mainWindow = windows.first();
        support::Settle(800);
        if (!support::XdotoolSucceeds({QStringLiteral("windowfocus"), QStringLiteral("--sync"), mainWindow}))
            return ::testing::AssertionFailure() << "main window not focused";
        support::Settle(500);
        return ::testing::AssertionSuccess();
    }
    // Presses the keys on the focused main window until `done` (the window
    // system may take a while under load to hand the focus to the dialog).
    bool pressUntil(const QString &keys, const std::function<bool()> &done)
    {
        for (int attempt = 0; attempt < 4; ++attempt) {
            support::XdotoolSucceeds({QStringLiteral("windowfocus"), QStringLiteral("--sync"), mainWindow});
            support::Settle(300);
            // A click on the dialog's heading (centred over the main window, at
            // its top) makes it the active child window, with the focus.
            const QRegularExpressionMatch size = QRegularExpression(QStringLiteral("Geometry: (\\d+)x(\\d+)"))
                                                     .match(support::WindowGeometry(mainWindow));
            if (size.hasMatch())
                support::XdotoolSucceeds({QStringLiteral("mousemove"), QStringLiteral("--window"), mainWindow,
                                          QString::number(size.captured(1).toInt() / 2), QStringLiteral("100"),
                                          QStringLiteral("click"), QStringLiteral("1")});
            support::Settle(300);
            support::XdotoolSucceeds({QStringLiteral("key"), keys});
            if (support::WaitFor(done, 8000))
                return true;
        }
        return false;
    }
};

} // namespace

TEST(OptionsX11, AFirstRunOpensTheOptionsWhoseSaveDefinesThemAndTakesTheFileTypes)
{
    FirstRun run(false);
    ASSERT_TRUE(run.start());
    support::SaveSnapshot(QGuiApplication::primaryScreen()->grabWindow(0).toImage(),
                          QStringLiteral("quorvane_options_x11"));
    EXPECT_TRUE(run.pressUntil(QStringLiteral("alt+s"), [] {
        return GetSetting(keys::Defined) == QLatin1String("Yes");
    })) << run.program.errorOutput().toStdString();
    EXPECT_EQ(GetSetting(QStringLiteral("PictureOptions")), QStringLiteral("11111111000000000001"));
    EXPECT_EQ(
        desktop::MimeAppsFile(support::ContentsOf(run.desktop.userMimeApps())).defaults(QStringLiteral("image/jpeg")),
        QStringList{QStringLiteral("Quorvane.File.desktop")});
    EXPECT_EQ(GetSetting(keys::JPGPrior), QStringLiteral("viewer.desktop"));
    EXPECT_TRUE(run.program.messages().isEmpty()) << run.program.messages().join('\n').toStdString();

    run.program.signal(SIGTERM);
    ASSERT_TRUE(run.program.waitForExit());
    EXPECT_EQ(run.program.exitCode(), 0);
}

TEST(OptionsX11, TheSessionEndWhileAMessageIsUpClosesItAndEndsCleanly)
{
    FirstRun run(true);
    // A default folder that is gone: the save is refused with a message.
    SaveSetting(keys::DefaultFolder, run.folder.filePath(QStringLiteral("gone")));
    ASSERT_TRUE(run.start());
    DeleteSetting(keys::MainWidth);
    ASSERT_TRUE(run.pressUntil(QStringLiteral("alt+s"), [] {
        return !support::VisibleWindows(QStringLiteral("^Quorvane$")).isEmpty();
    })) << run.program.errorOutput().toStdString();
    support::SaveSnapshot(QGuiApplication::primaryScreen()->grabWindow(0).toImage(),
                          QStringLiteral("quorvane_options_message_x11"));

    run.program.signal(SIGTERM);
    ASSERT_TRUE(run.program.waitForExit(20000)) << "still running";
    EXPECT_EQ(run.program.exitCode(), 0) << run.program.errorOutput().toStdString();
    // What a session's end keeps is kept; the refused save wrote nothing.
    EXPECT_FALSE(GetSetting(keys::MainWidth).isEmpty());
    EXPECT_TRUE(GetSetting(QStringLiteral("Defined")).isEmpty());
    EXPECT_TRUE(GetSetting(QStringLiteral("PictureOptions")).isEmpty());
    EXPECT_FALSE(presence::WindowExists(presence::QuorvaneCaption));
}
