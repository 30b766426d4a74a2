#include "common/NumericText.h"

#include <QLocale>
#include <QRegularExpression>
#include <cmath>

bool IsNumericText(const QString &text)
{
    static const QRegularExpression decimal(QStringLiteral("^\\s*[+-]?(\\d+\\.?\\d*|\\.\\d+)([eEdD][+-]?\\d+)?\\s*$"));
    static const QRegularExpression hex(QStringLiteral("^\\s*&[hH][0-9A-Fa-f]{1,16}\\s*$"));
    static const QRegularExpression octal(QStringLiteral("^\\s*&[oO]?[0-7]{1,22}\\s*$"));
    return decimal.match(text).hasMatch() || hex.match(text).hasMatch() || octal.match(text).hasMatch();
}

double NumericValue(const QString &text)
{
    const QString t = text.trimmed();
    if (t.startsWith(QLatin1String("&h"), Qt::CaseInsensitive))
        return static_cast<double>(t.mid(2).toULongLong(nullptr, 16));
    if (t.startsWith(QLatin1Char('&'))) {
        const QString digits = t.mid(t.size() > 1 && (t[1] == u'o' || t[1] == u'O') ? 2 : 1);
        return static_cast<double>(digits.toULongLong(nullptr, 8));
    }
    QString d = t;
    d.replace(QLatin1Char('d'), QLatin1Char('e')).replace(QLatin1Char('D'), QLatin1Char('e'));
    bool ok = false;
    const double v = d.toDouble(&ok);
    return ok ? v : 0.0;
}

QString HexDigits(double number)
{
    if (!(number >= 0) || !std::isfinite(number))
        return QString();
    double n = std::floor(number);
    QString result;
    static const char digits[] = "0123456789ABCDEF";
    while (n != 0) {
        const double q = std::floor(n / 16);
        const int digit = static_cast<int>(n - 16 * q);
        result.prepend(QLatin1Char(digits[digit]));
        n = q;
    }
    return result.isEmpty() ? QStringLiteral("0") : result;
}

QString HexDigits(const QString &numericText)
{
    if (!IsNumericText(numericText))
        return QString();
    return HexDigits(NumericValue(numericText));
}

QString ColourToRgbDigits(QString &text)
{
    if (IsNumericText(text.mid(1))) {
        if (!IsNumericText(text))
            return QString();
        double value = NumericValue(text);
        if (value < 0)
            value = 255;
        text = HexDigits(value);
        if (text.isEmpty())
            return QString();
    }
    QString digits = text;
    if (digits.startsWith(QLatin1String("&H"), Qt::CaseInsensitive))
        digits = digits.mid(2);
    digits = (QStringLiteral("0000000") + digits).right(8);
    if (!IsNumericText(QStringLiteral("&H") + digits))
        return QString();
    bool ok = false;
    const int red = digits.mid(6, 2).toInt(&ok, 16);
    const int green = digits.mid(4, 2).toInt(&ok, 16);
    const int blue = digits.mid(2, 2).toInt(&ok, 16);
    return QStringLiteral("%1%2%3")
        .arg(red, 3, 10, QLatin1Char('0'))
        .arg(green, 3, 10, QLatin1Char('0'))
        .arg(blue, 3, 10, QLatin1Char('0'));
}

QString GroupedDigits(qint64 number)
{
    // Grouped by hand: the C locale's own number options leave the separator out.
    const bool negative = number < 0;
    QString digits = QString::number(number);
    if (negative)
        digits.remove(0, 1);
    const QString separator = QLocale().groupSeparator();
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, separator);
    return negative ? QLatin1Char('-') + digits : digits;
}
