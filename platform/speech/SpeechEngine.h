#pragma once
// A voice that speaks one line at a time. Saying a line while another is
// spoken interrupts it (the engine has no queue of its own): callers wait
// for LineDone. The real one synthesises each line with the flite library
// on a thread of its own and plays it on the sound server; tests use a fake.
#include <QString>
#include <functional>
#include <memory>

namespace speech {

class SpeechEngine {
public:
    virtual ~SpeechEngine() = default;
    // Starts speaking `text`; false when it cannot (no engine, an error).
    virtual bool Say(const QString &text) = 0;
    // Called once each line is done (spoken, or failed after it started: no
    // sound server, an error), on the thread that owns the engine. A line
    // interrupted by the next one, or by the engine's end, is not told.
    std::function<void(bool spoken)> LineDone;
};

// Whether the flite voice can be made.
bool SpeechEngineAvailable();
// The flite voice; null when it cannot be made.
std::unique_ptr<SpeechEngine> MakeFliteSpeech();

} // namespace speech
