// Each program as a new user first meets it on a desktop: the real
// executables under a window manager, no tray host, a folder of their own
// pictures and songs. The pictures of the top-level README are these
// snapshots (scripts/update-screenshots copies them to docs/).
#include "platform/settings/Settings.h"
#include "tests/support/MediaFiles.h"
#include "tests/support/ProgramProcess.h"
#include "tests/support/RealDesktop.h"
#include "tests/support/SessionBus.h"
#include "tests/support/Snapshot.h"
#include "tests/support/SoundServer.h"
#include "tests/support/TempProgramFolder.h"
#include "tests/support/TestPictures.h"
#include "tests/support/Waiting.h"

#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString Quorvane = QStringLiteral(QUORVANE_EXECUTABLE);
const QString Tessivo = QStringLiteral(TESSIVO_EXECUTABLE);
const QString Korbelle = QStringLiteral(KORBELLE_EXECUTABLE);

// A pixel that is neither the windows' greys nor black or white: picture
// content on the screen.
bool Colourful(QRgb pixel)
{
    const int r = qRed(pixel), g = qGreen(pixel), b = qBlue(pixel);
    return std::max({r, g, b}) - std::min({r, g, b}) > 60;
}

int ColourfulPixels(const QImage &screen)
{
    int count = 0;
    for (int y = 0; y < screen.height(); y += 2) {
        const auto *line = reinterpret_cast<const QRgb *>(screen.constScanLine(y));
        for (int x = 0; x < screen.width(); x += 2)
            count += Colourful(line[x]) ? 1 : 0;
    }
    return count;
}

class FirstLook : public support::SessionBusSuite {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(support::WindowManagerRuns());
        ASSERT_TRUE(bus->isRunning()) << bus->error().toStdString();
        ASSERT_TRUE(media.isValid());
        ASSERT_TRUE(sound.isRunning()) << sound.error().toStdString();
        SaveSetting(keys::ShowSplashScreen, QStringLiteral("0"));
    }

    // Photograph-like pictures, as a camera's folder holds them.
    void writePictures(int count)
    {
        for (int i = 0; i < count; ++i) {
            const QImage picture = support::PhotoLikePicture(QSize(640, 480), unsigned(i + 1));
            ASSERT_TRUE(picture.save(media.filePath(QStringLiteral("holiday-%1.jpg").arg(i + 1, 2, 10, QChar('0'))),
                                     "JPEG", 90));
        }
    }

    void start(support::ProgramProcess &program, const QStringList &arguments = {})
    {
        support::PrepareForDesktop(program);
        program.setEnvironmentValue(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus->address());
        ASSERT_TRUE(program.start(arguments));
    }

    // The snapshot of the window with its frame, once pictures show in it.
    void snapshotWhenPicturesShow(const QString &window, const QString &name)
    {
        const QRect frame = support::FrameGeometry(window);
        EXPECT_TRUE(support::WaitForScreen(frame, [](const QImage &shown) { return ColourfulPixels(shown) > 2000; }))
            << "no picture shows in " << name.toStdString();
        support::Settle(500);
        support::SaveScreenSnapshot(name, support::FrameGeometry(window));
    }

    support::PrivateSoundServer sound;
    support::TempProgramFolder folder;
    QTemporaryDir media;
};

TEST_F(FirstLook, QuorvaneShowsTheChosenFolderAsThumbnails)
{
    writePictures(8);
    // A user who has answered the first start's questions once.
    SaveSetting(keys::Defined, QStringLiteral("Yes"));
    SaveSetting(keys::MainMaximized, QStringLiteral("No"));
    SaveSetting(keys::MainLeft, QStringLiteral("0"));
    SaveSetting(keys::MainTop, QStringLiteral("0"));
    SaveSetting(keys::MainWidth, QString::number(860 * 15));
    SaveSetting(keys::MainHeight, QString::number(600 * 15));
    SaveSetting(keys::DefaultFolder, media.path());
    support::ProgramProcess program(Quorvane, folder.path());
    start(program);
    const QString window = support::WaitForWindow(QStringLiteral("^ Quorvane$"));
    ASSERT_FALSE(window.isEmpty()) << program.errorOutput().toStdString();
    ASSERT_TRUE(support::WaitForActiveWindow(window));
    snapshotWhenPicturesShow(window, QStringLiteral("first-look-quorvane"));
    // The selected picture is framed in red from the start, as the keys find it.
    EXPECT_TRUE(support::WaitForScreen(support::FrameGeometry(window), [](const QImage &shown) {
        return support::CountRgb(shown, qRgb(255, 0, 0)) > 100;
    })) << "the selected thumbnail has no frame";
}

TEST_F(FirstLook, TessivoWithoutATrayOffersItsMenuInAWindowAndPlaysASong)
{
    const QString song = media.filePath(QStringLiteral("song.mp3"));
    QString error;
    ASSERT_TRUE(support::MakeTone(song, 30, &error)) << error.toStdString();
    SaveSetting(keys::AlarmStatus, QStringLiteral("Off"));
    support::ProgramProcess program(Tessivo, folder.path());
    start(program, {song});
    const QString menu = support::WaitForWindow(QStringLiteral("^Tessivo$"), 30000);
    ASSERT_FALSE(menu.isEmpty()) << program.errorOutput().toStdString();
    const QString player = support::WaitForWindow(QStringLiteral("^ Audio Player$"), 30000);
    ASSERT_FALSE(player.isEmpty()) << program.errorOutput().toStdString();
    support::Settle(1500);
    // The two windows side by side, without the empty screen between them.
    support::SaveSnapshotRow({support::GrabScreen(support::FrameGeometry(menu)),
                              support::GrabScreen(support::FrameGeometry(player))},
                             QStringLiteral("first-look-tessivo"));
}

TEST_F(FirstLook, KorbelleOpensAPictureToPaintOn)
{
    writePictures(1);
    SaveSetting(keys::KorbelleMaximized, QStringLiteral("No"));
    SaveSetting(keys::KorbelleLeft, QStringLiteral("0"));
    SaveSetting(keys::KorbelleTop, QStringLiteral("0"));
    SaveSetting(keys::KorbelleWidth, QString::number(900 * 15));
    SaveSetting(keys::KorbelleHeight, QString::number(640 * 15));
    support::ProgramProcess program(Korbelle, folder.path());
    start(program, {media.filePath(QStringLiteral("holiday-01.jpg"))});
    const QString window = support::WaitForWindow(QStringLiteral("^ Korbelle$"));
    ASSERT_FALSE(window.isEmpty()) << program.errorOutput().toStdString();
    ASSERT_TRUE(support::WaitForActiveWindow(window));
    snapshotWhenPicturesShow(window, QStringLiteral("first-look-korbelle"));
}

} // namespace
