// The sleep timer as its user meets it: the real player program under a
// window manager, its play options chosen with the mouse.
#include "platform/settings/Settings.h"
#include "tests/support/ProgramProcess.h"
#include "tests/support/RealDesktop.h"
#include "tests/support/SoundServer.h"
#include "tests/support/TempProgramFolder.h"
#include "tests/support/Waiting.h"
#include "tests/support/XWindows.h"

#include <gtest/gtest.h>

#include <csignal>

namespace {

const QString Executable = QStringLiteral(TESSIVO_EXECUTABLE);

// Twips of the timer's inside as screen pixels (15 twips a pixel here).
QPoint at(const QString &window, int leftTwips, int topTwips)
{
    return support::InnerGeometry(window).topLeft() + QPoint(leftTwips / 15, topTwips / 15);
}

TEST(SleepTimerWm, TheCompactDiskChoiceTakesAndTheTimerPlaysTheDisk)
{
    ASSERT_TRUE(support::WindowManagerRuns());
    support::PrivateSoundServer server;
    ASSERT_TRUE(server.isRunning()) << server.error().toStdString();
    support::TempProgramFolder folder;
    SaveSetting(keys::ShowSplashScreen, QStringLiteral("0"));
    SaveSetting(keys::SleepPlayOption, QStringLiteral("1"));
    support::ProgramProcess program(Executable, folder.path());
    support::PrepareForDisplayAndSound(program, server);
    ASSERT_TRUE(program.start({QStringLiteral("//sleep")}));
    const QString timer = support::WaitForWindow(QStringLiteral("^ Sleep Timer$"));
    ASSERT_FALSE(timer.isEmpty()) << program.errorOutput().toStdString();
    support::Settle(500);

    // "Compact disk (CD)": the second option of the play frame (180, 2595),
    // at 720, 420 in it.
    support::Click(at(timer, 180 + 720 + 300, 2595 + 420 + 120));
    EXPECT_TRUE(support::WaitFor([] { return GetSetting(keys::SleepPlayOption) == QLatin1String("2"); }, 10000))
        << "the choice is stored: " << GetSetting(keys::SleepPlayOption).toStdString();
    support::SaveScreenSnapshot(QStringLiteral("tessivo-sleeptimer-cd-chosen"), support::FrameGeometry(timer));

    // "Turn On" (the start frame at 180, 1110; the button at 1620, 180 in it)
    // starts the disk, of which this machine has none; never the playlist.
    support::Click(at(timer, 180 + 1620 + 600, 1110 + 180 + 170));
    EXPECT_TRUE(support::WaitFor([&] { return !program.messages().isEmpty(); }, 10000));
    const QStringList messages = program.messages();
    ASSERT_EQ(messages.size(), 1) << messages.join('\n').toStdString();
    EXPECT_TRUE(messages.first() == QLatin1String("Sleep Timer\tNo CD drives are available")
                || messages.first() == QLatin1String("Sleep Timer\tThe CD drive is not ready"))
        << messages.first().toStdString();

    program.signal(SIGTERM);
    ASSERT_TRUE(program.waitForExit());
    EXPECT_EQ(program.exitCode(), 0);
}

} // namespace
