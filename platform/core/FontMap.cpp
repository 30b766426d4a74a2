#include "platform/core/FontMap.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QMutex>
#include <array>

namespace {
struct FontMapping {
    const char *original;
    const char *preferred; // metric-compatible or closest in look
    const char *fallback;
};

constexpr std::array<FontMapping, 9> fontTable = {{
    {"MS Sans Serif", "Liberation Sans", "DejaVu Sans"},
    {"Microsoft Sans Serif", "Liberation Sans", "DejaVu Sans"},
    {"Arial", "Liberation Sans", "DejaVu Sans"},
    {"Tahoma", "DejaVu Sans", "Liberation Sans"},
    {"Verdana", "DejaVu Sans", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif", "DejaVu Serif"},
    {"Courier New", "Liberation Mono", "DejaVu Sans Mono"},
    {"Comic Sans MS", "Comic Neue", "DejaVu Sans"},
    {"MS Serif", "Liberation Serif", "DejaVu Serif"},
}};

bool installed(const QString &family)
{
    // The font database needs a GUI application; without one, trust the table.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return true;
    // Asked once per family: the question goes through fontconfig's
    // substitutions each time, and every window asks it for each control.
    static QMutex mutex;
    static QHash<QString, bool> answers;
    const QMutexLocker lock(&mutex);
    const auto known = answers.constFind(family);
    if (known != answers.constEnd())
        return *known;
    const bool answer = QFontDatabase::hasFamily(family);
    answers.insert(family, answer);
    return answer;
}
} // namespace

QString InstalledFontFamily(const QString &name)
{
    for (const FontMapping &m : fontTable) {
        if (name.compare(QLatin1String(m.original), Qt::CaseInsensitive) == 0) {
            QString preferred = QString::fromLatin1(m.preferred);
            return installed(preferred) ? preferred : QString::fromLatin1(m.fallback);
        }
    }
    return name;
}

QFont OriginalFont(const QString &name, double pointSize, bool bold, bool italic, bool underline)
{
    QFont font(InstalledFontFamily(name));
    font.setPointSizeF(pointSize > 0 ? pointSize : 8.0);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    return font;
}
