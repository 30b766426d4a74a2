#include "common/DataFile.h"

#include "common/MessageSink.h"
#include "common/ProgramServices.h"
#include "common/ProgramVariables.h"
#include "platform/core/Logging.h"
#include "platform/settings/Settings.h"

#include <QDir>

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

bool OpenDataFile()
{
    if (SplashShown)
        Services().SetSplashStatus(QStringLiteral("PLEASE WAIT... Opening data file"));

    DataConnection.close();
    const QString folder = QDir::currentPath();
    DataFilePath = folder + (folder.endsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/")) + DataFileName;

    DataPassword = GetSetting(keys::DataPassword);
    Database::Status status = Database::Status::Busy;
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
