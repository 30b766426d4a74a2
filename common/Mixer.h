#pragma once
// The audio mixer the volume routines act on. Entries are addressed by
// number: 0 the speakers' volume, 4 the CD volume, 5 the wave-output volume,
// 7 the speakers' mute. The program installs the real mixer when it opens it;
// with none installed the routines read 0 / False and change nothing.
//
// The sound server's mixer (OpenMixer) fills the table so: slots 0 to 6 the
// volumes and 7 to 13 the mutes of speakers, line, microphone, synthesizer,
// CD, wave output and auxiliary. The speakers are the default output, the
// microphone the default input, wave output this program's own playback and
// CD its CD output; line, synthesizer and auxiliary have no counterpart on
// the server and read 0 / False, as do the slots 14 to 20.
#include <QString>
#include <optional>

namespace mixer {
constexpr int Speakers = 0;
constexpr int Line = 1;
constexpr int Microphone = 2;
constexpr int Synthesizer = 3;
constexpr int CdAudio = 4;
constexpr int WaveOut = 5;
constexpr int Auxiliary = 6;
constexpr int SpeakersMute = 7;
constexpr int MicrophoneMute = 9;
constexpr int CdAudioMute = 11;
constexpr int WaveOutMute = 12;
constexpr int Slots = 21;
} // namespace mixer

class MixerBackend {
public:
    virtual ~MixerBackend() = default;
    virtual int volume(int entry) = 0;                // 0 to 100
    virtual void setVolume(int entry, int value) = 0; // 0 to 100
    virtual bool mute(int entry) = 0;
    virtual void setMute(int entry, bool on) = 0;
    // The same readings, nothing when the mixer did not answer.
    virtual std::optional<int> readVolume(int entry) { return volume(entry); }
    virtual std::optional<bool> readMute(int entry) { return mute(entry); }
};

// Installs the mixer (not owned); null removes it.
void SetMixerBackend(MixerBackend *backend);
MixerBackend *CurrentMixerBackend();

int GetMixerVolume(int entry);
void SetMixerVolume(int entry, int value);
bool GetMixerMute(int entry);
void SetMixerMute(int entry, bool on);
// The readings of GetMixerVolume and GetMixerMute, or nothing without a
// mixer or when it does not answer (its sound server went away).
std::optional<int> ReadMixerVolume(int entry);
std::optional<bool> ReadMixerMute(int entry);

// The volume the user hears, as the players' and the command bar's volume
// sliders, the volume keys, the alarm and the tour set it: the speakers'.
// The server applies this program's CD and wave-output volumes on top of
// the speakers' (they are parts of it), so those are put at full here and
// the level chosen is applied once, whatever the program plays through.
// SetMixerVolume of the CD or wave entry still sets that part alone.
void SetHeardVolume(int value);
// What the players' and the command bar's timers do twice a second: the CD
// and wave-output volumes follow the speakers' volume, that is, they are
// kept at full so that they add no attenuation of their own (after another
// program changed them, or when the server gave a new stream the volume it
// remembered). Only a volume that differs is written.
void KeepPartVolumesFull();

// Opens mixer device `device` (0: the sound server's default output; there
// is no other) and installs it behind the routines above. False when there
// is no such device or no sound server answers; nothing is installed then.
bool OpenMixer(int device);
// Removes the mixer that OpenMixer installed and closes its connection.
void CloseMixer();

// 0 when the sound server has no output device or no server answers; 1
// with an output; 3 when MIDI files can be played on it as well (libVLC's
// software synthesiser and a General MIDI sound font are installed). Never
// 2: the synthesiser needs the output.
int DetectSoundDevices();

// Starts the volume control program: the setting "VolumeControlCommand"
// (keys::VolumeControlCommand) when set, else pavucontrol or pavucontrol-qt; when none can be started, says so
// through ShowMessage and answers false.
bool OpenVolumeControl();

// Starts the desktop's sound settings: the first found of pavucontrol,
// pavucontrol-qt, gnome-control-center with "sound" and systemsettings with
// its audio module (kcm_pulseaudio). With none, says "The sound settings
// program is missing." (48) and answers false.
bool OpenSoundSettings();
