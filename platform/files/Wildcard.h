#pragma once
// File-name patterns as the file search of the original system read them:
// "*" stands for any run of characters, "?" for exactly one, case is
// ignored, and every other character, "[" included, stands for itself.
// A pattern ending in ".*" also matches the name without that extension,
// so "*.*" matches every name, with or without a dot.
#include <QByteArray>
#include <QString>
#include <QVector>

class WildcardPattern {
public:
    WildcardPattern() = default;
    explicit WildcardPattern(const QString &pattern);

    const QString &pattern() const { return m_pattern; }

    bool matches(const QString &name) const;
    // The same for a name as the file system gives it (UTF-8 bytes).
    bool matches(const char *name, qsizetype length) const;
    bool matches(const QByteArray &name) const { return matches(name.constData(), name.size()); }

private:
    enum class Form { Everything, Literal, Suffix, General };
    struct Alternative {
        Form form = Form::General;
        bool plainAscii = false;
        QByteArray ascii;       // the pattern in lower case, when it is plain ASCII (Suffix: without its "*")
        QVector<char32_t> wide; // the whole pattern, case-folded code points
    };
    static Alternative compile(const QString &pattern);
    static bool matchAlternative(const Alternative &alt, const char *name, qsizetype length);
    static bool matchWide(const Alternative &alt, const QString &name);

    QString m_pattern;
    QVector<Alternative> m_alternatives;
};

// One-off match of a name against a pattern.
bool WildcardMatch(const QString &name, const QString &pattern);
