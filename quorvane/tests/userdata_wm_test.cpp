// A user's albums and playlists, made in the real programs on a desktop,
// live in the user's own data file, outside the build: a rebuild whose
// delivered data file changed, and the build folder removed and made
// anew, leave every one of them, and the new delivered table comes in.
#include "common/DataFile.h"
#include "common/PlaylistTables.h"
#include "platform/settings/Settings.h"
#include "tests/support/DeliveredDataFile.h"
#include "tests/support/Files.h"
#include "tests/support/MediaFiles.h"
#include "tests/support/ProgramProcess.h"
#include "tests/support/RealDesktop.h"
#include "tests/support/SoundServer.h"
#include "tests/support/TempProgramFolder.h"
#include "tests/support/TestPictures.h"
#include "tests/support/Waiting.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <ostream>

namespace {

const QString Quorvane = QStringLiteral(QUORVANE_EXECUTABLE);
const QString Tessivo = QStringLiteral(TESSIVO_EXECUTABLE);

// What a later version delivers: one table more, with a row of its own.
const QString LaterVersion = QStringLiteral("CREATE TABLE Bookmarks (BookmarkName TEXT NOT NULL DEFAULT '');\n"
                                            "INSERT INTO Bookmarks VALUES ('delivered');\n");

// A build folder: bin/ holds the programs and the delivered data file.
struct Build {
    QTemporaryDir root;
    QString bin() const { return root.filePath(QStringLiteral("bin")); }
    QString delivered() const { return bin() + QStringLiteral("/Quorvane.QVD"); }
    bool make(const QString &extraSql)
    {
        return QDir().mkpath(bin()) && support::MakeDeliveredDataFile(delivered(), extraSql);
    }
};

// What the user's file holds: the albums with their files, the audio
// playlists with theirs, and the tables.
struct Stored {
    QStringList albums, albumFiles, playlists, playlistFiles, tables, bookmarks;
    bool operator==(const Stored &) const = default;
};

void PrintTo(const Stored &s, std::ostream *out)
{
    for (const QStringList *list : {&s.albums, &s.albumFiles, &s.playlists, &s.playlistFiles, &s.tables, &s.bookmarks})
        *out << "[" << list->join(QStringLiteral(", ")).toStdString() << "] ";
}

Stored stored()
{
    Stored s;
    Database db;
    EXPECT_EQ(db.open(support::TempProgramFolder::dataFilePath(), keys::DataPassword.Default().toUtf8()),
              Database::Status::Ok);
    for (const PlaylistChoice &c : playlistsByName(QStringLiteral("B"), db)) {
        s.albums << c.PlaylistName;
        s.albumFiles << playlistFiles(c.PlaylistID, db);
    }
    for (const PlaylistChoice &c : playlistsByName(QStringLiteral("A"), db)) {
        s.playlists << c.PlaylistName;
        for (const PlaylistEntry &entry : playlistEntries(c.PlaylistID, db))
            s.playlistFiles << entry.PlaylistFile;
    }
    s.tables = db.tableNames();
    if (s.tables.contains(QStringLiteral("Bookmarks"))) {
        Statement rows = db.prepare(QStringLiteral("SELECT BookmarkName FROM Bookmarks ORDER BY rowid"));
        while (rows.next())
            s.bookmarks << rows.columnText(0);
    }
    return s;
}

void snapshot(const QString &name)
{
    support::SaveScreenSnapshot(QStringLiteral("userdata-") + name);
}

// The album program from `bin`, on the desktop, until its window is active.
std::unique_ptr<support::ProgramProcess> startQuorvane(const QString &bin, const support::PrivateSoundServer &sound)
{
    auto program = std::make_unique<support::ProgramProcess>(Quorvane, bin);
    program->addEnvironment(sound.clientEnvironment());
    support::PrepareForDesktop(*program);
    program->setEnvironmentValue(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("quorvane.windows.info=true"));
    EXPECT_TRUE(program->start());
    const QString window = support::WaitForWindow(QStringLiteral("^ Quorvane$"), 30000);
    EXPECT_FALSE(window.isEmpty()) << program->errorOutput().toStdString();
    EXPECT_TRUE(support::WaitForActiveWindow(window, 10000));
    support::Settle(1000);
    // Into the thumbnail window, whose keys the letter commands are.
    support::Click(support::InnerGeometry(window).topLeft() + QPoint(450, 200));
    support::Settle(300);
    return program;
}

void end(support::ProgramProcess &program)
{
    program.signal(SIGTERM);
    EXPECT_TRUE(program.waitForExit());
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_TRUE(program.messages().isEmpty()) << program.messages().join('\n').toStdString();
}

TEST(UsersDataOnADesktop, AlbumsAndPlaylistsSurviveARebuildAndTheBuildFolderRemoved)
{
    ASSERT_TRUE(support::WindowManagerRuns());
    const support::PrivateSoundServer sound;
    ASSERT_TRUE(sound.isRunning()) << sound.error().toStdString();
    SaveSetting(keys::ShowSplashScreen, QStringLiteral("0"));
    SaveSetting(keys::MainMaximized, QStringLiteral("No"));
    // The options were saved once: the first-run options dialog does not come up.
    SaveSetting(keys::Defined, QStringLiteral("Yes"));
    // The user's pictures and music, where the editors look first.
    const QString pictures = QDir::home().filePath(QStringLiteral("Pictures"));
    const QString music = QDir::home().filePath(QStringLiteral("Music"));
    ASSERT_TRUE(QDir().mkpath(pictures) && QDir().mkpath(music));
    QStringList pictureFiles, tones;
    for (const char *name : {"beach.jpg", "dunes.jpg"}) {
        pictureFiles << QDir(pictures).filePath(QString::fromLatin1(name));
        support::WriteFile(pictureFiles.last(), support::EncodePicture(support::QuadrantPicture({64, 48}), "jpg"));
    }
    for (const char *name : {"a first.wav", "b second.wav"}) {
        tones << QDir(music).filePath(QString::fromLatin1(name));
        QString error;
        ASSERT_TRUE(support::MakeTone(tones.last(), 1, &error)) << error.toStdString();
    }

    auto build = std::make_unique<Build>();
    ASSERT_TRUE(build->make(QString()));
    const QByteArray delivered = support::ContentsOf(build->delivered());

    // The album, made in the album editor: Ctrl+B with no album yet opens it.
    {
        auto quorvane = startQuorvane(build->bin(), sound);
        support::Keys(QStringLiteral("ctrl+b"));
        ASSERT_TRUE(quorvane->waitForErrorLine(QStringLiteral("quorvane.windows: loaded AlbumEdit"), 20000))
            << quorvane->errorOutput().toStdString();
        support::Settle(1000);
        snapshot(QStringLiteral("album-editor-opened"));
        support::TypeText(QStringLiteral("Holiday"));
        support::Keys(QStringLiteral("alt+s"));
        support::Settle(1500);
        // "Add A&ll" shares its letter with "C&lear": the first Alt+L takes
        // the focus to it, the space bar presses it.
        support::Keys(QStringLiteral("alt+l"));
        support::Settle(300);
        support::Keys(QStringLiteral("space"));
        support::Settle(500);
        snapshot(QStringLiteral("album-editor"));
        support::Keys(QStringLiteral("alt+n"));
        support::Settle(1000);
        snapshot(QStringLiteral("album-saved"));
        end(*quorvane);
    }
    const Stored withAlbum = stored();
    ASSERT_EQ(withAlbum.albums, QStringList{QStringLiteral("Holiday")});
    EXPECT_EQ(withAlbum.albumFiles, pictureFiles);

    // The playlist, made in the player's editor: "//audio" with no playlist opens it.
    {
        support::ProgramProcess tessivo(Tessivo, build->bin());
        tessivo.addEnvironment(sound.clientEnvironment());
        support::PrepareForDesktop(tessivo);
        tessivo.setEnvironmentValue(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("tessivo.search.info=true"));
        ASSERT_TRUE(tessivo.start({QStringLiteral("//audio")}));
        const QString editor = support::WaitForWindow(QStringLiteral("^ Audio Playlist Editor$"), 30000);
        ASSERT_FALSE(editor.isEmpty()) << tessivo.errorOutput().toStdString();
        ASSERT_TRUE(tessivo.waitForErrorLine(QStringLiteral("tessivo.search: search done: 2 files"), 30000))
            << tessivo.errorOutput().toStdString();
        support::Settle(500);
        support::ActivateWindow(editor);
        ASSERT_TRUE(support::WaitForActiveWindow(editor));
        support::TypeText(QStringLiteral("Road trip"));
        support::Keys(QStringLiteral("alt+a"));
        support::Settle(300);
        support::Keys(QStringLiteral("alt+s"));
        support::Settle(1000);
        snapshot(QStringLiteral("playlist-saved"));
        end(tessivo);
    }
    const Stored before = stored();
    ASSERT_EQ(before.playlists, QStringList{QStringLiteral("Road trip")});
    EXPECT_EQ(before.playlistFiles, tones);
    EXPECT_EQ(support::ContentsOf(build->delivered()), delivered) << "the programs wrote to the delivered file";

    // A pull brings changed SQL and the build remakes the delivered file.
    ASSERT_TRUE(support::MakeDeliveredDataFile(build->delivered(), LaterVersion));
    {
        auto quorvane = startQuorvane(build->bin(), sound);
        end(*quorvane);
    }
    Stored after = stored();
    EXPECT_TRUE(after.tables.contains(QStringLiteral("Bookmarks"))) << after.tables.join(' ').toStdString();
    EXPECT_EQ(after.bookmarks, QStringList{QStringLiteral("delivered")});
    after.tables.removeAll(QStringLiteral("Bookmarks"));
    after.bookmarks.clear();
    EXPECT_EQ(after, before) << "after a rebuild";

    // rm -rf build, and a build of the later version from nothing.
    build.reset();
    build = std::make_unique<Build>();
    ASSERT_TRUE(build->make(LaterVersion));
    {
        auto quorvane = startQuorvane(build->bin(), sound);
        support::Keys(QStringLiteral("ctrl+b"));
        support::Settle(1000);
        snapshot(QStringLiteral("album-chooser-after-new-build"));
        end(*quorvane);
    }
    after = stored();
    EXPECT_EQ(after.bookmarks, QStringList{QStringLiteral("delivered")}) << "added once";
    after.tables.removeAll(QStringLiteral("Bookmarks"));
    after.bookmarks.clear();
    EXPECT_EQ(after, before) << "after the build folder was removed";
}

} // namespace
