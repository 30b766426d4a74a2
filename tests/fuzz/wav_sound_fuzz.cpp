// Feeds arbitrary bytes to the WAV reader of the looped sound: what it
// accepts is PCM of one or two channels, 8 or 16 bits, at a rate the sound
// server takes, and its samples are whole frames taken from the bytes.
#include "platform/media/SoundLoop.h"
#include "tests/fuzz/Require.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const std::optional<sound::WavSound> sound = sound::ReadWav(bytes);
    if (!sound)
        return 0;
    require(sound->channels == 1 || sound->channels == 2);
    require(sound->bitsPerSample == 8 || sound->bitsPerSample == 16);
    require(sound->sampleRate >= 1000 && sound->sampleRate <= 192000);
    const int frame = sound->channels * sound->bitsPerSample / 8;
    require(!sound->samples.isEmpty() && sound->samples.size() % frame == 0);
    require(bytes.contains(sound->samples));
    return 0;
}
