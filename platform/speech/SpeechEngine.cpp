#include "platform/speech/SpeechEngine.h"

#include "platform/core/Logging.h"

#include <QPointer>
#include <QTextToSpeech>

namespace speech {

namespace {
const QString Engine = QStringLiteral("flite");

class FliteSpeech : public SpeechEngine {
public:
    FliteSpeech() : m_voice(new QTextToSpeech(Engine))
    {
        QObject::connect(m_voice.get(), &QTextToSpeech::stateChanged, m_voice.get(), [this](QTextToSpeech::State s) {
            if (!m_speaking)
                return;
            if (s == QTextToSpeech::Ready || s == QTextToSpeech::Error) {
                m_speaking = false;
                if (s == QTextToSpeech::Error)
                    qCWarning(lcMedia) << "the speech engine failed on a line";
                if (LineDone)
                    LineDone(s == QTextToSpeech::Ready);
            }
        });
    }
    // An error on an earlier line does not keep the engine from the next.
    bool Say(const QString &text) override
    {
        m_speaking = true;
        m_voice->say(text);
        return true;
    }

private:
    std::unique_ptr<QTextToSpeech> m_voice;
    bool m_speaking = false;
};
} // namespace

bool SpeechEngineAvailable()
{
    return QTextToSpeech::availableEngines().contains(Engine);
}

std::unique_ptr<SpeechEngine> MakeFliteSpeech()
{
    if (!SpeechEngineAvailable())
        return nullptr;
    return std::make_unique<FliteSpeech>();
}

} // namespace speech
