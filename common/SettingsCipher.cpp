#include "common/SettingsCipher.h"

#include "platform/core/Logging.h"
#include "platform/settings/Settings.h"

#include <algorithm>

namespace {
// The decimal character codes of the key, one after another.
QByteArray keyDigits(const QString &key)
{
    QByteArray digits;
    for (QChar c : key)
        digits += QByteArray::number(c.unicode() <= 0xFF ? c.unicode() : int('?'));
    return digits;
}

int hexValue(QChar c)
{
    if (c >= u'0' && c <= u'9')
        return c.unicode() - '0';
    if (c >= u'A' && c <= u'F')
        return c.unicode() - 'A' + 10;
    if (c >= u'a' && c <= u'f')
        return c.unicode() - 'a' + 10;
    return -1;
}

void ensureKey(QString &text, QString &key)
{
    if (key.isEmpty()) {
        key = text;
        std::reverse(key.begin(), key.end());
    }
}

// The cyclic walk over the key digits: the code of the next digit character.
class DigitCycle {
public:
    explicit DigitCycle(const QByteArray &digits) : m_digits(digits) {}
    int next()
    {
        if (m_digits.isEmpty())
            return 0;
        int d = static_cast<unsigned char>(m_digits[m_position]);
        if (++m_position == m_digits.size())
            m_position = 0;
        return d;
    }

private:
    QByteArray m_digits;
    qsizetype m_position = 0;
};
} // namespace

QString EncodeSetting(QString &text, QString &key)
{
    ensureKey(text, key);
    DigitCycle cycle(keyDigits(key));
    QString result;
    result.reserve(text.size() * 2);
    for (QChar c : text) {
        int code = c.unicode() <= 0xFF ? c.unicode() : int('?');
        int v = code ^ cycle.next();
        result += QStringLiteral("%1").arg(v, 2, 16, QLatin1Char('0')).toUpper();
    }
    return result;
}

QString DecodeSetting(QString &text, QString &key)
{
    ensureKey(text, key);
    DigitCycle cycle(keyDigits(key));
    QString result;
    for (qsizetype i = 0; i < text.size(); i += 2) {
        int v = 0;
        for (qsizetype j = i; j < i + 2 && j < text.size(); ++j) {
            int digit = hexValue(text[j]);
            if (digit < 0) {
                // Nothing of the text goes to the log: it may be a password.
                qCWarning(lcSettings, "A stored text is not in the cipher's form: it deciphers to nothing");
                return QString();
            }
            v = v * 16 + digit;
        }
        result += QChar(v ^ cycle.next());
    }
    return result;
}

QString CddbPasswordKey()
{
    return GetSetting(keys::CddbPasswordKey);
}
