#pragma once
// A connection to a password-protected SQLCipher database file. Several
// programs may hold the same file open: it runs in WAL mode and every lock
// is waited for up to a busy timeout. SQL text is always fixed by the
// caller; values go in only as bound parameters of a Statement.
//
// A statement or an execute that fails logs the engine's reason and the SQL
// text once, in quorvane.datafile (the SQL holds no values; no key is ever
// logged), so that a table reader answering "empty" still tells why.
// Opening and compacting answer a status instead and log nothing.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

struct sqlite3;
struct sqlite3_stmt;

class Database;

// One prepared statement. Parameters are numbered from 1, columns from 0.
// A statement that failed to prepare is invalid and every call on it fails.
class Statement {
public:
    Statement() = default;
    ~Statement();
    Statement(Statement &&other) noexcept;
    Statement &operator=(Statement &&other) noexcept;
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    bool isValid() const { return m_stmt != nullptr; }

    Statement &bind(int index, int value);
    Statement &bind(int index, qint64 value);
    Statement &bind(int index, bool value);
    Statement &bind(int index, const QString &value);
    Statement &bindNull(int index);
    // A character literal would bind as a bool: pass a QString.
    Statement &bind(int index, const char *value) = delete;

    // Steps to the next row: true while a row is there; false at the end
    // and on an error (failed() tells which).
    bool next();
    // Runs the statement to its end; true when it completed.
    bool run();
    // Makes the statement ready to run again with new bindings.
    void reset();
    bool failed() const { return m_failed; }
    // The result code of the failure (SQLITE_BUSY ...); 0 when none.
    int errorCode() const { return m_errorCode; }

    int columnCount() const;
    int columnInt(int column) const;
    qint64 columnInt64(int column) const;
    bool columnBool(int column) const;
    QString columnText(int column) const;
    bool columnIsNull(int column) const;

private:
    friend class Database;
    explicit Statement(sqlite3_stmt *stmt, bool failed, int errorCode, bool quiet)
        : m_stmt(stmt), m_failed(failed), m_errorCode(errorCode), m_quiet(quiet)
    {
    }
    void fail(int code);

    sqlite3_stmt *m_stmt = nullptr;
    bool m_failed = false;
    int m_errorCode = 0;
    bool m_done = false;
    bool m_quiet = false; // failures are the caller's answer: not logged
};

class Database {
public:
    enum class Status {
        Ok,
        Missing,      // no such file
        NotADatabase, // garbage, damaged, or the wrong password
        Busy,         // another connection kept it locked past the timeout
        Failed,       // anything else (no permission, out of memory ...)
    };

    enum class CompactResult {
        Compacted,
        Busy, // another program was writing: left as it was
        Failed,
    };

    // How long a write waits for another program's. The engine's waiters
    // are not served in turn: on a busy machine with several programs
    // saving, one can wait several seconds before it gets the lock.
    static constexpr int DefaultBusyTimeoutMs = 15000;

    Database() = default;
    ~Database();
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    // Opens an existing file with `key`, never creating one. The file must
    // decrypt and pass a quick check; it is then switched to WAL mode.
    Status open(const QString &path, const QByteArray &key, int busyTimeoutMs = DefaultBusyTimeoutMs);
    // Creates a new empty encrypted file in WAL mode (fails when it exists).
    Status create(const QString &path, const QByteArray &key);
    bool isOpen() const { return m_db != nullptr; }
    // Closes the connection; statements still alive become unusable.
    void close();
    // Takes the other's connection over (this one closed first); the other
    // is left closed. The connection may have been opened on another thread.
    void takeOver(Database &other);
    QString path() const { return m_path; }

    // Attaches another encrypted file as the schema `name` (fixed text of
    // the caller), read-only and taken as unchanging: nothing is written
    // beside it, not even a lock, so a file in a folder the program may not
    // write can be read. True when its first page decrypted with `key`;
    // a failure is the answer, not logged.
    bool attachReadOnly(const QString &path, const QByteArray &key, const QString &name);
    bool detach(const QString &name);

    // Runs fixed SQL (one or more statements, no values); true on success.
    bool execute(const QString &sql);
    Statement prepare(const QString &sql);

    // "PRAGMA quick_check" / "PRAGMA integrity_check": true when the file
    // is sound; `report` gets the engine's findings.
    bool quickCheck(QString *report = nullptr);
    bool integrityCheck(QString *report = nullptr);

    // Rebuilds the file in place (VACUUM) and truncates the WAL when no one
    // else is reading. Waits only briefly for other writers.
    CompactResult compact();

    qint64 lastInsertRowId() const;
    // Rows changed by the last INSERT, UPDATE or DELETE.
    int changes() const;
    // True inside BEGIN ... COMMIT.
    bool inTransaction() const;
    int lastErrorCode() const;
    // The last failure was another connection's lock (or a snapshot it made stale).
    bool lastErrorIsBusy() const;
    QString lastError() const;
    // Names of the user tables.
    QStringList tableNames();
    // The schema as stored: "type name sql" lines in name order.
    QStringList schema();

private:
    Status finishOpen(const QByteArray &key, int busyTimeoutMs, bool check);
    bool runCheck(const char *sql, QString *report);
    // Opening and compacting answer a status of their own: their failing
    // statements are not logged.
    struct Quiet;

    sqlite3 *m_db = nullptr;
    int m_quiet = 0;
    QString m_path;
    int m_busyTimeoutMs = DefaultBusyTimeoutMs;
};

// A write transaction (BEGIN IMMEDIATE: waits for the write lock up front,
// so a save never fails half way for a lock). Rolled back unless committed.
// Inside another transaction it becomes a savepoint of it, so that writers
// can be combined into one larger step.
class Transaction {
public:
    explicit Transaction(Database &db);
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    bool isActive() const { return m_active; }
    bool commit();
    void rollback();

private:
    Database &m_db;
    bool m_active = false;
    bool m_nested = false;
};
