// Where the album program's windows come to lie on a desktop: the real
// executable under a window manager, with real input.
#include "platform/settings/Settings.h"
#include "tests/support/ProgramProcess.h"
#include "tests/support/RealDesktop.h"
#include "tests/support/TempProgramFolder.h"
#include "tests/support/Waiting.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString Executable = QStringLiteral(QUORVANE_EXECUTABLE);
constexpr QRgb Red = qRgb(250, 40, 40);

} // namespace

// A stored place that puts the main window partly below the screen's edge
// (a screen smaller than the last one, say): shown, the window comes back
// inside the work area, and so does the row of minimised display windows at
// the foot of its child area.
TEST(QuorvaneOnADesktop, TheMainWindowAndTheMinimisedRowLieInsideTheWorkArea)
{
    ASSERT_TRUE(support::WindowManagerRuns());
    QTemporaryDir pictures;
    QImage picture(200, 150, QImage::Format_RGB32);
    picture.fill(Red);
    ASSERT_TRUE(picture.save(pictures.filePath(QStringLiteral("red.bmp")), "BMP"));

    const QRect work = QGuiApplication::primaryScreen()->availableGeometry();
    support::TempProgramFolder folder;
    SaveSetting(keys::ShowSplashScreen, QStringLiteral("0"));
    SaveSetting(keys::Defined, QStringLiteral("Yes"));
    SaveSetting(keys::MainMaximized, QStringLiteral("No"));
    SaveSetting(keys::MainLeft, QStringLiteral("1500"));
    // 6780 twips high, its foot 600 twips (40 pixels) below the work area's.
    SaveSetting(keys::MainTop, QString::number((work.bottom() + 1) * 15 - 6780 + 600));
    SaveSetting(keys::MainWidth, QStringLiteral("15000"));
    SaveSetting(keys::MainHeight, QStringLiteral("6780"));
    SaveSetting(keys::DefaultFolder, pictures.path());
    support::ProgramProcess program(Executable, folder.path());
    support::PrepareForDesktop(program);
    ASSERT_TRUE(program.start());
    const QString window = support::WaitForWindow(QStringLiteral("^ Quorvane$"));
    ASSERT_FALSE(window.isEmpty()) << program.errorOutput().toStdString();
    ASSERT_TRUE(support::WaitForActiveWindow(window));
    EXPECT_TRUE(support::WaitFor([&] { return work.contains(support::FrameGeometry(window)); }))
        << "the main window's foot lies at " << support::FrameGeometry(window).bottom() << ", the work area's at "
        << work.bottom();

    // The picture's display window, then minimised with its caption's button.
    QRect thumbnail;
    ASSERT_TRUE(support::WaitForScreen(QRect(), [&](const QImage &screen) {
        return !(thumbnail = support::BoundsOfRgb(screen, Red)).isEmpty();
    }));
    support::DoubleClick(thumbnail.center());
    QRect caption;
    ASSERT_TRUE(support::WaitForScreen(QRect(), [&](const QImage &screen) {
        caption = support::LowestSelectionBand(screen);
        return caption.height() > 10 && caption.bottom() < support::BoundsOfRgb(screen, Red).top();
    })) << "no display window";
    const int captionHeight = caption.height();
    support::Click(QPoint(caption.right() - 53, caption.center().y()));
    QRect minimised;
    EXPECT_TRUE(support::WaitForScreen(QRect(), [&](const QImage &screen) {
        minimised = support::LowestSelectionBand(screen, 60);
        return minimised.top() > caption.bottom() + 100;
    })) << "no minimised window shows";
    support::Settle(300);
    minimised = support::LowestSelectionBand(support::GrabScreen(), 60);
    const QRect inside = support::InnerGeometry(window);
    EXPECT_TRUE(inside.contains(minimised)) << "the minimised window lies outside the main window";
    EXPECT_TRUE(work.contains(minimised)) << "the minimised window lies outside the work area";
    EXPECT_GE(minimised.height(), captionHeight - 2) << "the minimised window is cut";
    support::SaveScreenSnapshot(QStringLiteral("quorvane-desktop-minimised-row"), support::FrameGeometry(window));
}
