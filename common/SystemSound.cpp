#include "common/SystemSound.h"

#include "platform/media/Tone.h"

#include <thread>

void SystemSoundOutput::PlayBeep(BeepKind)
{
    std::thread([] { sound::PlayTone(880, 120); }).detach();
}

void UseSystemSound()
{
    static SystemSoundOutput output;
    SetSoundOutput(&output);
}
