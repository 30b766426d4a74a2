#include "common/DataFile.h"

#include "common/CaptionTable.h"
#include "common/MessageSink.h"
#include "common/PlaylistTables.h"
#include "common/ProgramServices.h"
#include "common/ProgramVariables.h"
#include "platform/settings/Settings.h"
#include "tests/support/Files.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempProgramFolder.h"
#include "tests/support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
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

QByteArray garbage(int size)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 31 + 7) % 256);
    return bytes;
}

} // namespace

TEST(DataFile, OpensTheDeliveredFileOfTheCurrentFolder)
{
    support::ScopedConfigHome home;
    support::TempProgramFolder folder;
    ASSERT_TRUE(folder.isValid());
    RecordingSink sink;
    RecordingServices services;

    SplashShown = false;
    ASSERT_TRUE(OpenDataFile());
    EXPECT_TRUE(DataConnection.isOpen());
    EXPECT_EQ(DataFilePath, QDir::currentPath() + QStringLiteral("/Quorvane.QVD"));
    EXPECT_EQ(DataPassword, QStringLiteral("tandrel48215"));
    EXPECT_TRUE(sink.messages.isEmpty());
    EXPECT_TRUE(services.statuses.isEmpty());
    CloseDataFile();
    EXPECT_FALSE(DataConnection.isOpen());

    SplashShown = true;
    ASSERT_TRUE(OpenDataFile());
    SplashShown = false;
    EXPECT_EQ(services.statuses, QStringList{QStringLiteral("PLEASE WAIT... Opening data file")});
    CloseDataFile();
    EXPECT_EQ(folderEntries(folder.path()), QStringList{QStringLiteral("Quorvane.QVD")});
}

TEST(DataFile, RefusesWhatItCannotUseOnceAndTouchesNothing)
{
    struct Case {
        const char *what;
        std::function<void(const QString &path)> make;
    };
    const Case cases[] = {
        {"missing", [](const QString &) {}},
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
        c.make(folder.dataFilePath());
        const QStringList before = folderEntries(folder.path());
        const QByteArray bytes = support::ContentsOf(folder.dataFilePath());
        RecordingSink sink;

        EXPECT_FALSE(OpenDataFile()) << c.what;
        EXPECT_FALSE(DataConnection.isOpen()) << c.what;
        EXPECT_EQ(sink.messages, QStringList{MissingOrCorrupted}) << c.what;
        EXPECT_EQ(sink.styles, QList<int>{16}) << c.what;
        EXPECT_EQ(folderEntries(folder.path()), before) << c.what << ": something was created";
        EXPECT_EQ(support::ContentsOf(folder.dataFilePath()), bytes) << c.what << ": the file was changed";
        CloseDataFile(); // harmless after a failed open
    }
}

TEST(DataFile, ThePasswordComesFromTheSetting)
{
    support::ScopedConfigHome home;
    support::TempProgramFolder folder(false);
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
    EXPECT_EQ(DataFilePath, QStringLiteral("/Quorvane.QVD"));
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
    // "short" closes, and so compacts, while the other two keep writing.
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
