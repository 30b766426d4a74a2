#include "platform/datafile/Database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QByteArray Key = QByteArrayLiteral("secret-key 1");

QString makeFile(const QTemporaryDir &dir, const QString &name = QStringLiteral("test.db"))
{
    const QString path = dir.filePath(name);
    Database db;
    EXPECT_EQ(db.create(path, Key), Database::Status::Ok);
    EXPECT_TRUE(db.execute(QStringLiteral(
        "CREATE TABLE T (K INTEGER PRIMARY KEY AUTOINCREMENT, V TEXT NOT NULL DEFAULT '' COLLATE NOCASE);")));
    return path;
}

QStringList folderEntries(const QTemporaryDir &dir)
{
    return QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

int rowCount(Database &db)
{
    Statement count = db.prepare(QStringLiteral("SELECT count(*) FROM T"));
    return count.next() ? count.columnInt(0) : -1;
}

} // namespace

TEST(Database, OpensOnlyWithItsKey)
{
    QTemporaryDir dir;
    const QString path = makeFile(dir);

    QFile raw(path);
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    EXPECT_FALSE(raw.read(16).startsWith("SQLite format 3")) << "the file is stored in the clear";
    raw.close();

    const std::pair<QByteArray, Database::Status> cases[] = {
        {Key, Database::Status::Ok},
        {QByteArrayLiteral("secret-key 2"), Database::Status::NotADatabase},
        {QByteArray(), Database::Status::NotADatabase}, // a plain SQLite reader
    };
    for (const auto &[key, expected] : cases) {
        Database db;
        EXPECT_EQ(db.open(path, key), expected) << key.toStdString();
        EXPECT_EQ(db.isOpen(), expected == Database::Status::Ok);
    }
    Database db;
    ASSERT_EQ(db.open(path, Key), Database::Status::Ok);
    EXPECT_EQ(db.tableNames(), QStringList{QStringLiteral("T")});
}

TEST(Database, RefusesWhatIsNotADatabaseAndCreatesNothing)
{
    QTemporaryDir dir;
    QFile garbage(dir.filePath(QStringLiteral("garbage.db")));
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    QByteArray bytes(8192, '\0');
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>((i * 7919 + 13) % 251);
    garbage.write(bytes);
    garbage.close();
    QFile empty(dir.filePath(QStringLiteral("empty.db")));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    QDir().mkpath(dir.filePath(QStringLiteral("folder.db")));
    const QStringList before = folderEntries(dir);

    const std::pair<const char *, Database::Status> cases[] = {
        {"missing.db", Database::Status::Missing},
        {"garbage.db", Database::Status::NotADatabase},
        {"empty.db", Database::Status::NotADatabase},
        {"folder.db", Database::Status::NotADatabase},
    };
    for (const auto &[name, expected] : cases) {
        Database db;
        EXPECT_EQ(db.open(dir.filePath(QString::fromLatin1(name)), Key), expected) << name;
        EXPECT_FALSE(db.isOpen());
    }
    EXPECT_EQ(folderEntries(dir), before);
    QFile check(dir.filePath(QStringLiteral("garbage.db")));
    ASSERT_TRUE(check.open(QIODevice::ReadOnly));
    EXPECT_EQ(check.readAll(), bytes) << "a refused file was changed";
}

TEST(Database, ADamagedPageFailsTheQuickCheck)
{
    QTemporaryDir dir;
    const QString path = makeFile(dir);
    {
        Database db;
        ASSERT_EQ(db.open(path, Key), Database::Status::Ok);
        Statement insert = db.prepare(QStringLiteral("INSERT INTO T (V) VALUES (?)"));
        for (int i = 0; i < 400; ++i) {
            insert.reset();
            ASSERT_TRUE(insert.bind(1, QStringLiteral("row %1 with some text to fill pages").arg(i)).run());
        }
        db.compact();
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    const qint64 size = file.size();
    ASSERT_GT(size, 8 * 1024);
    file.seek(size / 2); // well past the first page, inside the table
    QByteArray chunk = file.read(32);
    for (char &c : chunk)
        c = static_cast<char>(~c);
    file.seek(size / 2);
    file.write(chunk);
    file.close();

    Database db;
    EXPECT_EQ(db.open(path, Key), Database::Status::NotADatabase);
}

TEST(Database, ValuesAreBoundNeverSpliced)
{
    QTemporaryDir dir;
    const QString path = makeFile(dir);
    Database db;
    ASSERT_EQ(db.open(path, Key), Database::Status::Ok);
    const QString values[] = {
        QStringLiteral("O'Neil"),
        QStringLiteral("x'); DROP TABLE T; --"),
        QStringLiteral("\"quoted\" ; semicolon"),
        QStringLiteral("Fotos \u00e9t\u00e9 \u65e5\u672c \U0001F600"),
        QString(),
        QString::fromUtf8("line\nbreak\0nul", 15),
    };
    Statement insert = db.prepare(QStringLiteral("INSERT INTO T (V) VALUES (?)"));
    ASSERT_TRUE(insert.isValid());
    for (const QString &v : values) {
        insert.reset();
        ASSERT_TRUE(insert.bind(1, v).run());
    }
    Statement read = db.prepare(QStringLiteral("SELECT V FROM T ORDER BY K"));
    QStringList got;
    while (read.next())
        got << read.columnText(0);
    ASSERT_FALSE(read.failed());
    ASSERT_EQ(got.size(), static_cast<qsizetype>(std::size(values)));
    for (size_t i = 0; i < std::size(values); ++i)
        EXPECT_EQ(got[i], values[i].isNull() ? QString(QLatin1String("")) : values[i]);
    EXPECT_EQ(db.tableNames(), QStringList{QStringLiteral("T")});

    // Wrong SQL and misuse are reported, not thrown.
    Statement bad = db.prepare(QStringLiteral("SELECT nothing FROM nowhere"));
    EXPECT_FALSE(bad.isValid());
    EXPECT_FALSE(bad.next());
    EXPECT_TRUE(bad.failed());
    EXPECT_FALSE(bad.bind(1, 5).run());
}

TEST(Database, TransactionsCommitOrLeaveNoTrace)
{
    QTemporaryDir dir;
    const QString path = makeFile(dir);
    Database db;
    ASSERT_EQ(db.open(path, Key), Database::Status::Ok);
    {
        Transaction t(db);
        ASSERT_TRUE(t.isActive());
        db.execute(QStringLiteral("INSERT INTO T (V) VALUES ('a'), ('b')"));
        // not committed: dropped when it goes out of scope
    }
    EXPECT_EQ(rowCount(db), 0);
    {
        Transaction t(db);
        db.execute(QStringLiteral("INSERT INTO T (V) VALUES ('a'), ('b')"));
        EXPECT_TRUE(t.commit());
        EXPECT_FALSE(t.isActive());
    }
    EXPECT_EQ(rowCount(db), 2);

    // A second connection cannot start writing while the first one writes.
    Database other;
    ASSERT_EQ(other.open(path, Key, 100), Database::Status::Ok);
    Transaction holding(db);
    ASSERT_TRUE(holding.isActive());
    Transaction blocked(other);
    EXPECT_FALSE(blocked.isActive());
    EXPECT_FALSE(blocked.commit());
    holding.rollback();
    Transaction afterwards(other);
    EXPECT_TRUE(afterwards.isActive());
}

TEST(Database, CompactsInPlaceAndKeepsTheKey)
{
    QTemporaryDir dir;
    const QString path = makeFile(dir);
    Database db;
    ASSERT_EQ(db.open(path, Key), Database::Status::Ok);
    Database reader; // another program holding the file open
    ASSERT_EQ(reader.open(path, Key), Database::Status::Ok);
    {
        Transaction t(db);
        Statement insert = db.prepare(QStringLiteral("INSERT INTO T (V) VALUES (?)"));
        for (int i = 0; i < 5000; ++i) {
            insert.reset();
            insert.bind(1, QString(200, QLatin1Char('x'))).run();
        }
        ASSERT_TRUE(t.commit());
    }
    ASSERT_TRUE(db.execute(QStringLiteral("DELETE FROM T WHERE K > 10")));
    db.execute(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    const qint64 before = QFileInfo(path).size();

    EXPECT_EQ(db.compact(), Database::CompactResult::Compacted);
    const qint64 after = QFileInfo(path).size();
    EXPECT_LT(after, before / 4);
    EXPECT_EQ(rowCount(reader), 10) << "the other connection lost its view";
    EXPECT_TRUE(reader.execute(QStringLiteral("INSERT INTO T (V) VALUES ('later')")));
    EXPECT_EQ(rowCount(db), 11);

    // Another writer in the middle of a transaction: compaction gives up.
    Transaction busy(reader);
    ASSERT_TRUE(busy.isActive());
    EXPECT_EQ(db.compact(), Database::CompactResult::Busy);
    busy.rollback();

    reader.close();
    db.close();
    EXPECT_EQ(folderEntries(dir), QStringList{QStringLiteral("test.db")}) << "a temporary file was left";
    Database again;
    ASSERT_EQ(again.open(path, QByteArray()), Database::Status::NotADatabase);
    ASSERT_EQ(again.open(path, Key), Database::Status::Ok);
    EXPECT_EQ(rowCount(again), 11);
    EXPECT_TRUE(again.integrityCheck());
}

TEST(Database, AttachesAFileReadOnlyAndWritesNothingBesideIt)
{
    QTemporaryDir dir;
    // An awkward name: spaces, a "?" and a "#" that an address would take apart.
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("read only?#%"))));
    const QString other = makeFile(dir, QStringLiteral("read only?#%/other file.db"));
    {
        Database db;
        ASSERT_EQ(db.open(other, Key), Database::Status::Ok);
        ASSERT_TRUE(db.execute(QStringLiteral("INSERT INTO T (V) VALUES ('delivered')")));
    }
    const QString folder = QFileInfo(other).absolutePath();
    ASSERT_TRUE(QFile::setPermissions(other, QFile::ReadOwner));
    const QStringList before = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    const QString path = makeFile(dir);
    Database db;
    ASSERT_EQ(db.open(path, Key), Database::Status::Ok);

    EXPECT_FALSE(db.attachReadOnly(other, QByteArrayLiteral("wrong key"), QStringLiteral("other")));
    EXPECT_FALSE(db.attachReadOnly(dir.filePath(QStringLiteral("missing.db")), Key, QStringLiteral("other")));
    ASSERT_TRUE(db.attachReadOnly(other, Key, QStringLiteral("other")));
    Statement read = db.prepare(QStringLiteral("SELECT V FROM other.T"));
    ASSERT_TRUE(read.next());
    EXPECT_EQ(read.columnText(0), QStringLiteral("delivered"));
    read = Statement();
    EXPECT_TRUE(db.execute(QStringLiteral("INSERT INTO main.T (V) SELECT V FROM other.T")));
    EXPECT_EQ(rowCount(db), 1);
    EXPECT_FALSE(db.execute(QStringLiteral("INSERT INTO other.T (V) VALUES ('changed')")));
    EXPECT_TRUE(db.detach(QStringLiteral("other")));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), before) << "written beside the file";
}
