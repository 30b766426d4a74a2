#pragma once
// The CD player's rules, without any window: which drive and track a
// command names, the track a load starts with, the window's caption, the
// texts of its labels and status lines, and, while it plays, what follows
// a track's end or a request for the next track under each play-sequence
// option, the position and length texts, the slider's step and the
// current-song notice.
#include "tessivo/core/AudioPlaylistLogic.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>

class Drive;
class FileSystemObject;

namespace tessivo::cdplayer {

// The play-sequence options, as the audio player has them.
using audioplaylist::Sequence;

// ---- Loading a disc.

// What a command names: no drive at all (an empty command: the current
// drive), a drive of the drive list, perhaps with a track of it, or nothing
// the list has.
struct CommandTarget {
    bool empty = false;           // the command is empty: DriveEntry's drive
    std::shared_ptr<Drive> drive; // a drive of the list (a CD drive or not); null for none
    int track = 0;                // 1 to 99 from a track address, else 0
};

// Reads a command: a track address ("cdda://sr0/Track07.cda"), a drive's
// address ("cdda://sr0"), its device node or its root with or without the
// last "/". Only drives of `fs`'s list count (no list: none).
CommandTarget ReadCommand(const QString &command, const FileSystemObject *fs);

// The track a load starts: the command's track when the disc has it; else
// track 1, or with the selected-songs option (while it can be chosen) the
// first ticked track, or with the random option the next of the random
// pass (a new pass once one is used up).
int StartTrack(int requested, int trackCount, int sequence, bool selectedOptionEnabled,
               const std::function<bool(int track)> &ticked, audioplaylist::RandomPass &pass);

// The window's caption. Minimised: " " and the song, unless the song is
// still a default title ("Track..."), then " " and the disc's title, and
// without one the title label as it is ("Track 05"). Otherwise " CD Player",
// and with several CD drives the drive's name in brackets: " CD Player (sr1)".
QString WindowCaption(bool minimised, const QString &songLabel, const QString &discTitle, const QString &titleLabel,
                      int cdDriveCount, const QString &driveName);

// A label's text: the value, "Unknown" when it is empty.
QString LabelText(const QString &value);
// The year: "####" of it, "Unknown" for 0.
QString YearText(int year);
// The title a track without one gets: "Track07".
QString DefaultTrackTitle(int track);
// The song label for a track's title: "Unknown" for its default title.
QString SongLabelText(const QString &title, int track);
// The title label: "Track 07".
QString TrackLabelText(int track);
// The summary lines: "12 tracks"; "Total time:  " and the disc's length
// (minutes and seconds, "mm:ss" or "mmm:ss") followed by eight blanks.
QString TracksStatus(int trackCount);
QString TotalTimeStatus(const QString &discLength);

// ---- Playing.

// A position as the device answers it ("tt:mm:ss"): the track, the seconds
// into it and the clock ("mm:ss"); nothing for an empty or garbled reply.
struct Position {
    int track = 0;
    int seconds = 0;
    QString clock;
};
std::optional<Position> ReadPosition(const QString &reply);
// The seconds of a length "mm:ss:ff"; 0 for an empty or garbled one.
int LengthSeconds(const QString &length);
// The position slider's step: a tenth of its Max, halves to even (25 gives 2, 35 gives 4).
int LargeChange(int max);
// The current-song notice: "artist - song" (the artist left out while
// "Unknown", the title label standing for an "Unknown" song), then a line
// "(Length - m:ss)" from the total-time label ("/ 04:05" gives "4:05").
QString NoticeText(const QString &artistLabel, const QString &songLabel, const QString &titleLabel,
                   const QString &totalTimeLabel);

// What the position timer does at its tick.
enum class TickStep {
    Nothing,
    Restart,       // the same track again (continuous play ticked)
    FollowDisc,    // the disc moved into the next track by itself: the list follows
    RandomTrack,   // the next of the random pass
    SelectedTrack, // the next ticked track
    StopAtEnd,     // the last track ended under the single pass: stop at track 1
    FirstTrack,    // the last track ended under continuous play: track 1
    Close,         // stopped, and no disc in the window's drive
};
struct TickState {
    bool stopped = false;    // the device says "Stopped"
    bool driveReady = false; // a disc is in the window's drive
    int positionTrack = 0;   // the track of the last position read (0: none)
    int currentTrack = 0;
    int trackCount = 0;
    int sequence = 0;
    bool continuousPlay = false; // Check1
};
TickStep TickRule(const TickState &state);

// What a request for the next track does (the next button, the end of the
// slider, the jump forward at the end, the menu and hot keys).
struct NextStep {
    enum Kind { Nothing, Row, RandomTrack, SelectedTrack } kind = Nothing;
    int row = 0;
};
NextStep NextTrackRule(int sequence, int currentTrack, int trackCount);

// The restart button: within the first two seconds (or "00:00") the track
// before (the last from track 1); nothing (back to the track's start) otherwise.
std::optional<int> RestartRow(const QString &clock, int elapsed, int currentTrack, int trackCount);

// Moving to the slider's value `value` (seconds) from `offsetMs` into the
// track: back to the start at 0, the next track at the slider's end, else a
// jump by the difference.
struct PositionMove {
    enum Kind { Stay, Back, Forward, NextTrack } kind = Stay;
    int stepMs = 0;
};
PositionMove PositionRule(int value, int max, int offsetMs);

} // namespace tessivo::cdplayer
