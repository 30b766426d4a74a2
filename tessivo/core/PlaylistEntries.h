#pragma once
// The entries of the playlist being edited, without any window: each entry's
// path and its tick (the mark the players store for "Selected items"), in
// list order, with the lower-cased file names counted for the duplicate test
// (two entries are duplicates when their file names are alike but for case,
// whatever their folders). A playlist holds at most MaxEntries entries.
#include "common/PlaylistTables.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace tessivo {

class PlaylistEntries {
public:
    static constexpr int MaxEntries = 32767;

    struct Entry {
        QString path;
        bool ticked = false;
    };

    int size() const { return int(m_entries.size()); }
    bool isEmpty() const { return m_entries.isEmpty(); }
    bool isFull() const { return size() >= MaxEntries; }
    const QString &path(int index) const { return m_entries[index].path; }
    bool ticked(int index) const { return m_entries[index].ticked; }
    QStringList paths() const;

    // Whether an entry has the file name of `path`, case ignored.
    bool isDuplicate(const QString &path) const;
    // Appends an entry; false (and nothing added) when the list is full.
    bool append(const QString &path, bool ticked = false);
    // Removes the entry at `index`; an index outside the list is ignored.
    bool remove(int index);
    // Removes the entries at the positions (any order; those outside the
    // list ignored) in one pass; answers how many went.
    int removeAll(const QList<int> &positions);
    void clear();
    // Exchanges two entries; false when either is outside the list.
    bool swap(int a, int b);

    // Orders the entries by file name ignoring case, then by full path
    // ignoring case, then by full path exactly (a stable sort).
    void sort();
    // The positions, ascending, of the entries whose file name an earlier
    // entry has already (the first of each name stays).
    QList<int> laterDuplicates() const;

    // Takes stored rows in their order, leaving out those without a path;
    // stops at MaxEntries. Answers whether rows were left over.
    bool load(const QList<PlaylistEntry> &rows);
    // The rows to store, numbered 1 to n, with their ticks.
    QList<PlaylistEntry> rows() const;

private:
    static QString nameKey(const QString &path);
    void count(const QString &path, int by);

    QList<Entry> m_entries;
    QHash<QString, int> m_names; // lower-cased file name -> entries holding it
};

// The count label: "0 records included", else "1,234 record(s) included".
QString EntryCountText(int count);

} // namespace tessivo
