#pragma once
// One logging category per layer. A routine that answers "empty" or false
// on a failure it swallowed logs the cause once, at warning level, in its
// layer's category. Passwords and keys are never logged (nor anything that
// may hold one: a stored setting's value, a bound SQL value, user info in
// an address).
//
// Warnings are shown by default; the quieter levels (the mouse hook's trace,
// for one) are switched on per category with QT_LOGGING_RULES, for example
// QT_LOGGING_RULES="quorvane.controls.debug=true".
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcCdTitles) // quorvane.cdtitles: the CD-title lookup and the disc titles
Q_DECLARE_LOGGING_CATEGORY(lcControls) // quorvane.controls: the custom controls
Q_DECLARE_LOGGING_CATEGORY(lcDataFile) // quorvane.datafile: the data file and its tables
Q_DECLARE_LOGGING_CATEGORY(lcDesktop)  // quorvane.desktop: addresses and outside programs
Q_DECLARE_LOGGING_CATEGORY(lcFiles)    // quorvane.files: drives, folders, folder watches
Q_DECLARE_LOGGING_CATEGORY(lcFocus)   // quorvane.focus: (debug) each change of the active window and the keyboard focus
Q_DECLARE_LOGGING_CATEGORY(lcImaging) // quorvane.imaging: decoding pictures
Q_DECLARE_LOGGING_CATEGORY(lcKorbelleDispatch) // korbelle.dispatch: each command handed over, and what came of it
Q_DECLARE_LOGGING_CATEGORY(lcKorbelleFiles)    // korbelle.files: the paint program's picture files
Q_DECLARE_LOGGING_CATEGORY(lcKorbelleStartup)  // korbelle.startup: "ready" once the start-up is done
Q_DECLARE_LOGGING_CATEGORY(lcMedia)            // quorvane.media: playback, the sound server, the beep
Q_DECLARE_LOGGING_CATEGORY(lcPresence)         // quorvane.presence: finding and waking the other programs
Q_DECLARE_LOGGING_CATEGORY(lcSettings)         // quorvane.settings: the settings store and its cipher
Q_DECLARE_LOGGING_CATEGORY(lcWindows)          // quorvane.windows: the album program's windows, each one loaded
