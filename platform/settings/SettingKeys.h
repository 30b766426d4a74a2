#pragma once
// Every setting key the three programs read or write, declared once with its
// default. Routines read and write settings through these declarations, never
// through a key spelled out where it is used.
//
// Keep the list in alphabetical order of the key's text: it keeps additions
// from different places apart.
#include <QString>

struct SettingKey {
    const char *name;
    const char *defaultValue;

    QString Name() const { return QString::fromLatin1(name); }
    QString Default() const { return QString::fromLatin1(defaultValue); }
};

namespace keys {
// The alarm clock's place (outer top-left corner, twips); empty: centred,
// 600 twips above the middle.
inline constexpr SettingKey AlarmClockLeft{"AlarmClockLeft", ""};
inline constexpr SettingKey AlarmClockTop{"AlarmClockTop", ""};
// The alarm's weekdays: seven "0" or "1", Sunday first.
inline constexpr SettingKey AlarmDays{"AlarmDays", "0111110"};
// The audio file the alarm plays (its play option 3); empty: none chosen.
inline constexpr SettingKey AlarmFile{"AlarmFile", ""};
// What the alarm plays: 0 the alarm sound, 1 the audio playlist, 2 a CD,
// 3 the audio file, 4 a DVD; 5 none.
inline constexpr SettingKey AlarmPlayOption{"AlarmPlayOption", "0"};
// The alarm clock's snooze time in minutes (1 to 30).
inline constexpr SettingKey AlarmSnoozeMinutes{"AlarmSnoozeMinutes", "10"};
// Anything but exactly "Off" means an alarm is set.
inline constexpr SettingKey AlarmStatus{"AlarmStatus", "Off"};
// The alarm time "hh:mm:ss", 24-hour.
inline constexpr SettingKey AlarmTime{"AlarmTime", "08:00:00"};
// The alarm clock's volume in percent (0 to 100).
inline constexpr SettingKey AlarmVolume{"AlarmVolume", "100"};
// The album last chosen in the album chooser: its key; "0" for none.
inline constexpr SettingKey AlbumSelected{"AlbumSelected", "0"};
// The default program a file type had before the associations took it over:
// its desktop-file id, kept under the first extension of the type (JPGPrior
// for image/jpeg); empty when none is kept.
inline constexpr SettingKey ASFPrior{"ASFPrior", ""};
// The audio player's place (outer top-left corner, twips); empty: the work
// area's top-left corner.
inline constexpr SettingKey AudioLeft{"AudioLeft", ""};
// The association masks of the audio, picture and video file types: 20
// characters, a group of file types at each place, taken over unless its
// character is "0" (a shorter text: the places beyond its end are taken).
// The defaults are the ones the associations use when a mask was never saved.
inline constexpr SettingKey AudioOptions{"AudioOptions", "00000000000000000000"};
// The PlaylistID of the audio playlist chosen last.
inline constexpr SettingKey AudioPlaylistSelected{"AudioPlaylistSelected", "1"};
inline constexpr SettingKey AudioTop{"AudioTop", ""};
inline constexpr SettingKey AVIPrior{"AVIPrior", ""};
// The browser closes pop-up tabs of blocked sites ("1") or not ("0").
inline constexpr SettingKey BlockPopups{"BlockPopups", "0"};
inline constexpr SettingKey BMPPrior{"BMPPrior", ""};
// The browser's placement (twips) and whether it was maximised ("Yes" or
// "No"); missing: the work area, not maximised.
inline constexpr SettingKey BrowserHeight{"BrowserHeight", ""};
// The browser's home page and search page.
inline constexpr SettingKey BrowserHomePage{"BrowserHomePage", "about:blank"};
inline constexpr SettingKey BrowserLeft{"BrowserLeft", ""};
inline constexpr SettingKey BrowserMaximized{"BrowserMaximized", "No"};
// The folder of the last local file the browser opened; "" none.
inline constexpr SettingKey BrowserPath{"BrowserPath", ""};
inline constexpr SettingKey BrowserSearchPage{"BrowserSearchPage", "about:blank"};
inline constexpr SettingKey BrowserTop{"BrowserTop", ""};
inline constexpr SettingKey BrowserWidth{"BrowserWidth", ""};
// Whether the CD-title server may be asked ("1" or "0").
inline constexpr SettingKey CddbAccess{"CddbAccess", "1"};
// The contact address the CD-title requests carry (user@host); empty: the
// login name @ this machine's host name.
inline constexpr SettingKey CddbHelloAddress{"CddbHelloAddress", ""};
// The proxy's password, enciphered with the settings cipher under CddbPasswordKey.
inline constexpr SettingKey CddbPassword{"CddbPassword", ""};
// The key of the settings cipher (the CD-title server's stored password).
inline constexpr SettingKey CddbPasswordKey{"CddbPasswordKey", "tilvardo318"};
// The HTTP proxy for the CD-title server: its host and port.
inline constexpr SettingKey CddbProxyAddress{"CddbProxyAddress", ""};
inline constexpr SettingKey CddbProxyPort{"CddbProxyPort", "0"};
// Whether the CD-title server is reached through the proxy ("1" or "0").
inline constexpr SettingKey CddbProxyServer{"CddbProxyServer", "0"};
// The CD-title (CDDB over HTTP) server's host and port.
inline constexpr SettingKey CddbServerAddress{"CddbServerAddress", "gnudb.gnudb.org"};
inline constexpr SettingKey CddbServerPort{"CddbServerPort", "80"};
// The proxy's user name.
inline constexpr SettingKey CddbUserName{"CddbUserName", ""};
// The CD player's place, twips (empty: the work area's top-left corner).
inline constexpr SettingKey CDLeft{"CDLeft", ""};
inline constexpr SettingKey CDTop{"CDTop", ""};
// The command line of the player program's latest start. Written at every
// start; the command itself reaches the running copy through the hand-over.
inline constexpr SettingKey CommandLine1{"CommandLine1", ""};
// The command line of the paint program's latest start, written at every
// start and emptied once the running copy has acted on it.
inline constexpr SettingKey CommandLine2{"CommandLine2", ""};
// The web page the browser's connection test asks for (a HEAD request).
inline constexpr SettingKey ConnectionTestAddress{"ConnectionTestAddress", "http://example.com/"};
// The address the about box's e-mail link writes to.
inline constexpr SettingKey ContactEmailAddress{"ContactEmailAddress", "comments@example.invalid"};
// The audio player repeats its song ("True" or "False").
inline constexpr SettingKey ContinuousPlayAudio{"ContinuousPlayAudio", "False"};
// The video window repeats its video ("True"/"False").
inline constexpr SettingKey ContinuousPlayVideo{"ContinuousPlayVideo", "False"};
inline constexpr SettingKey CURPrior{"CURPrior", ""};
// The data file's password.
inline constexpr SettingKey DataPassword{"DataPassword", "tandrel48215"};
// Non-zero (a number): the player program is the default web browser.
inline constexpr SettingKey DefaultBrowser{"DefaultBrowser", "0"};
// The folder the thumbnails open on; empty: the user's pictures folder (the
// playlist editor: the music or videos folder), else the home folder.
inline constexpr SettingKey DefaultFolder{"DefaultFolder", ""};
// "Yes" once the options have been saved.
inline constexpr SettingKey Defined{"Defined", "No"};
// How the album program deletes a file: "0" to the Trash, "1" completely, "2" wiped.
inline constexpr SettingKey DeleteOption{"DeleteOption", "0"};
inline constexpr SettingKey DIBPrior{"DIBPrior", ""};
// The DVD player: full screen at the start ("1"), its size (twips), place
// (empty: centred), maximised ("Yes"), kept on top ("1") and the scan speed
// of Fast Forward and Backwards (2 to 7).
inline constexpr SettingKey DVDFullScreen{"DVDFullScreen", "0"};
inline constexpr SettingKey DVDHeight{"DVDHeight", "6960"};
inline constexpr SettingKey DVDLeft{"DVDLeft", ""};
inline constexpr SettingKey DVDMaximized{"DVDMaximized", "No"};
inline constexpr SettingKey DVDOnTop{"DVDOnTop", "0"};
inline constexpr SettingKey DVDScanSpeed{"DVDScanSpeed", "2"};
inline constexpr SettingKey DVDTop{"DVDTop", ""};
inline constexpr SettingKey DVDWidth{"DVDWidth", "8370"};
inline constexpr SettingKey EMFPrior{"EMFPrior", ""};
inline constexpr SettingKey GIFPrior{"GIFPrior", ""};
inline constexpr SettingKey ICOPrior{"ICOPrior", ""};
// The background of a new picture: 0 white, 1 the foreground, 2 the background colour.
inline constexpr SettingKey ImageDefaultBackground{"ImageDefaultBackground", "0"};
// The image size dialog's "Retain proportions?": "1" ticked, anything else not.
inline constexpr SettingKey ImageKeepProportions{"ImageKeepProportions", "0"};
// The player's picture window's place (outer top-left corner, twips); empty:
// the work area's top-left corner.
inline constexpr SettingKey ImageLeft{"ImageLeft", ""};
inline constexpr SettingKey ImageTop{"ImageTop", ""};
inline constexpr SettingKey IVFPrior{"IVFPrior", ""};
inline constexpr SettingKey JFXPrior{"JFXPrior", ""};
// The paint program's JPEG compression, 20 (best quality) to 130 (smallest file).
inline constexpr SettingKey JPEGCompression{"JPEGCompression", "65"};
inline constexpr SettingKey JPEGPrior{"JPEGPrior", ""};
inline constexpr SettingKey JPEPrior{"JPEPrior", ""};
inline constexpr SettingKey JPGPrior{"JPGPrior", ""};
// The folder of the paint program's last picture opened or saved; empty:
// the user's pictures folder, else the home folder.
inline constexpr SettingKey KorbelleFolder{"KorbelleFolder", ""};
// The paint program's main window: outer size and position in twips (no
// stored position: centred in the work area), maximised when exactly "Yes".
inline constexpr SettingKey KorbelleHeight{"KorbelleHeight", "6780"};
inline constexpr SettingKey KorbelleLeft{"KorbelleLeft", ""};
inline constexpr SettingKey KorbelleMaximized{"KorbelleMaximized", "No"};
inline constexpr SettingKey KorbelleTop{"KorbelleTop", ""};
inline constexpr SettingKey KorbelleWidth{"KorbelleWidth", "9600"};
// The folder the audio and video playlist editors searched last; empty:
// DefaultFolder.
inline constexpr SettingKey LastAudioFolder{"LastAudioFolder", ""};
inline constexpr SettingKey LastVideoFolder{"LastVideoFolder", ""};
inline constexpr SettingKey M1VPrior{"M1VPrior", ""};
// The album program's main window: outer size and position in twips (no
// stored position: centred in the work area), maximised when exactly "Yes".
inline constexpr SettingKey MainHeight{"MainHeight", "6780"};
inline constexpr SettingKey MainLeft{"MainLeft", ""};
inline constexpr SettingKey MainMaximized{"MainMaximized", "Yes"};
inline constexpr SettingKey MainTop{"MainTop", ""};
inline constexpr SettingKey MainWidth{"MainWidth", "9600"};
// "Yes" once the guided tour has run.
inline constexpr SettingKey MerlinShown{"MerlinShown", ""};
inline constexpr SettingKey MIDIPrior{"MIDIPrior", ""};
inline constexpr SettingKey MIDPrior{"MIDPrior", ""};
inline constexpr SettingKey MNGPrior{"MNGPrior", ""};
inline constexpr SettingKey MP1Prior{"MP1Prior", ""};
inline constexpr SettingKey MP2Prior{"MP2Prior", ""};
inline constexpr SettingKey MP3Prior{"MP3Prior", ""};
inline constexpr SettingKey MPAPrior{"MPAPrior", ""};
inline constexpr SettingKey MPEGPrior{"MPEGPrior", ""};
inline constexpr SettingKey MPEPrior{"MPEPrior", ""};
inline constexpr SettingKey MPGPrior{"MPGPrior", ""};
inline constexpr SettingKey MPSPrior{"MPSPrior", ""};
inline constexpr SettingKey MPV2Prior{"MPV2Prior", ""};
// What the paint program's New picture dialog proposes: size in pixels and name.
inline constexpr SettingKey NewImageHeight{"NewImageHeight", "300"};
inline constexpr SettingKey NewImageTitle{"NewImageTitle", "Untitled"};
inline constexpr SettingKey NewImageWidth{"NewImageWidth", "400"};
inline constexpr SettingKey PCXPrior{"PCXPrior", ""};
// The association mask of the picture file types (see AudioOptions).
inline constexpr SettingKey PictureOptions{"PictureOptions", "11111111000000000001"};
// The video playlist window's place (outer top-left corner, twips); empty:
// the work area's top right corner.
inline constexpr SettingKey PlaylistLeft{"PlaylistLeft", ""};
// The key of the playlist chosen or saved last in the playlist editor.
inline constexpr SettingKey PlaylistSelected{"PlaylistSelected", "0"};
inline constexpr SettingKey PlaylistTop{"PlaylistTop", ""};
inline constexpr SettingKey PNGPrior{"PNGPrior", ""};
// The default programs of audio CDs, DVDs and web pages, addresses and
// links before the associations took them over (desktop-file ids; empty: none).
inline constexpr SettingKey PriorAudioCD{"PriorAudioCD", ""};
inline constexpr SettingKey PriorDVD{"PriorDVD", ""};
inline constexpr SettingKey PriorFTP{"PriorFTP", ""};
inline constexpr SettingKey PriorHTTP{"PriorHTTP", ""};
inline constexpr SettingKey PriorHTTPS{"PriorHTTPS", ""};
inline constexpr SettingKey PriorWeb{"PriorWeb", ""};
inline constexpr SettingKey PriorXhtml{"PriorXhtml", ""};
inline constexpr SettingKey RLEPrior{"RLEPrior", ""};
inline constexpr SettingKey RMIPrior{"RMIPrior", ""};
inline constexpr SettingKey RMPrior{"RMPrior", ""};
// The player program's search window: its Top and Left in twips (none
// stored: centred in the work area).
inline constexpr SettingKey SearchLeft{"SearchLeft", ""};
// Whether the search windows and the album editor search subfolders too:
// "True" or "False".
inline constexpr SettingKey SearchSubfolders{"SearchSubfolders", "True"};
// The player program's search window's Top (see SearchLeft).
inline constexpr SettingKey SearchTop{"SearchTop", ""};
// The display masks of the thumbnail lists: 20 characters, "1" where a
// group of file types is shown.
// The playlist editor selects every file its search found (Boolean).
inline constexpr SettingKey SelectAll{"SelectAll", "True"};
inline constexpr SettingKey SelectAudios{"SelectAudios", "11111100000000000000"};
inline constexpr SettingKey SelectPictures{"SelectPictures", "11111111000000000001"};
inline constexpr SettingKey SelectVideos{"SelectVideos", "11110000000000000000"};
// Picture captions may be entered and are shown; the player's picture window
// takes exactly "1" for on.
inline constexpr SettingKey ShowCaptions{"ShowCaptions", "0"};
// Pop-up file data on the thumbnails and balloon help (Booleans).
inline constexpr SettingKey ShowPopupData{"ShowPopupData", "1"};
inline constexpr SettingKey ShowPopupHelp{"ShowPopupHelp", "1"};
// The players announce each new song in a notice when this reads as the number 1.
inline constexpr SettingKey ShowSongChangePopup{"ShowSongChangePopup", "1"};
// The splash window shows only when this reads as the number 1.
inline constexpr SettingKey ShowSplashScreen{"ShowSplashScreen", "1"};
// The sleep timer: its minutes (5 to 900), what it plays (1 the audio
// playlist, 2 a CD, 3 a DVD), whether it shuts the computer down at the end
// ("0" or "1"), and its Top and Left in twips (none stored: centred, 600
// twips above the middle of the work area).
inline constexpr SettingKey SleepMinutes{"SleepMinutes", "30"};
inline constexpr SettingKey SleepPlayOption{"SleepPlayOption", "1"};
inline constexpr SettingKey SleepTimerLeft{"SleepTimerLeft", ""};
inline constexpr SettingKey SleepTimerTop{"SleepTimerTop", ""};
inline constexpr SettingKey SleepWindowsShutdown{"SleepWindowsShutdown", "0"};
// The thumbnail lists' order: 1 name, 2 extension, 3 date, 4 size; descending (Boolean).
inline constexpr SettingKey SortDescending{"SortDescending", "False"};
inline constexpr SettingKey SortOrder{"SortOrder", "1"};
// The system-information program: an argument list, empty for the first installed one.
inline constexpr SettingKey SystemInfoCommand{"SystemInfoCommand", ""};
// The side of a picture thumbnail with its gap, twips.
inline constexpr SettingKey ThumbnailSize{"ThumbnailSize", "1440"};
inline constexpr SettingKey TIFFPrior{"TIFFPrior", ""};
inline constexpr SettingKey TIFPrior{"TIFPrior", ""};
// The video window's place (outer top-left corner, twips); empty: the work
// area's top-left corner.
inline constexpr SettingKey VideoLeft{"VideoLeft", ""};
// The association mask of the video file types and DVDs (see AudioOptions).
inline constexpr SettingKey VideoOptions{"VideoOptions", "11100000000000000000"};
// The key of the video playlist opened last; "0" after it was deleted.
inline constexpr SettingKey VideoPlaylistSelected{"VideoPlaylistSelected", "0"};
inline constexpr SettingKey VideoTop{"VideoTop", ""};
// The volume-control program: an argument list, empty for the first installed one.
inline constexpr SettingKey VolumeControlCommand{"VolumeControlCommand", ""};
inline constexpr SettingKey WAVPrior{"WAVPrior", ""};
// The about box's web link.
inline constexpr SettingKey WebSiteAddress{"WebSiteAddress", "https://www.example.invalid/"};
inline constexpr SettingKey WMAPrior{"WMAPrior", ""};
inline constexpr SettingKey WMFPrior{"WMFPrior", ""};
inline constexpr SettingKey WMVPrior{"WMVPrior", ""};
inline constexpr SettingKey XBMPrior{"XBMPrior", ""};
inline constexpr SettingKey XIFPrior{"XIFPrior", ""};
} // namespace keys
