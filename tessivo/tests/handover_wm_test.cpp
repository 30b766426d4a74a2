// Pictures handed to the running player as its user hands them: later starts
// of the real program on an X server with a window manager, many at once and
// with names that are no UTF-8. The player lives through them and shows what
// it was handed last.
#include "platform/files/FileNames.h"
#include "platform/settings/Settings.h"
#include "tests/support/ProgramProcess.h"
#include "tests/support/RealDesktop.h"
#include "tests/support/TempProgramFolder.h"
#include "tests/support/Waiting.h"

#include <QBuffer>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

const QString Executable = QStringLiteral(TESSIVO_EXECUTABLE);
const QString PictureWindow = QStringLiteral("^ Picture Tessivo$");

// A picture of one colour, as a PNG file's bytes.
QByteArray solidPicture(QColor colour, QSize size = QSize(320, 240))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Writes the file by its name's bytes, whatever they are.
bool writeByBytes(const QByteArray &name, const QByteArray &bytes)
{
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    const bool written = ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
    return ::close(fd) == 0 && written;
}

class HandOverOnADesktop : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(support::WindowManagerRuns());
        ASSERT_TRUE(folder.isValid());
        SaveSetting(keys::ShowSplashScreen, QStringLiteral("0"));
        support::PrepareForDesktop(owner);
        owner.setEnvironmentValue(QStringLiteral("QT_LOGGING_RULES"),
                                  QStringLiteral("tessivo.startup.info=true;tessivo.dispatch.info=true"));
        ASSERT_TRUE(owner.start());
        ASSERT_TRUE(owner.waitForErrorLine(QStringLiteral("tessivo.startup: ready")))
            << owner.errorOutput().toStdString();
    }
    void TearDown() override
    {
        owner.signal(SIGTERM);
        EXPECT_TRUE(owner.endsWith(0));
    }

    // The paths the owner dispatched as files, in its order.
    QStringList dispatchedFiles()
    {
        static const QRegularExpression line(QStringLiteral("^tessivo\\.dispatch: test 12: (.*)$"));
        QStringList found;
        for (const QString &each : owner.errorLines()) {
            const QRegularExpressionMatch match = line.match(each);
            if (match.hasMatch())
                found << match.captured(1);
        }
        return found;
    }

    // The colour in the middle of the picture window, once it shows `colour`.
    bool pictureWindowShows(QColor colour, QColor *seen)
    {
        return support::WaitFor(
            [&] {
                const QStringList windows = support::VisibleWindowsNamed(PictureWindow);
                if (windows.size() != 1)
                    return false;
                const QRect inside = support::InnerGeometry(windows.first());
                if (inside.isEmpty())
                    return false;
                const QImage screen = support::GrabScreen(inside);
                *seen = screen.pixelColor(screen.width() / 2, screen.height() / 2);
                return *seen == colour;
            },
            20000);
    }

    support::TempProgramFolder folder;
    QTemporaryDir media;
    support::ProgramProcess owner{Executable, folder.path()};
};

} // namespace

// Fifty later starts at once, ten times over: every picture is handed over,
// the player's connection to the display survives, and the picture window
// shows the picture dispatched last.
TEST_F(HandOverOnADesktop, FiftyPicturesAtOnceTenTimesOverLeaveThePlayerShowingTheLast)
{
    constexpr int Pictures = 50;
    constexpr int Rounds = 10;
    QStringList paths;
    QList<QColor> colours;
    for (int i = 0; i < Pictures; ++i) {
        const QColor colour(40 + i * 4, 200 - i * 3, (i * 37) % 256);
        const QString path = media.filePath(QStringLiteral("pic%1.png").arg(i));
        QFile file(path);
        // Each of its own size: the window and its shared image memory are
        // made anew for every picture.
        const QSize size(200 + i * 9, 150 + i * 7);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(solidPicture(colour, size)) > 0);
        paths << path;
        colours << colour;
    }
    int dispatched = 0;
    for (int round = 1; round <= Rounds; ++round) {
        SCOPED_TRACE(round);
        std::vector<std::unique_ptr<support::ProgramProcess>> starts;
        for (const QString &path : paths) {
            starts.push_back(std::make_unique<support::ProgramProcess>(Executable, folder.path()));
            ASSERT_TRUE(starts.back()->start({path}));
        }
        for (const auto &start : starts)
            EXPECT_TRUE(start->endsWith(0, 60000)) << start->errorOutput().toStdString();
        dispatched += Pictures;
        ASSERT_TRUE(support::WaitFor([&] { return dispatchedFiles().size() >= dispatched; }, 60000))
            << dispatchedFiles().size() << " of " << dispatched;
        ASSERT_TRUE(owner.running()) << owner.errorOutput().toStdString();
        const QString last = dispatchedFiles().last();
        QColor seen;
        EXPECT_TRUE(pictureWindowShows(colours[paths.indexOf(last)], &seen))
            << last.toStdString() << " shows " << seen.name().toStdString();
    }
    support::SaveScreenSnapshot(QStringLiteral("tessivo-handover-fifty-at-once"));
    const QByteArray errors = owner.errorOutput();
    EXPECT_FALSE(errors.contains("failed to mmap")) << errors.toStdString();
    EXPECT_FALSE(errors.contains("X11 connection")) << errors.toStdString();
    EXPECT_TRUE(owner.messages().isEmpty()) << owner.messages().join('\n').toStdString();
}

// A picture whose name is no UTF-8 (from an old archive, say), handed to
// the running player: it shows like any other, opened by the name's bytes.
TEST_F(HandOverOnADesktop, APictureWhoseNameIsNoUtf8ShowsLikeAnyOther)
{
    const QColor colour(30, 120, 220);
    const QByteArray name = QFile::encodeName(media.path()) + "/caf\xe9 \xff.png";
    ASSERT_TRUE(writeByBytes(name, solidPicture(colour)));
    // Only a shell passes such bytes.
    QProcess later;
    later.start(QStringLiteral("/bin/sh"),
                {QStringLiteral("-c"), QStringLiteral("exec \"$0\" \"$1$(printf '\\351 \\377').png\""),
                 owner.executablePath(), media.filePath(QStringLiteral("caf"))});
    ASSERT_TRUE(later.waitForFinished(20000));
    EXPECT_EQ(later.exitCode(), 0) << later.readAllStandardError().toStdString();
    QColor seen;
    EXPECT_TRUE(pictureWindowShows(colour, &seen)) << "shows " << seen.name().toStdString() << "\n"
                                                   << owner.errorOutput().toStdString();
    support::SaveScreenSnapshot(QStringLiteral("tessivo-handover-name-not-utf8"));
    EXPECT_TRUE(owner.messages().isEmpty()) << owner.messages().join('\n').toStdString();
    ::unlink(name.constData()); // the temporary folder's clean-up goes by Qt's names
}
