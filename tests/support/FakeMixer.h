#pragma once
// A mixer of the test's own behind the volume routines (common/Mixer.h):
// every slot's volume and mute as the test sets them, the volume writes
// written down ("0=40"). Installed while it lives.
#include "common/Mixer.h"

#include <QStringList>

namespace support {

class FakeMixer : public MixerBackend {
public:
    FakeMixer() { SetMixerBackend(this); }
    ~FakeMixer() override { SetMixerBackend(nullptr); }
    FakeMixer(const FakeMixer &) = delete;
    FakeMixer &operator=(const FakeMixer &) = delete;

    int volumes[mixer::Slots] = {};
    bool mutes[mixer::Slots] = {};
    QStringList calls;
    int volume(int entry) override { return volumes[entry]; }
    void setVolume(int entry, int value) override
    {
        calls << QStringLiteral("%1=%2").arg(entry).arg(value);
        volumes[entry] = value;
    }
    bool mute(int entry) override { return mutes[entry]; }
    void setMute(int entry, bool on) override { mutes[entry] = on; }
};

} // namespace support
