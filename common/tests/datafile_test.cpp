#include "common/DataFile.h"

#include "common/CaptionTable.h"
#include "common/HelpFileTable.h"
#include "common/MessageSink.h"
#include "common/PlaylistTables.h"
#include "common/ProgramServices.h"
#include "common/ProgramVariables.h"
#include "common/SwatchTable.h"
#include "common/UserDataFile.h"
#include "platform/settings/Settings.h"
#include "tests/support/DeliveredDataFile.h"
#include "tests/support/Files.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempProgramFolder.h"
#include "tests/support/TestEnvironment.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QThread>
#include <csignal>
#include <gtest/gtest.h>

namespace {

const QString MissingOrCorrupted = QStringLiteral("The Quorvane data file is missing or corrupted!");

struct RecordingSink : MessageSink {
    RecordingSink() { SetMessageSink(this); }
    ~RecordingSink() override { SetMessageSink(nullptr); }
    int ShowMessage(const QString &prompt, int buttons, const QString &) override
    {
        messages << prompt;
        styles << buttons;
        return 1;
    }
    QStringList messages;
    QList<int> styles;
};

struct RecordingServices : ProgramServices {
    RecordingServices() { SetProgramServices(this); }
    ~RecordingServices() override { SetProgramServices(nullptr); }
    void SetSplashStatus(const QString &text) override { statuses << text; }
    QStringList statuses;
};

QStringList folderEntries(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

QStringList userFolderEntries()
{
    return folderEntries(support::TempProgramFolder::userDataFolder());
}

// Every row of every table but the tour's text, as text, in stored order.
QMap<QString, QStringList> userRows(Database &db = DataConnection)
{
    QMap<QString, QStringList> rows;
    for (const QString &table : db.tableNames()) {
        if (table == QLatin1String("HelpFile"))
            continue;
        Statement query = db.prepare(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(table));
        while (query.next()) {
            QStringList row;
            for (int c = 0; c < query.columnCount(); ++c)
                row << query.columnText(c);
            rows[table] << row.join(QLatin1Char('|'));
        }
    }
    return rows;
}

QStringList rowsOf(const QString &sql, Database &db = DataConnection)
{
    QStringList rows;
    Statement query = db.prepare(sql);
    while (query.next()) {
        QStringList row;
        for (int c = 0; c < query.columnCount(); ++c)
            row << query.columnText(c);
        rows << row.join(QLatin1Char('|'));
    }
    return rows;
}

// A later version of the programs: one table more, with rows of its own,
// and the tour's first line reworded.
const QString LaterVersion = QStringLiteral(
    "CREATE TABLE Bookmarks (BookmarkName TEXT NOT NULL DEFAULT '' COLLATE NOCASE, BookmarkPlace INTEGER);\n"
    "CREATE INDEX BookmarksName ON Bookmarks (BookmarkName);\n"
    "INSERT INTO Bookmarks VALUES ('first', 1), ('second', 2);\n"
    "UPDATE HelpFile SET HelpText = 'Welcome to the new Quorvane.' WHERE HelpLine = 10;\n");

QByteArray garbage(int size)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 31 + 7) % 256);
    return bytes;
}

} // namespace

TEST(DataFile, TheFirstOpenMakesTheUsersOwnFileFromTheDeliveredOne)
{
    support::ScopedConfigHome home;
    support::TempProgramFolder folder;
    ASSERT_TRUE(folder.isValid());
    const QByteArray delivered = support::ContentsOf(folder.deliveredFilePath());
    ASSERT_FALSE(QFileInfo::exists(folder.dataFilePath()));
    RecordingSink sink;
    RecordingServices services;

    SplashShown = false;
    {
        // Whatever the umask, the user's file and its folder are the user's alone.
        const support::ScopedUmask umask(0);
        ASSERT_TRUE(OpenDataFile());
    }
    EXPECT_TRUE(DataConnection.isOpen());
    EXPECT_EQ(DataFilePath, folder.dataFilePath());
    EXPECT_EQ(DataFilePath, qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/Quorvane/Quorvane.QVD"));
    EXPECT_EQ(DeliveredDataFilePath, QDir::currentPath() + QStringLiteral("/Quorvane.QVD"));
    EXPECT_EQ(DataPassword, QStringLiteral("tandrel48215"));
    EXPECT_EQ(support::ModeOf(folder.userDataFolder()), 0700);
    for (const char *suffix : {"", "-wal", "-shm"})
        EXPECT_EQ(support::ModeOf(folder.dataFilePath() + QLatin1String(suffix)), 0600) << suffix;
    EXPECT_TRUE(sink.messages.isEmpty());
    EXPECT_TRUE(services.statuses.isEmpty());
    const std::optional<int> album = addPlaylist(QStringLiteral("Holiday"), QStringLiteral("B"), false);
    ASSERT_TRUE(album);
    CloseDataFile();
    EXPECT_FALSE(DataConnection.isOpen());

    // From now on it is that file, as the user left it.
    const QString stamp = support::FileStamp(folder.dataFilePath());
    SplashShown = true;
    ASSERT_TRUE(OpenDataFile());
    SplashShown = false;
    EXPECT_EQ(services.statuses, QStringList{QStringLiteral("PLEASE WAIT... Opening data file")});
    EXPECT_EQ(readPlaylistHeader(*album)->PlaylistName, QStringLiteral("Holiday"));
    CloseDataFile();
    EXPECT_EQ(support::FileStamp(folder.dataFilePath()).section(QLatin1Char(':'), 0, 0),
              stamp.section(QLatin1Char(':'), 0, 0))
        << "the same file";
    // The delivered file is only read.
    EXPECT_EQ(folderEntries(folder.path()), QStringList{QStringLiteral("Quorvane.QVD")});
    EXPECT_EQ(support::ContentsOf(folder.deliveredFilePath()), delivered);
    EXPECT_EQ(userFolderEntries(), QStringList{QStringLiteral("Quorvane.QVD")});
}

TEST(DataFile, AUsersFileLeftOpenToOthersIsNarrowed)
{
    support::ScopedConfigHome home;
    support::TempProgramFolder folder;
    ASSERT_TRUE(OpenDataFile());
    CloseDataFile();
    ASSERT_TRUE(QFile::setPermissions(folder.userDataFolder(), QFileDevice::Permissions(0x7755)));
    ASSERT_TRUE(QFile::setPermissions(folder.dataFilePath(), QFileDevice::Permissions(0x6644)));
    ASSERT_EQ(support::ModeOf(folder.dataFilePath()), 0644);
    ASSERT_TRUE(OpenDataFile());
    EXPECT_EQ(support::ModeOf(folder.userDataFolder()), 0700);
    for (const char *suffix : {"", "-wal", "-shm"})
        EXPECT_EQ(support::ModeOf(folder.dataFilePath() + QLatin1String(suffix)), 0600) << suffix;
    CloseDataFile();
}

TEST(DataFile, RefusesAUsersFileItCannotUseOnceAndTouchesNothing)
{
    struct Case {
        const char *what;
        std::function<void(const QString &path)> make;
    };
    const Case cases[] = {
        {"garbage bytes", [](const QString &path) { support::WriteFile(path, garbage(20000)); }},
        {"empty file", [](const QString &path) { support::WriteFile(path, QByteArray()); }},
        {"a folder of that name", [](const QString &path) { QDir().mkpath(path); }},
        {"a plain database",
         [](const QString &path) {
             Database db;
             ASSERT_EQ(db.create(path, QByteArray()), Database::Status::Ok);
             db.execute(QStringLiteral("CREATE TABLE PlaylistHeader (PlaylistID INTEGER)"));
         }},
        {"another password",
         [](const QString &path) {
             Database db;
             ASSERT_EQ(db.create(path, QByteArrayLiteral("other password")), Database::Status::Ok);
             ASSERT_TRUE(db.execute(QStringLiteral("CREATE TABLE PlaylistHeader (PlaylistID INTEGER)")));
         }},
        // Without a delivered file there is nothing to add the tables from.
        {"our password but not our tables",
         [](const QString &path) {
             Database db;
             ASSERT_EQ(db.create(path, keys::DataPassword.Default().toUtf8()), Database::Status::Ok);
             db.execute(QStringLiteral("CREATE TABLE PlaylistHeader (PlaylistID INTEGER)"));
         }},
        {"a damaged page",
         [](const QString &path) {
             ASSERT_TRUE(QFile::copy(support::TempProgramFolder::deliveredDataFile(), path));
             QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
             QFile file(path);
             ASSERT_TRUE(file.open(QIODevice::ReadWrite));
             file.seek(file.size() - 700); // inside the last page
             file.write(garbage(64));
         }},
    };
    support::ScopedConfigHome home;
    for (const Case &c : cases) {
        support::TempProgramFolder folder(false);
        ASSERT_TRUE(QDir().mkpath(folder.userDataFolder()));
        c.make(folder.dataFilePath());
        const QStringList before = folderEntries(folder.path());
        const QStringList userBefore = userFolderEntries();
        const QByteArray bytes = support::ContentsOf(folder.dataFilePath());
        RecordingSink sink;

        EXPECT_FALSE(OpenDataFile()) << c.what;
        EXPECT_FALSE(DataConnection.isOpen()) << c.what;
        EXPECT_EQ(sink.messages, QStringList{MissingOrCorrupted}) << c.what;
        EXPECT_EQ(sink.styles, QList<int>{16}) << c.what;
        EXPECT_EQ(folderEntries(folder.path()), before) << c.what << ": something was created";
        EXPECT_EQ(userFolderEntries(), userBefore) << c.what << ": something was created";
        EXPECT_EQ(support::ContentsOf(folder.dataFilePath()), bytes) << c.what << ": the file was changed";
        CloseDataFile(); // harmless after a failed open
    }
}

TEST(DataFile, MakesNoUsersFileFromADeliveredFileItCannotUse)
{
    struct Case {
        const char *what;
        std::function<void(const QString &path)> make;
    };
    const Case cases[] = {
        {"missing", [](const QString &) {}},
        {"garbage bytes", [](const QString &path) { support::WriteFile(path, garbage(20000)); }},
        {"another password",
         [](const QString &path) {
             Database db;
             ASSERT_EQ(db.create(path, QByteArrayLiteral("other password")), Database::Status::Ok);
         }},
        {"our password but not our tables",
         [](const QString &path) {
             Database db;
             ASSERT_EQ(db.create(path, keys::DataPassword.Default().toUtf8()), Database::Status::Ok);
             db.execute(QStringLiteral("CREATE TABLE PlaylistHeader (PlaylistID INTEGER)"));
         }},
    };
    support::ScopedConfigHome home;
    for (const Case &c : cases) {
        support::TempProgramFolder folder(false);
        c.make(folder.deliveredFilePath());
        const QStringList before = folderEntries(folder.path());
        const QByteArray bytes = support::ContentsOf(folder.deliveredFilePath());
        RecordingSink sink;
        support::LogCapture log;

        EXPECT_FALSE(OpenDataFile()) << c.what;
        EXPECT_EQ(sink.messages, QStringList{MissingOrCorrupted}) << c.what;
        EXPECT_EQ(folderEntries(folder.path()), before) << c.what;
        EXPECT_EQ(support::ContentsOf(folder.deliveredFilePath()), bytes) << c.what;
        EXPECT_TRUE(userFolderEntries().isEmpty()) << c.what << ": " << userFolderEntries().join(' ').toStdString();
        const QStringList warnings = log.warnings(QStringLiteral("quorvane.datafile"));
        ASSERT_EQ(warnings.size(), 1) << c.what;
        EXPECT_TRUE(warnings.first().contains(folder.deliveredFilePath())) << warnings.first().toStdString();
    }
}

TEST(DataFile, ThePasswordComesFromTheSetting)
{
    support::ScopedConfigHome home;
    support::TempProgramFolder folder(false);
    ASSERT_TRUE(QDir().mkpath(folder.userDataFolder()));
    {
        Database db;
        ASSERT_EQ(db.create(folder.dataFilePath(), QByteArrayLiteral("my own words")), Database::Status::Ok);
        QFile schema(QStringLiteral(QUORVANE_SCHEMA));
        ASSERT_TRUE(schema.open(QIODevice::ReadOnly));
        ASSERT_TRUE(db.execute(QString::fromUtf8(schema.readAll())));
    }
    RecordingSink sink;
    EXPECT_FALSE(OpenDataFile());
    ASSERT_TRUE(SaveSetting(QStringLiteral("DataPassword"), QStringLiteral("my own words")));
    EXPECT_TRUE(OpenDataFile());
    EXPECT_EQ(sink.messages.size(), 1);
    CloseDataFile();
}

TEST(DataFile, FailuresSayWhyOnceAndNeverThePassword)
{
    support::ScopedConfigHome home;
    const QString password = QStringLiteral("words for no log");
    ASSERT_TRUE(SaveSetting(keys::DataPassword, password));
    support::TempProgramFolder folder; // the delivered file, with the default password
    ASSERT_TRUE(folder.isValid());
    RecordingSink sink;
    support::LogCapture log;

    EXPECT_FALSE(OpenDataFile());
    QStringList warnings = log.warnings(QStringLiteral("quorvane.datafile"));
    ASSERT_EQ(warnings.size(), 1) << warnings.join('\n').toStdString();
    EXPECT_TRUE(warnings.first().contains(folder.dataFilePath()));
    EXPECT_TRUE(warnings.first().contains(QStringLiteral("password"))) << "the cause is named";

    // A reader answering "empty" on a failure tells the SQL and the engine's reason, not the values.
    ASSERT_TRUE(DeleteSetting(keys::DataPassword));
    ASSERT_TRUE(OpenDataFile());
    ASSERT_TRUE(DataConnection.execute(QStringLiteral("DROP TABLE FileCaptions")));
    log.clear();
    EXPECT_EQ(readCaption(QStringLiteral("holiday-secret.jpg")), QString());
    EXPECT_FALSE(saveCaption(QStringLiteral("holiday-secret.jpg"), QStringLiteral("caption")));
    warnings = log.warnings(QStringLiteral("quorvane.datafile"));
    ASSERT_EQ(warnings.size(), 2) << warnings.join('\n').toStdString();
    for (const QString &w : warnings) {
        EXPECT_TRUE(w.contains(QStringLiteral("no such table: FileCaptions"))) << w.toStdString();
        EXPECT_TRUE(w.contains(QStringLiteral("FROM FileCaptions"))) << w.toStdString();
    }
    CloseDataFile();
    EXPECT_FALSE(log.contains(QStringLiteral("holiday-secret")));
    EXPECT_FALSE(log.contains(password));
    EXPECT_FALSE(log.contains(keys::DataPassword.Default()));
}

TEST(DataFile, PathsHaveOneSlashAtTheRoot)
{
    support::ScopedConfigHome home;
    RecordingSink sink;
    const QString before = QDir::currentPath();
    QDir::setCurrent(QStringLiteral("/"));
    EXPECT_FALSE(OpenDataFile()); // no data file at the root
    QDir::setCurrent(before);
    EXPECT_EQ(DeliveredDataFilePath, QStringLiteral("/Quorvane.QVD"));
}

TEST(DataFile, TheDeliveredFileHoldsTheNineTablesEmpty)
{
    const std::pair<const char *, QStringList> tables[] = {
        {"PlaylistHeader",
         {"PlaylistID", "PlaylistName", "PlaylistType", "PlaylistSequence", "PlaylistPreventDuplicates",
          "PlaylistSortAlphabetically"}},
        {"PlaylistFiles", {"PlaylistID", "PlaylistRow", "PlaylistFile", "PlaylistSelected"}},
        {"FileCaptions", {"FileName", "FileCaption"}},
        {"CD_Titles",
         {"MediaID", "MediaNumber", "MediaDownloaded", "MediaTitle", "MediaArtist", "MediaStyle", "MediaYear",
          "MediaTracks", "MediaSequence"}},
        {"CD_Songs", {"MediaID", "SongTrack", "SongNumber", "SongTitle", "SongSelected"}},
        {"MediaTitles", {"MediaType", "MediaNumber", "MediaTitle", "MediaDownloaded"}},
        {"WebBrowser", {"WebType", "WebString"}},
        {"HelpFile", {"HelpID", "HelpLine", "HelpText"}},
        {"ColorSwatches", {"ColorNumber"}},
    };
    const QString path = support::TempProgramFolder::deliveredDataFile();
    EXPECT_EQ(support::ModeOf(path), 0444) << "the programs only ever read it";
    Database plain;
    EXPECT_EQ(plain.open(path, QByteArray()), Database::Status::NotADatabase) << "readable without the password";

    Database db;
    ASSERT_EQ(db.open(path, keys::DataPassword.Default().toUtf8()), Database::Status::Ok);
    QStringList names;
    for (const auto &[table, columns] : tables) {
        names << QString::fromLatin1(table);
        Statement info = db.prepare(QStringLiteral("PRAGMA table_info(%1)").arg(table));
        QStringList got;
        while (info.next())
            got << info.columnText(1);
        EXPECT_EQ(got, columns) << table;
        Statement count = db.prepare(QStringLiteral("SELECT count(*) FROM %1").arg(table));
        ASSERT_TRUE(count.next());
        if (QLatin1String(table) != QLatin1String("HelpFile")) {
            EXPECT_EQ(count.columnInt(0), 0) << table;
        }
    }
    names.sort(Qt::CaseInsensitive);
    QStringList present = db.tableNames();
    present.sort(Qt::CaseInsensitive);
    EXPECT_EQ(present, names);
    EXPECT_TRUE(db.integrityCheck());
}

TEST(DataFile, CloseCompactsInPlaceAndLeavesNoOtherFile)
{
    support::ScopedConfigHome home;
    support::TempProgramFolder folder;
    ASSERT_TRUE(OpenDataFile());
    const std::optional<int> keep = addPlaylist(QStringLiteral("kept"), QStringLiteral("B"), false);
    const std::optional<int> drop = addPlaylist(QStringLiteral("dropped"), QStringLiteral("B"), false);
    ASSERT_TRUE(keep && drop);
    QStringList files;
    for (int i = 0; i < 3000; ++i)
        files << QStringLiteral("/pictures/holiday/picture number %1.jpg").arg(i);
    ASSERT_TRUE(saveAlbumEntries(*keep, files.mid(0, 10)));
    ASSERT_TRUE(saveAlbumEntries(*drop, files));
    ASSERT_TRUE(deletePlaylist(*drop));
    DataConnection.execute(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    const qint64 before = QFileInfo(folder.dataFilePath()).size();

    // Another program holds the file open all the while.
    Database other;
    ASSERT_EQ(other.open(folder.dataFilePath(), keys::DataPassword.Default().toUtf8()), Database::Status::Ok);
    CloseDataFile();
    EXPECT_LT(QFileInfo(folder.dataFilePath()).size(), before / 2);
    EXPECT_EQ(playlistFiles(*keep, other), files.mid(0, 10));
    EXPECT_TRUE(saveCaption(QStringLiteral("after.jpg"), QStringLiteral("written after the compaction"), other));
    other.close();

    EXPECT_EQ(folderEntries(folder.path()), QStringList{QStringLiteral("Quorvane.QVD")});
    EXPECT_EQ(userFolderEntries(), QStringList{QStringLiteral("Quorvane.QVD")});
    ASSERT_TRUE(OpenDataFile());
    EXPECT_EQ(readCaption(QStringLiteral("after.jpg")), QStringLiteral("written after the compaction"));
    EXPECT_EQ(playlistFiles(*keep), files.mid(0, 10));
    CloseDataFile();
}

TEST(DataFile, ThreeProgramsSaveAtOnceAndLoseNothing)
{
    support::ScopedConfigHome home;
    support::TempProgramFolder folder;
    ASSERT_TRUE(folder.isValid());
    struct Worker {
        QString name;
        int seconds;
    };
    // Three first starts at once: one file for the three. "short" closes,
    // and so compacts, while the other two keep writing.
    const Worker workers[] = {{QStringLiteral("long1"), 4}, {QStringLiteral("short"), 2}, {QStringLiteral("long2"), 4}};
    const int entries = 40;
    std::vector<std::unique_ptr<QProcess>> processes;
    for (const Worker &w : workers) {
        auto p = std::make_unique<QProcess>();
        p->setWorkingDirectory(folder.path());
        p->start(QStringLiteral(DATAFILE_WORKER),
                 {QStringLiteral("write"), w.name, QString::number(w.seconds), QString::number(entries)});
        ASSERT_TRUE(p->waitForStarted());
        processes.push_back(std::move(p));
    }
    std::vector<int> made;
    for (size_t i = 0; i < processes.size(); ++i) {
        QProcess &p = *processes[i];
        ASSERT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.exitCode(), 0) << workers[i].name.toStdString() << ": " << p.readAllStandardError().toStdString();
        made.push_back(QString::fromLatin1(p.readAllStandardOutput()).trimmed().toInt());
        EXPECT_GT(made.back(), 0) << workers[i].name.toStdString();
    }

    EXPECT_EQ(folderEntries(folder.path()), QStringList{QStringLiteral("Quorvane.QVD")});
    EXPECT_EQ(userFolderEntries(), QStringList{QStringLiteral("Quorvane.QVD")}) << "the three made one file";
    ASSERT_TRUE(OpenDataFile());
    QString report;
    EXPECT_TRUE(DataConnection.integrityCheck(&report)) << report.toStdString();
    QHash<QString, int> ids;
    for (const PlaylistChoice &c : playlistsByKey(QStringLiteral("A")))
        ids.insert(c.PlaylistName, c.PlaylistID);
    int total = 0;
    for (size_t i = 0; i < processes.size(); ++i) {
        for (int n = 0; n < made[i]; ++n) {
            const QString list = QStringLiteral("%1-%2").arg(workers[i].name).arg(n);
            ASSERT_TRUE(ids.contains(list)) << list.toStdString();
            const QList<PlaylistEntry> got = playlistEntries(ids.value(list));
            ASSERT_EQ(got.size(), entries) << list.toStdString();
            for (int j = 0; j < entries; ++j) {
                ASSERT_EQ(got[j].PlaylistFile, QStringLiteral("%1/%2/%3").arg(workers[i].name).arg(n).arg(j));
                ASSERT_EQ(got[j].PlaylistRow, j + 1);
                ASSERT_EQ(got[j].PlaylistSelected, j % 2 == 0);
            }
            EXPECT_EQ(readCaption(list + QStringLiteral(".jpg")), QStringLiteral("caption of ") + list);
            ++total;
        }
    }
    EXPECT_EQ(ids.size(), total) << "lists that no program made";
    CloseDataFile();
}

TEST(DataFile, AKilledSaveLeavesTheOldListOrTheNewOne)
{
    support::ScopedConfigHome home;
    support::TempProgramFolder folder;
    const int entries = 20000;
    ASSERT_TRUE(OpenDataFile());
    const std::optional<int> id = addPlaylist(QStringLiteral("big"), QStringLiteral("A"), false, false);
    ASSERT_TRUE(id);
    CloseDataFile();

    // Kill at different moments of a save: right after it starts, and later.
    for (int delayMs : {0, 7, 23, 61, 150}) {
        QProcess p;
        p.setWorkingDirectory(folder.path());
        p.start(QStringLiteral(DATAFILE_WORKER),
                {QStringLiteral("churn"), QString::number(*id), QString::number(entries)});
        ASSERT_TRUE(p.waitForStarted());
        // Wait for the second save to start, so that an earlier one is complete.
        QByteArray out;
        while (!out.contains("saving 1\n") && p.state() == QProcess::Running) {
            p.waitForReadyRead(100);
            out += p.readAllStandardOutput();
        }
        ASSERT_EQ(p.state(), QProcess::Running) << p.readAllStandardError().toStdString();
        QThread::msleep(delayMs);
        ::kill(static_cast<pid_t>(p.processId()), SIGKILL);
        ASSERT_TRUE(p.waitForFinished(10000));

        ASSERT_TRUE(OpenDataFile()) << delayMs;
        const QList<PlaylistEntry> got = playlistEntries(*id);
        ASSERT_FALSE(got.isEmpty()) << delayMs;
        const QString version = got.first().PlaylistFile.section(QLatin1Char('/'), 0, 0);
        const int k = version.mid(1).toInt();
        ASSERT_EQ(got.size(), entries + k % 7) << "a part of version " << version.toStdString();
        for (int j = 0; j < got.size(); ++j) {
            ASSERT_EQ(got[j].PlaylistFile, QStringLiteral("%1/%2").arg(version).arg(j)) << delayMs;
            ASSERT_EQ(got[j].PlaylistRow, j + 1);
        }
        QString report;
        EXPECT_TRUE(DataConnection.integrityCheck(&report)) << report.toStdString();
        CloseDataFile();
    }
}

TEST(DataFile, ANewerDeliveredFileAddsItsTablesAndChangesNoUserRow)
{
    support::ScopedConfigHome home;
    support::TempProgramFolder folder;
    ASSERT_TRUE(OpenDataFile());
    const std::optional<int> album = addPlaylist(QStringLiteral("Holiday"), QStringLiteral("B"), true);
    const std::optional<int> playlist = addPlaylist(QStringLiteral("Morning"), QStringLiteral("A"), false, true);
    ASSERT_TRUE(album && playlist);
    ASSERT_TRUE(saveAlbumEntries(*album, {QStringLiteral("/p/beach.jpg"), QStringLiteral("/p/dunes.jpg")}));
    ASSERT_TRUE(savePlaylistEntries(*playlist, {{QStringLiteral("/m/one.mp3"), true, 0}}));
    ASSERT_TRUE(saveCaption(QStringLiteral("beach.jpg"), QStringLiteral("The beach")));
    ASSERT_TRUE(saveSwatches({{255, QStringLiteral("Red")}}));
    // The tour's text is the programs' own: whatever is in the user's file goes.
    ASSERT_TRUE(DataConnection.execute(QStringLiteral("UPDATE HelpFile SET HelpText = 'changed' WHERE HelpLine = 15")));
    const QMap<QString, QStringList> before = userRows();
    CloseDataFile();

    ASSERT_TRUE(support::MakeDeliveredDataFile(folder.deliveredFilePath(), LaterVersion));
    support::LogCapture log;
    ASSERT_TRUE(OpenDataFile());
    EXPECT_TRUE(log.warnings(QStringLiteral("quorvane.datafile")).isEmpty());
    EXPECT_EQ(rowsOf(QStringLiteral("SELECT * FROM Bookmarks")), (QStringList{"first|1", "second|2"}));
    EXPECT_TRUE(DataConnection.schema().contains(
        QStringLiteral("index BookmarksName CREATE INDEX BookmarksName ON Bookmarks (BookmarkName)")));
    QMap<QString, QStringList> after = userRows();
    after.remove(QStringLiteral("Bookmarks"));
    EXPECT_EQ(after, before);
    const QList<HelpLineRow> tour = helpLines();
    ASSERT_GE(tour.size(), 2);
    EXPECT_EQ(tour[0].HelpText, QStringLiteral("Welcome to the new Quorvane."));
    EXPECT_EQ(tour[1].HelpText, QStringLiteral("Let me show you around its windows."));
    QString report;
    EXPECT_TRUE(DataConnection.integrityCheck(&report)) << report.toStdString();
    // The user's rows in the new table are the user's too.
    ASSERT_TRUE(DataConnection.execute(QStringLiteral("DELETE FROM Bookmarks WHERE BookmarkPlace = 1")));
    CloseDataFile();

    // Once up to date, later starts add nothing again.
    ASSERT_TRUE(OpenDataFile());
    EXPECT_EQ(rowsOf(QStringLiteral("SELECT * FROM Bookmarks")), QStringList{"second|2"});
    CloseDataFile();
    EXPECT_EQ(userFolderEntries(), QStringList{QStringLiteral("Quorvane.QVD")});
}

TEST(DataFile, AFirstStartTakesUpTheRecordsAnEarlierVersionKeptBesideThePrograms)
{
    support::ScopedConfigHome home;
    support::TempProgramFolder folder;
    // Earlier versions wrote the user's records into the delivered file;
    // the build of a later version sets such a file aside.
    ASSERT_TRUE(QFile::setPermissions(folder.deliveredFilePath(), QFile::ReadOwner | QFile::WriteOwner));
    {
        Database earlier;
        ASSERT_EQ(earlier.open(folder.deliveredFilePath(), keys::DataPassword.Default().toUtf8()),
                  Database::Status::Ok);
        ASSERT_TRUE(addPlaylist(QStringLiteral("Holiday"), QStringLiteral("B"), true, std::nullopt, earlier));
    }
    ASSERT_TRUE(support::MakeDeliveredDataFile(folder.deliveredFilePath(), LaterVersion));
    const QString kept = EarlierRecordsFile(folder.deliveredFilePath());
    ASSERT_FALSE(kept.isEmpty()) << folderEntries(folder.path()).join(' ').toStdString();
    const QByteArray keptBytes = support::ContentsOf(kept);

    ASSERT_TRUE(OpenDataFile());
    EXPECT_EQ(rowsOf(QStringLiteral("SELECT PlaylistName FROM PlaylistHeader")), QStringList{"Holiday"});
    EXPECT_EQ(rowsOf(QStringLiteral("SELECT * FROM Bookmarks")), (QStringList{"first|1", "second|2"}))
        << "and it is brought up to date with the delivered file";
    EXPECT_EQ(helpLines().value(0).HelpText, QStringLiteral("Welcome to the new Quorvane."));
    CloseDataFile();
    EXPECT_EQ(support::ContentsOf(kept), keptBytes) << "the kept file is only read";
    EXPECT_EQ(support::ModeOf(support::TempProgramFolder::dataFilePath()), 0600);
}

TEST(DataFile, AnOlderOrEqualDeliveredFileChangesNothing)
{
    support::ScopedConfigHome home;
    support::TempProgramFolder folder;
    ASSERT_TRUE(OpenDataFile());
    ASSERT_TRUE(addPlaylist(QStringLiteral("Holiday"), QStringLiteral("B"), false));
    ASSERT_TRUE(DataConnection.execute(LaterVersion)); // as if the user's file had come from a later version
    const QMap<QString, QStringList> before = userRows();
    const QStringList tour = rowsOf(QStringLiteral("SELECT * FROM HelpFile ORDER BY rowid"));
    CloseDataFile();

    // A rebuild of the same delivered text: another file, the same tables.
    ASSERT_TRUE(support::MakeDeliveredDataFile(folder.deliveredFilePath()));
    ASSERT_TRUE(OpenDataFile());
    EXPECT_EQ(userRows(), before) << "a table the delivered file lacks is kept";
    EXPECT_NE(rowsOf(QStringLiteral("SELECT * FROM HelpFile ORDER BY rowid")), tour) << "the delivered tour";
    CloseDataFile();
}

TEST(DataFile, ADeliveredFileThatCannotBeReadLeavesTheUsersFileAsItWas)
{
    support::ScopedConfigHome home;
    support::TempProgramFolder folder;
    ASSERT_TRUE(OpenDataFile());
    ASSERT_TRUE(addPlaylist(QStringLiteral("Holiday"), QStringLiteral("B"), false));
    const QMap<QString, QStringList> before = userRows();
    CloseDataFile();

    QFile::remove(folder.deliveredFilePath());
    support::WriteFile(folder.deliveredFilePath(), garbage(30000));
    support::LogCapture log;
    RecordingSink sink;
    ASSERT_TRUE(OpenDataFile());
    EXPECT_TRUE(sink.messages.isEmpty());
    EXPECT_EQ(userRows(), before);
    const QStringList warnings = log.warnings(QStringLiteral("quorvane.datafile"));
    ASSERT_EQ(warnings.size(), 1) << warnings.join('\n').toStdString();
    EXPECT_TRUE(warnings.first().contains(folder.deliveredFilePath())) << warnings.first().toStdString();
    CloseDataFile();

    // Without a delivered file at all (a program folder that lost it): the user's file is used as it is.
    QFile::remove(folder.deliveredFilePath());
    ASSERT_TRUE(OpenDataFile());
    EXPECT_EQ(userRows(), before);
    CloseDataFile();
}

// A program that begins the opening on a thread of its own while it builds
// its windows, as the paint program does, meets a newer delivered file as
// any start does: each case makes the opening (in the program folder it is
// given) and then OpenDataFile in the current program folder.
TEST(DataFile, AnEarlyOpeningBringsTheFileUpToDateAsAnyStartDoes)
{
    enum class Delivered { Later, LaterElsewhere, SameSizeAndTimeOtherText, Unreadable };
    const struct {
        const char *name;
        Delivered delivered;
    } cases[] = {
        {"the opening's program folder holds the later file", Delivered::Later},
        // The opening read another folder's file (the older one): the start
        // still takes up the one beside the program.
        {"the opening read another, older delivered file", Delivered::LaterElsewhere},
        // Only the tour's text differs: the file keeps its size and is given
        // back its time; its bytes tell it from the older one.
        {"a file of the same size and time with other text", Delivered::SameSizeAndTimeOtherText},
        {"a delivered file that cannot be read", Delivered::Unreadable},
    };
    const QString otherText = QStringLiteral("UPDATE HelpFile SET HelpText = 'Welcome to Quorvane; welcome!' WHERE "
                                             "HelpLine = 10;\n");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        support::ScopedConfigHome home;
        support::TempProgramFolder folder;
        support::TempProgramFolder elsewhere;
        // The user's file, from the delivered file of an earlier version.
        const QString older = c.delivered == Delivered::SameSizeAndTimeOtherText
                                  ? QStringLiteral("UPDATE HelpFile SET HelpText = 'Welcome to Quorvane, the first.' "
                                                   "WHERE HelpLine = 10;\n")
                                  : QString();
        ASSERT_TRUE(support::MakeDeliveredDataFile(folder.deliveredFilePath(), older));
        ASSERT_TRUE(QDir::setCurrent(folder.path()));
        ASSERT_TRUE(OpenDataFile());
        ASSERT_TRUE(addPlaylist(QStringLiteral("Holiday"), QStringLiteral("B"), true));
        ASSERT_TRUE(saveCaption(QStringLiteral("beach.jpg"), QStringLiteral("The beach")));
        const QMap<QString, QStringList> before = userRows();
        const QStringList tourBefore = rowsOf(QStringLiteral("SELECT * FROM HelpFile ORDER BY rowid"));
        CloseDataFile();

        const QFileInfo olderFile(folder.deliveredFilePath());
        const QDateTime olderTime = olderFile.lastModified();
        const qint64 olderSize = olderFile.size();
        QString openingFolder = folder.path();
        switch (c.delivered) {
        case Delivered::Later:
            ASSERT_TRUE(support::MakeDeliveredDataFile(folder.deliveredFilePath(), LaterVersion));
            break;
        case Delivered::LaterElsewhere:
            QFile::remove(elsewhere.deliveredFilePath());
            ASSERT_TRUE(QFile::copy(folder.deliveredFilePath(), elsewhere.deliveredFilePath()));
            ASSERT_TRUE(support::MakeDeliveredDataFile(folder.deliveredFilePath(), LaterVersion));
            openingFolder = elsewhere.path();
            break;
        case Delivered::SameSizeAndTimeOtherText: {
            ASSERT_TRUE(support::MakeDeliveredDataFile(folder.deliveredFilePath(), otherText));
            QFile file(folder.deliveredFilePath());
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            ASSERT_TRUE(file.setFileTime(olderTime, QFileDevice::FileModificationTime));
            file.close();
            ASSERT_EQ(QFileInfo(folder.deliveredFilePath()).size(), olderSize);
            ASSERT_EQ(QFileInfo(folder.deliveredFilePath()).lastModified(), olderTime);
            break;
        }
        case Delivered::Unreadable:
            QFile::remove(folder.deliveredFilePath());
            support::WriteFile(folder.deliveredFilePath(), garbage(30000));
            break;
        }

        support::LogCapture log;
        RecordingSink sink;
        {
            DataFileOpening early(openingFolder);
            ASSERT_TRUE(OpenDataFile(&early));
        }
        EXPECT_TRUE(sink.messages.isEmpty());
        const QStringList warnings = log.warnings(QStringLiteral("quorvane.datafile"));
        QMap<QString, QStringList> after = userRows();
        switch (c.delivered) {
        case Delivered::Later:
        case Delivered::LaterElsewhere:
            EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
            EXPECT_EQ(rowsOf(QStringLiteral("SELECT * FROM Bookmarks")), (QStringList{"first|1", "second|2"}));
            EXPECT_EQ(helpLines().value(0).HelpText, QStringLiteral("Welcome to the new Quorvane."));
            after.remove(QStringLiteral("Bookmarks"));
            EXPECT_EQ(after, before);
            break;
        case Delivered::SameSizeAndTimeOtherText:
            EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
            EXPECT_EQ(helpLines().value(0).HelpText, QStringLiteral("Welcome to Quorvane; welcome!"));
            EXPECT_EQ(after, before);
            break;
        case Delivered::Unreadable:
            EXPECT_EQ(warnings.size(), 1) << "said once: " << warnings.join('\n').toStdString();
            EXPECT_EQ(rowsOf(QStringLiteral("SELECT * FROM HelpFile ORDER BY rowid")), tourBefore);
            EXPECT_EQ(after, before);
            break;
        }
        QString report;
        EXPECT_TRUE(DataConnection.integrityCheck(&report)) << report.toStdString();
        CloseDataFile();
    }
}

TEST(DataFile, ManyFirstStartsAtOnceMakeOneFileAndLeaveNoCopy)
{
    support::ScopedConfigHome home;
    support::TempProgramFolder folder;
    // A copy left by a first start that was killed, and one of a program still making its own.
    QProcess ended;
    ended.start(QStringLiteral("true"));
    ASSERT_TRUE(ended.waitForFinished());
    QProcess living;
    living.start(QStringLiteral("sleep"), {QStringLiteral("60")});
    ASSERT_TRUE(living.waitForStarted());
    ASSERT_TRUE(QDir().mkpath(folder.userDataFolder()));
    const QString abandoned = QStringLiteral("Quorvane.QVD.new-%1-0badc0de").arg(ended.processId());
    const QString inTheMaking = QStringLiteral("Quorvane.QVD.new-%1-0000cafe").arg(living.processId());
    support::WriteFile(folder.userDataFolder() + QLatin1Char('/') + abandoned, garbage(1000));
    support::WriteFile(folder.userDataFolder() + QLatin1Char('/') + inTheMaking, garbage(1000));

    std::vector<std::unique_ptr<QProcess>> starts;
    for (int i = 0; i < 8; ++i) {
        auto p = std::make_unique<QProcess>();
        p->setWorkingDirectory(folder.path());
        p->start(QStringLiteral(DATAFILE_WORKER),
                 {QStringLiteral("write"), QStringLiteral("start%1").arg(i), QStringLiteral("1"), QStringLiteral("3")});
        starts.push_back(std::move(p));
    }
    for (auto &p : starts) {
        ASSERT_TRUE(p->waitForFinished(60000));
        EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
    }
    living.kill();
    living.waitForFinished();
    EXPECT_EQ(userFolderEntries(), (QStringList{QStringLiteral("Quorvane.QVD"), inTheMaking}));
    ASSERT_TRUE(OpenDataFile());
    QStringList names;
    for (const PlaylistChoice &c : playlistsByKey(QStringLiteral("A")))
        names << c.PlaylistName.section(QLatin1Char('-'), 0, 0);
    names.removeDuplicates();
    names.sort();
    EXPECT_EQ(names.size(), 8) << names.join(' ').toStdString();
    CloseDataFile();
}

TEST(DeliveredDataFile, ARemakeSetsAsideAFileThatAnEarlierVersionKeptRecordsIn)
{
    support::ScratchFolder bin;
    const QString delivered = bin.path(QStringLiteral("Quorvane.QVD"));
    ASSERT_TRUE(support::MakeDeliveredDataFile(delivered));
    // A remake of an untouched file just replaces it.
    ASSERT_TRUE(support::MakeDeliveredDataFile(delivered));
    EXPECT_EQ(bin.entries(), QStringList{QStringLiteral("Quorvane.QVD")});

    // Versions before the user's own file wrote the user's records here.
    ASSERT_TRUE(QFile::setPermissions(delivered, QFile::ReadOwner | QFile::WriteOwner));
    {
        Database db;
        ASSERT_EQ(db.open(delivered, keys::DataPassword.Default().toUtf8()), Database::Status::Ok);
        ASSERT_TRUE(addPlaylist(QStringLiteral("Holiday"), QStringLiteral("B"), false, std::nullopt, db));
    }
    ASSERT_TRUE(support::MakeDeliveredDataFile(delivered, LaterVersion));
    const QStringList entries = bin.entries();
    ASSERT_EQ(entries.size(), 2) << entries.join(' ').toStdString();
    EXPECT_EQ(entries[0], QStringLiteral("Quorvane.QVD"));
    EXPECT_TRUE(entries[1].startsWith(QStringLiteral("Quorvane.QVD.kept-"))) << entries[1].toStdString();
    Database kept;
    ASSERT_EQ(kept.open(bin.path(entries[1]), keys::DataPassword.Default().toUtf8()), Database::Status::Ok);
    EXPECT_EQ(rowsOf(QStringLiteral("SELECT PlaylistName FROM PlaylistHeader"), kept), QStringList{"Holiday"});
    Database fresh;
    ASSERT_EQ(fresh.open(delivered, keys::DataPassword.Default().toUtf8()), Database::Status::Ok);
    EXPECT_TRUE(rowsOf(QStringLiteral("SELECT PlaylistName FROM PlaylistHeader"), fresh).isEmpty());
    EXPECT_EQ(support::ModeOf(delivered), 0444);
}
