#include "platform/presence/CommandFrame.h"

#include "platform/files/FileNames.h"

#include <QList>

namespace presence {

namespace {

const QByteArray CommandWord = QByteArrayLiteral("command");

bool isAlphanumeric(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// A length as the frame writes it: digits only, no sign, no leading zero.
qsizetype lengthOf(const QByteArray &field)
{
    if (field.isEmpty() || field.size() > 5 || (field.size() > 1 && field.front() == '0'))
        return -1;
    qsizetype value = 0;
    for (const char c : field) {
        if (c < '0' || c > '9')
            return -1;
        value = value * 10 + (c - '0');
    }
    return value <= MaxCommandBytes ? value : -1;
}

} // namespace

bool ValidCommandId(const QByteArray &id)
{
    if (id.isEmpty() || id.size() > MaxCommandIdLength)
        return false;
    for (const char c : id) {
        if (!isAlphanumeric(c))
            return false;
    }
    return true;
}

QByteArray CommandFrame(const QByteArray &id, const QString &text)
{
    const QByteArray payload = files::NameBytes(text);
    if (!ValidCommandId(id) || payload.size() > MaxCommandBytes || payload.contains('\0'))
        return {};
    return CommandWord + ' ' + id + ' ' + QByteArray::number(payload.size()) + '\n' + payload;
}

RequestReader::State RequestReader::feed(const QByteArray &bytes)
{
    switch (m_state) {
    case State::Incomplete: m_buffer += bytes; return m_length < 0 ? readHeader() : readPayload();
    case State::Command:
        // The owner answers a whole frame at once; more bytes make it a bad one.
        return bytes.isEmpty() ? m_state : refuse("bytes after the command");
    case State::Line:
    case State::Refused: break;
    }
    return m_state;
}

RequestReader::State RequestReader::refuse(const char *why)
{
    m_refusal = why;
    m_buffer.clear();
    m_text.clear();
    return m_state = State::Refused;
}

RequestReader::State RequestReader::readHeader()
{
    const qsizetype end = m_buffer.indexOf('\n');
    if (end < 0)
        return m_buffer.size() > MaxRequestLineLength ? refuse("a request line that is too long") : m_state;
    if (end > MaxRequestLineLength)
        return refuse("a request line that is too long");
    const QByteArray header = m_buffer.left(end);
    if (!header.startsWith(CommandWord + ' ')) {
        m_line = header.trimmed();
        m_buffer.clear();
        return m_state = State::Line;
    }
    const QList<QByteArray> fields = header.split(' ');
    if (fields.size() != 3)
        return refuse("a command header that is not \"command <id> <length>\"");
    if (!ValidCommandId(fields[1]))
        return refuse("a command id that is not 1 to 40 letters and digits");
    m_length = lengthOf(fields[2]);
    if (m_length < 0)
        return refuse("a command length that is no number or over the limit");
    m_id = fields[1];
    m_buffer.remove(0, end + 1);
    return readPayload();
}

RequestReader::State RequestReader::readPayload()
{
    if (m_buffer.size() < m_length)
        return m_state;
    if (m_buffer.size() > m_length)
        return refuse("a command longer than its length");
    if (m_buffer.contains('\0'))
        return refuse("a command holding a NUL");
    // Kept exactly, bytes that are no UTF-8 included.
    m_text = files::NameFromBytes(m_buffer);
    m_buffer.clear();
    return m_state = State::Command;
}

} // namespace presence
