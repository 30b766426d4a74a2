#include "tessivo/core/PlaylistEntries.h"

#include "common/Paths.h"

#include <QLocale>
#include <QSet>
#include <algorithm>

namespace tessivo {

QString PlaylistEntries::nameKey(const QString &path)
{
    return FileNamePart(path).toLower();
}

void PlaylistEntries::count(const QString &path, int by)
{
    const QString key = nameKey(path);
    const int now = m_names.value(key) + by;
    if (now > 0)
        m_names.insert(key, now);
    else
        m_names.remove(key);
}

QStringList PlaylistEntries::paths() const
{
    QStringList out;
    out.reserve(m_entries.size());
    for (const Entry &entry : m_entries)
        out << entry.path;
    return out;
}

bool PlaylistEntries::isDuplicate(const QString &path) const
{
    return m_names.contains(nameKey(path));
}

bool PlaylistEntries::append(const QString &path, bool ticked)
{
    if (isFull())
        return false;
    m_entries.append({path, ticked});
    count(path, 1);
    return true;
}

bool PlaylistEntries::remove(int index)
{
    if (index < 0 || index >= size())
        return false;
    count(m_entries[index].path, -1);
    m_entries.removeAt(index);
    return true;
}

int PlaylistEntries::removeAll(const QList<int> &positions)
{
    QList<bool> gone(m_entries.size(), false);
    for (int position : positions)
        if (position >= 0 && position < size())
            gone[position] = true;
    QList<Entry> kept;
    kept.reserve(m_entries.size());
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        if (gone[i])
            count(m_entries[i].path, -1);
        else
            kept.append(std::move(m_entries[i]));
    }
    const int removed = int(m_entries.size() - kept.size());
    m_entries = std::move(kept);
    return removed;
}

void PlaylistEntries::clear()
{
    m_entries.clear();
    m_names.clear();
}

bool PlaylistEntries::swap(int a, int b)
{
    if (a < 0 || b < 0 || a >= size() || b >= size())
        return false;
    m_entries.swapItemsAt(a, b);
    return true;
}

void PlaylistEntries::sort()
{
    struct Keyed {
        QString name;
        Entry entry;
    };
    QList<Keyed> keyed;
    keyed.reserve(m_entries.size());
    for (const Entry &entry : std::as_const(m_entries))
        keyed.append({FileNamePart(entry.path), entry});
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed &a, const Keyed &b) {
        if (const int byName = a.name.compare(b.name, Qt::CaseInsensitive))
            return byName < 0;
        if (const int byPath = a.entry.path.compare(b.entry.path, Qt::CaseInsensitive))
            return byPath < 0;
        return a.entry.path < b.entry.path;
    });
    for (qsizetype i = 0; i < keyed.size(); ++i)
        m_entries[i] = std::move(keyed[i].entry);
}

QList<int> PlaylistEntries::laterDuplicates() const
{
    QList<int> out;
    QSet<QString> seen;
    seen.reserve(m_entries.size());
    for (int i = 0; i < size(); ++i) {
        const QString key = nameKey(m_entries[i].path);
        if (seen.contains(key))
            out << i;
        else
            seen.insert(key);
    }
    return out;
}

bool PlaylistEntries::load(const QList<PlaylistEntry> &rows)
{
    clear();
    for (const PlaylistEntry &row : rows) {
        if (row.PlaylistFile.isEmpty())
            continue;
        if (!append(row.PlaylistFile, row.PlaylistSelected))
            return true;
    }
    return false;
}

QList<PlaylistEntry> PlaylistEntries::rows() const
{
    QList<PlaylistEntry> out;
    out.reserve(m_entries.size());
    for (int i = 0; i < size(); ++i)
        out.append({m_entries[i].path, m_entries[i].ticked, i + 1});
    return out;
}

QString EntryCountText(int count)
{
    if (count <= 0)
        return QStringLiteral("0 records included");
    return QLocale(QLocale::English).toString(count) + QStringLiteral(" record(s) included");
}

} // namespace tessivo
