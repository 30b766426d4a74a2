// The folder chooser of the album program's Move as its user meets it: the
// real executable under a window manager, real input, and folders made and
// removed beside it while it is open.
#include "platform/settings/Settings.h"
#include "tests/support/ProgramProcess.h"
#include "tests/support/RealDesktop.h"
#include "tests/support/TempProgramFolder.h"
#include "tests/support/Waiting.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString Executable = QStringLiteral(QUORVANE_EXECUTABLE);
constexpr QRgb Red = qRgb(250, 40, 40);

} // namespace

// A folder made and removed in the branch the chooser shows refreshes that
// branch only: the rows stay where they were under the pointer, and a double
// click then chooses the folder of the row it was made on.
TEST(QuorvaneOnADesktop, AFolderChangeLeavesTheChoosersRowsWhereTheyAre)
{
    ASSERT_TRUE(support::WindowManagerRuns());
    // The user's Desktop (the tree's first root) holds more folders than the
    // tree shows at once; the pictures lie in "pics", near its end.
    QTemporaryDir home;
    const QString desktop = home.filePath(QStringLiteral("Desktop"));
    for (int i = 1; i <= 30; ++i)
        ASSERT_TRUE(QDir().mkpath(desktop + QStringLiteral("/d%1").arg(i, 2, 10, QLatin1Char('0'))));
    ASSERT_TRUE(QDir().mkpath(desktop + QStringLiteral("/moved")));
    ASSERT_TRUE(QDir().mkpath(desktop + QStringLiteral("/pics")));
    QImage picture(200, 150, QImage::Format_RGB32);
    picture.fill(Red);
    ASSERT_TRUE(picture.save(desktop + QStringLiteral("/pics/red.bmp"), "BMP"));

    support::TempProgramFolder folder;
    SaveSetting(keys::ShowSplashScreen, QStringLiteral("0"));
    SaveSetting(keys::Defined, QStringLiteral("Yes"));
    SaveSetting(keys::MainMaximized, QStringLiteral("No"));
    SaveSetting(keys::MainLeft, QStringLiteral("0"));
    SaveSetting(keys::MainTop, QStringLiteral("0"));
    SaveSetting(keys::MainWidth, QStringLiteral("15000"));
    SaveSetting(keys::MainHeight, QStringLiteral("12000"));
    SaveSetting(keys::DefaultFolder, desktop + QStringLiteral("/pics"));
    support::ProgramProcess program(Executable, folder.path());
    support::PrepareForDesktop(program);
    program.setEnvironmentValue(QStringLiteral("HOME"), home.path());
    ASSERT_TRUE(program.start());
    const QString window = support::WaitForWindow(QStringLiteral("^ Quorvane$"));
    ASSERT_FALSE(window.isEmpty()) << program.errorOutput().toStdString();
    ASSERT_TRUE(support::WaitForActiveWindow(window));

    // Move on the thumbnail's pop-up menu opens the chooser at "pics".
    QRect thumbnail;
    ASSERT_TRUE(support::WaitForScreen(support::InnerGeometry(window), [&](const QImage &screen) {
        return !(thumbnail = support::BoundsOfRgb(screen, Red)).isEmpty();
    }));
    support::Click(support::InnerGeometry(window).topLeft() + thumbnail.center(), 3);
    support::Settle(500);
    for (const char *key : {"Down", "Down", "Down", "Return"})
        support::Keys(QString::fromLatin1(key));
    support::Settle(1000);
    // The focus goes back from the file name to the tree, which shows its selected row.
    support::Keys(QStringLiteral("shift+Tab"));
    QRect pics;
    ASSERT_TRUE(support::WaitForScreen(QRect(), [&](const QImage &screen) {
        pics = support::LowestSelectionBand(screen);
        return pics.height() > 10;
    })) << "no selected row shows";
    const int row = pics.height();
    // The rows above "pics", "pics" itself, and the row below it.
    const QRect above(pics.left(), pics.top() - 8 * row, pics.width(), 9 * row);
    const QRect below(pics.left(), pics.bottom() + 2, pics.width(), row / 2);
    const QImage aboveBefore = support::GrabScreen(above);
    const QImage belowBefore = support::GrabScreen(below);
    support::SaveScreenSnapshot(QStringLiteral("quorvane-desktop-chooser-before"), above.united(below));

    // "x" sorts after "pics": its row comes below, the rows above stay.
    ASSERT_TRUE(QDir().mkdir(desktop + QStringLiteral("/x")));
    EXPECT_TRUE(support::WaitForScreen(below, [&](const QImage &now) { return now != belowBefore; }))
        << "the new folder did not show below the row at (" << pics.x() << ", " << pics.y() << ") " << pics.width()
        << " x " << pics.height();
    support::Settle(300);
    EXPECT_TRUE(support::GrabScreen(above) == aboveBefore) << "the rows moved when a folder was made";
    support::SaveScreenSnapshot(QStringLiteral("quorvane-desktop-chooser-made"), above.united(below));
    ASSERT_TRUE(QDir().rmdir(desktop + QStringLiteral("/x")));
    EXPECT_TRUE(support::WaitForScreen(below, [&](const QImage &now) { return now == belowBefore; }))
        << "the removed folder still shows";
    support::Settle(300);
    EXPECT_TRUE(support::GrabScreen(above) == aboveBefore) << "the rows moved when a folder was removed";

    // A double click on the row above "pics" chooses "moved": the picture goes there.
    support::DoubleClick(QPoint(pics.left() + 40, pics.center().y() - row));
    EXPECT_TRUE(support::WaitFor([&] { return QFile::exists(desktop + QStringLiteral("/moved/red.bmp")); }, 10000))
        << "the picture was not moved into the folder double-clicked";
    EXPECT_FALSE(QFile::exists(desktop + QStringLiteral("/pics/red.bmp")));
    QStringList elsewhere;
    for (int i = 1; i <= 30; ++i) {
        const QString d = QStringLiteral("/d%1/red.bmp").arg(i, 2, 10, QLatin1Char('0'));
        if (QFile::exists(desktop + d))
            elsewhere << d;
    }
    EXPECT_TRUE(elsewhere.isEmpty()) << elsewhere.join(' ').toStdString();
}
