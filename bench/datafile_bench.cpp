// Saving a playlist of 10,000 entries and reading it back, through the data
// file's own writers and readers, against the sqlite3 command line doing the
// same inserts in one transaction (and the same read) on a plain file.
//   build/bench/datafile_bench [rounds]
#include "common/DataFile.h"
#include "common/PlaylistTables.h"
#include "platform/settings/SettingKeys.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

constexpr int Entries = 10000;
using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

QString entryPath(int i)
{
    return QStringLiteral("/home/user/Music/Album %1/Track %2 - A song title of usual length.mp3")
        .arg(i / 12, 4, 10, QLatin1Char('0'))
        .arg(i, 5, 10, QLatin1Char('0'));
}

// The script the command line runs: the save and the read of our writer.
QByteArray cliScript()
{
    QByteArray script = "BEGIN;\nDELETE FROM PlaylistFiles WHERE PlaylistID = 1;\n";
    for (int i = 0; i < Entries; ++i) {
        QString path = entryPath(i);
        path.replace(QLatin1Char('\''), QStringLiteral("''"));
        script += QStringLiteral("INSERT INTO PlaylistFiles (PlaylistID, PlaylistRow, PlaylistFile, PlaylistSelected) "
                                 "VALUES (1, %1, '%2', 0);\n")
                      .arg(i + 1)
                      .arg(path)
                      .toUtf8();
    }
    script += "COMMIT;\nSELECT PlaylistSelected, PlaylistFile, PlaylistRow FROM PlaylistFiles "
              "WHERE PlaylistID = 1 ORDER BY PlaylistRow, rowid;\n";
    return script;
}

double runCli(const QString &database, const QByteArray &script)
{
    QProcess cli;
    cli.setStandardOutputFile(QProcess::nullDevice());
    const auto start = Clock::now();
    cli.start(QStringLiteral("sqlite3"), {database});
    cli.write(script);
    cli.closeWriteChannel();
    if (!cli.waitForFinished(120000) || cli.exitCode() != 0) {
        std::fprintf(stderr, "sqlite3 failed: %s\n", cli.readAllStandardError().constData());
        return -1;
    }
    return millisecondsSince(start);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 7;
    QTemporaryDir dir;
    const QString ours = dir.filePath(QStringLiteral("Quorvane.QVD"));
    const QString plain = dir.filePath(QStringLiteral("plain.db"));
    if (!QFile::copy(QStringLiteral(DELIVERED_DATA_FILE), ours)) {
        std::fprintf(stderr, "no delivered data file at %s\n", DELIVERED_DATA_FILE);
        return 1;
    }
    QFile::setPermissions(ours, QFile::ReadOwner | QFile::WriteOwner);

    // Ours: the encrypted file through the playlist writer and reader.
    Database db;
    auto start = Clock::now();
    if (db.open(ours, keys::DataPassword.Default().toUtf8()) != Database::Status::Ok)
        return 1;
    const double openMs = millisecondsSince(start);
    const std::optional<int> id = addPlaylist(QStringLiteral("bench"), QStringLiteral("A"), false, false, db);
    QList<PlaylistEntry> entries;
    for (int i = 0; i < Entries; ++i)
        entries.append({entryPath(i), false, 0});
    std::vector<double> save, read, both;
    for (int r = 0; r < rounds; ++r) {
        start = Clock::now();
        if (!id || !savePlaylistEntries(*id, entries, db))
            return 1;
        const double s = millisecondsSince(start);
        start = Clock::now();
        const QList<PlaylistEntry> back = playlistEntries(*id, db);
        const double g = millisecondsSince(start);
        if (back.size() != Entries)
            return 1;
        save.push_back(s);
        read.push_back(g);
        both.push_back(s + g);
    }

    // The command line on a plain file of the same tables, also in WAL mode.
    QFile schema(QStringLiteral(QUORVANE_SCHEMA));
    if (!schema.open(QIODevice::ReadOnly))
        return 1;
    const QByteArray setup = schema.readAll()
                             + "PRAGMA journal_mode=WAL;\n"
                               "INSERT INTO PlaylistHeader (PlaylistName, PlaylistType) VALUES ('bench', 'A');\n";
    if (runCli(plain, setup) < 0)
        return 1;
    const QByteArray script = cliScript();
    std::vector<double> cli, startUp;
    for (int r = 0; r < rounds; ++r) {
        cli.push_back(runCli(plain, script));
        startUp.push_back(runCli(plain, "SELECT 1;\n"));
    }

    const double oursMs = median(both);
    const double cliMs = median(cli);
    std::printf("entries per list:                  %d (medians of %d rounds)\n", Entries, rounds);
    std::printf("ours, open with key (once):        %8.1f ms\n", openMs);
    std::printf("ours, save:                        %8.1f ms\n", median(save));
    std::printf("ours, read back:                   %8.1f ms\n", median(read));
    std::printf("ours, save + read:                 %8.1f ms\n", oursMs);
    std::printf("sqlite3 command line, whole run:   %8.1f ms\n", cliMs);
    std::printf("sqlite3 command line, start alone: %8.1f ms\n", median(startUp));
    std::printf("ratio ours / command line:         %8.2f\n", oursMs / cliMs);
    return 0;
}
