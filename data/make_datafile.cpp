// Build step: makes the delivered data file from SQL text files.
//   make_datafile OUTPUT SQLFILE...
// The files run in order inside one transaction on a new file encrypted with
// the default password. The result, read-only, replaces OUTPUT in one
// rename, so an interrupted build never leaves half a file. It is the
// delivered file only: no user's data lives in it (each user's own file is
// made from it at the first start, outside the build).
#include "platform/datafile/Database.h"
#include "platform/settings/SettingKeys.h"

#include <QDateTime>
#include <QFile>
#include <cstdio>
#include <sys/stat.h>

namespace {

int fail(const QString &message)
{
    std::fprintf(stderr, "make_datafile: %s\n", message.toLocal8Bit().constData());
    return 1;
}

void removeWithCompanions(const QString &path)
{
    for (const char *suffix : {"", "-wal", "-shm", "-journal"})
        QFile::remove(path + QLatin1String(suffix));
}

// Versions before the user's own data file kept the user's records in this
// very file. One that holds any (beyond the tour's text) is set aside, never
// replaced: "OUTPUT.kept-<time>". Answers false when it could not be.
bool keepEarlierRecords(const QString &output)
{
    // A read-only one is this tool's own, never written since.
    if (!QFile::exists(output) || !(QFile::permissions(output) & QFileDevice::WriteOwner))
        return true;
    qint64 rows = 0;
    {
        Database db;
        if (db.open(output, keys::DataPassword.Default().toUtf8()) != Database::Status::Ok)
            return true; // not a data file of ours: nothing of a user's in it
        for (const QString &table : db.tableNames()) {
            if (table.compare(QLatin1String("HelpFile"), Qt::CaseInsensitive) == 0)
                continue;
            Statement count = db.prepare(QStringLiteral("SELECT count(*) FROM \"%1\"").arg(table));
            if (count.next())
                rows += count.columnInt64(0);
        }
    } // closing writes its log into it
    if (rows == 0)
        return true;
    const QString kept =
        output + QStringLiteral(".kept-") + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    if (std::rename(QFile::encodeName(output).constData(), QFile::encodeName(kept).constData()) != 0)
        return false;
    std::fprintf(stderr,
                 "make_datafile: %s held %lld records of a user (an earlier version kept them there); it is kept as "
                 "%s. The first start of a program with no data file of the user's takes them up.\n",
                 output.toLocal8Bit().constData(), static_cast<long long>(rows), kept.toLocal8Bit().constData());
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3)
        return fail(QStringLiteral("usage: make_datafile OUTPUT SQLFILE..."));
    const QString output = QFile::decodeName(argv[1]);
    const QString building = output + QStringLiteral(".new");
    removeWithCompanions(building);
    {
        Database db;
        if (db.create(building, keys::DataPassword.Default().toUtf8()) != Database::Status::Ok)
            return fail(QStringLiteral("cannot create %1").arg(building));
        Transaction transaction(db);
        for (int i = 2; i < argc; ++i) {
            QFile file(QFile::decodeName(argv[i]));
            if (!file.open(QIODevice::ReadOnly))
                return fail(QStringLiteral("cannot read %1").arg(file.fileName()));
            if (!db.execute(QString::fromUtf8(file.readAll())))
                return fail(QStringLiteral("%1: %2").arg(file.fileName(), db.lastError()));
        }
        if (!transaction.commit())
            return fail(db.lastError());
        if (!db.integrityCheck())
            return fail(QStringLiteral("the new file fails its check"));
    }
    // The programs only ever read it: each user's own file is a copy.
    if (::chmod(QFile::encodeName(building).constData(), 0444) != 0) {
        removeWithCompanions(building);
        return fail(QStringLiteral("cannot make %1 read-only").arg(building));
    }
    if (!keepEarlierRecords(output)) {
        removeWithCompanions(building);
        return fail(QStringLiteral("cannot set %1 aside").arg(output));
    }
    QFile::remove(output + QStringLiteral("-wal"));
    QFile::remove(output + QStringLiteral("-shm"));
    if (std::rename(QFile::encodeName(building).constData(), QFile::encodeName(output).constData()) != 0) {
        removeWithCompanions(building);
        return fail(QStringLiteral("cannot replace %1").arg(output));
    }
    return 0;
}
