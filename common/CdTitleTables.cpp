#include "common/CdTitleTables.h"

#include <QMap>

namespace {

const QString TitleColumns = QStringLiteral(
    "MediaID, MediaNumber, MediaDownloaded, MediaTitle, MediaArtist, MediaStyle, MediaYear, MediaTracks, "
    "MediaSequence");
const QString SongColumns = QStringLiteral("MediaID, SongTrack, SongNumber, SongTitle, SongSelected");

CdTitleRow titleFrom(const Statement &query)
{
    CdTitleRow row;
    row.MediaID = query.columnInt(0);
    row.MediaNumber = query.columnText(1);
    row.MediaDownloaded = query.columnIsNull(2) || query.columnBool(2);
    row.MediaTitle = query.columnText(3);
    row.MediaArtist = query.columnText(4);
    row.MediaStyle = query.columnText(5);
    row.MediaYear = query.columnInt(6);
    row.MediaTracks = query.columnInt(7);
    row.MediaSequence = query.columnInt(8);
    return row;
}

CdSongRow songFrom(const Statement &query)
{
    return {query.columnInt(0), query.columnInt(1), query.columnText(2), query.columnText(3), query.columnBool(4)};
}

std::optional<CdTitleRow> oneTitle(const QString &where, const auto &value, Database &db)
{
    Statement query = db.prepare(
        QStringLiteral("SELECT %1 FROM CD_Titles WHERE %2 ORDER BY MediaID LIMIT 1").arg(TitleColumns, where));
    if (!query.bind(1, value).next())
        return std::nullopt;
    return titleFrom(query);
}

bool insertSongs(int mediaId, const QList<CdSongRow> &songs, Database &db)
{
    Statement insert = db.prepare(QStringLiteral(
        "INSERT INTO CD_Songs (MediaID, SongTrack, SongNumber, SongTitle, SongSelected) VALUES (?, ?, ?, ?, ?)"));
    for (const CdSongRow &song : songs) {
        insert.reset();
        insert.bind(1, mediaId)
            .bind(2, song.SongTrack)
            .bind(3, song.SongNumber)
            .bind(4, song.SongTitle)
            .bind(5, song.SongSelected);
        if (!insert.run())
            return false;
    }
    return true;
}

bool deleteSongs(int mediaId, Database &db)
{
    Statement clear = db.prepare(QStringLiteral("DELETE FROM CD_Songs WHERE MediaID = ?"));
    return clear.bind(1, mediaId).run();
}

} // namespace

std::optional<CdTitleRow> findCdTitle(const QString &identity, Database &db)
{
    return oneTitle(QStringLiteral("MediaNumber = ?"), identity, db);
}

std::optional<int> cdMediaId(const QString &identity, Database &db)
{
    const auto row = findCdTitle(identity, db);
    return row ? std::optional<int>(row->MediaID) : std::nullopt;
}

std::optional<CdTitleRow> readCdTitle(int mediaId, Database &db)
{
    return oneTitle(QStringLiteral("MediaID = ?"), mediaId, db);
}

std::optional<int> addCdTitle(const QString &identity, int tracks, Database &db)
{
    // Looked up again inside the transaction: two programs seeing the same
    // new disc at once make one row.
    Transaction transaction(db);
    if (!transaction.isActive())
        return std::nullopt;
    if (const auto existing = cdMediaId(identity, db))
        return existing;
    Statement insert = db.prepare(QStringLiteral(
        "INSERT INTO CD_Titles (MediaNumber, MediaDownloaded, MediaTitle, MediaArtist, MediaStyle, MediaYear, "
        "MediaTracks, MediaSequence) VALUES (?, 0, '', '', '', 0, ?, 0)"));
    if (!insert.bind(1, identity).bind(2, tracks).run())
        return std::nullopt;
    const qint64 key = db.lastInsertRowId();
    if (!transaction.commit())
        return std::nullopt;
    return static_cast<int>(key);
}

bool updateCdTitle(const CdTitleRow &row, Database &db)
{
    Statement update = db.prepare(QStringLiteral(
        "UPDATE CD_Titles SET MediaNumber = ?, MediaDownloaded = ?, MediaTitle = ?, MediaArtist = ?, MediaStyle = ?, "
        "MediaYear = ?, MediaTracks = ?, MediaSequence = ? WHERE MediaID = ?"));
    update.bind(1, row.MediaNumber)
        .bind(2, row.MediaDownloaded)
        .bind(3, row.MediaTitle)
        .bind(4, row.MediaArtist)
        .bind(5, row.MediaStyle)
        .bind(6, row.MediaYear)
        .bind(7, row.MediaTracks)
        .bind(8, row.MediaSequence)
        .bind(9, row.MediaID);
    return update.run();
}

bool setCdTracks(const QString &identity, int tracks, Database &db)
{
    Statement update = db.prepare(QStringLiteral("UPDATE CD_Titles SET MediaTracks = ? WHERE MediaNumber = ?"));
    return update.bind(1, tracks).bind(2, identity).run();
}

bool setCdSequence(const QString &identity, int sequence, Database &db)
{
    Statement update = db.prepare(QStringLiteral("UPDATE CD_Titles SET MediaSequence = ? WHERE MediaNumber = ?"));
    return update.bind(1, sequence).bind(2, identity).run();
}

QList<CdSongRow> cdSongs(int mediaId, Database &db)
{
    Statement query = db.prepare(
        QStringLiteral("SELECT %1 FROM CD_Songs WHERE MediaID = ? ORDER BY SongTrack, rowid").arg(SongColumns));
    query.bind(1, mediaId);
    QList<CdSongRow> songs;
    while (query.next())
        songs.append(songFrom(query));
    return query.failed() ? QList<CdSongRow>() : songs;
}

QStringList cdSongTitles(int mediaId, Database &db)
{
    QStringList titles;
    for (const CdSongRow &song : cdSongs(mediaId, db))
        titles << song.SongTitle;
    return titles;
}

QList<bool> cdSongSelections(int mediaId, Database &db)
{
    QList<bool> ticks;
    for (const CdSongRow &song : cdSongs(mediaId, db))
        ticks << song.SongSelected;
    return ticks;
}

std::optional<CdSongRow> findCdSong(int mediaId, int track, Database &db)
{
    Statement query = db.prepare(
        QStringLiteral("SELECT %1 FROM CD_Songs WHERE (MediaID = ?) AND (SongTrack = ?) ORDER BY rowid LIMIT 1")
            .arg(SongColumns));
    if (!query.bind(1, mediaId).bind(2, track).next())
        return std::nullopt;
    return songFrom(query);
}

bool saveCdSong(const CdSongRow &song, Database &db)
{
    Transaction transaction(db);
    if (!transaction.isActive())
        return false;
    Statement update = db.prepare(QStringLiteral(
        "UPDATE CD_Songs SET SongNumber = ?, SongTitle = ?, SongSelected = ? WHERE (MediaID = ?) AND (SongTrack = ?)"));
    update.bind(1, song.SongNumber)
        .bind(2, song.SongTitle)
        .bind(3, song.SongSelected)
        .bind(4, song.MediaID)
        .bind(5, song.SongTrack);
    if (!update.run())
        return false;
    if (db.changes() == 0 && !insertSongs(song.MediaID, {song}, db))
        return false;
    return transaction.commit();
}

bool setCdSongsSelected(int mediaId, const QList<int> &tracks, bool selected, Database &db)
{
    Transaction transaction(db);
    if (!transaction.isActive())
        return false;
    Statement update =
        db.prepare(QStringLiteral("UPDATE CD_Songs SET SongSelected = ? WHERE (MediaID = ?) AND (SongTrack = ?)"));
    for (const int track : tracks) {
        update.reset();
        if (!update.bind(1, selected).bind(2, mediaId).bind(3, track).run())
            return false;
        if (db.changes() == 0
            && !insertSongs(mediaId,
                            {{mediaId, track, QString(), QStringLiteral("Track%1").arg(track, 2, 10, QLatin1Char('0')),
                              selected}},
                            db))
            return false;
    }
    return transaction.commit();
}

bool replaceCdSongs(int mediaId, const QList<CdSongRow> &songs, Database &db)
{
    Transaction transaction(db);
    if (!transaction.isActive() || !deleteSongs(mediaId, db) || !insertSongs(mediaId, songs, db))
        return false;
    return transaction.commit();
}

bool saveFetchedCdTitles(int mediaId, const CdDiscTitles &fetched, Database &db)
{
    Transaction transaction(db);
    if (!transaction.isActive())
        return false;
    std::optional<CdTitleRow> disc = readCdTitle(mediaId, db);
    if (!disc)
        return false;

    // The ticks survive by track number, but only when any was set.
    QMap<int, bool> kept;
    bool anyTicked = false;
    for (const CdSongRow &song : cdSongs(mediaId, db)) {
        kept[song.SongTrack] = song.SongSelected;
        anyTicked = anyTicked || song.SongSelected;
    }
    QList<CdSongRow> songs;
    for (qsizetype i = 0; i < fetched.trackTitles.size(); ++i) {
        const int track = static_cast<int>(i + 1);
        songs.append(
            {mediaId, track, QString(), fetched.trackTitles[i].left(50), anyTicked && kept.value(track, false)});
    }
    if (!deleteSongs(mediaId, db) || !insertSongs(mediaId, songs, db))
        return false;

    disc->MediaTitle = fetched.title.left(50);
    disc->MediaArtist = fetched.artist.left(50);
    disc->MediaStyle = fetched.style.left(30);
    disc->MediaYear = fetched.year;
    disc->MediaDownloaded = true;
    if (!updateCdTitle(*disc, db))
        return false;
    return transaction.commit();
}

std::optional<int> saveEditedCdTitles(int mediaId, const QString &identity, const CdDiscTitles &titles, Database &db)
{
    Transaction transaction(db);
    if (!transaction.isActive())
        return std::nullopt;
    std::optional<CdTitleRow> disc = mediaId > 0 ? readCdTitle(mediaId, db) : std::nullopt;
    if (!disc && !identity.isEmpty())
        disc = findCdTitle(identity, db);
    if (!disc) {
        if (identity.isEmpty())
            return std::nullopt;
        const std::optional<int> added = addCdTitle(identity, int(titles.trackTitles.size()), db);
        disc = added ? readCdTitle(*added, db) : std::nullopt;
        if (!disc)
            return std::nullopt;
    }
    disc->MediaTitle = titles.title;
    disc->MediaArtist = titles.artist;
    disc->MediaStyle = titles.style;
    disc->MediaYear = titles.year;
    disc->MediaDownloaded = true;
    if (!updateCdTitle(*disc, db))
        return std::nullopt;

    Statement update =
        db.prepare(QStringLiteral("UPDATE CD_Songs SET SongTitle = ? WHERE (MediaID = ?) AND (SongTrack = ?)"));
    for (qsizetype i = 0; i < titles.trackTitles.size(); ++i) {
        const int track = int(i + 1);
        update.reset();
        if (!update.bind(1, titles.trackTitles[i]).bind(2, disc->MediaID).bind(3, track).run())
            return std::nullopt;
        if (db.changes() == 0
            && !insertSongs(disc->MediaID, {{disc->MediaID, track, QString(), titles.trackTitles[i], false}}, db))
            return std::nullopt;
    }
    if (!transaction.commit())
        return std::nullopt;
    return disc->MediaID;
}
