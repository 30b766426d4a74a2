-- The tables of the data file Quorvane.QVD. The build makes the delivered
-- file from this text; the programs never create or change a table.
--
-- Text compares and sorts without regard to case, as the programs expect.
-- Yes/No columns hold 0 or 1 (a stored -1 reads as Yes too).
-- Tables without a key of their own keep their rows in the order they were
-- added (rowid order): album entries and swatches are read back that way.

CREATE TABLE PlaylistHeader (
    PlaylistID INTEGER PRIMARY KEY AUTOINCREMENT,
    PlaylistName TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
    PlaylistType TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
    PlaylistSequence INTEGER NOT NULL DEFAULT 0,
    PlaylistPreventDuplicates INTEGER NOT NULL DEFAULT 0,
    PlaylistSortAlphabetically INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX PlaylistHeaderType ON PlaylistHeader (PlaylistType, PlaylistName);

CREATE TABLE PlaylistFiles (
    PlaylistID INTEGER NOT NULL,
    PlaylistRow INTEGER NOT NULL DEFAULT 0,
    PlaylistFile TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
    PlaylistSelected INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX PlaylistFilesList ON PlaylistFiles (PlaylistID, PlaylistRow);

CREATE TABLE FileCaptions (
    FileName TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
    FileCaption TEXT NOT NULL DEFAULT '' COLLATE NOCASE
);
CREATE INDEX FileCaptionsName ON FileCaptions (FileName);

CREATE TABLE CD_Titles (
    MediaID INTEGER PRIMARY KEY AUTOINCREMENT,
    MediaNumber TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
    MediaDownloaded INTEGER NOT NULL DEFAULT 0,
    MediaTitle TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
    MediaArtist TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
    MediaStyle TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
    MediaYear INTEGER NOT NULL DEFAULT 0,
    MediaTracks INTEGER NOT NULL DEFAULT 0,
    MediaSequence INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX CD_TitlesNumber ON CD_Titles (MediaNumber);

CREATE TABLE CD_Songs (
    MediaID INTEGER NOT NULL,
    SongTrack INTEGER NOT NULL DEFAULT 0,
    SongNumber TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
    SongTitle TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
    SongSelected INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX CD_SongsTrack ON CD_Songs (MediaID, SongTrack);

CREATE TABLE MediaTitles (
    MediaType TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
    MediaNumber TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
    MediaTitle TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
    MediaDownloaded INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX MediaTitlesNumber ON MediaTitles (MediaType, MediaNumber);

CREATE TABLE WebBrowser (
    WebType TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
    WebString TEXT NOT NULL DEFAULT '' COLLATE NOCASE
);
CREATE INDEX WebBrowserList ON WebBrowser (WebType, WebString);

CREATE TABLE HelpFile (
    HelpID TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
    HelpLine INTEGER NOT NULL DEFAULT 0,
    HelpText TEXT NOT NULL DEFAULT '' COLLATE NOCASE
);
CREATE INDEX HelpFileLine ON HelpFile (HelpID, HelpLine);

CREATE TABLE ColorSwatches (
    ColorNumber TEXT NOT NULL DEFAULT '' COLLATE NOCASE
);
