#pragma once
// The texts of the list and grid controls' cells: a stored value as text, and
// the caption that fits a cell.
#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QString>
#include <QVariant>

// A cell value as the text a cell stores: True and False as those words, a
// null or a value without a text form as the empty text.
QString CellValueText(const QVariant &value);

// The caption of a cell `width` twips wide: the longest beginning of `text`
// that fits the width less a margin of 60 (the whole width when it is 60 or
// less), measured with `metrics` at `twipsPerPixel`. Characters are cut from
// the end, no ellipsis is added, and a character pair (surrogates) is never
// split. An empty text always fits.
QString FitCellText(const QString &text, double width, const QFontMetrics &metrics, double twipsPerPixel);

// FitCellText with a memory of the texts it fitted: scrolling shows the same
// texts in other slots, and each is measured once. Forgets everything when
// the font changes, and when it holds too many.
class CellTextFitter {
public:
    QString fit(const QString &text, double width, const QFont &font, const QFontMetrics &metrics,
                double twipsPerPixel);

private:
    struct Key {
        QString text;
        double width;
        bool operator==(const Key &) const = default;
    };
    friend size_t qHash(const Key &key, size_t seed) { return qHashMulti(seed, key.text, key.width); }
    QHash<Key, QString> m_fitted;
    QFont m_font;
    double m_twipsPerPixel = 0;
};
