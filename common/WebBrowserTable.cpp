#include "common/WebBrowserTable.h"

namespace {

constexpr int SavedLinkLength = 200;

QStringList listOf(const QString &type, Database &db)
{
    Statement query =
        db.prepare(QStringLiteral("SELECT WebString FROM WebBrowser WHERE WebType = ? ORDER BY WebString, rowid"));
    query.bind(1, type);
    QStringList list;
    while (query.next())
        list << query.columnText(0);
    return query.failed() ? QStringList() : list;
}

bool insertRow(const QString &type, const QString &text, Database &db)
{
    Statement insert = db.prepare(QStringLiteral("INSERT INTO WebBrowser (WebType, WebString) VALUES (?, ?)"));
    return insert.bind(1, type).bind(2, text).run();
}

} // namespace

QStringList blockedSites(Database &db)
{
    return listOf(QStringLiteral("B"), db);
}

QStringList savedLinks(Database &db)
{
    return listOf(QStringLiteral("F"), db);
}

QList<SavedLinkRow> savedLinkRows(Database &db)
{
    Statement query = db.prepare(
        QStringLiteral("SELECT rowid, WebString FROM WebBrowser WHERE WebType = 'F' ORDER BY WebString, rowid"));
    QList<SavedLinkRow> rows;
    while (query.next())
        rows.append({query.columnInt64(0), query.columnText(1)});
    return query.failed() ? QList<SavedLinkRow>() : rows;
}

bool deleteSavedLink(qint64 rowId, Database &db)
{
    Statement remove = db.prepare(QStringLiteral("DELETE FROM WebBrowser WHERE rowid = ? AND WebType = 'F'"));
    return remove.bind(1, rowId).run() && db.changes() == 1;
}

bool saveBlockedSites(const QStringList &sites, Database &db)
{
    Transaction transaction(db);
    if (!transaction.isActive())
        return false;
    Statement clear = db.prepare(QStringLiteral("DELETE FROM WebBrowser WHERE WebType = 'B'"));
    if (!clear.run())
        return false;
    Statement insert = db.prepare(QStringLiteral("INSERT INTO WebBrowser (WebType, WebString) VALUES ('B', ?)"));
    for (const QString &site : sites) {
        insert.reset();
        if (!insert.bind(1, site).run())
            return false;
    }
    return transaction.commit();
}

QString savedLinkText(const QString &description, const QString &address)
{
    QString link = address;
    if (link.startsWith(QLatin1String("http://"), Qt::CaseInsensitive))
        link.remove(0, 7);
    if (link.endsWith(QLatin1Char('/')))
        link.chop(1);
    const QString text = description.isEmpty() ? link : description + QStringLiteral("||") + link;
    return text.left(SavedLinkLength);
}

bool addSavedLink(const QString &description, const QString &address, Database &db)
{
    return insertRow(QStringLiteral("F"), savedLinkText(description, address), db);
}
