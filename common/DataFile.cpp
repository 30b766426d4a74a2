#include "common/DataFile.h"

#include "common/MessageSink.h"
#include "common/ProgramServices.h"
#include "common/ProgramVariables.h"
#include "common/UserDataFile.h"
#include "platform/core/Logging.h"
#include "platform/files/PrivateFiles.h"
#include "platform/settings/Settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <thread>

Database DataConnection;
QString DataFilePath;
QString DeliveredDataFilePath;
QString DataPassword;

namespace {

const QString DataFileName = QStringLiteral("Quorvane.QVD");

// Another program may hold the file for a moment (its compaction, a large
// save); each attempt already waits the connection's busy timeout.
constexpr int OpenAttempts = 3;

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

// The delivered file in a program folder.
QString deliveredFileIn(const QString &programFolder)
{
    return programFolder + (programFolder.endsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/")) + DataFileName;
}

// The running program's folder, also before the application object is made
// (as applicationDirPath() answers it then).
QString runningProgramFolder()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath()).path();
}

// A file copied in by hand, or kept from before, is the user's alone too; the
// engine gives its logs the file's own mode. Each failure is told to `failed`.
template <typename Failed>
void narrowDataFile(const QString &path, Failed failed)
{
    QString why;
    for (const char *suffix : {"", "-wal", "-shm"}) {
        if (!privatefiles::NarrowToUser(path + QLatin1String(suffix), &why))
            failed(why);
    }
}

} // namespace

bool ReportDataFileMissingOrCorrupted()
{
    ShowMessage(QStringLiteral("The Quorvane data file is missing or corrupted!"), 16);
    return false;
}

struct DataFileOpening::Private {
    QString path, password, delivered;
    Database connection;
    Database::Status status = Database::Status::Failed;
    std::thread thread;

    void open()
    {
        narrowDataFile(path, [](const QString &) {}); // OpenDataFile tells of it
        status = connection.open(path, password.toUtf8());
        // A new delivered file's tables: its key's derivation and the change
        // are kept off the way to the first window. OpenDataFile reports a
        // failure when it tries again.
        if (status == Database::Status::Ok && QFileInfo(delivered).isFile()) {
            QString why;
            AddDeliveredTables(connection, delivered, keys::DataPassword.Default().toUtf8(), &why);
        }
    }
};

DataFileOpening::DataFileOpening(const QString &programFolder) : d(std::make_unique<Private>())
{
    d->path = UserDataFolder() + QLatin1Char('/') + DataFileName;
    d->password = GetSetting(keys::DataPassword);
    d->delivered = deliveredFileIn(programFolder.isEmpty() ? runningProgramFolder() : programFolder);
    // Only a file that is there: the first start makes it, in OpenDataFile.
    const QFileInfo file(d->path);
    if (!file.isFile() || file.isSymLink())
        return;
    d->thread = std::thread([p = d.get()] { p->open(); });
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
    if (!d->thread.joinable())
        return std::nullopt;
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
    DeliveredDataFilePath = deliveredFileIn(QDir::currentPath());
    const QString folder = UserDataFolder();
    DataFilePath = folder + QLatin1Char('/') + DataFileName;
    DataPassword = GetSetting(keys::DataPassword);
    const auto refuse = [](const QString &why) {
        qCWarning(lcDataFile, "The data file %s was not opened: %s", qPrintable(DataFilePath), qPrintable(why));
        return ReportDataFileMissingOrCorrupted();
    };

    QString why;
    if (!privatefiles::MakePrivateFolder(folder, &why))
        return refuse(why);
    // The first start of any of the programs makes the user's own file: from
    // the records an earlier version kept beside the programs when there are
    // such, else from the delivered file.
    if (!QFileInfo(DataFilePath).exists() && !QFileInfo(DataFilePath).isSymLink()) {
        const QString earlier = EarlierRecordsFile(DeliveredDataFilePath);
        bool made = false;
        if (!earlier.isEmpty()) {
            made = MakeUserDataFile(earlier, DataFilePath, DataPassword.toUtf8(), &why);
            if (made)
                qCInfo(lcDataFile, "The data file was made from %s, which an earlier version kept records in",
                       qPrintable(earlier));
            else
                qCWarning(lcDataFile, "The records an earlier version kept are not taken up: %s", qPrintable(why));
        }
        if (!made && !MakeUserDataFile(DeliveredDataFilePath, DataFilePath, DataPassword.toUtf8(), &why))
            return refuse(why);
    }
    narrowDataFile(DataFilePath, [](const QString &cause) {
        qCWarning(lcDataFile, "The data file is not kept private: %s", qPrintable(cause));
    });

    Database::Status status = Database::Status::Busy;
    if (early)
        status = early->takeInto(DataConnection, DataFilePath, DataPassword).value_or(Database::Status::Busy);
    for (int attempt = 0; attempt < OpenAttempts && status == Database::Status::Busy; ++attempt)
        status = DataConnection.open(DataFilePath, DataPassword.toUtf8());
    if (status != Database::Status::Ok)
        return refuse(QString::fromLatin1(statusText(status)));
    // Quick once an early opening brought it up to date with this very file.
    if (!AddDeliveredTables(DataConnection, DeliveredDataFilePath, keys::DataPassword.Default().toUtf8(), &why))
        qCWarning(lcDataFile, "The data file was not brought up to date with the delivered one: %s", qPrintable(why));
    if (!HasProgramTables(DataConnection)) {
        DataConnection.close();
        return refuse(QStringLiteral("it lacks the tables of the programs"));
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
