#pragma once
// Audio CD titles: the tables CD_Titles (one row per disc, keyed by MediaID,
// found by its identity MediaNumber) and CD_Songs (one row per track).
// Readers answer empty on failure; writers answer whether the change was
// made, and a failed one changes nothing.
#include "common/DataFile.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

struct CdTitleRow {
    int MediaID = 0;
    QString MediaNumber;
    bool MediaDownloaded = false; // a row without the value counts as downloaded
    QString MediaTitle;
    QString MediaArtist;
    QString MediaStyle;
    int MediaYear = 0;
    int MediaTracks = 0;
    int MediaSequence = 0;
};

struct CdSongRow {
    int MediaID = 0;
    int SongTrack = 0;
    QString SongNumber;
    QString SongTitle;
    bool SongSelected = false;
};

// A disc's titles: what the CD-title server answered for it, or what the
// user typed in the title editor.
struct CdDiscTitles {
    QString title;
    QString artist;
    QString style;
    int year = 0;
    QStringList trackTitles; // track 1 first
};

std::optional<CdTitleRow> findCdTitle(const QString &identity, Database &db = DataConnection);
std::optional<int> cdMediaId(const QString &identity, Database &db = DataConnection);
std::optional<CdTitleRow> readCdTitle(int mediaId, Database &db = DataConnection);

// The key of the disc's row, adding a new one (not downloaded, empty titles,
// year 0, `tracks` tracks, play order 0) when the disc has none yet.
std::optional<int> addCdTitle(const QString &identity, int tracks, Database &db = DataConnection);
// Writes every column of the row with row.MediaID but the key itself.
bool updateCdTitle(const CdTitleRow &row, Database &db = DataConnection);
bool setCdTracks(const QString &identity, int tracks, Database &db = DataConnection);
bool setCdSequence(const QString &identity, int sequence, Database &db = DataConnection);

// The disc's songs, each in SongTrack order.
QStringList cdSongTitles(int mediaId, Database &db = DataConnection);
QList<bool> cdSongSelections(int mediaId, Database &db = DataConnection);
QList<CdSongRow> cdSongs(int mediaId, Database &db = DataConnection);
std::optional<CdSongRow> findCdSong(int mediaId, int track, Database &db = DataConnection);

// Changes the row of song.SongTrack, adding it when the disc has none.
bool saveCdSong(const CdSongRow &song, Database &db = DataConnection);
// Ticks or unticks the tracks given, in one step or not at all; a track
// without a row gets one with its default title ("Track07").
bool setCdSongsSelected(int mediaId, const QList<int> &tracks, bool selected, Database &db = DataConnection);
// Replaces every song row of the disc, whole or not at all.
bool replaceCdSongs(int mediaId, const QList<CdSongRow> &songs, Database &db = DataConnection);

// Fetched titles replace the disc's titles and song rows in one step, or
// nothing changes: the title and artist are stored cut to 50 characters, the
// style to 30, the year as given; a row per fetched track (titles cut to
// 50), each keeping its tick by track number when any track was ticked; the
// disc is marked downloaded. The disc's track count stays.
bool saveFetchedCdTitles(int mediaId, const CdDiscTitles &fetched, Database &db = DataConnection);

// The user's titles, stored exactly as given and in one step, or nothing
// changes: the disc's row is found by its key, else by its identity, else
// added (with a track per title); it gets the title, artist, style and year
// and is marked downloaded. Each track's SongTitle is set, a missing track
// row added unticked; ticks stay. Answers the disc's key; nothing when the
// save failed or the disc has neither key nor identity.
std::optional<int> saveEditedCdTitles(int mediaId, const QString &identity, const CdDiscTitles &titles,
                                      Database &db = DataConnection);
