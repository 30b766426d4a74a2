#include "platform/speech/SpeechEngine.h"

#include "platform/media/SamplePlayback.h"

#include <QObject>
#include <QPointer>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <span>
#include <thread>

extern "C" {
#include <flite/flite.h>
cst_voice *register_cmu_us_kal16(const char *voxdir);
}

namespace speech {

namespace {

// The voice is made once and kept for the life of the process; flite's
// synthesis is not safe on two threads at once, so lines take turns.
std::mutex synthesisMutex;

cst_voice *voice()
{
    static cst_voice *const made = [] {
        const std::lock_guard lock(synthesisMutex);
        flite_init();
        return register_cmu_us_kal16(nullptr);
    }();
    return made;
}

sound::FailureReport &lineReport()
{
    static sound::FailureReport report("The line was not spoken");
    return report;
}

// The voice reads plain English: accents are dropped and what has no
// plain form becomes a pause.
QByteArray plainText(const QString &text)
{
    QByteArray plain;
    for (const QChar c : text.normalized(QString::NormalizationForm_KD)) {
        if (c.unicode() < 0x80)
            plain += char(c.unicode());
        else if (!c.isMark())
            plain += ' ';
    }
    return plain;
}

enum class Outcome { Spoken, Failed, Interrupted };

// Synthesises and plays one line (on the worker thread).
Outcome speak(const QString &text, const std::atomic<bool> &stop)
{
    cst_wave *wave = nullptr;
    {
        const std::lock_guard lock(synthesisMutex);
        if (!stop)
            wave = flite_text_to_wave(plainText(text).constData(), voice());
    }
    if (stop) {
        if (wave)
            delete_wave(wave);
        return Outcome::Interrupted;
    }
    if (!wave) {
        lineReport().failed("the voice could not synthesise it");
        return Outcome::Failed;
    }
    sound::PlaybackRequest request;
    request.streamName = "speech";
    request.bufferMs = 200;
    request.timeoutMs = 3000;
    request.stop = &stop;
    QByteArray why;
    const sound::PlaybackResult result =
        wave->num_samples <= 0 ? sound::PlaybackResult::Played
                               : sound::PlaySamples(std::span<const int16_t>(wave->samples, size_t(wave->num_samples)),
                                                    wave->sample_rate, request, &why);
    delete_wave(wave);
    switch (result) {
    case sound::PlaybackResult::Played: lineReport().succeeded(); return Outcome::Spoken;
    case sound::PlaybackResult::Stopped: return Outcome::Interrupted;
    case sound::PlaybackResult::Failed: break;
    }
    lineReport().failed(why);
    return Outcome::Failed;
}

// Each line is synthesised and played on a thread of the engine's own; its
// end is told on the thread that owns the engine. A new line stops the one
// being spoken, whose end is then not told: the caller has moved on.
class FliteSpeech : public SpeechEngine {
public:
    FliteSpeech() : m_worker([this] { run(); }) {}

    ~FliteSpeech() override
    {
        {
            const std::lock_guard lock(m_mutex);
            m_quit = true;
            m_stop = true;
        }
        m_wake.notify_one();
        m_worker.join();
        // Ends told but not yet delivered go with m_home.
    }

    bool Say(const QString &text) override
    {
        {
            const std::lock_guard lock(m_mutex);
            m_next = Line{text, ++m_lastLine};
            m_stop = true;
        }
        m_wake.notify_one();
        return true;
    }

private:
    struct Line {
        QString text;
        quint64 number;
    };

    void run()
    {
        for (;;) {
            Line line;
            {
                std::unique_lock lock(m_mutex);
                m_wake.wait(lock, [this] { return m_quit || m_next; });
                if (m_quit)
                    return;
                line = std::move(*m_next);
                m_next.reset();
                m_stop = false;
            }
            const Outcome outcome = speak(line.text, m_stop);
            if (outcome == Outcome::Interrupted)
                continue;
            QMetaObject::invokeMethod(
                &m_home,
                [this, number = line.number, spoken = outcome == Outcome::Spoken] {
                    if (number == lastLine() && LineDone)
                        LineDone(spoken);
                },
                Qt::QueuedConnection);
        }
    }

    quint64 lastLine()
    {
        const std::lock_guard lock(m_mutex);
        return m_lastLine;
    }

    // Lives on the owning thread: the ends of lines are delivered to it.
    QObject m_home;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::optional<Line> m_next;
    quint64 m_lastLine = 0;
    std::atomic<bool> m_stop = false;
    bool m_quit = false;
    std::thread m_worker;
};
} // namespace

bool SpeechEngineAvailable()
{
    return voice() != nullptr;
}

std::unique_ptr<SpeechEngine> MakeFliteSpeech()
{
    if (!SpeechEngineAvailable())
        return nullptr;
    return std::make_unique<FliteSpeech>();
}

} // namespace speech
