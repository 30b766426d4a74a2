#include "controls/NumberFormatting.h"

#include <QLocale>
#include <cstdlib>

namespace {
bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool isDigitPlace(QChar c)
{
    return c == u'0' || c == u'#';
}

// Where the integer places of a mask end: at its first point, else at its end.
qsizetype integerEnd(const QString &mask)
{
    const qsizetype point = mask.indexOf(u'.');
    return point < 0 ? mask.size() : point;
}

// Inserts digit places in front of the mask's integer places until it has
// `wanted` of them, carrying on its thousands groups.
void widenMask(QString &mask, qsizetype wanted)
{
    const qsizetype end = integerEnd(mask);
    qsizetype places = 0, first = -1;
    for (qsizetype i = 0; i < end; ++i) {
        if (isDigitPlace(mask[i])) {
            ++places;
            if (first < 0)
                first = i;
        }
    }
    if (places >= wanted)
        return;
    qsizetype at = first;
    if (at < 0) {
        if (mask.indexOf(u'.') < 0)
            return; // a mask without digit places shows no number at all
        at = end;
    }
    // The group size is what follows the last separator; the leftmost group may be short.
    qsizetype group = 0, leftGroup = 0;
    bool grouped = false, inLeftGroup = true;
    for (qsizetype i = at; i < end; ++i) {
        if (mask[i] == u',') {
            grouped = true;
            inLeftGroup = false;
            group = 0;
        } else if (isDigitPlace(mask[i])) {
            ++group;
            if (inLeftGroup)
                ++leftGroup;
        }
    }
    grouped = grouped && group > 0;
    QString prefix;
    qsizetype inGroup = leftGroup;
    for (qsizetype n = places; n < wanted; ++n) {
        if (grouped && inGroup >= group) {
            prefix.prepend(u',');
            inGroup = 0;
        }
        prefix.prepend(u'#');
        ++inGroup;
    }
    mask.insert(at, prefix);
}

// The count of integer digits of a bare number, leading zeros not counted.
qsizetype significantIntegerDigits(const QString &bare)
{
    qsizetype count = 0;
    bool leading = true;
    for (QChar c : bare) {
        if (c == u'.')
            break;
        if (!isDigit(c))
            continue;
        if (leading && c == u'0')
            continue;
        leading = false;
        ++count;
    }
    return count;
}
} // namespace

double NumericPrefixValue(const QString &text)
{
    QByteArray number;
    bool signAllowed = true, point = false, digits = false;
    for (QChar c : text) {
        if (c == u' ' || c == u'\t' || c == u'\n' || c == u'\r')
            continue;
        if (signAllowed && (c == u'-' || c == u'+')) {
            number.append(static_cast<char>(c.unicode()));
            signAllowed = false;
            continue;
        }
        signAllowed = false;
        if (isDigit(c)) {
            digits = true;
            number.append(static_cast<char>(c.unicode()));
        } else if (c == u'.' && !point) {
            point = true;
            number.append('.');
        } else {
            break;
        }
    }
    if (!digits)
        return 0;
    return std::strtod(number.constData(), nullptr);
}

QString NumberTextOf(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return {};
    switch (value.metaType().id()) {
    case QMetaType::Double:
    case QMetaType::Float: return QLocale::c().toString(value.toDouble(), 'f', QLocale::FloatingPointShortest);
    default: return value.toString();
    }
}

QString UnformatNumeric(const QString &text, bool positiveOnly, bool &isPositive)
{
    const QString trimmed = text.trimmed();
    QString result;
    bool point = false;
    for (qsizetype i = 0; i < trimmed.size(); ++i) {
        const QChar c = trimmed[i];
        if (isDigit(c)) {
            result.append(c);
        } else if (c == u'.') {
            if (!point)
                result.append(c);
            point = true;
        } else if ((c == u'-' || c == u'(') && i == 0) {
            result = QStringLiteral("-");
        }
    }
    if (NumericPrefixValue(result) >= 0) {
        isPositive = true;
    } else if (positiveOnly) {
        result.remove(0, 1);
        isPositive = true;
    } else {
        isPositive = false;
    }
    return result;
}

QString ApplyFormatMask(const QString &bare, const QString &format, bool isPositive, bool positiveOnly,
                        QString *activeMask)
{
    const qsizetype semicolon = format.indexOf(u';');
    QString w = semicolon < 0 ? format : isPositive ? format.left(semicolon) : format.mid(semicolon + 1);
    // A mask without sign characters shows a negative number with a minus in front.
    if (!positiveOnly && !isPositive && !format.contains(u'(') && !format.contains(u'-'))
        w.prepend(u'-');
    widenMask(w, significantIntegerDigits(bare));
    const QString mask = w;
    if (activeMask)
        *activeMask = mask;

    QString n = bare;
    qsizetype d = w.indexOf(u'.');
    if (d > 0 && d == w.size() - 1) {
        w.chop(1);
        d = -1;
    }
    qsizetype f = n.indexOf(u'.');
    if (f > 0 && f == n.size() - 1) {
        n.chop(1);
        f = -1;
    }

    // The fraction fills the digit places after the point, left to right; what does not fit is cut.
    if (d >= 0 && f >= 0) {
        qsizetype wi = d + 1;
        for (qsizetype ni = f + 1; ni < n.size() && wi < w.size() && isDigitPlace(w[wi]); ++ni, ++wi)
            w[wi] = n[ni];
    }

    // The integer part, right to left; other mask characters stay and take no digit.
    qsizetype g = (d >= 0 ? d : w.size()) - 1;
    qsizetype h = (f >= 0 ? f : n.size()) - 1;
    while (g >= 0 && h >= 0) {
        if (n[h] == u'-') {
            --h;
            if (h < 0)
                break;
        }
        if (isDigitPlace(w[g])) {
            w[g] = n[h];
            --h;
        }
        --g;
    }

    // Leading zeros in "#" places are no digits.
    for (qsizetype i = 0; i < w.size(); ++i) {
        const QChar c = w[i];
        if ((c >= u'1' && c <= u'9') || c == u'.')
            break;
        if (c == u'0' && i < mask.size() && mask[i] == u'#')
            w[i] = u'#';
    }

    // Empty places, and separators with no digit before them, become blanks.
    for (qsizetype i = 0; i < w.size(); ++i) {
        const QChar c = w[i];
        const bool loneSeparator = c == u',' && (i == 0 || w[i - 1] == u'-' || w[i - 1] == u'(' || w[i - 1] == u' ');
        if (c == u'#' || loneSeparator)
            w[i] = u' ';
    }

    while (w.startsWith(u' '))
        w.remove(0, 1);
    while (w.endsWith(u' '))
        w.chop(1);

    // The sign is closed up to the digits.
    qsizetype t = w.indexOf(u'(');
    if (t < 0)
        t = w.indexOf(u'-');
    if (t >= 0 && t < w.size() - 1) {
        qsizetype j = t + 1;
        while (j < w.size() && w[j] == u' ')
            ++j;
        if (j > t + 1)
            w = w[t] + w.mid(j);
    }
    return w;
}

int ComputeMaxTextLength(const QString &format)
{
    const qsizetype semicolon = format.indexOf(u';');
    if (semicolon < 0)
        return static_cast<int>(format.size());
    const QString p = format.left(semicolon), q = format.mid(semicolon + 1);
    if (p.size() >= q.size())
        return static_cast<int>(p.size());
    return static_cast<int>(q.size() - (q.endsWith(u')') ? 1 : 0));
}
