#pragma once
// The shared data file Quorvane.QVD: the user's own, in $XDG_DATA_HOME/Quorvane,
// made from the delivered one in the program folder at the first start
// (common/UserDataFile.h). One connection per program, opened when the main
// window loads and closed (and compacted) when it closes. The other two
// programs may hold the file open meanwhile.
#include "platform/datafile/Database.h"

#include <QString>
#include <memory>
#include <optional>

// The program's one connection; every table reader and writer uses it.
extern Database DataConnection;
// The user's file: UserDataFolder() and "Quorvane.QVD".
extern QString DataFilePath;
// The delivered file: the current folder (the program folder) and "Quorvane.QVD".
extern QString DeliveredDataFilePath;
// The password in use; never shown, logged or stored elsewhere.
extern QString DataPassword;

class DataFileOpening;

// Opens DataConnection on the user's data file, made first from the
// delivered one when there is none, and brought up to date with a newer
// delivered file. A user's file that is damaged, undecryptable or not ours,
// or none that can be made (no usable delivered file), is reported with
// "The Quorvane data file is missing or corrupted!" and answers false; the
// file is not changed then, and nothing is left beside it. With `early`, a
// connection it opened to the same file with the same password is taken
// over instead of opening the file again.
bool OpenDataFile(DataFileOpening *early = nullptr);

// Opening the file takes a while (the key's derivation, the check), so a
// program may begin it on a thread of its own while it builds its windows:
// the user's data file with the stored password, when the file is there
// (nothing is made or reported), kept to the user and brought up to date
// with the delivered file in `programFolder` (by default the running
// program's own folder) as OpenDataFile would. OpenDataFile then takes the
// connection over, and still checks it against the delivered file it finds
// itself: what was done here is only done earlier. What is not taken over
// is closed when this ends (which waits for the thread).
class DataFileOpening {
public:
    explicit DataFileOpening(const QString &programFolder = QString());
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
