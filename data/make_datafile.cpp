// Build step: makes the delivered data file from SQL text files.
//   make_datafile OUTPUT SQLFILE...
// The files run in order inside one transaction on a new file encrypted with
// the default password. The result replaces OUTPUT in one rename, so an
// interrupted build never leaves half a file.
#include "platform/datafile/Database.h"
#include "platform/settings/SettingKeys.h"

#include <QFile>
#include <cstdio>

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
    QFile::remove(output + QStringLiteral("-wal"));
    QFile::remove(output + QStringLiteral("-shm"));
    if (std::rename(QFile::encodeName(building).constData(), QFile::encodeName(output).constData()) != 0) {
        removeWithCompanions(building);
        return fail(QStringLiteral("cannot replace %1").arg(output));
    }
    return 0;
}
