#pragma once
// One buffer of 16-bit mono samples played on the sound server's default
// output, waiting until it has been heard: the programs' beep and the
// guide's voice. Never starts a server.
#include <QByteArray>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <span>

namespace sound {

struct PlaybackRequest {
    // The stream's name on the server.
    const char *streamName = "beep";
    // How long the server may take beyond the samples' own length, ms.
    int timeoutMs = 1500;
    // The server's buffer, ms: a short one, so that a sound shorter than the
    // server's default buffer does not wait for it to fill.
    int bufferMs = 40;
    // Set from another thread, it ends the playback within some 20 ms.
    const std::atomic<bool> *stop = nullptr;
};

enum class PlaybackResult { Played, Failed, Stopped };

// Plays the samples and waits until they have been played (or stopped).
// When it fails, *why says why ("the sound server: Connection refused").
PlaybackResult PlaySamples(std::span<const int16_t> samples, int sampleRate, const PlaybackRequest &request,
                           QByteArray *why = nullptr);

// Sounds come one after another, often with the same reason for failing:
// each reason is logged once (as "<what>: <why>"), until a sound plays again.
class FailureReport {
public:
    explicit FailureReport(const char *what) : m_what(what) {}
    void failed(const QByteArray &why);
    void succeeded();

private:
    const char *m_what;
    std::mutex m_mutex;
    QByteArray m_reported;
};

} // namespace sound
