#pragma once
// Whether DVDs can be played here. The player program plays them itself,
// through libVLC's DVD navigation, from a DVD drive (an optical drive, or
// a disc image mounted as one): a DVD player is there when that module loads
// and the computer has such a drive. Asked once per run, at the first
// question; the windows that grey their DVD commands ask as often as they like.
bool DvdPlayerAvailable();

// The next question looks again (a test that changes the drives).
void RecheckDvdPlayer();
