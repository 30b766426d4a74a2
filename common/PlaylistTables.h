#pragma once
// Albums and playlists: the tables PlaylistHeader (one row per album or
// playlist) and PlaylistFiles (its entries). Types: "B" album, "A" audio
// playlist, "V" video playlist. Readers answer empty on failure; writers
// answer whether the change was made, and a failed one changes nothing.
#include "common/DataFile.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

struct PlaylistChoice {
    int PlaylistID = 0;
    QString PlaylistName;
};

struct PlaylistHeaderRow {
    int PlaylistID = 0;
    QString PlaylistName;
    QString PlaylistType;
    int PlaylistSequence = 0;
    bool PlaylistPreventDuplicates = false;
    bool PlaylistSortAlphabetically = false;
};

struct PlaylistEntry {
    QString PlaylistFile;
    bool PlaylistSelected = false;
    int PlaylistRow = 0;
};

// The lists of one type for the choosers: by name, or by key (the order
// they were made in).
QList<PlaylistChoice> playlistsByName(const QString &type, Database &db = DataConnection);
// The same, telling a failed query (nothing) from a type without lists.
std::optional<QList<PlaylistChoice>> tryPlaylistsByName(const QString &type, Database &db = DataConnection);
QList<PlaylistChoice> playlistsByKey(const QString &type, Database &db = DataConnection);

std::optional<PlaylistHeaderRow> readPlaylistHeader(int playlistId, Database &db = DataConnection);

// Adds a header row with play order 0 and answers its key. Albums leave
// PlaylistSortAlphabetically at its default (pass nothing).
std::optional<int> addPlaylist(const QString &name, const QString &type, bool preventDuplicates,
                               std::optional<bool> sortAlphabetically = std::nullopt, Database &db = DataConnection);
// Changes an existing header in place.
bool updatePlaylistHeader(int playlistId, const QString &name, bool preventDuplicates,
                          std::optional<bool> sortAlphabetically = std::nullopt, Database &db = DataConnection);
bool setPlaylistSequence(int playlistId, int sequence, Database &db = DataConnection);
// Removes the entries and then the header, together.
bool deletePlaylist(int playlistId, Database &db = DataConnection);

// The entry paths in list order (albums): by PlaylistRow, and rows sharing
// a number (older albums stored every entry as 0) in the order they were
// added.
QStringList playlistFiles(int playlistId, Database &db = DataConnection);
// The same, telling a failed query (nothing) from a list without entries.
std::optional<QStringList> tryPlaylistFiles(int playlistId, Database &db = DataConnection);
// The entries in PlaylistRow order (playlists).
QList<PlaylistEntry> playlistEntries(int playlistId, Database &db = DataConnection);
bool playlistHasEntries(int playlistId, Database &db = DataConnection);
bool setPlaylistEntrySelected(int playlistId, int row, bool selected, Database &db = DataConnection);
// Ticks or unticks entries of a list, each found by its PlaylistRow and
// PlaylistFile (so that entries sharing a row number keep their own ticks),
// all in one transaction: a failure leaves every tick as it was.
bool setPlaylistEntriesSelected(int playlistId, const QList<PlaylistEntry> &entries, bool selected,
                                Database &db = DataConnection);

// Replace every entry of an existing list, whole or not at all. Entries
// are numbered 1, 2, 3 ... in list order (a playlist entry's PlaylistRow is
// ignored); album entries get no tick.
bool saveAlbumEntries(int playlistId, const QStringList &files, Database &db = DataConnection);
bool savePlaylistEntries(int playlistId, const QList<PlaylistEntry> &entries, Database &db = DataConnection);

// Saves an album whole in one transaction: for playlistId 0 a new "B"
// header, else the name and option of that existing album (which must be
// an album), then its entries in list order. Answers the album's key, or
// nothing when anything failed, which leaves the data file as it was.
std::optional<int> saveAlbum(int playlistId, const QString &name, bool preventDuplicates, const QStringList &files,
                             Database &db = DataConnection);

// Saves a playlist whole in one transaction, on the body of saveAlbum: for
// PlaylistID 0 a new header of the PlaylistType with play order 0, else the
// name and both options of that existing playlist (its type must match; the
// type and play order are kept), then the entries numbered 1 to n with their
// ticks. Answers the playlist's key (for a new one, that of the row this
// call inserted), or nothing when anything failed, which leaves the data
// file as it was.
std::optional<int> savePlaylist(const PlaylistHeaderRow &header, const QList<PlaylistEntry> &entries,
                                Database &db = DataConnection);
