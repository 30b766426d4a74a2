#include "platform/files/Wildcard.h"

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

bool WildcardPattern::matchAlternative(const Alternative &alt, const char *name, qsizetype length)
{
    if (alt.form == Form::Everything)
        return length > 0;
    if (!alt.plainAscii || !isAscii(name, length)) // folding beyond ASCII: compare whole characters
        return matchWide(alt, QString::fromUtf8(name, length));
    const char *p = alt.ascii.constData();
    const qsizetype pn = alt.ascii.size();
    switch (alt.form) {
    case Form::Literal:
        if (pn != length)
            return false;
        for (qsizetype i = 0; i < pn; ++i) {
            if (lowerAscii(name[i]) != p[i])
                return false;
        }
        return true;
    case Form::Suffix: {
        if (length < pn)
            return false;
        const char *tail = name + (length - pn);
        for (qsizetype i = 0; i < pn; ++i) {
            if (lowerAscii(tail[i]) != p[i])
                return false;
        }
        return true;
    }
    default:
        return globMatch(p, pn, name, length, lowerAscii);
    }
}

bool WildcardPattern::matches(const char *name, qsizetype length) const
{
    for (const Alternative &alt : m_alternatives) {
        if (matchAlternative(alt, name, length))
            return true;
    }
    return false;
}

bool WildcardPattern::matches(const QString &name) const
{
    const QByteArray utf8 = name.toUtf8();
    return matches(utf8.constData(), utf8.size());
}

bool WildcardMatch(const QString &name, const QString &pattern)
{
    return WildcardPattern(pattern).matches(name);
}
