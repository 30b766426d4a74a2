#include "common/MessageLog.h"

#include "platform/core/Logging.h"

#include <QFile>

QString MessageLogPath()
{
    return qEnvironmentVariable("QUORVANE_MESSAGE_LOG");
}

bool MessageLogActive()
{
    return !MessageLogPath().isEmpty();
}

bool AppendToMessageLog(const QString &title, const QString &text)
{
    QFile file(MessageLogPath());
    // The messages may name the user's files: the log is the user's alone.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append, QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        qCWarning(lcDesktop) << "cannot write the message log" << file.fileName() << file.errorString();
        return false;
    }
    const QByteArray line = (title + QLatin1Char('\t') + text + QLatin1Char('\n')).toUtf8();
    return file.write(line) == line.size();
}
