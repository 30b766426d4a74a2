#include "common/AsyncMixer.h"

#include "platform/core/Logging.h"
#include "platform/media/PulseAudio.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

namespace {

constexpr int connectTimeoutMs = 1500;
constexpr int reconnectTimeoutMs = 500;
// Without change events the values are read again this often anyway (a
// server that lost its events, a stream group with nothing playing).
constexpr auto rereadEvery = std::chrono::seconds(2);
constexpr auto reconnectEvery = std::chrono::seconds(5);

// The entries the server has a counterpart for.
constexpr int volumeEntries[] = {mixer::Speakers, mixer::Microphone, mixer::CdAudio, mixer::WaveOut};
constexpr int muteEntries[] = {mixer::SpeakersMute, mixer::MicrophoneMute, mixer::CdAudioMute, mixer::WaveOutMute};

bool known(const int (&entries)[4], int entry)
{
    return std::find(std::begin(entries), std::end(entries), entry) != std::end(entries);
}

struct Values {
    int volume[mixer::Slots] = {};
    bool mute[mixer::Slots] = {};
    int outputs = 0;
};

// Reads every value the server has; false when it did not answer.
bool readAll(sound::PulseConnection &c, Values &v)
{
    std::optional<int> speakers = c.volume(sound::Device::Output);
    if (!speakers)
        return false;
    v.volume[mixer::Speakers] = *speakers;
    v.volume[mixer::Microphone] = c.volume(sound::Device::Input).value_or(0);
    v.volume[mixer::CdAudio] = c.streamVolume(sound::StreamGroup::Cd).value_or(0);
    v.volume[mixer::WaveOut] = c.streamVolume(sound::StreamGroup::Wave).value_or(0);
    v.mute[mixer::SpeakersMute] = c.mute(sound::Device::Output).value_or(false);
    v.mute[mixer::MicrophoneMute] = c.mute(sound::Device::Input).value_or(false);
    v.mute[mixer::CdAudioMute] = c.streamMute(sound::StreamGroup::Cd).value_or(false);
    v.mute[mixer::WaveOutMute] = c.streamMute(sound::StreamGroup::Wave).value_or(false);
    v.outputs = c.outputCount().value_or(0);
    return c.isOpen();
}

void write(sound::PulseConnection &c, int entry, int value, bool isMute)
{
    if (isMute) {
        switch (entry) {
        case mixer::SpeakersMute: c.setMute(sound::Device::Output, value); break;
        case mixer::MicrophoneMute: c.setMute(sound::Device::Input, value); break;
        case mixer::CdAudioMute: c.setStreamMute(sound::StreamGroup::Cd, value); break;
        case mixer::WaveOutMute: c.setStreamMute(sound::StreamGroup::Wave, value); break;
        default: break;
        }
        return;
    }
    switch (entry) {
    case mixer::Speakers: c.setVolume(sound::Device::Output, value); break;
    case mixer::Microphone: c.setVolume(sound::Device::Input, value); break;
    case mixer::CdAudio: c.setStreamVolume(sound::StreamGroup::Cd, value); break;
    case mixer::WaveOut: c.setStreamVolume(sound::StreamGroup::Wave, value); break;
    default: break;
    }
}

} // namespace

struct AsyncMixer::Private {
    mutable std::mutex lock;
    std::condition_variable wake;    // the thread: changes, events, the end
    std::condition_variable settled; // the tests: the thread is idle
    Values values;
    bool connected = false;
    bool changed = false; // the server reported a change
    bool stop = false;
    bool busy = false;
    // Changes not written yet, by entry: the last value wins. Mutes are kept
    // apart by their entry numbers (7 and above).
    std::map<int, int> pendingVolumes, pendingMutes;
    sound::PulseConnection connection;
    std::thread thread;

    // The values read, except those with a change still on its way (the
    // change is newer than what was read).
    void take(const Values &read)
    {
        for (int entry : volumeEntries)
            if (!pendingVolumes.count(entry))
                values.volume[entry] = read.volume[entry];
        for (int entry : muteEntries)
            if (!pendingMutes.count(entry))
                values.mute[entry] = read.mute[entry];
        values.outputs = read.outputs;
    }

    void listen()
    {
        connection.setChangeListener([this] {
            std::lock_guard<std::mutex> guard(lock);
            changed = true;
            wake.notify_all();
        });
    }

    void run()
    {
        auto lastRead = std::chrono::steady_clock::now();
        auto lastTry = lastRead;
        std::unique_lock<std::mutex> guard(lock);
        for (;;) {
            busy = false;
            settled.notify_all();
            wake.wait_for(guard, rereadEvery,
                          [&] { return stop || changed || !pendingVolumes.empty() || !pendingMutes.empty(); });
            if (stop)
                return;
            busy = true;
            const std::map<int, int> volumes = pendingVolumes, mutes = pendingMutes;
            changed = false;
            guard.unlock();

            const auto now = std::chrono::steady_clock::now();
            bool open = connection.isOpen();
            if (!open && now - lastTry >= reconnectEvery) {
                lastTry = now;
                open = connection.open(reconnectTimeoutMs);
                if (open)
                    listen();
            }
            if (open) {
                for (const auto &[entry, value] : volumes)
                    write(connection, entry, value, false);
                for (const auto &[entry, value] : mutes)
                    write(connection, entry, value, true);
            }
            Values read;
            const bool answered = open && readAll(connection, read);
            lastRead = now;

            guard.lock();
            // Only what was written leaves the queue: a newer change of the
            // same entry stays for the next round.
            for (const auto &[entry, value] : volumes)
                if (auto it = pendingVolumes.find(entry); it != pendingVolumes.end() && it->second == value)
                    pendingVolumes.erase(it);
            for (const auto &[entry, value] : mutes)
                if (auto it = pendingMutes.find(entry); it != pendingMutes.end() && it->second == value)
                    pendingMutes.erase(it);
            if (!open) {
                // Nothing can be written without a server: the changes are dropped.
                pendingVolumes.clear();
                pendingMutes.clear();
            }
            connected = answered;
            if (answered)
                take(read);
        }
    }
};

AsyncMixer::AsyncMixer() : d(std::make_unique<Private>()) {}

AsyncMixer::~AsyncMixer()
{
    {
        std::lock_guard<std::mutex> guard(d->lock);
        d->stop = true;
        d->wake.notify_all();
    }
    if (d->thread.joinable())
        d->thread.join();
    d->connection.setChangeListener(nullptr);
}

bool AsyncMixer::open()
{
    if (d->thread.joinable())
        return connected();
    Values read;
    const bool answered = d->connection.open(connectTimeoutMs) && readAll(d->connection, read);
    if (answered)
        d->listen();
    else
        qCWarning(lcMedia, "The mixer has no sound server yet; it keeps looking for one");
    {
        std::lock_guard<std::mutex> guard(d->lock);
        d->connected = answered;
        if (answered)
            d->values = read;
    }
    d->thread = std::thread([this] { d->run(); });
    return answered;
}

int AsyncMixer::volume(int entry)
{
    std::lock_guard<std::mutex> guard(d->lock);
    return entry >= 0 && entry < mixer::Slots ? d->values.volume[entry] : 0;
}

void AsyncMixer::setVolume(int entry, int value)
{
    if (!known(volumeEntries, entry))
        return;
    std::lock_guard<std::mutex> guard(d->lock);
    value = std::clamp(value, 0, 100);
    d->values.volume[entry] = value;
    if (!d->connected)
        return;
    d->pendingVolumes[entry] = value;
    d->wake.notify_all();
}

bool AsyncMixer::mute(int entry)
{
    std::lock_guard<std::mutex> guard(d->lock);
    return entry >= 0 && entry < mixer::Slots && d->values.mute[entry];
}

void AsyncMixer::setMute(int entry, bool on)
{
    if (!known(muteEntries, entry))
        return;
    std::lock_guard<std::mutex> guard(d->lock);
    d->values.mute[entry] = on;
    if (!d->connected)
        return;
    d->pendingMutes[entry] = on;
    d->wake.notify_all();
}

std::optional<int> AsyncMixer::readVolume(int entry)
{
    if (!connected())
        return std::nullopt;
    return volume(entry);
}

std::optional<bool> AsyncMixer::readMute(int entry)
{
    if (!connected())
        return std::nullopt;
    return mute(entry);
}

bool AsyncMixer::connected() const
{
    std::lock_guard<std::mutex> guard(d->lock);
    return d->connected;
}

int AsyncMixer::outputCount() const
{
    std::lock_guard<std::mutex> guard(d->lock);
    return d->connected ? d->values.outputs : 0;
}

bool AsyncMixer::settle(int timeoutMs)
{
    std::unique_lock<std::mutex> guard(d->lock);
    return d->settled.wait_for(guard, std::chrono::milliseconds(timeoutMs), [&] {
        return !d->busy && !d->changed && d->pendingVolumes.empty() && d->pendingMutes.empty();
    });
}

namespace {
std::unique_ptr<AsyncMixer> installed;
} // namespace

bool OpenAsyncMixer()
{
    CloseAsyncMixer();
    CloseMixer();
    installed = std::make_unique<AsyncMixer>();
    const bool answered = installed->open();
    SetMixerBackend(installed.get());
    return answered;
}

void CloseAsyncMixer()
{
    if (!installed)
        return;
    if (CurrentMixerBackend() == installed.get())
        SetMixerBackend(nullptr);
    installed.reset();
}

AsyncMixer *CurrentAsyncMixer()
{
    return installed.get();
}
