// Under an X server of the test's own: the picture the clipboard command
// puts on the system clipboard, read back by another process (xclip), and
// the text kept there when the picture is damaged; and the real program,
// started from a program folder of the test's, ended by Esc typed into its
// thumbnail window (xdotool).
#include "common/Paths.h"
#include "platform/settings/Settings.h"
#include "quorvane/FileCommands.h"
#include "tests/support/Files.h"
#include "tests/support/ProgramProcess.h"
#include "tests/support/RecordedMessages.h"
#include "tests/support/TempProgramFolder.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TestPictures.h"
#include "tests/support/Waiting.h"
#include "tests/support/XWindows.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QTest>
#include <gtest/gtest.h>

using namespace quorvane;

namespace {

const QString Executable = QStringLiteral(QUORVANE_EXECUTABLE);

// What another program reads from the clipboard; this one keeps answering
// its requests meanwhile.
std::optional<QByteArray> ReadClipboard(const QStringList &target)
{
    QProcess xclip;
    xclip.start(QStringLiteral("xclip"), QStringList{QStringLiteral("-selection"), QStringLiteral("clipboard")} + target
                                             + QStringList{QStringLiteral("-o")});
    if (!xclip.waitForStarted(5000))
        return std::nullopt;
    if (!QTest::qWaitFor([&] { return xclip.state() == QProcess::NotRunning; }, 10000))
        return std::nullopt;
    if (xclip.exitStatus() != QProcess::NormalExit || xclip.exitCode() != 0)
        return std::nullopt;
    return xclip.readAllStandardOutput();
}

} // namespace

TEST(FileCommandsX11, AnotherProgramReadsThePictureAndADamagedOneLeavesTheTextThere)
{
    support::ScopedConfigHome config;
    support::TempProgramFolder folder(false);
    support::RecordedMessages messages;
    LoadExtensionLists();
    const QImage picture = support::NoisePicture(QSize(37, 23)).convertToFormat(QImage::Format_RGB32);
    const QString good = folder.filePath(QStringLiteral("good.png"));
    const QString damaged = folder.filePath(QStringLiteral("damaged.png"));
    support::WriteFile(good, support::EncodePicture(picture, "png"));
    support::WriteFile(damaged, support::EncodePicture(picture, "png").left(60));

    ASSERT_TRUE(filecommands::Clipboard(good));
    const std::optional<QByteArray> png = ReadClipboard({QStringLiteral("-t"), QStringLiteral("image/png")});
    ASSERT_TRUE(png.has_value());
    QImage read;
    ASSERT_TRUE(read.loadFromData(*png, "PNG"));
    EXPECT_EQ(read.size(), QSize(37, 23));
    EXPECT_EQ(read.convertToFormat(QImage::Format_RGB32), picture);

    QGuiApplication::clipboard()->setText(QStringLiteral("earlier text"));
    EXPECT_FALSE(filecommands::Clipboard(damaged));
    EXPECT_EQ(messages.prompts(), QStringList{QStringLiteral("An invalid picture cannot be copied to the clipboard")});
    EXPECT_EQ(ReadClipboard({}), QByteArray("earlier text"));
}

TEST(FileCommandsX11, EscInTheThumbnailWindowEndsTheProgramAndStoresItsPlacement)
{
    support::ScopedConfigHome config;
    support::TempProgramFolder folder;
    SaveSetting(keys::ShowSplashScreen, QStringLiteral("0"));
    SaveSetting(keys::MainMaximized, QStringLiteral("No"));
    // The options defined: the first run offers no dialog that would take the key.
    SaveSetting(keys::Defined, QStringLiteral("Yes"));
    DeleteSetting(keys::MainWidth);
    support::ProgramProcess program(Executable, folder.path());
    program.setEnvironmentValue(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    ASSERT_TRUE(program.start());
    QStringList windows;
    ASSERT_TRUE(
        support::WaitFor([&] { return !(windows = support::VisibleWindows(QStringLiteral("^ Quorvane$"))).isEmpty(); },
                         20000))
        << program.errorOutput().toStdString();
    support::Settle(1500); // the thumbnails listed and the first-run steps over
    ASSERT_TRUE(support::XdotoolSucceeds({QStringLiteral("windowfocus"), QStringLiteral("--sync"), windows.first()}));
    ASSERT_TRUE(support::XdotoolSucceeds({QStringLiteral("key"), QStringLiteral("Escape")}));
    ASSERT_TRUE(program.waitForExit(20000)) << program.errorOutput().toStdString();
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_FALSE(GetSetting(keys::MainWidth).isEmpty());
}
