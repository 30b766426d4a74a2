#include "tests/support/MessageLogFile.h"

#include <QFile>

namespace support {

MessageLogFile::MessageLogFile()
{
    qputenv(MessageLogVariable, QFile::encodeName(path()));
}

MessageLogFile::~MessageLogFile()
{
    qunsetenv(MessageLogVariable);
}

QString MessageLogFile::path() const
{
    return m_folder.filePath(QStringLiteral("messages.log"));
}

void MessageLogFile::clear()
{
    QFile::remove(path());
}

QStringList MessageLogFile::messages() const
{
    QFile log(path());
    return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                                         : QStringList();
}

} // namespace support
