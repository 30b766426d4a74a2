#pragma once
// The player program's state: the program-wide variables through which its
// windows hand values to each other instead of passing arguments. One copy
// per running program, read and written directly on the program's one
// thread. The shared foundation's variables (MediaCommand, ActiveForm,
// SplashShown, ProgramClosing, FindFilesLoaded, ...) are in
// common/ProgramVariables.h.
#include "common/ProgramVariables.h"

#include <QList>
#include <QString>

namespace tessivo {

// ---- Which windows are open.

// The audio player window is open (from its showing until it unloads).
extern bool AudioPlayerOpen;
// The CD player window is loaded.
extern bool PlayCDLoaded;
// The video playlist window is loaded.
extern bool VideoPlaylistOpen;
// The web browser window is shown (set at its showing and each activation,
// cleared when it is hidden or unloads).
extern bool BrowserOpen;
// The DVD player and the browser were maximised before they were minimised.
extern bool DVDWindowMaximized;
extern bool BrowserWindowMaximized;
// The DVD player window is shown, and its last disc check succeeded.
extern bool DVDWindowShown;
extern bool DVDReady;
// The speakers' mute as it was before the sleep timer started playing, put
// back when it ends.
extern bool SavedSpeakerMute;
// The alarm clock window is shown and not minimised (false once the program
// starts closing).
extern bool AlarmClockShown;
// The alarm clock started the DVD player (it then shows no messages); the
// user's commands clear it.
inline bool &DvdUnattended = DvdStartedByAlarm;

// ---- Playlists.

// "A" audio or "V" video: the kind of playlist being chosen, edited or played.
extern QString CurrentPlaylistType;
// The PlaylistID being played; 0 for a single audio file.
extern int CurrentPlaylistID;
// The PlaylistID whose player window is open; 0 when none.
extern int LoadedPlaylistID;
// The PlaylistID of each entry of the playlist name list filled last.
extern QList<int> PlaylistIDs;

// ---- Start-up and options.

// This process was started with a data-file command while the album
// program was not running.
extern bool DataFileCommandAtStart;
// The balloon help option (setting "ShowPopupHelp"), read again whenever
// the program becomes active.
extern bool ShowPopupHelpFlag;
// The temporary folder.
extern QString TempFolder;
// The CD-drive chooser was cancelled.
extern bool CdDriveCancelled;

// Puts every variable back to its initial value (a new run; the tests).
void ResetTessivoModule();

} // namespace tessivo
