#pragma once
// Desktop entry files (".desktop"): the text of an entry and its command
// line, quoted and escaped by the Desktop Entry rules so that any path,
// blanks, quotes, "$", "%", backslashes and non-ASCII letters included,
// reaches the program exactly as it was given.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace desktop {

// One argument of an Exec line: in double quotes when it holds a reserved
// character, with `"`, "`", "$" and "\" escaped inside them; "%" doubled.
QString ExecArgument(const QString &argument);

// The Exec value as stored in the file: the arguments, then the field code
// ("%f", "%u" ...) when one is given, with the string escapes applied.
QString ExecValue(const QStringList &arguments, const QString &fieldCode = {});

// The arguments of an Exec value as stored in the file (escapes undone,
// quotes taken off, "%%" read as "%"); a field code stays an argument of its
// own ("%f"). Nothing for a value the rules do not allow (a quote left open,
// a reserved character outside quotes).
std::optional<QStringList> ParseExecValue(const QString &value);

// The lines of a "[Desktop Entry]" group, in the order they are set.
class DesktopEntryText {
public:
    void setString(const QString &key, const QString &value);
    void setBoolean(const QString &key, bool value);
    // A list value: each item escaped, each followed by ";".
    void setList(const QString &key, const QStringList &values);
    void setExec(const QStringList &arguments, const QString &fieldCode = {});
    // UTF-8, one "Key=Value" a line.
    QByteArray content() const;

private:
    QStringList m_lines{QStringLiteral("[Desktop Entry]")};
};

} // namespace desktop
