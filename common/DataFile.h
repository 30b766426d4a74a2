#pragma once
// The shared data file Quorvane.QVD in the program folder: one connection
// per program, opened when the main window loads and closed (and compacted)
// when it closes. The other two programs may hold the file open meanwhile.
#include "platform/datafile/Database.h"

#include <QString>
#include <memory>
#include <optional>

// The program's one connection; every table reader and writer uses it.
extern Database DataConnection;
// The current folder and "Quorvane.QVD".
extern QString DataFilePath;
// The password in use; never shown, logged or stored elsewhere.
extern QString DataPassword;

class DataFileOpening;

// Opens DataConnection on the data file of the current folder. A missing,
// damaged or undecryptable file is reported with "The Quorvane data file is
// missing or corrupted!" and answers false; nothing is created or changed.
// With `early`, a connection it opened to the same file with the same
// password is taken over instead of opening the file again.
bool OpenDataFile(DataFileOpening *early = nullptr);

// Opening the file takes a while (the key's derivation, the check), so a
// program may begin it on a thread of its own while it builds its windows:
// the data file of `folder` with the stored password, nothing reported.
// OpenDataFile then takes the connection over. What is not taken over is
// closed when this ends (which waits for the thread).
class DataFileOpening {
public:
    explicit DataFileOpening(const QString &folder);
    ~DataFileOpening();
    DataFileOpening(const DataFileOpening &) = delete;
    DataFileOpening &operator=(const DataFileOpening &) = delete;

private:
    friend bool OpenDataFile(DataFileOpening *early);
    // The opening's status with its connection moved into `target`, when it
    // opened `path` with `password`; nullopt otherwise.
    std::optional<Database::Status> takeInto(Database &target, const QString &path, const QString &password);

    struct Private;
    std::unique_ptr<Private> d;
};

// Shows "The Quorvane data file is missing or corrupted!" (critical icon)
// and answers false: for the windows whose queries find the file unusable.
bool ReportDataFileMissingOrCorrupted();

// Compacts the file in place when no other program is writing to it, then
// closes DataConnection. A failure is logged and otherwise ignored.
void CloseDataFile();
