#include "common/Beep.h"

namespace {
SoundOutput *installed = nullptr;
} // namespace

void SetSoundOutput(SoundOutput *output)
{
    installed = output;
}

SoundOutput *CurrentSoundOutput()
{
    return installed;
}

void Beep(BeepKind kind)
{
    if (installed)
        installed->PlayBeep(kind);
}
