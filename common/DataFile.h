#pragma once
// The shared data file Quorvane.QVD: the user's own, in $XDG_DATA_HOME/Quorvane,
// made from the delivered one in the program folder at the first start
// (common/UserDataFile.h). One connection per program, opened when the main
// window loads and closed (and compacted) when it closes. The other two
// programs may hold the file open meanwhile.
#include "platform/datafile/Database.h"

#include <QString>

// The program's one connection; every table reader and writer uses it.
extern Database DataConnection;
// The user's file: UserDataFolder() and "Quorvane.QVD".
extern QString DataFilePath;
// The delivered file: the current folder (the program folder) and "Quorvane.QVD".
extern QString DeliveredDataFilePath;
// The password in use; never shown, logged or stored elsewhere.
extern QString DataPassword;

// Opens DataConnection on the user's data file, made first from the
// delivered one when there is none, and brought up to date with a newer
// delivered file. A user's file that is damaged, undecryptable or not ours,
// or none that can be made (no usable delivered file), is reported with
// "The Quorvane data file is missing or corrupted!" and answers false; the
// file is not changed then, and nothing is left beside it.
bool OpenDataFile();

// Shows "The Quorvane data file is missing or corrupted!" (critical icon)
// and answers false: for the windows whose queries find the file unusable.
bool ReportDataFileMissingOrCorrupted();

// Compacts the file in place when no other program is writing to it, then
// closes DataConnection. A failure is logged and otherwise ignored.
void CloseDataFile();
