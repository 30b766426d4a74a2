#pragma once
// The browser's lists in the table WebBrowser: blocked pop-up sites (type
// "B", a part of a web address) and saved links (type "F", the description,
// "||" and the address, or the address alone).
#include "common/DataFile.h"

#include <QString>
#include <QStringList>

#include <QList>

// Each list sorted by its text.
QStringList blockedSites(Database &db = DataConnection);
QStringList savedLinks(Database &db = DataConnection);

// A saved link with the row that holds it, so that one of two equal links
// can be removed alone.
struct SavedLinkRow {
    qint64 RowId = 0;
    QString WebString;
};
// The saved links in the order of savedLinks().
QList<SavedLinkRow> savedLinkRows(Database &db = DataConnection);
// Removes the saved link of that row; false when the row is not a saved
// link or the data file refused.
bool deleteSavedLink(qint64 rowId, Database &db = DataConnection);

// Replaces the blocked sites, whole or not at all.
bool saveBlockedSites(const QStringList &sites, Database &db = DataConnection);

// The stored form of a link: the address without a leading "http://" (in
// any case) and without a trailing "/", after the description and "||" when
// there is one, cut to 200 characters.
QString savedLinkText(const QString &description, const QString &address);
// Adds one saved link in its stored form.
bool addSavedLink(const QString &description, const QString &address, Database &db = DataConnection);
