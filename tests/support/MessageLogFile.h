#pragma once
// The messages of the program under test, written to a log file of the
// test's own instead of shown (QUORVANE_MESSAGE_LOG) while the object lives.
#include <QStringList>
#include <QTemporaryDir>

namespace support {

class MessageLogFile {
public:
    MessageLogFile();
    ~MessageLogFile();
    MessageLogFile(const MessageLogFile &) = delete;
    MessageLogFile &operator=(const MessageLogFile &) = delete;

    // The messages so far, one "title<TAB>text" each.
    QStringList messages() const;
    QString path() const;

private:
    QTemporaryDir m_folder;
};

} // namespace support
