#include "common/MessageSink.h"

#include "common/MessageLog.h"

#include <cstdio>

namespace {
MessageSink *installed = nullptr;
} // namespace

void SetMessageSink(MessageSink *sink)
{
    installed = sink;
}

int ShowMessage(const QString &prompt, int buttons, const QString &title)
{
    if (installed)
        return installed->ShowMessage(prompt, buttons, title);
    if (MessageLogActive()) {
        AppendToMessageLog(title, prompt);
        return 1;
    }
    const QString line = (title.isEmpty() ? QString() : title + QStringLiteral(": ")) + prompt + QLatin1Char('\n');
    std::fputs(line.toLocal8Bit().constData(), stderr);
    return 1;
}
