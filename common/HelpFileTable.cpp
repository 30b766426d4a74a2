#include "common/HelpFileTable.h"

QList<HelpLineRow> helpLines(Database &db)
{
    Statement query = db.prepare(
        QStringLiteral("SELECT HelpLine, HelpText FROM HelpFile WHERE HelpID = ? ORDER BY HelpID, HelpLine"));
    query.bind(1, QStringLiteral("Main"));
    QList<HelpLineRow> lines;
    while (query.next())
        lines.append({query.columnInt(0), query.columnText(1)});
    return query.failed() ? QList<HelpLineRow>() : lines;
}
