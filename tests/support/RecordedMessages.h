#pragma once
// Takes the messages the shared routines show (common/MessageSink.h) while
// it lives: records each with its buttons code and answers it from a list
// the test gives, else with OK (1).
#include "common/MessageSink.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace support {

class RecordedMessages : public MessageSink {
public:
    struct Message {
        QString prompt;
        int buttons = 0;
        QString title;
    };

    RecordedMessages() { SetMessageSink(this); }
    ~RecordedMessages() override { SetMessageSink(nullptr); }
    RecordedMessages(const RecordedMessages &) = delete;
    RecordedMessages &operator=(const RecordedMessages &) = delete;

    // The answers of the next messages, in order.
    void answerWith(QList<int> answers) { m_answers = std::move(answers); }

    int ShowMessage(const QString &prompt, int buttons, const QString &title) override
    {
        shown.push_back({prompt, buttons, title});
        return m_answers.isEmpty() ? 1 : m_answers.takeFirst();
    }

    QStringList prompts() const
    {
        QStringList out;
        for (const Message &m : shown)
            out << m.prompt;
        return out;
    }
    void clear() { shown.clear(); }

    QList<Message> shown;

private:
    QList<int> m_answers;
};

} // namespace support
