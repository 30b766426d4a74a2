#pragma once
// The sound server (PulseAudio, or PipeWire through the same interface) as
// the mixer and the device detection see it: the volume and mute of the
// default output and input, and those of this program's own playback
// streams, in percent (100 the normal level).
//
// Nothing here waits longer than its time-out: the connection is made
// without starting a server, every request is given up after a second, and
// a connection whose server stopped answering is dropped.
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace sound {

// The stream property by which this program's CD output is told from its
// other playback (its value CdStreamSlot); streams without it are wave output.
inline constexpr char StreamSlotProperty[] = "quorvane.mixer.slot";
inline constexpr char CdStreamSlot[] = "cd";

enum class Device { Output, Input };
enum class StreamGroup { Wave, Cd };

class PulseConnection {
public:
    PulseConnection();
    ~PulseConnection();
    PulseConnection(const PulseConnection &) = delete;
    PulseConnection &operator=(const PulseConnection &) = delete;

    // Connects to the server named by the environment (PULSE_SERVER) or the
    // user's own; false when there is none or it does not answer in time.
    bool open(int timeoutMs = 1500);
    void close();
    bool isOpen() const;

    // The default output (the speakers) or input (the microphone).
    std::optional<int> volume(Device device);
    bool setVolume(Device device, int percent);
    std::optional<bool> mute(Device device);
    bool setMute(Device device, bool on);

    // This program's own playback streams of a group. With none playing the
    // value last set is answered (100 and unmuted at first), and a stream
    // of the group that starts later is given it.
    std::optional<int> streamVolume(StreamGroup group);
    bool setStreamVolume(StreamGroup group, int percent);
    std::optional<bool> streamMute(StreamGroup group);
    bool setStreamMute(StreamGroup group, bool on);

    // The number of outputs (sinks) of the server.
    std::optional<int> outputCount();

    // Heard on the connection's own thread whenever the server reports a
    // change of its outputs, inputs, streams or defaults (null: no one).
    // It must not call the connection back; it only tells another thread.
    void setChangeListener(std::function<void()> listener);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

// The number of outputs of the sound server on a connection of its own;
// 0 when there is no server or it does not answer in time.
int CountOutputs(int timeoutMs = 1500);

} // namespace sound
