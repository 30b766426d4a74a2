#pragma once
// The beep on the sound server's default output, played on a thread of its
// own so that the caller never waits; silent when there is no sound server.
#include "common/Beep.h"

class SystemSoundOutput : public SoundOutput {
public:
    void PlayBeep(BeepKind kind) override;
};

// Installs the system sound output for the program's beeps (start-up).
void UseSystemSound();
