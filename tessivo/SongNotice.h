#pragma once
// The current-song notice of the audio and CD players: a notice of the
// desktop's notification service titled "Current Song:". A new song's notice
// takes the place of the one still on screen; the service decides where it
// shows and how long. Without a service, or when it fails or does not answer
// in time, nothing is shown and nothing is said.
#include <QString>

namespace tessivo {

// The id the service gave the last notice shown (it keeps its value after
// the notice has gone; 0 before the first).
extern quint32 SongBalloonHandle;

// Shows `text` (lines broken by CR LF) as the current song.
void ShowSongBalloon(const QString &text);
// Takes the last notice off the screen.
void CloseSongBalloon();

} // namespace tessivo
