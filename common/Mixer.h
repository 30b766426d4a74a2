#pragma once
// The audio mixer the volume routines act on. Entries are addressed by
// number: 0 the speakers' volume, 4 the CD volume, 5 the wave-output volume,
// 7 the speakers' mute. The program installs the real mixer when it opens it;
// with none installed the routines read 0 / False and change nothing.

namespace mixer {
constexpr int Speakers = 0;
constexpr int CdAudio = 4;
constexpr int WaveOut = 5;
constexpr int SpeakersMute = 7;
} // namespace mixer

class MixerBackend {
public:
    virtual ~MixerBackend() = default;
    virtual int volume(int entry) = 0;              // 0 to 100
    virtual void setVolume(int entry, int value) = 0; // 0 to 100
    virtual bool mute(int entry) = 0;
    virtual void setMute(int entry, bool on) = 0;
};

// Installs the mixer (not owned); null removes it.
void SetMixerBackend(MixerBackend *backend);
MixerBackend *CurrentMixerBackend();

int GetMixerVolume(int entry);
void SetMixerVolume(int entry, int value);
bool GetMixerMute(int entry);
void SetMixerMute(int entry, bool on);
