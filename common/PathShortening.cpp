#include "common/PathShortening.h"

#include "platform/core/Twips.h"

#include <QFontMetrics>
#include <QWidget>

namespace {
const QString marker = QStringLiteral("/ .../");

// The first "/" at or after 1-based position `from`, as a 1-based position; 0 when none.
qsizetype slashFrom(const QString &path, qsizetype from)
{
    if (from < 1 || from > path.size())
        return 0;
    qsizetype index = path.indexOf(QLatin1Char('/'), from - 1);
    return index < 0 ? 0 : index + 1;
}

QString shorten(const QFont &font, QString path, int width, int keep, bool cutEnd)
{
    if (keep < 0)
        keep = 0;
    const QFontMetrics metrics(font);
    auto fits = [&](const QString &text) {
        return static_cast<long long>(metrics.horizontalAdvance(text)) * twips::perPixelX() + 60 <= width;
    };
    auto fold = [&](qsizetype slash) { return path.left(keep) + marker + path.mid(slash); };

    if (!fits(path)) {
        if (qsizetype p = slashFrom(path, keep + 2))
            path = fold(p);
    }
    while (!fits(path)) {
        const QString before = path;
        qsizetype p = slashFrom(path, keep + 7);
        if (p == 0)
            break;
        path = fold(p);
        if (path == before)
            break;
    }
    if (cutEnd) {
        while (!path.isEmpty() && !fits(path))
            path.chop(1);
    }
    return path;
}
} // namespace

QString ShortenPathForForm(const QFont &font, const QString &path, int width, int keep)
{
    return shorten(font, path, width, keep, true);
}

QString ShortenPathForForm(const QWidget *window, const QString &path, int width, int keep)
{
    return shorten(window ? window->font() : QFont(), path, width, keep, true);
}

QString ShortenPathForPicture(const QFont &font, const QString &path, int width, int keep)
{
    return shorten(font, path, width, keep, false);
}

QString ShortenPathForPicture(const QWidget *window, const QString &path, int width, int keep)
{
    return shorten(window ? window->font() : QFont(), path, width, keep, false);
}
