#include "tests/support/LogCapture.h"

#include <cstdio>
#include <mutex>

#include <stdlib.h>
#include <unistd.h>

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

StderrCapture::StderrCapture()
{
    char name[] = "/tmp/stderr-capture-XXXXXX";
    m_file = ::mkstemp(name);
    if (m_file < 0)
        return;
    ::unlink(name);
    std::fflush(stderr);
    m_saved = ::dup(2);
    ::dup2(m_file, 2);
}

StderrCapture::~StderrCapture()
{
    if (m_saved >= 0) {
        std::fflush(stderr);
        ::dup2(m_saved, 2);
        ::close(m_saved);
    }
    if (m_file >= 0)
        ::close(m_file);
}

QByteArray StderrCapture::text() const
{
    if (m_file < 0)
        return {};
    std::fflush(stderr);
    QByteArray out;
    char buffer[4096];
    off_t at = 0;
    for (ssize_t n; (n = ::pread(m_file, buffer, sizeof buffer, at)) > 0; at += n)
        out.append(buffer, n);
    return out;
}

} // namespace support
