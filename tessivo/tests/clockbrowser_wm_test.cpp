// The player program's clock and browser windows as their user meets them:
// the real executable under a window manager, with real input.
#include "platform/settings/Settings.h"
#include "tests/support/ProgramProcess.h"
#include "tests/support/RealDesktop.h"
#include "tests/support/SoundServer.h"
#include "tests/support/TempProgramFolder.h"
#include "tests/support/Waiting.h"
#include "tests/support/XWindows.h"

#include <gtest/gtest.h>

namespace {

const QString Executable = QStringLiteral(TESSIVO_EXECUTABLE);

class PlayerProgram {
public:
    PlayerProgram()
    {
        SaveSetting(keys::ShowSplashScreen, QStringLiteral("0"));
        support::PrepareForDisplayAndSound(program, server);
    }

    // Starts the program with the switch and answers its window of that name.
    QString start(const QString &command, const QString &windowName)
    {
        if (!server.isRunning() || !program.start({command}))
            return {};
        return support::WaitForWindow(windowName, 30000);
    }

    support::PrivateSoundServer server;
    support::TempProgramFolder folder;
    support::ProgramProcess program{Executable, folder.path()};
};

} // namespace

// The alarm clock has no caption bar: its background moves it, but only when
// it is dragged. Two clicks at two points leave it where it is.
TEST(TessivoOnADesktop, AClickOnTheAlarmClocksBackgroundMovesNothingADragMovesIt)
{
    ASSERT_TRUE(support::WindowManagerRuns());
    PlayerProgram run;
    const QString clock = run.start(QStringLiteral("//alarm"), QStringLiteral("^ Alarm Clock$"));
    ASSERT_FALSE(clock.isEmpty()) << run.server.error().toStdString() << run.program.errorOutput().toStdString();
    support::Settle(500);
    const QRect before = support::FrameGeometry(clock);
    const QRect inside = support::InnerGeometry(clock);
    // The strip of the window's own background below its last group.
    const QPoint first(inside.left() + 40, inside.bottom() - 15);
    const QPoint second(inside.left() + 170, inside.bottom() - 10);

    support::Click(first);
    support::Settle(300);
    support::Click(second);
    support::Settle(300);
    support::MovePointer(second + QPoint(40, 20));
    support::Settle(500);
    EXPECT_EQ(support::FrameGeometry(clock), before) << "the clicks moved the window";

    // A drag takes the window along by the distance dragged.
    support::Drag(first, first + QPoint(60, 30));
    EXPECT_TRUE(support::WaitFor([&] {
        return support::FrameGeometry(clock).topLeft() == before.topLeft() + QPoint(60, 30);
    })) << "dragged by (60, 30), the window went from ("
        << before.left() << ", " << before.top() << ") to (" << support::FrameGeometry(clock).left() << ", "
        << support::FrameGeometry(clock).top() << ")";
    support::Click(second + QPoint(60, 30));
    support::Settle(500);
    EXPECT_EQ(support::FrameGeometry(clock).topLeft(), before.topLeft() + QPoint(60, 30));
    support::SaveScreenSnapshot(QStringLiteral("tessivo-desktop-alarm-clock"), support::FrameGeometry(clock));
}

// Add opens the dialog of a new saved link with the keyboard focus in its
// description box: what the user types goes there.
TEST(TessivoOnADesktop, AddSavedLinkOpensWithTheFocusInTheDescription)
{
    ASSERT_TRUE(support::WindowManagerRuns());
    PlayerProgram run;
    const QString browser = run.start(QStringLiteral("//browser"), QStringLiteral("^ Web Browser$"));
    ASSERT_FALSE(browser.isEmpty()) << run.server.error().toStdString() << run.program.errorOutput().toStdString();
    ASSERT_TRUE(support::WaitForActiveWindow(browser, 20000));
    support::Settle(1000);

    // The Add button: 1695 twips left of the window's right edge, 300 below its top.
    const QRect inside = support::InnerGeometry(browser);
    support::Click(QPoint(inside.right() - 88, inside.top() + 30));
    const QString dialog = support::WaitForWindow(QStringLiteral("^ Add Browser Saved Link$"));
    ASSERT_FALSE(dialog.isEmpty());
    EXPECT_TRUE(support::WaitForActiveWindow(dialog)) << "the dialog is not the active window";

    // The description box (1200, 240 twips; 2895 by 285) fills with the text typed.
    const QRect box = QRect(80, 16, 193, 19).translated(support::InnerGeometry(dialog).topLeft());
    // Dark pixels: the text (the caret is a few).
    const auto darkIn = [](const QImage &area) {
        int dark = 0;
        for (int y = 0; y < area.height(); ++y)
            for (int x = 0; x < area.width(); ++x)
                dark += qGray(area.pixel(x, y)) < 100;
        return dark;
    };
    const QRect text = box.adjusted(3, 3, -3, -3);
    EXPECT_LT(darkIn(support::GrabScreen(text)), 30);
    support::TypeText(QStringLiteral("Holiday"));
    EXPECT_TRUE(support::WaitForScreen(text, [&](const QImage &area) { return darkIn(area) > 80; }))
        << "what was typed did not reach the description box";
    support::SaveScreenSnapshot(QStringLiteral("tessivo-desktop-add-saved-link"), support::FrameGeometry(dialog));
}
