#pragma once
// The short sounds the programs make (the message box's beep). They go to
// an installable sound output; with none installed, or no sound device,
// they are silent. A beep never blocks the caller.

enum class BeepKind {
    Default, // the desktop's default sound
};

class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    // Starts the sound and returns at once; fails silently.
    virtual void PlayBeep(BeepKind kind) = 0;
};

// Installs the sound output (not owned); null makes the beeps silent.
void SetSoundOutput(SoundOutput *output);
SoundOutput *CurrentSoundOutput();

void Beep(BeepKind kind = BeepKind::Default);
