#include "common/PlaylistTables.h"

namespace {

std::optional<QList<PlaylistChoice>> choices(const QString &sql, const QString &type, Database &db)
{
    Statement query = db.prepare(sql);
    query.bind(1, type);
    QList<PlaylistChoice> list;
    while (query.next())
        list.append({query.columnInt(0), query.columnText(1)});
    if (query.failed())
        return std::nullopt;
    return list;
}

bool headerExists(int playlistId, Database &db)
{
    Statement query = db.prepare(QStringLiteral("SELECT 1 FROM PlaylistHeader WHERE PlaylistID = ?"));
    return query.bind(1, playlistId).next();
}

// Replaces the entries of an existing list in one transaction; rowOf(i)
// gives entry i.
template <typename RowOf>
bool replaceEntries(int playlistId, qsizetype count, RowOf rowOf, Database &db)
{
    Transaction transaction(db);
    if (!transaction.isActive() || !headerExists(playlistId, db))
        return false;
    Statement clear = db.prepare(QStringLiteral("DELETE FROM PlaylistFiles WHERE PlaylistID = ?"));
    if (!clear.bind(1, playlistId).run())
        return false;
    Statement insert = db.prepare(QStringLiteral(
        "INSERT INTO PlaylistFiles (PlaylistID, PlaylistRow, PlaylistFile, PlaylistSelected) VALUES (?, ?, ?, ?)"));
    for (qsizetype i = 0; i < count; ++i) {
        const PlaylistEntry entry = rowOf(i);
        insert.reset();
        insert.bind(1, playlistId)
            .bind(2, entry.PlaylistRow)
            .bind(3, entry.PlaylistFile)
            .bind(4, entry.PlaylistSelected);
        if (!insert.run())
            return false;
    }
    return transaction.commit();
}

} // namespace

QList<PlaylistChoice> playlistsByName(const QString &type, Database &db)
{
    return tryPlaylistsByName(type, db).value_or(QList<PlaylistChoice>());
}

std::optional<QList<PlaylistChoice>> tryPlaylistsByName(const QString &type, Database &db)
{
    return choices(QStringLiteral("SELECT PlaylistID, PlaylistName FROM PlaylistHeader WHERE PlaylistType = ? ORDER BY "
                                  "PlaylistName, PlaylistID"),
                   type, db);
}

QList<PlaylistChoice> playlistsByKey(const QString &type, Database &db)
{
    return choices(
               QStringLiteral(
                   "SELECT PlaylistID, PlaylistName FROM PlaylistHeader WHERE PlaylistType = ? ORDER BY PlaylistID"),
               type, db)
        .value_or(QList<PlaylistChoice>());
}

std::optional<PlaylistHeaderRow> readPlaylistHeader(int playlistId, Database &db)
{
    Statement query = db.prepare(
        QStringLiteral("SELECT PlaylistID, PlaylistName, PlaylistType, PlaylistSequence, PlaylistPreventDuplicates, "
                       "PlaylistSortAlphabetically FROM PlaylistHeader WHERE PlaylistID = ?"));
    if (!query.bind(1, playlistId).next())
        return std::nullopt;
    PlaylistHeaderRow row;
    row.PlaylistID = query.columnInt(0);
    row.PlaylistName = query.columnText(1);
    row.PlaylistType = query.columnText(2);
    row.PlaylistSequence = query.columnInt(3);
    row.PlaylistPreventDuplicates = query.columnBool(4);
    row.PlaylistSortAlphabetically = query.columnBool(5);
    return row;
}

std::optional<int> addPlaylist(const QString &name, const QString &type, bool preventDuplicates,
                               std::optional<bool> sortAlphabetically, Database &db)
{
    // The key is the one of the row this statement inserts, read on the same
    // connection: another program adding a list at the same moment cannot
    // hand us its key.
    Transaction transaction(db);
    if (!transaction.isActive())
        return std::nullopt;
    Statement insert =
        sortAlphabetically
            ? db.prepare(QStringLiteral(
                "INSERT INTO PlaylistHeader (PlaylistName, PlaylistType, PlaylistSequence, PlaylistPreventDuplicates, "
                "PlaylistSortAlphabetically) VALUES (?, ?, 0, ?, ?)"))
            : db.prepare(QStringLiteral(
                "INSERT INTO PlaylistHeader (PlaylistName, PlaylistType, PlaylistSequence, PlaylistPreventDuplicates) "
                "VALUES (?, ?, 0, ?)"));
    insert.bind(1, name).bind(2, type).bind(3, preventDuplicates);
    if (sortAlphabetically)
        insert.bind(4, *sortAlphabetically);
    if (!insert.run())
        return std::nullopt;
    const qint64 key = db.lastInsertRowId();
    if (!transaction.commit())
        return std::nullopt;
    return static_cast<int>(key);
}

bool updatePlaylistHeader(int playlistId, const QString &name, bool preventDuplicates,
                          std::optional<bool> sortAlphabetically, Database &db)
{
    Statement update =
        sortAlphabetically
            ? db.prepare(QStringLiteral("UPDATE PlaylistHeader SET PlaylistName = ?, PlaylistPreventDuplicates = ?, "
                                        "PlaylistSortAlphabetically = ? WHERE PlaylistID = ?"))
            : db.prepare(QStringLiteral(
                "UPDATE PlaylistHeader SET PlaylistName = ?, PlaylistPreventDuplicates = ? WHERE PlaylistID = ?"));
    update.bind(1, name).bind(2, preventDuplicates);
    if (sortAlphabetically)
        update.bind(3, *sortAlphabetically).bind(4, playlistId);
    else
        update.bind(3, playlistId);
    return update.run();
}

bool setPlaylistSequence(int playlistId, int sequence, Database &db)
{
    Statement update =
        db.prepare(QStringLiteral("UPDATE PlaylistHeader SET PlaylistSequence = ? WHERE PlaylistID = ?"));
    return update.bind(1, sequence).bind(2, playlistId).run();
}

bool deletePlaylist(int playlistId, Database &db)
{
    Transaction transaction(db);
    if (!transaction.isActive())
        return false;
    Statement entries = db.prepare(QStringLiteral("DELETE FROM PlaylistFiles WHERE PlaylistID = ?"));
    Statement header = db.prepare(QStringLiteral("DELETE FROM PlaylistHeader WHERE PlaylistID = ?"));
    if (!entries.bind(1, playlistId).run() || !header.bind(1, playlistId).run())
        return false;
    return transaction.commit();
}

QStringList playlistFiles(int playlistId, Database &db)
{
    return tryPlaylistFiles(playlistId, db).value_or(QStringList());
}

std::optional<QStringList> tryPlaylistFiles(int playlistId, Database &db)
{
    Statement query = db.prepare(
        QStringLiteral("SELECT PlaylistFile FROM PlaylistFiles WHERE PlaylistID = ? ORDER BY PlaylistRow, rowid"));
    query.bind(1, playlistId);
    QStringList files;
    while (query.next())
        files << query.columnText(0);
    if (query.failed())
        return std::nullopt;
    return files;
}

QList<PlaylistEntry> playlistEntries(int playlistId, Database &db)
{
    Statement query = db.prepare(
        QStringLiteral("SELECT PlaylistSelected, PlaylistFile, PlaylistRow FROM PlaylistFiles WHERE PlaylistID = ? "
                       "ORDER BY PlaylistRow, rowid"));
    query.bind(1, playlistId);
    QList<PlaylistEntry> entries;
    while (query.next())
        entries.append({query.columnText(1), query.columnBool(0), query.columnInt(2)});
    return query.failed() ? QList<PlaylistEntry>() : entries;
}

bool playlistHasEntries(int playlistId, Database &db)
{
    Statement query = db.prepare(QStringLiteral("SELECT 1 FROM PlaylistFiles WHERE PlaylistID = ? LIMIT 1"));
    return query.bind(1, playlistId).next();
}

bool setPlaylistEntrySelected(int playlistId, int row, bool selected, Database &db)
{
    Statement update = db.prepare(
        QStringLiteral("UPDATE PlaylistFiles SET PlaylistSelected = ? WHERE (PlaylistID = ?) AND (PlaylistRow = ?)"));
    return update.bind(1, selected).bind(2, playlistId).bind(3, row).run();
}

bool setPlaylistEntriesSelected(int playlistId, const QList<PlaylistEntry> &entries, bool selected, Database &db)
{
    Transaction transaction(db);
    if (!transaction.isActive())
        return false;
    Statement update = db.prepare(QStringLiteral("UPDATE PlaylistFiles SET PlaylistSelected = ? WHERE (PlaylistID = ?) "
                                                 "AND (PlaylistRow = ?) AND (PlaylistFile = ? COLLATE BINARY)"));
    for (const PlaylistEntry &entry : entries) {
        update.reset();
        update.bind(1, selected).bind(2, playlistId).bind(3, entry.PlaylistRow).bind(4, entry.PlaylistFile);
        if (!update.run())
            return false;
    }
    return transaction.commit();
}

bool saveAlbumEntries(int playlistId, const QStringList &files, Database &db)
{
    return replaceEntries(
        playlistId, files.size(),
        [&](qsizetype i) {
            return PlaylistEntry{files[i], false, static_cast<int>(i + 1)};
        },
        db);
}

namespace {

// The one body of saveAlbum and savePlaylist: the header (a new one of the
// type, or the name and options of an existing one of that type), then the
// entries, in one transaction.
std::optional<int> saveList(int playlistId, const QString &type, const QString &name, bool preventDuplicates,
                            std::optional<bool> sortAlphabetically, const QList<PlaylistEntry> &entries, Database &db)
{
    Transaction transaction(db);
    if (!transaction.isActive())
        return std::nullopt;
    int key = playlistId;
    if (playlistId == 0) {
        const std::optional<int> added = addPlaylist(name, type, preventDuplicates, sortAlphabetically, db);
        if (!added)
            return std::nullopt;
        key = *added;
    } else {
        const std::optional<PlaylistHeaderRow> header = readPlaylistHeader(playlistId, db);
        if (!header || header->PlaylistType != type
            || !updatePlaylistHeader(playlistId, name, preventDuplicates, sortAlphabetically, db))
            return std::nullopt;
    }
    if (!savePlaylistEntries(key, entries, db) || !transaction.commit())
        return std::nullopt;
    return key;
}

} // namespace

std::optional<int> saveAlbum(int playlistId, const QString &name, bool preventDuplicates, const QStringList &files,
                             Database &db)
{
    QList<PlaylistEntry> entries;
    entries.reserve(files.size());
    for (const QString &file : files)
        entries.append({file, false, 0});
    return saveList(playlistId, QStringLiteral("B"), name, preventDuplicates, std::nullopt, entries, db);
}

std::optional<int> savePlaylist(const PlaylistHeaderRow &header, const QList<PlaylistEntry> &entries, Database &db)
{
    return saveList(header.PlaylistID, header.PlaylistType, header.PlaylistName, header.PlaylistPreventDuplicates,
                    header.PlaylistSortAlphabetically, entries, db);
}

bool savePlaylistEntries(int playlistId, const QList<PlaylistEntry> &entries, Database &db)
{
    return replaceEntries(
        playlistId, entries.size(),
        [&](qsizetype i) {
            return PlaylistEntry{entries[i].PlaylistFile, entries[i].PlaylistSelected, static_cast<int>(i + 1)};
        },
        db);
}
