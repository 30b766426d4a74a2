#include "common/Mixer.h"

#include "common/MessageSink.h"
#include "platform/core/Logging.h"
#include "platform/desktop/Desktop.h"
#include "platform/media/PulseAudio.h"
#include "platform/media/SoundFont.h"
#include "platform/settings/Settings.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <algorithm>
#include <memory>

namespace {
MixerBackend *backend = nullptr;
} // namespace

void SetMixerBackend(MixerBackend *b)
{
    backend = b;
}
MixerBackend *CurrentMixerBackend()
{
    return backend;
}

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

std::optional<int> ReadMixerVolume(int entry)
{
    if (!backend)
        return std::nullopt;
    const std::optional<int> v = backend->readVolume(entry);
    return v ? std::optional<int>(std::clamp(*v, 0, 100)) : std::nullopt;
}

std::optional<bool> ReadMixerMute(int entry)
{
    return backend ? backend->readMute(entry) : std::nullopt;
}

namespace {
constexpr int fullVolume = 100;
constexpr int partVolumes[] = {mixer::CdAudio, mixer::WaveOut};
} // namespace

void SetHeardVolume(int value)
{
    SetMixerVolume(mixer::Speakers, value);
    // Written even when it reads full: a stream that starts later is given it.
    for (int part : partVolumes)
        SetMixerVolume(part, fullVolume);
}

void KeepPartVolumesFull()
{
    for (int part : partVolumes) {
        const std::optional<int> volume = ReadMixerVolume(part);
        if (volume && *volume != fullVolume)
            SetMixerVolume(part, fullVolume);
    }
}

namespace {
constexpr int connectTimeoutMs = 1500;
constexpr int reconnectTimeoutMs = 500;
constexpr int reconnectEveryMs = 5000;

class ServerMixer : public MixerBackend {
public:
    bool open() { return m_connection.open(connectTimeoutMs); }

    int volume(int entry) override { return readVolume(entry).value_or(0); }
    std::optional<int> readVolume(int entry) override
    {
        if (!connected())
            return std::nullopt;
        std::optional<int> v;
        switch (entry) {
        case mixer::Speakers: v = m_connection.volume(sound::Device::Output); break;
        case mixer::Microphone: v = m_connection.volume(sound::Device::Input); break;
        case mixer::CdAudio: v = m_connection.streamVolume(sound::StreamGroup::Cd); break;
        case mixer::WaveOut: v = m_connection.streamVolume(sound::StreamGroup::Wave); break;
        default: return 0;
        }
        return v;
    }

    void setVolume(int entry, int value) override
    {
        if (!connected())
            return;
        switch (entry) {
        case mixer::Speakers: m_connection.setVolume(sound::Device::Output, value); break;
        case mixer::Microphone: m_connection.setVolume(sound::Device::Input, value); break;
        case mixer::CdAudio: m_connection.setStreamVolume(sound::StreamGroup::Cd, value); break;
        case mixer::WaveOut: m_connection.setStreamVolume(sound::StreamGroup::Wave, value); break;
        default: break;
        }
    }

    bool mute(int entry) override { return readMute(entry).value_or(false); }
    std::optional<bool> readMute(int entry) override
    {
        if (!connected())
            return std::nullopt;
        std::optional<bool> m;
        switch (entry) {
        case mixer::SpeakersMute: m = m_connection.mute(sound::Device::Output); break;
        case mixer::MicrophoneMute: m = m_connection.mute(sound::Device::Input); break;
        case mixer::CdAudioMute: m = m_connection.streamMute(sound::StreamGroup::Cd); break;
        case mixer::WaveOutMute: m = m_connection.streamMute(sound::StreamGroup::Wave); break;
        default: return false;
        }
        return m;
    }

    void setMute(int entry, bool on) override
    {
        if (!connected())
            return;
        switch (entry) {
        case mixer::SpeakersMute: m_connection.setMute(sound::Device::Output, on); break;
        case mixer::MicrophoneMute: m_connection.setMute(sound::Device::Input, on); break;
        case mixer::CdAudioMute: m_connection.setStreamMute(sound::StreamGroup::Cd, on); break;
        case mixer::WaveOutMute: m_connection.setStreamMute(sound::StreamGroup::Wave, on); break;
        default: break;
        }
    }

private:
    // A server that went away is looked for again now and then, never on
    // every call: the players ask twice a second.
    bool connected()
    {
        if (m_connection.isOpen())
            return true;
        if (m_lastTry.isValid() && !m_lastTry.hasExpired(reconnectEveryMs))
            return false;
        m_lastTry.start();
        return m_connection.open(reconnectTimeoutMs);
    }

    sound::PulseConnection m_connection;
    QElapsedTimer m_lastTry;
};

std::unique_ptr<ServerMixer> serverMixer;

// The program of a command line: as given when it holds a folder, else looked up on the path.
} // namespace

bool OpenMixer(int device)
{
    CloseMixer();
    if (device != 0)
        return false;
    auto opened = std::make_unique<ServerMixer>();
    if (!opened->open())
        return false;
    serverMixer = std::move(opened);
    SetMixerBackend(serverMixer.get());
    return true;
}

void CloseMixer()
{
    if (!serverMixer)
        return;
    if (CurrentMixerBackend() == serverMixer.get())
        SetMixerBackend(nullptr);
    serverMixer.reset();
}

int DetectSoundDevices()
{
    if (sound::CountOutputs(connectTimeoutMs) <= 0)
        return 0;
    // The synthesiser plays through the wave output: without one it is no MIDI device either.
    return media::MidiSynthesiserAvailable() ? 3 : 1;
}

bool OpenVolumeControl()
{
    QList<QStringList> candidates;
    const QStringList configured = QProcess::splitCommand(GetSetting(keys::VolumeControlCommand));
    if (!configured.isEmpty())
        candidates << configured;
    candidates << QStringList{QStringLiteral("pavucontrol")} << QStringList{QStringLiteral("pavucontrol-qt")};
    for (const QStringList &command : candidates) {
        const QStringList found = desktop::ResolveCommand(command);
        if (found.isEmpty()) {
            if (command == configured)
                qCWarning(lcDesktop, "The volume control program %s of the settings is not there",
                          qPrintable(command.first()));
            continue;
        }
        if (QProcess::startDetached(found.first(), found.mid(1)))
            return true;
        qCWarning(lcDesktop, "The volume control program %s did not start", qPrintable(found.first()));
    }
    ShowMessage(QStringLiteral("The volume control program 'pavucontrol' is missing."), 48);
    return false;
}

bool OpenSoundSettings()
{
    const QStringList candidates[] = {
        {QStringLiteral("pavucontrol")},
        {QStringLiteral("pavucontrol-qt")},
        {QStringLiteral("gnome-control-center"), QStringLiteral("sound")},
        {QStringLiteral("systemsettings"), QStringLiteral("kcm_pulseaudio")},
    };
    for (const QStringList &command : candidates) {
        const QString program = QStandardPaths::findExecutable(command.first());
        if (program.isEmpty())
            continue;
        if (QProcess::startDetached(program, command.mid(1)))
            return true;
        qCWarning(lcDesktop, "The sound settings program %s did not start", qPrintable(program));
    }
    ShowMessage(QStringLiteral("The sound settings program is missing."), 48);
    return false;
}
