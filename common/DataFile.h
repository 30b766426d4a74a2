#pragma once
// The shared data file Quorvane.QVD in the program folder: one connection
// per program, opened when the main window loads and closed (and compacted)
// when it closes. The other two programs may hold the file open meanwhile.
#include "platform/datafile/Database.h"

#include <QString>

// The program's one connection; every table reader and writer uses it.
extern Database DataConnection;
// The current folder and "Quorvane.QVD".
extern QString DataFilePath;
// The password in use; never shown, logged or stored elsewhere.
extern QString DataPassword;

// Opens DataConnection on the data file of the current folder. A missing,
// damaged or undecryptable file is reported with "The Quorvane data file is
// missing or corrupted!" and answers false; nothing is created or changed.
bool OpenDataFile();

// Shows "The Quorvane data file is missing or corrupted!" (critical icon)
// and answers false: for the windows whose queries find the file unusable.
bool ReportDataFileMissingOrCorrupted();

// Compacts the file in place when no other program is writing to it, then
// closes DataConnection. A failure is logged and otherwise ignored.
void CloseDataFile();
