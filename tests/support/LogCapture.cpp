#include "tests/support/LogCapture.h"

#include <mutex>

namespace support {
namespace {
std::mutex mutex;
QList<LoggedMessage> captured;
int captures = 0;
QtMessageHandler previous = nullptr;

void handler(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    {
        const std::lock_guard lock(mutex);
        captured.append({type, QString::fromLatin1(context.category ? context.category : "default"), text});
    }
    if (previous)
        previous(type, context, text);
}
} // namespace

LogCapture::LogCapture()
{
    const std::lock_guard lock(mutex);
    if (captures++ == 0) {
        captured.clear();
        previous = qInstallMessageHandler(handler);
    }
}

LogCapture::~LogCapture()
{
    const std::lock_guard lock(mutex);
    if (--captures == 0)
        qInstallMessageHandler(previous);
}

QList<LoggedMessage> LogCapture::messages() const
{
    const std::lock_guard lock(mutex);
    return captured;
}

QStringList LogCapture::warnings(const QString &category) const
{
    QStringList out;
    for (const LoggedMessage &m : messages()) {
        if (m.type == QtWarningMsg && m.category == category)
            out << m.text;
    }
    return out;
}

bool LogCapture::contains(const QString &text) const
{
    for (const LoggedMessage &m : messages()) {
        if (m.text.contains(text))
            return true;
    }
    return false;
}

void LogCapture::clear()
{
    const std::lock_guard lock(mutex);
    captured.clear();
}

} // namespace support
