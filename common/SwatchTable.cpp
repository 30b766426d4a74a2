#include "common/SwatchTable.h"

#include <algorithm>

namespace {

// The text without the blanks at either end (other white space is part of it).
QString WithoutOuterBlanks(const QString &text)
{
    qsizetype from = 0, to = text.size();
    while (from < to && text[from] == QLatin1Char(' '))
        ++from;
    while (to > from && text[to - 1] == QLatin1Char(' '))
        --to;
    return text.mid(from, to - from);
}

} // namespace

std::optional<Swatch> parseSwatchRow(const QString &text)
{
    const qsizetype blank = text.indexOf(QLatin1Char(' '));
    const QString number = text.left(blank < 0 ? text.size() : blank);
    // Digits only: no sign, no blanks, no hexadecimal.
    if (number.isEmpty() || number.size() > 10 || !std::all_of(number.begin(), number.end(), [](QChar c) {
            return c >= QLatin1Char('0') && c <= QLatin1Char('9');
        }))
        return std::nullopt;
    const qint64 value = number.toLongLong();
    if (value > 16777215)
        return std::nullopt;
    return Swatch{static_cast<Colour>(value), blank < 0 ? QString() : WithoutOuterBlanks(text.mid(blank + 1))};
}

QList<Swatch> readSwatches(Database &db)
{
    Statement query = db.prepare(QStringLiteral("SELECT ColorNumber FROM ColorSwatches ORDER BY rowid"));
    QList<Swatch> swatches;
    while (query.next()) {
        if (const std::optional<Swatch> swatch = parseSwatchRow(query.columnText(0)))
            swatches.append(*swatch);
    }
    return query.failed() ? QList<Swatch>() : swatches;
}

bool appendSwatch(const Swatch &swatch, Database &db)
{
    Statement insert = db.prepare(QStringLiteral("INSERT INTO ColorSwatches (ColorNumber) VALUES (?)"));
    return insert.bind(1, QString::number(swatch.colour) + QLatin1Char(' ') + swatch.name).run();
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
