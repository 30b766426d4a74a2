#pragma once
// A voice that speaks one line at a time. Saying a line while another is
// spoken interrupts it (the engine has no queue of its own): callers wait
// for Ready. The real one speaks through the text-to-speech service's
// "flite" engine on the sound server; tests use a fake.
#include <QString>
#include <functional>
#include <memory>

namespace speech {

class SpeechEngine {
public:
    virtual ~SpeechEngine() = default;
    // Starts speaking `text`; false when it cannot (no engine, an error).
    virtual bool Say(const QString &text) = 0;
    // Called once each line is done (spoken, or failed after it started).
    std::function<void(bool spoken)> LineDone;
};

// Whether the flite engine is installed.
bool SpeechEngineAvailable();
// The flite voice; null when the engine is not there.
std::unique_ptr<SpeechEngine> MakeFliteSpeech();

} // namespace speech
