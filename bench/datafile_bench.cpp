// Saving a playlist of 10,000 entries and reading it back through the data
// file's own writer and reader, against three peers doing the same work:
//   - the plain SQLite C API in a process of its own (datafile_sqlite_peer:
//     one prepared insert in one transaction, same tables, journal mode,
//     synchronous setting and page size, on an unencrypted file), timed
//     inside that process; the same program once more on SQLCipher's older
//     SQLite without a key (datafile_sqlcipher_peer);
//   - our writer on an unencrypted file of the same library (SQLCipher with
//     no key is plain SQLite): what the encryption costs;
//   - the sqlite3 command line, which also starts a process and parses
//     10,000 statements.
//   build/bench/datafile_bench [rounds]      (default 15)
#include "common/DataFile.h"
#include "common/PlaylistTables.h"
#include "platform/settings/SettingKeys.h"
#include "tests/support/Statistics.h"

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

// The same paths as datafile_sqlite_peer's.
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

QString textOf(Database &db, const char *sql)
{
    Statement query = db.prepare(QString::fromLatin1(sql));
    return query.next() ? query.columnText(0) : QString();
}

struct Rounds {
    std::vector<double> save, read, both;
    void add(double s, double r)
    {
        save.push_back(s);
        read.push_back(r);
        both.push_back(s + r);
    }
};

// Our writer and reader on an open data file, one round at a time.
class OurWriter {
public:
    explicit OurWriter(Database &db)
        : m_db(db), m_id(addPlaylist(QStringLiteral("bench"), QStringLiteral("A"), false, false, db))
    {
        for (int i = 0; i < Entries; ++i)
            m_entries.append({entryPath(i), false, 0});
    }
    bool round(Rounds &out)
    {
        auto start = Clock::now();
        if (!m_id || !savePlaylistEntries(*m_id, m_entries, m_db))
            return false;
        const double s = millisecondsSince(start);
        start = Clock::now();
        const QList<PlaylistEntry> back = playlistEntries(*m_id, m_db);
        const double g = millisecondsSince(start);
        if (back.size() != Entries)
            return false;
        out.add(s, g);
        return true;
    }

private:
    Database &m_db;
    std::optional<int> m_id;
    QList<PlaylistEntry> m_entries;
};

// A C API peer program, running one round whenever asked.
class Peer {
public:
    bool start(const QString &program, const QString &file, const QString &synchronous, const QString &pageSize)
    {
        m_program = program;
        m_process.start(program,
                        {file, QStringLiteral(QUORVANE_SCHEMA), QString::number(Entries), synchronous, pageSize});
        const QList<QByteArray> first = line().split(' ');
        if (first.size() != 2 || first[0] != "sqlite")
            return failed();
        m_version = QString::fromLatin1(first[1]);
        return true;
    }
    bool round(Rounds &out)
    {
        m_process.write("round\n");
        const QList<QByteArray> parts = line().split(' ');
        if (parts.size() != 2)
            return failed();
        out.add(parts[0].toDouble(), parts[1].toDouble());
        return true;
    }
    void finish()
    {
        m_process.closeWriteChannel();
        m_process.waitForFinished(10000);
    }
    QString version() const { return m_version; }

private:
    QByteArray line()
    {
        while (!m_process.canReadLine() && m_process.waitForReadyRead(60000)) {
        }
        return m_process.readLine().trimmed();
    }
    bool failed()
    {
        std::fprintf(stderr, "%s failed: %s\n", qPrintable(m_program), m_process.readAllStandardError().constData());
        return false;
    }

    QString m_program, m_version;
    QProcess m_process;
};

// An unencrypted file of the same library with the tables and the page
// size of the data file, in WAL mode.
bool makeUnencrypted(const QString &path, const QByteArray &schema, const QString &pageSize, Database &db)
{
    if (db.create(path, {}) != Database::Status::Ok || !db.execute(QString::fromUtf8(schema)))
        return false;
    // The page size of a file in WAL mode is fixed: rebuild the file outside it.
    if (!db.execute(QStringLiteral("PRAGMA journal_mode=DELETE; PRAGMA page_size=%1; VACUUM;").arg(pageSize)))
        return false;
    return textOf(db, "PRAGMA journal_mode=WAL") == QLatin1String("wal") && textOf(db, "PRAGMA page_size") == pageSize;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 15;
    QTemporaryDir dir;
    const QString ours = dir.filePath(QStringLiteral("Quorvane.QVD"));
    if (!QFile::copy(QStringLiteral(DELIVERED_DATA_FILE), ours)) {
        std::fprintf(stderr, "no delivered data file at %s\n", DELIVERED_DATA_FILE);
        return 1;
    }
    QFile::setPermissions(ours, QFile::ReadOwner | QFile::WriteOwner);
    QFile schemaFile(QStringLiteral(QUORVANE_SCHEMA));
    if (!schemaFile.open(QIODevice::ReadOnly))
        return 1;
    const QByteArray schema = schemaFile.readAll();

    // Ours: the encrypted file through the playlist writer and reader.
    Database db;
    auto start = Clock::now();
    if (db.open(ours, keys::DataPassword.Default().toUtf8()) != Database::Status::Ok)
        return 1;
    const double openMs = millisecondsSince(start);
    const QString synchronous = textOf(db, "PRAGMA synchronous");
    const QString pageSize = textOf(db, "PRAGMA page_size");
    const QString journal = textOf(db, "PRAGMA journal_mode");
    const QString cipherVersion = textOf(db, "SELECT sqlite_version()");

    // Our writer on an unencrypted file of the same library, the plain C
    // API in processes of their own that time themselves (on the system
    // SQLite, and on SQLCipher's without a key), and the command line. Their
    // rounds take turns, so that all of them see the same load of the machine.
    Database unencrypted;
    if (!makeUnencrypted(dir.filePath(QStringLiteral("unencrypted.db")), schema, pageSize, unencrypted)) {
        std::fprintf(stderr, "cannot make the unencrypted file: %s\n", qPrintable(unencrypted.lastError()));
        return 1;
    }
    Peer sqlitePeer, cipherPeer;
    if (!sqlitePeer.start(QStringLiteral(DATAFILE_SQLITE_PEER), dir.filePath(QStringLiteral("peer.db")), synchronous,
                          pageSize)
        || !cipherPeer.start(QStringLiteral(DATAFILE_SQLCIPHER_PEER), dir.filePath(QStringLiteral("cipherpeer.db")),
                             synchronous, pageSize))
        return 1;
    // The command line on a plain file of the same tables and settings.
    const QString plain = dir.filePath(QStringLiteral("plain.db"));
    const QByteArray setup = "PRAGMA page_size=" + pageSize.toLatin1() + ";\n" + schema
                             + "PRAGMA journal_mode=WAL;\n"
                               "INSERT INTO PlaylistHeader (PlaylistName, PlaylistType) VALUES ('bench', 'A');\n";
    if (runCli(plain, setup) < 0)
        return 1;
    const QByteArray script = "PRAGMA synchronous=" + synchronous.toLatin1() + ";\n" + cliScript();
    std::vector<double> cli, startUp;
    OurWriter encryptedWriter(db), unencryptedWriter(unencrypted);
    Rounds oursRounds, unencryptedRounds, peerRounds, cipherPeerRounds;
    for (int r = 0; r < rounds; ++r) {
        if (!encryptedWriter.round(oursRounds) || !unencryptedWriter.round(unencryptedRounds)) {
            std::fprintf(stderr, "our writer failed\n");
            return 1;
        }
        if (!sqlitePeer.round(peerRounds) || !cipherPeer.round(cipherPeerRounds))
            return 1;
        cli.push_back(runCli(plain, script));
        startUp.push_back(runCli(plain, "SELECT 1;\n"));
        if (cli.back() < 0 || startUp.back() < 0)
            return 1;
    }
    sqlitePeer.finish();
    cipherPeer.finish();
    const QString sqliteVersion = sqlitePeer.version(), cipherPeerVersion = cipherPeer.version();
    db.close();
    unencrypted.close();

    const double oursMs = support::Median(oursRounds.both);
    const double unencryptedMs = support::Median(unencryptedRounds.both);
    const double peerMs = support::Median(peerRounds.both);
    const double cipherPeerMs = support::Median(cipherPeerRounds.both);
    const double cliMs = support::Median(cli);
    std::printf("entries per list:                      %d (medians of %d rounds)\n", Entries, rounds);
    std::printf("files: page size %s, synchronous %s, journal %s; SQLCipher on SQLite %s, system SQLite %s\n",
                qPrintable(pageSize), qPrintable(synchronous), qPrintable(journal), qPrintable(cipherVersion),
                qPrintable(sqliteVersion));
    std::printf("ours, open with key (once):            %8.1f ms\n", openMs);
    std::printf("ours, save:                            %8.1f ms\n", support::Median(oursRounds.save));
    std::printf("ours, read back:                       %8.1f ms\n", support::Median(oursRounds.read));
    std::printf("ours, save + read:                     %8.1f ms\n", oursMs);
    std::printf("ours without a key, save:              %8.1f ms\n", support::Median(unencryptedRounds.save));
    std::printf("ours without a key, read back:         %8.1f ms\n", support::Median(unencryptedRounds.read));
    std::printf("ours without a key, save + read:       %8.1f ms\n", unencryptedMs);
    std::printf("SQLite C API, save:                    %8.1f ms\n", support::Median(peerRounds.save));
    std::printf("SQLite C API, read back:               %8.1f ms\n", support::Median(peerRounds.read));
    std::printf("SQLite C API, save + read:             %8.1f ms\n", peerMs);
    std::printf("SQLite C API on SQLCipher, no key:     %8.1f ms (SQLite %s)\n", cipherPeerMs,
                qPrintable(cipherPeerVersion));
    std::printf("sqlite3 command line, whole run:       %8.1f ms\n", cliMs);
    std::printf("sqlite3 command line, start alone:     %8.1f ms\n", support::Median(startUp));
    std::printf("ratio ours / SQLite C API:             %8.2f\n", oursMs / peerMs);
    std::printf("ratio ours / C API on SQLCipher, no key:%7.2f\n", oursMs / cipherPeerMs);
    std::printf("ratio ours / ours without a key:       %8.2f\n", oursMs / unencryptedMs);
    std::printf("ratio ours / command line:             %8.2f\n", oursMs / cliMs);
    return 0;
}
