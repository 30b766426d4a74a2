#include "platform/files/Wildcard.h"

#include <algorithm>

namespace {

inline char lowerAscii(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c + ('a' - 'A')) : c;
}

bool isAscii(const char *s, qsizetype n)
{
    for (qsizetype i = 0; i < n; ++i) {
        if (static_cast<unsigned char>(s[i]) >= 0x80)
            return false;
    }
    return true;
}

// Greedy match with one backtracking point per "*": linear for the usual
// patterns, never exponential.
template <typename Char, typename Fold>
bool globMatch(const Char *p, qsizetype pn, const Char *s, qsizetype sn, Fold fold)
{
    qsizetype pi = 0, si = 0, starP = -1, starS = 0;
    while (si < sn) {
        if (pi < pn && p[pi] == Char('*')) {
            starP = pi++;
            starS = si;
        } else if (pi < pn && (p[pi] == Char('?') || p[pi] == fold(s[si]))) {
            ++pi;
            ++si;
        } else if (starP >= 0) {
            pi = starP + 1;
            si = ++starS;
        } else {
            return false;
        }
    }
    while (pi < pn && p[pi] == Char('*'))
        ++pi;
    return pi == pn;
}

QVector<char32_t> foldedCodePoints(const QString &text)
{
    const QList<uint> ucs = text.toCaseFolded().toUcs4();
    QVector<char32_t> out;
    out.reserve(ucs.size());
    for (uint c : ucs)
        out.push_back(char32_t(c));
    return out;
}

} // namespace

WildcardPattern::WildcardPattern(const QString &pattern) : m_pattern(pattern)
{
    m_alternatives.push_back(compile(pattern));
    if (pattern.endsWith(QLatin1String(".*")))
        m_alternatives.push_back(compile(pattern.chopped(2)));
}

WildcardPattern::Alternative WildcardPattern::compile(const QString &pattern)
{
    Alternative alt;
    alt.wide = foldedCodePoints(pattern);
    bool ascii = true;
    for (QChar c : pattern) {
        if (c.unicode() >= 0x80)
            ascii = false;
    }
    alt.plainAscii = ascii;
    if (ascii) {
        alt.ascii = pattern.toLatin1();
        for (char &c : alt.ascii)
            c = lowerAscii(c);
    }
    const auto wildcards = [](const QString &s) {
        return s.contains(QLatin1Char('*')) || s.contains(QLatin1Char('?'));
    };
    if (!pattern.isEmpty() && pattern.count(QLatin1Char('*')) == pattern.size())
        alt.form = Form::Everything;
    else if (ascii && !wildcards(pattern))
        alt.form = Form::Literal;
    else if (ascii && pattern.startsWith(QLatin1Char('*')) && !wildcards(pattern.mid(1))) {
        alt.form = Form::Suffix;
        alt.ascii.remove(0, 1);
    } else {
        alt.form = Form::General;
    }
    return alt;
}

bool WildcardPattern::matchWide(const Alternative &alt, const QString &name)
{
    if (alt.form == Form::Everything)
        return !name.isEmpty();
    const QVector<char32_t> n = foldedCodePoints(name);
    return globMatch(alt.wide.constData(), alt.wide.size(), n.constData(), n.size(), [](char32_t c) { return c; });
}

// Short runs of bytes: cheaper inline than a call to memcmp.
inline bool sameBytes(const char *a, const char *b, qsizetype n)
{
    for (qsizetype i = 0; i < n; ++i) {
        if (a[i] != b[i])
            return false;
    }
    return true;
}

bool WildcardPattern::matchLowered(const Alternative &alt, const char *lowered, qsizetype length)
{
    const char *p = alt.ascii.constData();
    const qsizetype pn = alt.ascii.size();
    switch (alt.form) {
    case Form::Everything: return length > 0;
    case Form::Literal: return pn == length && sameBytes(lowered, p, pn);
    case Form::Suffix: return length >= pn && sameBytes(lowered + (length - pn), p, pn);
    case Form::General: break;
    }
    return globMatch(p, pn, lowered, length, [](char c) { return c; });
}

bool WildcardPattern::matchesLowered(const char *lowered, qsizetype length, const char *name) const
{
    for (const Alternative &alt : m_alternatives) {
        const bool hit =
            alt.plainAscii ? matchLowered(alt, lowered, length) : matchWide(alt, QString::fromUtf8(name, length));
        if (hit)
            return true;
    }
    return false;
}

bool WildcardPattern::matches(const char *name, qsizetype length) const
{
    if (!isAscii(name, length)) { // folding beyond ASCII: compare whole characters
        const QString wide = QString::fromUtf8(name, length);
        for (const Alternative &alt : m_alternatives) {
            if (matchWide(alt, wide))
                return true;
        }
        return false;
    }
    QByteArray lowered(name, length);
    for (char &c : lowered)
        c = lowerAscii(c);
    return matchesLowered(lowered.constData(), length, name);
}

bool WildcardPattern::matches(const QString &name) const
{
    const QByteArray utf8 = name.toUtf8();
    return matches(utf8.constData(), utf8.size());
}

WildcardSet::WildcardSet(const QStringList &patterns)
{
    for (const QString &p : patterns)
        m_patterns.emplace_back(p);
}

void WildcardSet::match(const char *name, qsizetype length, std::uint64_t *mask) const
{
    const qsizetype words = this->words();
    std::fill(mask, mask + words, 0);
    const auto set = [mask](std::size_t i) { mask[i / 64] |= std::uint64_t(1) << (i % 64); };
    if (!isAscii(name, length)) {
        for (std::size_t i = 0; i < m_patterns.size(); ++i) {
            if (m_patterns[i].matches(name, length))
                set(i);
        }
        return;
    }
    // Lowered once for all the patterns.
    char small[256];
    QByteArray large;
    char *lowered = small;
    if (length > qsizetype(sizeof small)) {
        large.resize(length);
        lowered = large.data();
    }
    for (qsizetype i = 0; i < length; ++i)
        lowered[i] = lowerAscii(name[i]);
    for (std::size_t i = 0; i < m_patterns.size(); ++i) {
        if (m_patterns[i].matchesLowered(lowered, length, name))
            set(i);
    }
}

bool WildcardMatch(const QString &name, const QString &pattern)
{
    return WildcardPattern(pattern).matches(name);
}
