#include "platform/files/FileNames.h"

#include <QStringDecoder>

#include <climits>
#include <unistd.h>

namespace files {

namespace {

constexpr char16_t EscapeBase = 0xDC00;

bool continuation(unsigned char c)
{
    return (c & 0xC0) == 0x80;
}

// The length of the valid UTF-8 sequence at `at`, or 0 (overlong forms,
// surrogates and code points past U+10FFFF are not valid).
qsizetype sequenceAt(QByteArrayView b, qsizetype at)
{
    const auto c = static_cast<unsigned char>(b[at]);
    const qsizetype left = b.size() - at;
    const auto next = [&](qsizetype i) { return static_cast<unsigned char>(b[at + i]); };
    if (c < 0x80)
        return 1;
    if (c >= 0xC2 && c <= 0xDF)
        return left >= 2 && continuation(next(1)) ? 2 : 0;
    if (c >= 0xE0 && c <= 0xEF) {
        if (left < 3 || !continuation(next(1)) || !continuation(next(2)))
            return 0;
        if ((c == 0xE0 && next(1) < 0xA0) || (c == 0xED && next(1) >= 0xA0))
            return 0;
        return 3;
    }
    if (c >= 0xF0 && c <= 0xF4) {
        if (left < 4 || !continuation(next(1)) || !continuation(next(2)) || !continuation(next(3)))
            return 0;
        if ((c == 0xF0 && next(1) < 0x90) || (c == 0xF4 && next(1) >= 0x90))
            return 0;
        return 4;
    }
    return 0;
}

// Every character as it is: a byte-order mark at the start stays one.
QString utf8(QByteArrayView bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    return decoder(bytes);
}

bool escapedByte(QStringView name, qsizetype i)
{
    const char16_t u = name[i].unicode();
    // A low surrogate after a high one is half of a real character.
    return u >= EscapeBase + 0x80 && u <= EscapeBase + 0xFF && (i == 0 || !name[i - 1].isHighSurrogate());
}

} // namespace

QString NameFromBytes(QByteArrayView bytes)
{
    QString out;
    out.reserve(bytes.size());
    qsizetype from = 0; // the start of the valid run not decoded yet
    qsizetype at = 0;
    while (at < bytes.size()) {
        const qsizetype length = sequenceAt(bytes, at);
        if (length > 0) {
            at += length;
            continue;
        }
        out += utf8(bytes.sliced(from, at - from));
        out += QChar(char16_t(EscapeBase + static_cast<unsigned char>(bytes[at])));
        from = ++at;
    }
    out += utf8(bytes.sliced(from));
    return out;
}

QByteArray NameBytes(QStringView name)
{
    QByteArray out;
    out.reserve(name.size());
    qsizetype from = 0; // the start of the text not written yet
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (!escapedByte(name, i))
            continue;
        out += name.sliced(from, i - from).toUtf8();
        out += char(name[i].unicode() - EscapeBase);
        from = i + 1;
    }
    out += name.sliced(from).toUtf8();
    return out;
}

bool HoldsForeignBytes(QStringView name)
{
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (escapedByte(name, i))
            return true;
    }
    return false;
}

QString CurrentFolder()
{
    char buffer[PATH_MAX];
    return ::getcwd(buffer, sizeof buffer) ? NameFromBytes(buffer) : QString();
}

} // namespace files
