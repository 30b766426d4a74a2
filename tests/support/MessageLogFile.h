#pragma once
// The messages of the program under test, written to a log file of the
// test's own instead of shown (QUORVANE_MESSAGE_LOG) while the object lives.
#include <QStringList>
#include <QTemporaryDir>

namespace support {

// The variable that names the programs' message log (common/MessageLog.h).
inline constexpr char MessageLogVariable[] = "QUORVANE_MESSAGE_LOG";

class MessageLogFile {
public:
    MessageLogFile();
    ~MessageLogFile();
    MessageLogFile(const MessageLogFile &) = delete;
    MessageLogFile &operator=(const MessageLogFile &) = delete;

    // The messages so far, one "title<TAB>text" each.
    QStringList messages() const;
    // Forgets the messages so far.
    void clear();
    QString path() const;

private:
    QTemporaryDir m_folder;
};

} // namespace support
