#pragma once
// The browser's lists in the table WebBrowser: blocked pop-up sites (type
// "B", a part of a web address) and saved links (type "F", the description,
// "||" and the address, or the address alone).
#include "common/DataFile.h"

#include <QString>
#include <QStringList>

// Each list sorted by its text.
QStringList blockedSites(Database &db = DataConnection);
QStringList savedLinks(Database &db = DataConnection);

// Replaces the blocked sites, whole or not at all.
bool saveBlockedSites(const QStringList &sites, Database &db = DataConnection);

// The stored form of a link: the address without a leading "http://" (in
// any case) and without a trailing "/", after the description and "||" when
// there is one, cut to 200 characters.
QString savedLinkText(const QString &description, const QString &address);
// Adds one saved link in its stored form.
bool addSavedLink(const QString &description, const QString &address, Database &db = DataConnection);
