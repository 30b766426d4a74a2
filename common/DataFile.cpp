#include "common/DataFile.h"

#include "common/MessageSink.h"
#include "common/ProgramServices.h"
#include "common/ProgramVariables.h"
#include "platform/core/Logging.h"
#include "platform/settings/Settings.h"

#include <QDir>
#include <thread>

Database DataConnection;
QString DataFilePath;
QString DataPassword;

namespace {

const QString DataFileName = QStringLiteral("Quorvane.QVD");

// A file without these is not our data file, however well it decrypts.
const char *const RequiredTables[] = {
    "PlaylistHeader", "PlaylistFiles", "FileCaptions", "CD_Titles",     "CD_Songs",
    "MediaTitles",    "WebBrowser",    "HelpFile",     "ColorSwatches",
};

// Another program may hold the file for a moment (its compaction, a large
// save); each attempt already waits the connection's busy timeout.
constexpr int OpenAttempts = 3;

bool hasRequiredTables(Database &db)
{
    const QStringList present = db.tableNames();
    for (const char *table : RequiredTables) {
        if (!present.contains(QString::fromLatin1(table), Qt::CaseInsensitive))
            return false;
    }
    return true;
}

const char *statusText(Database::Status status)
{
    switch (status) {
    case Database::Status::Ok: return "open";
    case Database::Status::Missing: return "there is no such file";
    case Database::Status::NotADatabase: return "it is damaged, not a data file, or the password does not fit";
    case Database::Status::Busy: return "another program kept it locked";
    case Database::Status::Failed: break;
    }
    return "it cannot be opened (permissions, or out of memory)";
}

} // namespace

bool ReportDataFileMissingOrCorrupted()
{
    ShowMessage(QStringLiteral("The Quorvane data file is missing or corrupted!"), 16);
    return false;
}

namespace {

QString DataFileIn(const QString &folder)
{
    return folder + (folder.endsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/")) + DataFileName;
}

} // namespace

struct DataFileOpening::Private {
    QString path, password;
    Database connection;
    Database::Status status = Database::Status::Failed;
    std::thread thread;
};

DataFileOpening::DataFileOpening(const QString &folder) : d(std::make_unique<Private>())
{
    d->path = DataFileIn(folder);
    d->password = GetSetting(keys::DataPassword);
    d->thread = std::thread([p = d.get()] { p->status = p->connection.open(p->path, p->password.toUtf8()); });
}

DataFileOpening::~DataFileOpening()
{
    if (d->thread.joinable())
        d->thread.join();
    d->connection.close();
}

std::optional<Database::Status> DataFileOpening::takeInto(Database &target, const QString &path,
                                                          const QString &password)
{
    if (d->thread.joinable())
        d->thread.join();
    if (path != d->path || password != d->password || d->status == Database::Status::Busy)
        return std::nullopt;
    target.takeOver(d->connection);
    return d->status;
}

bool OpenDataFile(DataFileOpening *early)
{
    if (SplashShown)
        Services().SetSplashStatus(QStringLiteral("PLEASE WAIT... Opening data file"));

    DataConnection.close();
    DataFilePath = DataFileIn(QDir::currentPath());

    DataPassword = GetSetting(keys::DataPassword);
    Database::Status status = Database::Status::Busy;
    if (early)
        status = early->takeInto(DataConnection, DataFilePath, DataPassword).value_or(Database::Status::Busy);
    for (int attempt = 0; attempt < OpenAttempts && status == Database::Status::Busy; ++attempt)
        status = DataConnection.open(DataFilePath, DataPassword.toUtf8());
    if (status != Database::Status::Ok) {
        qCWarning(lcDataFile, "The data file %s was not opened: %s", qPrintable(DataFilePath), statusText(status));
        return ReportDataFileMissingOrCorrupted();
    }
    if (!hasRequiredTables(DataConnection)) {
        DataConnection.close();
        qCWarning(lcDataFile, "The data file %s was not opened: it lacks the tables of the programs",
                  qPrintable(DataFilePath));
        return ReportDataFileMissingOrCorrupted();
    }
    return true;
}

void CloseDataFile()
{
    if (!DataConnection.isOpen())
        return;
    // In place: the other programs keep their connections to this very file.
    switch (DataConnection.compact()) {
    case Database::CompactResult::Compacted: break;
    case Database::CompactResult::Busy:
        // Not a fault: it is compacted at another close.
        qCInfo(lcDataFile, "The data file was not compacted: another program was writing to it");
        break;
    case Database::CompactResult::Failed:
        qCWarning(lcDataFile, "The data file was not compacted: %s", qPrintable(DataConnection.lastError()));
        break;
    }
    DataConnection.close();
}
