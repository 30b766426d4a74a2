#include "controls/CellText.h"

#include <algorithm>

namespace {

constexpr double CellMargin = 60;

// A cut at `length` that does not split a surrogate pair.
qsizetype cutBefore(const QString &text, qsizetype length)
{
    if (length > 0 && length < text.size() && text.at(length).isLowSurrogate() && text.at(length - 1).isHighSurrogate())
        return length - 1;
    return length;
}

} // namespace

QString CellValueText(const QVariant &value)
{
    if (value.isNull() || !value.isValid())
        return QString();
    if (value.typeId() == QMetaType::Bool)
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    if (!value.canConvert<QString>())
        return QString();
    return value.toString();
}

QString FitCellText(const QString &text, double width, const QFontMetrics &metrics, double twipsPerPixel)
{
    const double room = width > CellMargin ? width - CellMargin : width;
    const qsizetype n = text.size();
    auto fits = [&](qsizetype length) {
        return length == 0 || metrics.horizontalAdvance(text.left(length)) * twipsPerPixel <= room;
    };
    // A first guess from the characters' own advances, without shaping the
    // text: a long text is never measured whole.
    qsizetype guess = 0;
    for (double sum = 0; guess < n; ++guess) {
        sum += metrics.horizontalAdvance(text.at(guess)) * twipsPerPixel;
        if (sum > room)
            break;
    }
    // The longest fitting beginning, the same as dropping the last character
    // until the rest fits: a bracket grown from the guess, then halved.
    qsizetype good = 0, bad = n + 1;
    if (fits(guess)) {
        good = guess;
        for (qsizetype step = 1; good < n; step *= 2) {
            const qsizetype probe = std::min(good + step, n);
            if (!fits(probe)) {
                bad = probe;
                break;
            }
            good = probe;
        }
        if (good == n)
            return text;
    } else {
        bad = guess;
        for (qsizetype step = 1; bad > 1; step *= 2) {
            const qsizetype probe = std::max<qsizetype>(bad - step, 0);
            if (fits(probe)) {
                good = probe;
                break;
            }
            bad = probe;
        }
    }
    while (bad - good > 1) {
        const qsizetype middle = good + (bad - good) / 2;
        if (fits(middle))
            good = middle;
        else
            bad = middle;
    }
    return text.left(cutBefore(text, good));
}

QString CellTextFitter::fit(const QString &text, double width, const QFont &font, const QFontMetrics &metrics,
                            double twipsPerPixel)
{
    constexpr qsizetype MostRemembered = 8192;
    if (font != m_font || twipsPerPixel != m_twipsPerPixel || m_fitted.size() > MostRemembered) {
        m_fitted.clear();
        m_font = font;
        m_twipsPerPixel = twipsPerPixel;
    }
    const Key key{text, width};
    if (auto it = m_fitted.constFind(key); it != m_fitted.constEnd())
        return *it;
    const QString fitted = FitCellText(text, width, metrics, twipsPerPixel);
    m_fitted.insert(key, fitted);
    return fitted;
}
