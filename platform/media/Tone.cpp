#include "platform/media/Tone.h"

#include "platform/media/SamplePlayback.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace sound {
namespace {
constexpr int SampleRate = 44100;

FailureReport &toneReport()
{
    static FailureReport report("The tone was not played");
    return report;
}
} // namespace

bool PlayTone(int frequencyHz, int durationMs, int timeoutMs)
{
    // A sine with short fades, so that it does not click.
    const int count = SampleRate * std::max(1, durationMs) / 1000;
    const int fade = std::min(count / 4, SampleRate / 200);
    std::vector<int16_t> samples(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        double level = 0.3;
        if (i < fade)
            level *= double(i) / fade;
        else if (i >= count - fade)
            level *= double(count - 1 - i) / fade;
        samples[static_cast<size_t>(i)] =
            static_cast<int16_t>(level * 32767 * std::sin(2 * std::numbers::pi * frequencyHz * i / double(SampleRate)));
    }
    PlaybackRequest request;
    request.streamName = "beep";
    request.timeoutMs = timeoutMs;
    QByteArray why;
    if (PlaySamples(samples, SampleRate, request, &why) != PlaybackResult::Played) {
        toneReport().failed(why);
        return false;
    }
    toneReport().succeeded();
    return true;
}

} // namespace sound
