#pragma once
// A voice for the tests of the guided tour: it records each line it is
// given and finishes it only when the test says (spoken, or failed).
#include "platform/speech/SpeechEngine.h"

#include <QStringList>

namespace support {

class FakeSpeech : public speech::SpeechEngine {
public:
    // What every instance said, in order (the voice itself belongs to the guide).
    static QStringList &said()
    {
        static QStringList lines;
        return lines;
    }
    static FakeSpeech *&current()
    {
        static FakeSpeech *voice = nullptr;
        return voice;
    }
    // Whether a Say fails at once (no engine).
    static bool &refuses()
    {
        static bool refuse = false;
        return refuse;
    }

    FakeSpeech() { current() = this; }
    ~FakeSpeech() override
    {
        if (current() == this)
            current() = nullptr;
    }

    bool Say(const QString &text) override
    {
        if (refuses())
            return false;
        said() << text;
        m_speaking = true;
        return true;
    }
    bool speaking() const { return m_speaking; }
    // The line being spoken ends.
    void finish(bool spoken = true)
    {
        if (!m_speaking)
            return;
        m_speaking = false;
        if (LineDone)
            LineDone(spoken);
    }

private:
    bool m_speaking = false;
};

} // namespace support
