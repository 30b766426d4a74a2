#pragma once
// The playlist editor's rules, without any window: the file types of each
// kind of playlist and the search patterns of a type for a name, the
// characters a search name may not hold, the order of the found files, and
// whom the editor hands the playlist back to when it closes.
#include <QString>
#include <QStringList>

namespace tessivo::playlisteditor {

// The captions of the file-type list for a kind ("A" audio, else video).
QStringList FileTypeCaptions(const QString &kind);

// The patterns of the type at `item` of the kind's list for the search
// name, each followed by ";": the name (an empty one is "*") and each of
// the type's extensions. An item outside the list gives no pattern.
QString PatternList(const QString &kind, int item, const QString &name);

// Whether a character may be typed into the search name: not one of
// " . / : < > ? \ | and no control character ("*" may).
bool AllowedInSearchName(QChar c);
// The name without the characters that may not be typed (a pasted name).
QString CleanSearchName(const QString &name);

// The found files in their listed order: by full path ignoring case,
// paths alike but for case in the exact order of their characters.
QStringList SortFoundFiles(QStringList files);

// What the editor's closing knows of the players.
struct HandBackState {
    QString kind;               // "A" or "V"
    int currentPlaylistId = 0;  // the playlist edited (0: none)
    int loadedPlaylistId = 0;   // the playlist a player shows
    bool playlistSaved = false; // saved since the editor opened
    bool audioPlayerOpen = false;
    double audioPlayerHeight = 0; // twips
    bool videoPlaylistOpen = false;
    bool soundDevice = true;
    bool playlistsOfKind = true; // the data file holds a playlist of the kind
};

// What the closing does.
struct HandBack {
    bool storeSettings = false; // the kind's selected playlist and last folder
    bool closePlayers = false;  // the video playlist window and the audio player
    bool reopenAudio = false;   // the audio player with the playlist
    bool reloadAudio = false;   // ... loading it first (SetLarge, GetNextItem)
    bool reopenVideo = false;   // the video playlist window with the playlist
    bool noSoundMessage = false;
    bool openChooser = false; // the playlist chooser of the kind
};

// The audio player shows its playlist: open and higher than 3900 twips.
bool AudioPlayerLarge(const HandBackState &state);
HandBack DecideHandBack(const HandBackState &state);

} // namespace tessivo::playlisteditor
