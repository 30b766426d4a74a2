#pragma once
// A sound played over and over on a playback stream of this program (the
// mixer's wave-output slot acts on it) until it is stopped: the alarm. The
// stream runs on a thread of its own, so a busy window does not break the
// sound; starting and stopping never wait for the sound server. Without a
// server it is silent (the reason is logged once).
#include <QByteArray>
#include <memory>
#include <optional>

namespace sound {

// The samples of a PCM WAV file: unsigned 8-bit or signed 16-bit
// little-endian, one or two channels.
struct WavSound {
    int channels = 1;
    int sampleRate = 0;
    int bitsPerSample = 8;
    QByteArray samples;
};
// Reads RIFF "WAVE" bytes; nothing when they are no such file (or hold no samples).
std::optional<WavSound> ReadWav(const QByteArray &bytes);

class SoundLoop {
public:
    SoundLoop();
    ~SoundLoop();
    SoundLoop(const SoundLoop &) = delete;
    SoundLoop &operator=(const SoundLoop &) = delete;

    // Stops what plays and starts looping the WAV; false (nothing plays)
    // when the bytes are no PCM WAV file. The stream reaches the server
    // shortly after; with no server nothing is heard.
    bool play(const QByteArray &wav, const QByteArray &streamName = QByteArrayLiteral("Alarm"));
    // Ends the stream and its thread; nothing when nothing plays.
    void stop();
    // Started and not stopped (whether or not a server hears it).
    bool isPlaying() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace sound
