#pragma once
// The user's own data file and the delivered one it is made from. The
// delivered Quorvane.QVD lies in the program folder and is only ever read;
// the user's lies in $XDG_DATA_HOME/Quorvane, open to the user alone. The
// first start of any of the three programs makes it as a copy of the
// delivered file; a later delivered file with tables the user's lacks adds
// them (and their delivered rows), and brings the guided tour's text,
// which is the programs' own, up to date. No user row is ever changed.
#include "platform/datafile/Database.h"

#include <QString>

// $XDG_DATA_HOME/Quorvane (else ~/.local/share/Quorvane).
QString UserDataFolder();

// Whether the file holds the tables of the programs.
bool HasProgramTables(Database &db);

// A number that changes whenever the delivered file does (its bytes); 0
// when there is no such file to read. The user's file keeps the number of
// the delivered file it was last brought up to date with.
int DeliveredFileStamp(const QString &delivered);

// The newest file beside the delivered one that an earlier version kept the
// user's records in (the build sets it aside as "Quorvane.QVD.kept-<time>"
// instead of replacing it); empty when there is none. A first start makes
// the user's file from it, and brings that up to date with the delivered one.
QString EarlierRecordsFile(const QString &delivered);

// Makes the user's file `user` from the delivered one: a copy under a
// temporary name in the same folder, checked to open with `key` and to hold
// the programs' tables, written to the disk, then given its name without
// replacing anything there. Two programs starting at once make one file;
// a file already there is kept. False (and `why`) when the delivered file
// is missing or unusable or the copy cannot be made; nothing is left then.
bool MakeUserDataFile(const QString &delivered, const QString &user, const QByteArray &key, QString *why);

// Brings the open user's file `db` up to date with the delivered file when
// its stamp differs from the one `db` keeps: the delivered tables it lacks
// are added with their rows, and the tour's text table becomes the
// delivered one, in one transaction. Nothing else is changed. False (and
// `why`) when the delivered file could not be read or the change failed;
// the file is then as it was.
bool AddDeliveredTables(Database &db, const QString &delivered, const QByteArray &deliveredKey, QString *why);
