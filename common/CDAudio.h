#pragma once
// The CD-audio routines of both programs: every one sends its command
// string to the program's CD device, alias "cd" (platform/media/MciStrings.h),
// and keeps no state of its own. The current CD drive is DriveEntry; the
// standing time format is tmsf (tracks, minutes, seconds, frames).
//
// The command routines drop the device's answer, as the callers expect; the
// status routines answer their reply field cut as each caller reads it.
// What may fail answers a failure instead: GetCDTrackCount nullopt, the
// jump routines false.
#include "common/CdTrackAddress.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>

class Drive;
namespace cdtitles {
class CdTitleLookup;
}

void PlayCDAudio();
// "seek cd to " and the position with a sign place: 3 gives "seek cd to  3".
void SeekCDAudio(int position);
void StopCDAudio();
void PauseCDAudio();
void OpenCDDoor();
void CloseCDDoor();
// Closes the CD device and every player of the program.
void CloseAllMCIDevices();
// Closes the CD device alone ("close cd"); the players play on.
void CloseCDDevice();
// Opens DriveEntry's drive as "cd" (without closing anything first).
void OpenCDDevice();
// Its command: "open \"<DriveEntry's path>\" type cdaudio alias cd wait shareable".
QString CdOpenCommand();
void SetCDTimeFormatTMSF();
void SetCDTimeFormatMilliseconds();

// The disc's number of tracks; nullopt without an answer.
std::optional<int> GetCDTrackCount();
// The whole 11-character reply field: "mm:ss:ff" and NULs.
QString GetCDLength();
// "mm:ss:ff" of the track.
QString GetCDTrackLength(int track);
// "tt:mm:ss" of the current position.
QString GetCDPosition();
bool IsCDPlaying();
// "Playing", "Stopped" or an empty text (paused included).
QString GetCDModeText();

// Stops a playing disc, seeks and plays.
void PlayCDFrom(int position);
// Closes every device, opens DriveEntry's drive as "cd", sets tmsf.
void InitCDDevice();

// Moves the position by a step in milliseconds (playing on when the disc
// plays, else a seek), and always returns to tmsf; false when the position
// could not be read, the step overflows, or the device refused the move.
bool JumpCDForward(int stepMs);
bool JumpCDBackward(int stepMs);

// The error code of the last SendMciCommand (0 when it succeeded).
extern int MciErrorCode;
// Sends one command string without a reply; true when its code is 0.
bool SendMciCommand(QString &command);

// Sees every command string the routines send, before it goes out (tests
// record them); null removes it.
void SetMciCommandHook(std::function<void(const QString &)> hook);

// Sends a command string with a reply field of `replyLength` characters
// (see platform/media/MciStrings.h), through the hook; answers its code.
int SendCdCommand(const QString &command, QString &reply, int replyLength);

// The disc in the drive, as the disc routines last loaded it.
extern int CurrentCdId;         // its CD_Titles.MediaID; 0: none found
extern QString CurrentCdNumber; // its identity (set by the CD player window)
extern QString CurrentCdTitle;
extern QString CurrentCdArtist;
extern QString CurrentCdStyle;
extern int CurrentCdYear;     // 0: none
extern int CdTrackTitleCount; // the titles in CdTrackTitles (1 to n; 0 stays empty)
// The CD-title lookup: made on first use (the CD-title protocol's client)
// and kept until the program releases it; tests install fakes.
extern std::unique_ptr<cdtitles::CdTitleLookup> CdLookup;

// The identity of the disc in the open device "cd": "info cd identity"
// into 64 blanks, cut at the first blank, a final NUL dropped; empty
// without a disc or an answer.
QString CdDiscIdentity();

// Opens DriveEntry's drive as "cd", finds or adds the disc's CD_Titles row,
// fetches its titles from the CD-title server when that is allowed and not
// yet done, and reads its track titles into CdTrackTitles; true when it has
// any. A disc without identity adds no row.
bool LoadCDDiscInfo();
// Fills the empty title variables of the disc CurrentCdId names from the
// server's first match, and stores them with its track titles (one
// transaction, ticks kept). Changes nothing when the server knows no match,
// cannot be reached or does not answer within 10 seconds.
void DownloadCDDBTitles();

// The disc has audio track `track` (read from the disc, not from
// the CD device of the program, which it leaves alone).
bool DiscHasAudioTrack(const Drive &drive, int track);
// The CD drive of FileSystem's list that the address names, and its track;
// nullopt for anything else.
std::optional<CdTrackLocation> ParseCdTrackAddress(const QString &text);
