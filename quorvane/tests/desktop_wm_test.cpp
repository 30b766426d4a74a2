// The album program as its user meets it: the real executable on an X
// server with a window manager, driven by real input.
#include "platform/settings/Settings.h"
#include "tests/support/ProgramProcess.h"
#include "tests/support/RealDesktop.h"
#include "tests/support/TempProgramFolder.h"

#include <gtest/gtest.h>

namespace {

const QString Executable = QStringLiteral(QUORVANE_EXECUTABLE);

TEST(QuorvaneOnADesktop, TheMainWindowIsFramedAndActive)
{
    ASSERT_TRUE(support::WindowManagerRuns());
    support::TempProgramFolder folder;
    SaveSetting(keys::ShowSplashScreen, QStringLiteral("0"));
    SaveSetting(keys::MainMaximized, QStringLiteral("No"));
    support::ProgramProcess program(Executable, folder.path());
    support::PrepareForDesktop(program);
    ASSERT_TRUE(program.start());

    const QString window = support::WaitForWindow(QStringLiteral("^ Quorvane$"));
    ASSERT_FALSE(window.isEmpty()) << program.errorOutput().toStdString();
    const QRect inner = support::InnerGeometry(window);
    const QRect frame = support::FrameGeometry(window);
    // The manager's frame lies round the inside, its title bar above it.
    EXPECT_TRUE(frame.contains(inner));
    EXPECT_GT(inner.top(), frame.top());
    EXPECT_TRUE(support::WaitForActiveWindow(window));
    support::SaveScreenSnapshot(QStringLiteral("quorvane-desktop-main-window"));
}

} // namespace
