#include "common/SwatchTable.h"

QList<Swatch> readSwatches(Database &db)
{
    Statement query = db.prepare(QStringLiteral("SELECT ColorNumber FROM ColorSwatches ORDER BY rowid"));
    QList<Swatch> swatches;
    while (query.next()) {
        const QString text = query.columnText(0);
        const qsizetype blank = text.indexOf(QLatin1Char(' '));
        bool isNumber = false;
        const qint64 value = text.left(blank < 0 ? text.size() : blank).toLongLong(&isNumber);
        if (!isNumber)
            continue;
        swatches.append({static_cast<Colour>(value), blank < 0 ? QString() : text.mid(blank + 1)});
    }
    return query.failed() ? QList<Swatch>() : swatches;
}

bool saveSwatches(const QList<Swatch> &swatches, Database &db)
{
    Transaction transaction(db);
    if (!transaction.isActive() || !db.execute(QStringLiteral("DELETE FROM ColorSwatches")))
        return false;
    Statement insert = db.prepare(QStringLiteral("INSERT INTO ColorSwatches (ColorNumber) VALUES (?)"));
    for (const Swatch &swatch : swatches) {
        insert.reset();
        if (!insert.bind(1, QString::number(swatch.colour) + QLatin1Char(' ') + swatch.name).run())
            return false;
    }
    return transaction.commit();
}
