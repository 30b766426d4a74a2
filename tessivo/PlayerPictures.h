#pragma once
// The pictures of the players' buttons, drawn here: the transport symbols,
// the speaker with and without sound, the arrows of the playlist button and
// the audio player's icon. Each is a new picture of the given size in pixels
// on a transparent ground.
#include <QImage>

namespace tessivo::pictures {

enum class Transport { Play, Pause, Stop, Restart, JumpBack, JumpForward, Next, Eject };

QImage TransportPicture(Transport kind, int size = 16);
// The speaker; crossed out when muted.
QImage SpeakerPicture(bool muted, int size = 16);
// The playlist button's arrows: up while the playlist shows, down while it is hidden.
QImage ArrowPicture(bool up, int size = 12);
// A note: the audio player's icon.
QImage AudioIcon(int size = 16);
// A disc: the CD player's icon.
QImage CdIcon(int size = 16);
// A clock face: the clock windows' icon.
QImage ClockIcon(int size = 16);
// The sleep timer's moon: grey while off, lit while on.
QImage SleepPicture(bool on, int size = 16);
// The alarm clock's bell: grey while off, lit while on.
QImage AlarmPicture(bool on, int size = 16);

} // namespace tessivo::pictures
