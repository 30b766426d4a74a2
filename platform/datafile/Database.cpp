#include "platform/datafile/Database.h"

#include "platform/core/Logging.h"

#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <utility>

namespace {

Database::Status statusOf(int code)
{
    switch (code & 0xff) {
    case SQLITE_OK: return Database::Status::Ok;
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT: return Database::Status::NotADatabase;
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return Database::Status::Busy;
    default: return Database::Status::Failed;
    }
}

// The reason of a failure as the engine words it.
QString reason(sqlite3 *db, int code)
{
    const char *message =
        db && (sqlite3_errcode(db) & 0xff) == (code & 0xff) ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    return QString::fromUtf8(message ? message : "unknown error");
}

// How long a compaction waits for another program's write to finish
// before it leaves the file as it is.
constexpr int CompactBusyTimeoutMs = 1000;

} // namespace

// ---- Statement -------------------------------------------------------------

Statement::~Statement()
{
    if (m_stmt)
        sqlite3_finalize(m_stmt);
}

Statement::Statement(Statement &&other) noexcept
    : m_stmt(std::exchange(other.m_stmt, nullptr)), m_failed(other.m_failed), m_errorCode(other.m_errorCode),
      m_done(other.m_done), m_quiet(other.m_quiet)
{
}

Statement &Statement::operator=(Statement &&other) noexcept
{
    if (this != &other) {
        if (m_stmt)
            sqlite3_finalize(m_stmt);
        m_stmt = std::exchange(other.m_stmt, nullptr);
        m_failed = other.m_failed;
        m_errorCode = other.m_errorCode;
        m_done = other.m_done;
        m_quiet = other.m_quiet;
    }
    return *this;
}

void Statement::fail(int code)
{
    m_failed = true;
    if (m_errorCode != 0)
        return;
    m_errorCode = code;
    if (m_quiet)
        return;
    if (m_stmt) {
        qCWarning(lcDataFile, "SQL failed: %s (%d) in: %s", qPrintable(reason(sqlite3_db_handle(m_stmt), code)), code,
                  sqlite3_sql(m_stmt));
    } else {
        qCWarning(lcDataFile, "SQL failed: %s (%d) on a statement that was never prepared",
                  qPrintable(reason(nullptr, code)), code);
    }
}

Statement &Statement::bind(int index, int value)
{
    return bind(index, static_cast<qint64>(value));
}

Statement &Statement::bind(int index, qint64 value)
{
    if (!m_stmt) {
        fail(SQLITE_MISUSE);
        return *this;
    }
    const int rc = sqlite3_bind_int64(m_stmt, index, value);
    if (rc != SQLITE_OK)
        fail(rc);
    return *this;
}

Statement &Statement::bind(int index, bool value)
{
    return bind(index, static_cast<qint64>(value ? 1 : 0));
}

Statement &Statement::bind(int index, const QString &value)
{
    if (!m_stmt) {
        fail(SQLITE_MISUSE);
        return *this;
    }
    // A null string is stored as an empty text: the text columns hold no NULLs.
    const QByteArray utf8 = value.toUtf8();
    const int rc = sqlite3_bind_text(m_stmt, index, utf8.constData(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
    if (rc != SQLITE_OK)
        fail(rc);
    return *this;
}

Statement &Statement::bindNull(int index)
{
    if (!m_stmt) {
        fail(SQLITE_MISUSE);
        return *this;
    }
    const int rc = sqlite3_bind_null(m_stmt, index);
    if (rc != SQLITE_OK)
        fail(rc);
    return *this;
}

bool Statement::next()
{
    if (!m_stmt) {
        fail(SQLITE_MISUSE);
        return false;
    }
    if (m_failed || m_done)
        return false;
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE) {
        m_done = true;
        return false;
    }
    fail(rc);
    return false;
}

bool Statement::run()
{
    while (next()) {
    }
    return !m_failed;
}

void Statement::reset()
{
    if (!m_stmt)
        return;
    sqlite3_reset(m_stmt);
    m_failed = false;
    m_errorCode = 0;
    m_done = false;
}

int Statement::columnCount() const
{
    return m_stmt ? sqlite3_column_count(m_stmt) : 0;
}

int Statement::columnInt(int column) const
{
    return m_stmt ? sqlite3_column_int(m_stmt, column) : 0;
}

qint64 Statement::columnInt64(int column) const
{
    return m_stmt ? sqlite3_column_int64(m_stmt, column) : 0;
}

bool Statement::columnBool(int column) const
{
    // The original files stored True as -1: any value other than 0 is true.
    return columnInt64(column) != 0;
}

QString Statement::columnText(int column) const
{
    if (!m_stmt)
        return QString();
    const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, column));
    const int bytes = sqlite3_column_bytes(m_stmt, column);
    return text ? QString::fromUtf8(text, bytes) : QString();
}

bool Statement::columnIsNull(int column) const
{
    return !m_stmt || sqlite3_column_type(m_stmt, column) == SQLITE_NULL;
}

// ---- Database --------------------------------------------------------------

struct Database::Quiet {
    explicit Quiet(Database &db) : m_db(db) { ++m_db.m_quiet; }
    ~Quiet() { --m_db.m_quiet; }
    Quiet(const Quiet &) = delete;
    Quiet &operator=(const Quiet &) = delete;
    Database &m_db;
};

Database::~Database()
{
    close();
}

void Database::close()
{
    if (m_db) {
        // close_v2 waits for statements still alive before it frees the handle.
        sqlite3_close_v2(m_db);
        m_db = nullptr;
    }
    m_path.clear();
}

void Database::takeOver(Database &other)
{
    if (&other == this)
        return;
    close();
    m_db = std::exchange(other.m_db, nullptr);
    m_path = std::exchange(other.m_path, QString());
    m_busyTimeoutMs = other.m_busyTimeoutMs;
}

Database::Status Database::open(const QString &path, const QByteArray &key, int busyTimeoutMs)
{
    close();
    const QFileInfo info(path);
    if (!info.exists())
        return Status::Missing;
    // An empty file would read as an empty database; it is not one of ours.
    if (!info.isFile() || info.size() == 0)
        return Status::NotADatabase;
    sqlite3 *db = nullptr;
    // Never SQLITE_OPEN_CREATE: a missing file must stay missing. Addresses
    // ("file:...") are taken for attaching read-only; the absolute path
    // keeps a file whose name begins so from being read as one.
    const int rc = sqlite3_open_v2(QFile::encodeName(info.absoluteFilePath()).constData(), &db,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_URI, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_close_v2(db);
        return statusOf(rc) == Status::Ok ? Status::Failed : statusOf(rc);
    }
    m_db = db;
    m_path = path;
    const Status status = finishOpen(key, busyTimeoutMs, true);
    if (status != Status::Ok)
        close();
    return status;
}

Database::Status Database::create(const QString &path, const QByteArray &key)
{
    close();
    if (QFileInfo::exists(path))
        return Status::Failed;
    sqlite3 *db = nullptr;
    const int rc =
        sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_close_v2(db);
        return Status::Failed;
    }
    m_db = db;
    m_path = path;
    const Status status = finishOpen(key, DefaultBusyTimeoutMs, false);
    if (status != Status::Ok)
        close();
    return status;
}

Database::Status Database::finishOpen(const QByteArray &key, int busyTimeoutMs, bool check)
{
    const Quiet quiet(*this);
    m_busyTimeoutMs = busyTimeoutMs;
    sqlite3_busy_timeout(m_db, busyTimeoutMs);
    if (!key.isEmpty() && sqlite3_key(m_db, key.constData(), static_cast<int>(key.size())) != SQLITE_OK)
        return Status::Failed;

    // The first read decrypts page 1: garbage or a wrong key fails here,
    // before anything could be written to the file.
    {
        Statement probe = prepare(QStringLiteral("SELECT count(*) FROM sqlite_master"));
        if (!probe.isValid())
            return statusOf(lastErrorCode()) == Status::Ok ? Status::Failed : statusOf(lastErrorCode());
        if (!probe.next())
            return statusOf(probe.errorCode()) == Status::Ok ? Status::Failed : statusOf(probe.errorCode());
    }
    if (check && !quickCheck()) {
        const Status status = statusOf(lastErrorCode());
        return status == Status::Busy ? Status::Busy : Status::NotADatabase;
    }

    Statement wal = prepare(QStringLiteral("PRAGMA journal_mode=WAL"));
    if (!wal.next())
        return statusOf(wal.errorCode()) == Status::Ok ? Status::Failed : statusOf(wal.errorCode());
    if (wal.columnText(0).compare(QLatin1String("wal"), Qt::CaseInsensitive) != 0)
        return Status::Failed;
    return Status::Ok;
}

bool Database::attachReadOnly(const QString &path, const QByteArray &key, const QString &name)
{
    const QFileInfo info(path);
    if (!m_db || !info.isFile())
        return false;
    // The caller answers for a failure.
    const Quiet quiet(*this);
    // immutable: no lock, no -wal or -shm beside the file.
    const QString address = QUrl::fromLocalFile(info.absoluteFilePath()).toString(QUrl::FullyEncoded)
                            + QStringLiteral("?mode=ro&immutable=1");
    {
        Statement attach = prepare(QStringLiteral("ATTACH DATABASE ?1 AS %1 KEY ?2").arg(name));
        attach.bind(1, address).bind(2, QString::fromUtf8(key));
        if (!attach.run())
            return false;
    }
    // The key is only tried at the first read.
    Statement probe = prepare(QStringLiteral("SELECT count(*) FROM %1.sqlite_master").arg(name));
    if (probe.next())
        return true;
    probe = Statement();
    detach(name);
    return false;
}

bool Database::detach(const QString &name)
{
    return execute(QStringLiteral("DETACH DATABASE %1").arg(name));
}

bool Database::execute(const QString &sql)
{
    if (!m_db) {
        if (!m_quiet)
            qCWarning(lcDataFile, "SQL not run: the data file is not open: %s", qPrintable(sql));
        return false;
    }
    const int rc = sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK && !m_quiet)
        qCWarning(lcDataFile, "SQL failed: %s (%d) in: %s", qPrintable(reason(m_db, rc)), rc, qPrintable(sql));
    return rc == SQLITE_OK;
}

Statement Database::prepare(const QString &sql)
{
    const bool quiet = m_quiet > 0;
    if (!m_db) {
        if (!quiet)
            qCWarning(lcDataFile, "SQL not prepared: the data file is not open: %s", qPrintable(sql));
        return Statement(nullptr, true, SQLITE_MISUSE, quiet);
    }
    sqlite3_stmt *stmt = nullptr;
    const QByteArray utf8 = sql.toUtf8();
    const int rc = sqlite3_prepare_v2(m_db, utf8.constData(), static_cast<int>(utf8.size()), &stmt, nullptr);
    if (rc != SQLITE_OK) {
        if (!quiet)
            qCWarning(lcDataFile, "SQL not prepared: %s (%d) in: %s", qPrintable(reason(m_db, rc)), rc,
                      qPrintable(sql));
        sqlite3_finalize(stmt);
        return Statement(nullptr, true, rc, quiet);
    }
    return Statement(stmt, false, 0, quiet);
}

bool Database::runCheck(const char *sql, QString *report)
{
    Statement check = prepare(QString::fromLatin1(sql));
    QStringList lines;
    while (check.next())
        lines << check.columnText(0);
    if (report)
        *report = check.failed() ? lastError() : lines.join(QLatin1Char('\n'));
    return !check.failed() && lines == QStringList{QStringLiteral("ok")};
}

bool Database::quickCheck(QString *report)
{
    return runCheck("PRAGMA quick_check", report);
}

bool Database::integrityCheck(QString *report)
{
    return runCheck("PRAGMA integrity_check", report);
}

Database::CompactResult Database::compact()
{
    if (!m_db)
        return CompactResult::Failed;
    const Quiet quiet(*this);
    sqlite3_busy_timeout(m_db, CompactBusyTimeoutMs);
    CompactResult result = CompactResult::Compacted;
    if (!execute(QStringLiteral("VACUUM")))
        result = statusOf(lastErrorCode()) == Status::Busy ? CompactResult::Busy : CompactResult::Failed;
    if (result == CompactResult::Compacted) {
        // Gives the space back to the file system; readers in other programs
        // may keep part of the WAL alive, which is fine.
        Statement checkpoint = prepare(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        checkpoint.run();
    }
    sqlite3_busy_timeout(m_db, m_busyTimeoutMs);
    return result;
}

qint64 Database::lastInsertRowId() const
{
    return m_db ? sqlite3_last_insert_rowid(m_db) : 0;
}

int Database::changes() const
{
    return m_db ? sqlite3_changes(m_db) : 0;
}

bool Database::inTransaction() const
{
    return m_db && sqlite3_get_autocommit(m_db) == 0;
}

int Database::lastErrorCode() const
{
    return m_db ? sqlite3_errcode(m_db) : SQLITE_MISUSE;
}

bool Database::lastErrorIsBusy() const
{
    return statusOf(lastErrorCode()) == Status::Busy;
}

QString Database::lastError() const
{
    return m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QStringLiteral("not open");
}

QStringList Database::tableNames()
{
    Statement query = prepare(QStringLiteral(
        "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%' ORDER BY name"));
    QStringList names;
    while (query.next())
        names << query.columnText(0);
    return names;
}

QStringList Database::schema()
{
    Statement query = prepare(
        QStringLiteral("SELECT type, name, sql FROM sqlite_master WHERE name NOT LIKE 'sqlite%' ORDER BY type, name"));
    QStringList lines;
    while (query.next())
        lines << query.columnText(0) + QLatin1Char(' ') + query.columnText(1) + QLatin1Char(' ') + query.columnText(2);
    return lines;
}

// ---- Transaction -----------------------------------------------------------

Transaction::Transaction(Database &db) : m_db(db)
{
    m_nested = m_db.inTransaction();
    m_active = m_db.execute(m_nested ? QStringLiteral("SAVEPOINT nested") : QStringLiteral("BEGIN IMMEDIATE"));
}

Transaction::~Transaction()
{
    rollback();
}

bool Transaction::commit()
{
    if (!m_active)
        return false;
    if (m_db.execute(m_nested ? QStringLiteral("RELEASE nested") : QStringLiteral("COMMIT"))) {
        m_active = false;
        return true;
    }
    rollback();
    return false;
}

void Transaction::rollback()
{
    if (m_active) {
        m_db.execute(m_nested ? QStringLiteral("ROLLBACK TO nested; RELEASE nested") : QStringLiteral("ROLLBACK"));
        m_active = false;
    }
}
