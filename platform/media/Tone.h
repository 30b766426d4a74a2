#pragma once
// A short tone on the sound server's default output: the programs' beep.

namespace sound {

// Plays a sine tone and waits until it has been played; false when there is
// no sound server, it does not answer within timeoutMs, or playing failed.
// Never starts a server.
bool PlayTone(int frequencyHz, int durationMs, int timeoutMs = 1500);

} // namespace sound
