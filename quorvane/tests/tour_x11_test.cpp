// The album program started for real on an X server and a sound server of
// the test's own, its figure beside it and the tour never shown: the
// first-run timer brings the guide up at its home place; the end of the
// session during the introduction ends the program cleanly.
#include "platform/settings/Settings.h"
#include "tests/support/ProgramProcess.h"
#include "tests/support/Snapshot.h"
#include "tests/support/SoundServer.h"
#include "tests/support/TempProgramFolder.h"
#include "tests/support/Waiting.h"
#include "tests/support/XWindows.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QRegularExpression>
#include <QScreen>
#include <gtest/gtest.h>

#include <csignal>

namespace {
const QString Executable = QStringLiteral(QUORVANE_EXECUTABLE);
const QString Sheet = QStringLiteral(GUIDE_SHEET);
} // namespace

TEST(TourX11, AFirstRunShowsTheGuideAtHomeAndASessionEndDuringTheIntroEndsCleanly)
{
    support::PrivateSoundServer server;
    ASSERT_TRUE(server.isRunning()) << server.error().toStdString();
    SaveSetting(keys::ShowSplashScreen, QStringLiteral("0"));
    SaveSetting(keys::MainMaximized, QStringLiteral("No"));
    SaveSetting(keys::MainLeft, QStringLiteral("0"));
    SaveSetting(keys::MainTop, QStringLiteral("0"));
    support::TempProgramFolder folder;
    ASSERT_TRUE(QFile::copy(Sheet, folder.filePath(QStringLiteral("Guide.png"))));
    support::ProgramProcess program(Executable, folder.path());
    support::PrepareForDisplayAndSound(program, server);
    ASSERT_TRUE(program.start());

    QStringList guides;
    ASSERT_TRUE(support::WaitFor(
        [&] { return !(guides = support::VisibleWindows(QStringLiteral("^Quorvane guide$"))).isEmpty(); }, 30000))
        << program.errorOutput().toStdString();
    support::Settle(1500);
    const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    support::SaveSnapshot(screen, QStringLiteral("quorvane_tour_x11"));
    // The figure's robe (blue) shows inside the guide's window.
    const QString geometry = support::Xdotool({QStringLiteral("getwindowgeometry"), guides.first()});
    const QRegularExpressionMatch at = QRegularExpression(QStringLiteral("Position: (\\d+),(\\d+)")).match(geometry);
    ASSERT_TRUE(at.hasMatch()) << geometry.toStdString();
    const QPoint robe(at.captured(1).toInt() + 48, at.captured(2).toInt() + 90);
    const QColor seen = screen.pixelColor(robe);
    EXPECT_GT(seen.blue(), seen.red() + 60) << seen.name().toStdString();

    // The session ends while the guide introduces itself.
    program.signal(SIGTERM);
    ASSERT_TRUE(program.waitForExit(20000));
    EXPECT_EQ(program.exitCode(), 0) << program.errorOutput().toStdString();
    EXPECT_TRUE(GetSetting(keys::MerlinShown.Name()).isEmpty());
}
