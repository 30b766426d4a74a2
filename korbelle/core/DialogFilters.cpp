#include "korbelle/core/DialogFilters.h"

#include "korbelle/core/PictureFiles.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cmath>

namespace korbelle {

const QString &PictureOpenFilter()
{
    static const QString filter = QStringLiteral(
        "All picture "
        "files|*.bmp;*.dib;*.rle;*.xbm;*.gif;*.jpeg;*.jpg;*.jpe;*.wmf;*.emf;*.png;*.mng;*.tif;*.jfx;*.pcx;*.xif;"
        "*.ico;*.cur|Bitmaps (*.bmp;*.dib;*.rle;*.xbm)|*.bmp;*.dib;*.rle;*.xbm|GIF images (*.gif)|*.gif|JPEG images "
        "(*.jpg;*.jpe;*.jpeg)|*.jpg;*.jpe;*.jpeg|Metafiles (*.wmf;*.emf)|*.wmf;*.emf|Network graphics images "
        "(*.png;*.mng)|*.png;*.mng|Tagged image format files (*.tif;*.tiff;*.jfx)|*.tif;*.tiff;*.jfx|PC Paintbrush "
        "images "
        "(*.pcx)|*.pcx|XIF images  (*.xif)|*.xif|Icons (*.ico) and Cursors (*.cur)|*.ico;*.cur|All files (*.*)|*.*");
    return filter;
}

const QString &PictureSaveFilter()
{
    static const QString filter = QStringLiteral(
        "Bitmap (*.bmp)|*.bmp|GIF image (*.gif)|*.gif|JPEG image (*.jpg;*.jpe;*.jpeg)|*.jpg;*.jpe;*.jpeg|Tagged image "
        "format file (*.tif;*.tiff;*.jfx)|*.tif;*.tiff;*.jfx");
    return filter;
}

QString DialogFilter::pattern(int index) const
{
    return index >= 0 && index < patterns.size() ? patterns[index] : QString();
}

DialogFilter SetFilter(const QString &filter)
{
    DialogFilter parsed;
    QString rest = filter;
    while (!rest.isEmpty()) {
        qsizetype bar = rest.indexOf(QLatin1Char('|'));
        // A last description without a pattern is dropped.
        if (bar < 0)
            break;
        parsed.descriptions << rest.left(bar);
        rest = rest.mid(bar + 1);
        bar = rest.indexOf(QLatin1Char('|'));
        if (bar >= 0) {
            parsed.patterns << rest.left(bar);
            rest = rest.mid(bar + 1);
            continue;
        }
        if (!rest.isEmpty())
            parsed.patterns << rest;
        break;
    }
    return parsed;
}

int TypeForName(const DialogFilter &filter, const QString &name)
{
    // A name without a dot has no extension (the loader's helper would answer the whole name).
    const QString file = NameFromPath(name);
    const QString extension = file.contains(QLatin1Char('.')) ? ExtensionFromPath(file) : QString();
    if (filter.FilterCount() < 2 || extension.isEmpty())
        return 0;
    for (int i = filter.FilterCount() - 1; i >= 1; --i) {
        if (filter.patterns[i].contains(extension, Qt::CaseSensitive))
            return i;
    }
    return 0;
}

QString PatternExtension(const QString &pattern)
{
    return pattern.section(QLatin1Char(';'), 0, 0).mid(1);
}

QString ApplyTypeExtension(const QString &name, const QString &pattern)
{
    // Only the file's own name counts: "../x" and "a.b/c" are names without a dot.
    const QString extension = PatternExtension(pattern);
    const qsizetype slash = name.lastIndexOf(QLatin1Char('/'));
    const QString folder = name.left(slash + 1);
    const QString file = name.mid(slash + 1);
    if (file.isEmpty() || file.startsWith(QLatin1Char('.')))
        return folder + extension;
    const qsizetype dot = file.indexOf(QLatin1Char('.'));
    return folder + (dot < 0 ? file + extension : file.left(dot) + extension);
}

bool NameAccepted(const QString &name)
{
    const QString file = name.mid(name.lastIndexOf(QLatin1Char('/')) + 1);
    return !file.isEmpty() && !file.startsWith(QLatin1Char('.'));
}

bool NameHasExtension(const QString &name)
{
    return name.mid(name.lastIndexOf(QLatin1Char('/')) + 1).contains(QLatin1Char('.'));
}

bool NameHistory::AddNameToHistory(const QString &name)
{
    const QString lower = name.toLower();
    if (m_names.contains(lower))
        return false;
    m_names << lower;
    return true;
}

int ClampCompression(double value)
{
    if (!std::isfinite(value))
        return MinCompression;
    return int(std::clamp(std::round(value), double(MinCompression), double(MaxCompression)));
}

bool PathIsAtOrBelow(const QString &path, const QString &folder)
{
    if (path.isEmpty() || folder.isEmpty())
        return false;
    const QString cleanPath = QDir::cleanPath(path);
    const QString cleanFolder = QDir::cleanPath(folder);
    if (cleanPath == cleanFolder)
        return true;
    const QString prefix = cleanFolder.endsWith(QLatin1Char('/')) ? cleanFolder : cleanFolder + QLatin1Char('/');
    return cleanPath.startsWith(prefix);
}

int TileForPath(const QString &path, const QString &desktop, const QString &documents)
{
    if (PathIsAtOrBelow(path, desktop))
        return 1;
    if (PathIsAtOrBelow(path, documents))
        return 2;
    return 0;
}

std::optional<QStringList> MatchingFiles(const QString &folder, const QString &pattern)
{
    const QFileInfo info(folder);
    if (folder.isEmpty() || !info.isDir() || !info.isReadable())
        return std::nullopt;
    QStringList masks;
    for (const QString &mask : pattern.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString trimmed = mask.trimmed();
        // "*.*" means every file, also one without a dot, as on the system
        // the filters were written for.
        if (!trimmed.isEmpty())
            masks << (trimmed == QLatin1String("*.*") ? QStringLiteral("*") : trimmed);
    }
    if (masks.isEmpty())
        return QStringList();
    QDir dir(folder);
    dir.setNameFilters(masks);
    // Files only (no folders, no devices, pipes or sockets), hidden ones left out.
    dir.setFilter(QDir::Files | QDir::NoDotAndDotDot);
    dir.setSorting(QDir::Name | QDir::IgnoreCase);
    return dir.entryList();
}

QString FileCountText(qsizetype count)
{
    QString digits = QString::number(count < 0 ? 0 : count);
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, QLatin1Char(','));
    return digits + QLatin1Char(' ');
}

QString ChosenPath(const QString &folder, const QString &name)
{
    if (QDir::isAbsolutePath(name))
        return QDir::cleanPath(name);
    return QDir::cleanPath(folder + QLatin1Char('/') + name);
}

} // namespace korbelle
