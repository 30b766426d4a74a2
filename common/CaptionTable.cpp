#include "common/CaptionTable.h"

#include "common/Paths.h"

namespace {

// Keys never hold apostrophes, whoever built them.
QString keyRule(const QString &key)
{
    QString cleaned = key;
    cleaned.remove(QLatin1Char('\''));
    return cleaned;
}

} // namespace

QString captionKeyOf(const QString &path)
{
    return keyRule(FileNamePart(path));
}

QString readCaption(const QString &key, Database &db)
{
    Statement query =
        db.prepare(QStringLiteral("SELECT FileCaption FROM FileCaptions WHERE FileName = ? ORDER BY rowid LIMIT 1"));
    return query.bind(1, keyRule(key)).next() ? query.columnText(0) : QString();
}

bool saveCaption(const QString &key, const QString &caption, Database &db)
{
    const QString name = keyRule(key);
    // One transaction: two programs saving the same new caption at once
    // must not leave two rows.
    Transaction transaction(db);
    if (!transaction.isActive())
        return false;
    Statement find = db.prepare(QStringLiteral("SELECT 1 FROM FileCaptions WHERE FileName = ? LIMIT 1"));
    const bool exists = find.bind(1, name).next();
    if (find.failed())
        return false;
    Statement change;
    if (caption.isEmpty()) {
        change = db.prepare(QStringLiteral("DELETE FROM FileCaptions WHERE FileName = ?"));
        change.bind(1, name);
    } else if (exists) {
        change = db.prepare(QStringLiteral("UPDATE FileCaptions SET FileCaption = ? WHERE FileName = ?"));
        change.bind(1, caption).bind(2, name);
    } else {
        change = db.prepare(QStringLiteral("INSERT INTO FileCaptions (FileName, FileCaption) VALUES (?, ?)"));
        change.bind(1, name).bind(2, caption);
    }
    if (!change.run())
        return false;
    return transaction.commit();
}

bool renameCaption(const QString &oldKey, const QString &newKey, Database &db)
{
    Statement update = db.prepare(QStringLiteral("UPDATE FileCaptions SET FileName = ? WHERE FileName = ?"));
    return update.bind(1, keyRule(newKey)).bind(2, keyRule(oldKey)).run();
}
