#include "common/DvdTitleTable.h"

namespace {
const QString DvdType = QStringLiteral("D");
} // namespace

std::optional<QString> dvdTitle(const QString &identity, Database &db)
{
    Statement query = db.prepare(QStringLiteral(
        "SELECT MediaTitle FROM MediaTitles WHERE (MediaType = ?) AND (MediaNumber = ?) ORDER BY rowid LIMIT 1"));
    if (!query.bind(1, DvdType).bind(2, identity).next())
        return std::nullopt;
    return query.columnText(0);
}

bool saveDvdTitle(const QString &identity, const QString &title, Database &db)
{
    Transaction transaction(db);
    if (!transaction.isActive())
        return false;
    Statement update = db.prepare(QStringLiteral(
        "UPDATE MediaTitles SET MediaTitle = ?, MediaDownloaded = 1 WHERE (MediaType = ?) AND (MediaNumber = ?)"));
    if (!update.bind(1, title).bind(2, DvdType).bind(3, identity).run())
        return false;
    if (db.changes() == 0 && !addMediaTitle({DvdType, identity, title, true}, db))
        return false;
    return transaction.commit();
}

bool addMediaTitle(const MediaTitleRow &row, Database &db)
{
    Statement insert = db.prepare(QStringLiteral(
        "INSERT INTO MediaTitles (MediaType, MediaNumber, MediaTitle, MediaDownloaded) VALUES (?, ?, ?, ?)"));
    return insert.bind(1, row.MediaType)
        .bind(2, row.MediaNumber)
        .bind(3, row.MediaTitle)
        .bind(4, row.MediaDownloaded)
        .run();
}

QList<MediaTitleRow> mediaTitles(Database &db)
{
    Statement query = db.prepare(
        QStringLiteral("SELECT MediaType, MediaNumber, MediaTitle, MediaDownloaded FROM MediaTitles ORDER BY rowid"));
    QList<MediaTitleRow> rows;
    while (query.next())
        rows.append({query.columnText(0), query.columnText(1), query.columnText(2), query.columnBool(3)});
    return query.failed() ? QList<MediaTitleRow>() : rows;
}
