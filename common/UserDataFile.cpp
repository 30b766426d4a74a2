#include "common/UserDataFile.h"

#include "platform/core/Logging.h"
#include "platform/desktop/XdgFolders.h"
#include "platform/files/PrivateFiles.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStringList>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

// A file without these is not our data file, however well it decrypts.
const char *const ProgramTables[] = {
    "PlaylistHeader", "PlaylistFiles", "FileCaptions", "CD_Titles",     "CD_Songs",
    "MediaTitles",    "WebBrowser",    "HelpFile",     "ColorSwatches",
};

// The guided tour's text: the programs' own, never the user's.
const QString TourTable = QStringLiteral("HelpFile");

// The companions the engine keeps beside a file in WAL mode.
const char *const Companions[] = {"-wal", "-shm", "-journal"};

// The name the delivered file is attached under.
const QString Delivered = QStringLiteral("delivered");

QString errnoText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

QString quoted(const QString &name)
{
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

void removeWithCompanions(const QString &path)
{
    QFile::remove(path);
    for (const char *suffix : Companions)
        QFile::remove(path + QLatin1String(suffix));
}

bool syncPath(const QString &path, bool folder)
{
    const int fd = ::open(QFile::encodeName(path).constData(), (folder ? O_DIRECTORY : 0) | O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// Copies `from` into the new private file `to`.
bool copyPrivately(const QString &from, const QString &to, QString *why)
{
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly)) {
        *why = from + QStringLiteral(": ") + source.errorString();
        return false;
    }
    const int fd = privatefiles::CreatePrivateFile(to, why);
    if (fd < 0)
        return false;
    bool ok = true;
    while (ok && !source.atEnd()) {
        const QByteArray block = source.read(1 << 16);
        if (block.isEmpty() && source.error() != QFileDevice::NoError)
            break;
        for (qsizetype done = 0; ok && done < block.size();) {
            const ssize_t n = ::write(fd, block.constData() + done, size_t(block.size() - done));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                *why = to + QStringLiteral(": ") + errnoText(errno);
                ok = false;
            } else {
                done += n;
            }
        }
    }
    if (ok && source.error() != QFileDevice::NoError) {
        *why = from + QStringLiteral(": ") + source.errorString();
        ok = false;
    }
    ::close(fd);
    return ok;
}

// The temporary copies are named after the program that makes them; one
// whose program has gone (killed during its first start) is removed.
QString temporaryPrefix(const QString &user)
{
    return QFileInfo(user).fileName() + QStringLiteral(".new-");
}

void removeAbandonedCopies(const QString &user)
{
    const QString prefix = temporaryPrefix(user);
    const QDir folder = QFileInfo(user).absoluteDir();
    for (const QString &name : folder.entryList({prefix + QLatin1Char('*')}, QDir::Files | QDir::Hidden)) {
        bool number = false;
        const qint64 pid = name.mid(prefix.size()).section(QLatin1Char('-'), 0, 0).toLongLong(&number);
        if (number && pid > 0 && pid != QCoreApplication::applicationPid()
            && (::kill(pid_t(pid), 0) == 0 || errno != ESRCH))
            continue;
        QFile::remove(folder.filePath(name));
    }
}

int userVersion(Database &db, const QString &schema = QStringLiteral("main"))
{
    Statement version = db.prepare(QStringLiteral("PRAGMA %1.user_version").arg(schema));
    return version.next() ? version.columnInt(0) : 0;
}

bool setUserVersion(Database &db, int stamp)
{
    return db.execute(QStringLiteral("PRAGMA main.user_version = %1").arg(stamp));
}

struct TableDefinition {
    QString name;
    QString sql;
    QStringList indexes;
};

// The tables of `schema` with their statements, in the order they were made.
QList<TableDefinition> tablesOf(Database &db, const QString &schema)
{
    QList<TableDefinition> tables;
    Statement query = db.prepare(QStringLiteral("SELECT name, sql FROM %1.sqlite_master WHERE type = 'table' AND "
                                                "name NOT LIKE 'sqlite%' ORDER BY rowid")
                                     .arg(schema));
    while (query.next())
        tables.append({query.columnText(0), query.columnText(1), {}});
    Statement indexes = db.prepare(QStringLiteral("SELECT sql FROM %1.sqlite_master WHERE type = 'index' AND "
                                                  "tbl_name = ?1 AND sql IS NOT NULL ORDER BY rowid")
                                       .arg(schema));
    for (TableDefinition &table : tables) {
        indexes.reset();
        indexes.bind(1, table.name);
        while (indexes.next())
            table.indexes << indexes.columnText(0);
    }
    return tables;
}

const TableDefinition *find(const QList<TableDefinition> &tables, const QString &name)
{
    for (const TableDefinition &table : tables) {
        if (table.name.compare(name, Qt::CaseInsensitive) == 0)
            return &table;
    }
    return nullptr;
}

// Every row of a table, each value with its kind, in stored order.
QList<QStringList> rowsOf(Database &db, const QString &schema, const QString &table)
{
    QList<QStringList> rows;
    Statement query = db.prepare(QStringLiteral("SELECT * FROM %1.%2 ORDER BY rowid").arg(schema, quoted(table)));
    while (query.next()) {
        QStringList row;
        for (int c = 0; c < query.columnCount(); ++c)
            row << (query.columnIsNull(c) ? QStringLiteral("null") : QLatin1Char('=') + query.columnText(c));
        rows << row;
    }
    return rows;
}

// Makes the delivered table in the user's file, with its indexes and rows.
bool addTable(Database &db, const TableDefinition &table)
{
    if (!db.execute(table.sql))
        return false;
    for (const QString &index : table.indexes) {
        if (!db.execute(index))
            return false;
    }
    return db.execute(QStringLiteral("INSERT INTO main.%1 SELECT * FROM %2.%1").arg(quoted(table.name), Delivered));
}

struct Detach {
    Database &db;
    ~Detach() { db.detach(Delivered); }
};

} // namespace

QString UserDataFolder()
{
    return desktop::DataHome() + QStringLiteral("/Quorvane");
}

QString EarlierRecordsFile(const QString &delivered)
{
    const QFileInfo info(delivered);
    static const QRegularExpression kept(QStringLiteral("^.+\\.kept-\\d{8}-\\d{6}$"));
    QStringList names;
    for (const QString &name :
         info.absoluteDir().entryList({info.fileName() + QStringLiteral(".kept-*")}, QDir::Files, QDir::Name)) {
        if (kept.match(name).hasMatch())
            names << name;
    }
    return names.isEmpty() ? QString() : info.absoluteDir().filePath(names.constLast());
}

bool HasProgramTables(Database &db)
{
    const QStringList present = db.tableNames();
    for (const char *table : ProgramTables) {
        if (!present.contains(QString::fromLatin1(table), Qt::CaseInsensitive))
            return false;
    }
    return true;
}

int DeliveredFileStamp(const QString &delivered)
{
    QFile file(delivered);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return 0;
    const QByteArray digest = hash.result();
    quint32 stamp = 0;
    std::memcpy(&stamp, digest.constData(), sizeof stamp);
    // 0 is what a file that was never brought up to date keeps.
    return stamp == 0 ? 1 : int(stamp);
}

bool MakeUserDataFile(const QString &delivered, const QString &user, const QByteArray &key, QString *why)
{
    QString reason;
    if (!QFileInfo(delivered).isFile()) {
        *why = QStringLiteral("there is no delivered data file %1 to make it from").arg(delivered);
        return false;
    }
    removeAbandonedCopies(user);
    const QString copy = user
                         + QStringLiteral(".new-%1-%2")
                               .arg(QCoreApplication::applicationPid())
                               .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
    const auto fail = [&](const QString &cause) {
        removeWithCompanions(copy);
        *why = cause;
        return false;
    };
    if (!copyPrivately(delivered, copy, &reason))
        return fail(reason);
    // A delivered file that an earlier version of the programs wrote to in
    // place may hold its last changes in its log still.
    const QString log = delivered + QStringLiteral("-wal");
    if (QFileInfo(log).size() > 0 && !copyPrivately(log, copy + QStringLiteral("-wal"), &reason))
        return fail(reason);
    {
        Database check;
        const Database::Status status = check.open(copy, key);
        if (status != Database::Status::Ok || !HasProgramTables(check))
            return fail(QStringLiteral("the delivered data file %1 cannot be used (%2)")
                            .arg(delivered, status == Database::Status::Ok
                                                ? QStringLiteral("it lacks the programs' tables")
                                                : QStringLiteral("damaged, or another password")));
        // It is what the delivered file holds: nothing to bring up to date.
        if (!setUserVersion(check, DeliveredFileStamp(delivered)))
            return fail(check.lastError());
    }
    for (const char *suffix : Companions)
        QFile::remove(copy + QLatin1String(suffix));
    if (!syncPath(copy, false))
        return fail(copy + QStringLiteral(": ") + errnoText(errno));

    // Never over a file that is there: another program's first start may
    // have made it a moment ago, and it is the user's from then on.
    const QByteArray from = QFile::encodeName(copy);
    const QByteArray to = QFile::encodeName(user);
    if (::link(from.constData(), to.constData()) != 0 && errno != EEXIST) {
        // A file system without hard links.
        if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) != 0 && errno != EEXIST)
            return fail(user + QStringLiteral(": ") + errnoText(errno));
    }
    QFile::remove(copy);
    syncPath(QFileInfo(user).absolutePath(), true);
    return true;
}

namespace {

enum class Renewal { Done, Failed, Busy };

// One try at bringing the file up to date, in one transaction. The attached
// delivered file can take no write lock, so the transaction starts deferred
// and its first step, the new stamp, takes the user's file's lock; what is
// missing is read only then, so that a program that did it meanwhile is seen.
Renewal renew(Database &db, int stamp, QStringList &added, QString *why)
{
    if (!db.execute(QStringLiteral("BEGIN")))
        return *why = db.lastError(), Renewal::Failed;
    const auto fail = [&](const QString &cause) {
        const bool busy = db.lastErrorIsBusy();
        *why = cause;
        db.execute(QStringLiteral("ROLLBACK"));
        return busy ? Renewal::Busy : Renewal::Failed;
    };
    if (!setUserVersion(db, stamp))
        return fail(db.lastError());
    const QList<TableDefinition> theirs = tablesOf(db, Delivered);
    const QList<TableDefinition> ours = tablesOf(db, QStringLiteral("main"));
    added.clear();
    for (const TableDefinition &table : theirs) {
        if (find(ours, table.name))
            continue;
        if (!addTable(db, table))
            return fail(QStringLiteral("the table %1 was not added: %2").arg(table.name, db.lastError()));
        added << table.name;
    }
    const TableDefinition *tour = find(theirs, TourTable);
    const TableDefinition *ourTour = find(ours, TourTable);
    if (tour && ourTour
        && (tour->sql != ourTour->sql || tour->indexes != ourTour->indexes
            || rowsOf(db, Delivered, tour->name) != rowsOf(db, QStringLiteral("main"), ourTour->name))) {
        if (!db.execute(QStringLiteral("DROP TABLE main.%1").arg(quoted(ourTour->name))) || !addTable(db, *tour))
            return fail(QStringLiteral("the tour's text was not renewed: %1").arg(db.lastError()));
        added << tour->name + QStringLiteral(" (renewed)");
    }
    if (!db.execute(QStringLiteral("COMMIT")))
        return fail(db.lastError());
    return Renewal::Done;
}

// Other programs starting at the same moment may each be renewing it.
constexpr int RenewalAttempts = 3;

} // namespace

bool AddDeliveredTables(Database &db, const QString &delivered, const QByteArray &deliveredKey, QString *why)
{
    const int stamp = DeliveredFileStamp(delivered);
    if (stamp == 0) {
        qCInfo(lcDataFile, "There is no delivered data file %s to bring the data file up to date with",
               qPrintable(delivered));
        return true;
    }
    if (userVersion(db) == stamp)
        return true;
    if (!db.attachReadOnly(delivered, deliveredKey, Delivered)) {
        *why = QStringLiteral("the delivered data file %1 cannot be read").arg(delivered);
        return false;
    }
    const Detach detach{db};
    QStringList added;
    Renewal result = Renewal::Busy;
    for (int attempt = 0; attempt < RenewalAttempts && result == Renewal::Busy; ++attempt)
        result = renew(db, stamp, added, why);
    if (result != Renewal::Done)
        return false;
    if (!added.isEmpty())
        qCInfo(lcDataFile, "The data file was brought up to date with the delivered one: %s",
               qPrintable(added.join(QStringLiteral(", "))));
    return true;
}
