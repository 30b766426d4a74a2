#pragma once
// DVD titles: the table MediaTitles, one row per disc of type "D", found by
// the disc's identity.
#include "common/DataFile.h"

#include <QList>
#include <QString>
#include <optional>

struct MediaTitleRow {
    QString MediaType;
    QString MediaNumber;
    QString MediaTitle;
    bool MediaDownloaded = false;
};

// The stored title of the DVD; nothing when the disc has no row.
std::optional<QString> dvdTitle(const QString &identity, Database &db = DataConnection);
// Stores the title the user typed: changes the disc's row or adds one, and
// marks it downloaded.
bool saveDvdTitle(const QString &identity, const QString &title, Database &db = DataConnection);
// Adds a row as it is (a disc the user declined to name: empty title, not
// downloaded).
bool addMediaTitle(const MediaTitleRow &row, Database &db = DataConnection);
// Every row of the table.
QList<MediaTitleRow> mediaTitles(Database &db = DataConnection);
