#include "common/Mixer.h"

#include <algorithm>

namespace {
MixerBackend *backend = nullptr;
} // namespace

void SetMixerBackend(MixerBackend *b) { backend = b; }
MixerBackend *CurrentMixerBackend() { return backend; }

int GetMixerVolume(int entry)
{
    return backend ? std::clamp(backend->volume(entry), 0, 100) : 0;
}

void SetMixerVolume(int entry, int value)
{
    if (backend)
        backend->setVolume(entry, std::clamp(value, 0, 100));
}

bool GetMixerMute(int entry)
{
    return backend && backend->mute(entry);
}

void SetMixerMute(int entry, bool on)
{
    if (backend)
        backend->setMute(entry, on);
}
