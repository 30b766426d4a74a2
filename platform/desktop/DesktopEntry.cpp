#include "platform/desktop/DesktopEntry.h"

namespace desktop {

namespace {
bool reserved(QChar c)
{
    static const QString characters = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    return characters.contains(c);
}

// The escapes of a string value: "\\", "\n", "\t", "\r", and "\s" for a
// leading blank, which the reader would otherwise drop.
QString escapedString(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        switch (c.unicode()) {
        case '\\': out += QLatin1String("\\\\"); break;
        case '\n': out += QLatin1String("\\n"); break;
        case '\t': out += QLatin1String("\\t"); break;
        case '\r': out += QLatin1String("\\r"); break;
        case ' ': out += i == 0 ? QStringLiteral("\\s") : QStringLiteral(" "); break;
        default: out += c; break;
        }
    }
    return out;
}

std::optional<QString> unescapedString(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\\') {
            out += text[i];
            continue;
        }
        if (++i == text.size())
            return std::nullopt;
        switch (text[i].unicode()) {
        case '\\': out += u'\\'; break;
        case 'n': out += u'\n'; break;
        case 't': out += u'\t'; break;
        case 'r': out += u'\r'; break;
        case 's': out += u' '; break;
        default: out += u'\\', out += text[i]; break; // left for the quoting rules
        }
    }
    return out;
}

// Semicolons and backslashes of a list item.
QString escapedItem(const QString &item)
{
    QString out = escapedString(item);
    out.replace(QLatin1Char(';'), QLatin1String("\\;"));
    return out;
}
} // namespace

QString ExecArgument(const QString &argument)
{
    QString out;
    const bool quoted = argument.isEmpty() || std::any_of(argument.begin(), argument.end(), reserved);
    if (quoted)
        out += u'"';
    for (QChar c : argument) {
        if (quoted && (c == u'"' || c == u'`' || c == u'$' || c == u'\\'))
            out += u'\\';
        out += c;
        if (c == u'%')
            out += u'%';
    }
    if (quoted)
        out += u'"';
    return out;
}

QString ExecValue(const QStringList &arguments, const QString &fieldCode)
{
    QStringList parts;
    for (const QString &argument : arguments)
        parts << ExecArgument(argument);
    if (!fieldCode.isEmpty())
        parts << fieldCode;
    return escapedString(parts.join(QLatin1Char(' ')));
}

std::optional<QStringList> ParseExecValue(const QString &value)
{
    const std::optional<QString> line = unescapedString(value);
    if (!line)
        return std::nullopt;
    QStringList arguments;
    QString current;
    bool inArgument = false;
    bool quoted = false;
    for (qsizetype i = 0; i < line->size(); ++i) {
        const QChar c = line->at(i);
        if (quoted) {
            if (c == u'"') {
                quoted = false;
            } else if (c == u'\\') {
                if (++i == line->size())
                    return std::nullopt;
                const QChar next = line->at(i);
                if (next != u'"' && next != u'`' && next != u'$' && next != u'\\')
                    return std::nullopt;
                current += next;
            } else if (c == u'%') {
                if (i + 1 < line->size() && line->at(i + 1) == u'%')
                    ++i;
                current += c;
            } else {
                current += c;
            }
            continue;
        }
        if (c == u' ') {
            if (inArgument)
                arguments << current;
            current.clear();
            inArgument = false;
        } else if (c == u'"') {
            quoted = inArgument = true;
        } else if (reserved(c)) {
            return std::nullopt;
        } else {
            inArgument = true;
            current += c;
            // "%%" is a "%"; any other field code stays as it is.
            if (c == u'%' && i + 1 < line->size() && line->at(i + 1) == u'%')
                ++i;
        }
    }
    if (quoted)
        return std::nullopt;
    if (inArgument)
        arguments << current;
    return arguments;
}

void DesktopEntryText::setString(const QString &key, const QString &value)
{
    m_lines << key + u'=' + escapedString(value);
}

void DesktopEntryText::setBoolean(const QString &key, bool value)
{
    m_lines << key + (value ? QLatin1String("=true") : QLatin1String("=false"));
}

void DesktopEntryText::setList(const QString &key, const QStringList &values)
{
    QString line = key + u'=';
    for (const QString &value : values)
        line += escapedItem(value) + u';';
    m_lines << line;
}

void DesktopEntryText::setExec(const QStringList &arguments, const QString &fieldCode)
{
    m_lines << QStringLiteral("Exec=") + ExecValue(arguments, fieldCode);
}

QByteArray DesktopEntryText::content() const
{
    return (m_lines.join(QLatin1Char('\n')) + u'\n').toUtf8();
}

} // namespace desktop
