#pragma once
// File-name patterns as the file search of the original system read them:
// "*" stands for any run of characters, "?" for exactly one, case is
// ignored, and every other character, "[" included, stands for itself.
// A pattern ending in ".*" also matches the name without that extension,
// so "*.*" matches every name, with or without a dot.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>
#include <cstdint>
#include <vector>

class WildcardPattern {
public:
    WildcardPattern() = default;
    explicit WildcardPattern(const QString &pattern);

    const QString &pattern() const { return m_pattern; }

    bool matches(const QString &name) const;
    // The same for a name as the file system gives it (UTF-8 bytes).
    bool matches(const char *name, qsizetype length) const;
    bool matches(const QByteArray &name) const { return matches(name.constData(), name.size()); }
    // The same for an ASCII name given also in lower case.
    bool matchesLowered(const char *lowered, qsizetype length, const char *name) const;

private:
    enum class Form { Everything, Literal, Suffix, General };
    struct Alternative {
        Form form = Form::General;
        bool plainAscii = false;
        QByteArray ascii;       // the pattern in lower case, when it is plain ASCII (Suffix: without its "*")
        QVector<char32_t> wide; // the whole pattern, case-folded code points
    };
    static Alternative compile(const QString &pattern);
    static bool matchLowered(const Alternative &alt, const char *lowered, qsizetype length);
    static bool matchWide(const Alternative &alt, const QString &name);

    QString m_pattern;
    QVector<Alternative> m_alternatives;
};

// Several patterns tried on one name at once.
class WildcardSet {
public:
    explicit WildcardSet(const QStringList &patterns);
    std::size_t size() const { return m_patterns.size(); }
    const WildcardPattern &at(std::size_t i) const { return m_patterns[i]; }
    // The 64-bit words a mask of the set takes.
    qsizetype words() const { return qsizetype((m_patterns.size() + 63) / 64); }
    // Sets bit i of the mask for each pattern i that matches the name (UTF-8 bytes).
    void match(const char *name, qsizetype length, std::uint64_t *mask) const;

private:
    std::vector<WildcardPattern> m_patterns;
};

// One-off match of a name against a pattern.
bool WildcardMatch(const QString &name, const QString &pattern);
