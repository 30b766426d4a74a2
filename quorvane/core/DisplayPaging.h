#pragma once
// Paging through a thumbnail list in a display window, without any window:
// the first, previous, next and last entry that still stands for a file.
// An entry that is empty (or, in the picture list, "(Deleted)") stands for
// a file deleted or moved away and is skipped. Only the first `count`
// entries count (the lists keep a spare last element).
#include <QStringList>

namespace quorvane::paging {

// An entry that stands for no file any more.
bool IsDeleted(const QString &entry);

// The list positions; -1 when no entry stands for a file. Previous and Next
// start from `from` (not itself); with `wrap` (a slideshow) they go round
// the list's end, else they stop there (-1).
int FirstEntry(const QStringList &list, int count);
int LastEntry(const QStringList &list, int count);
int PreviousEntry(const QStringList &list, int count, int from, bool wrap = false);
int NextEntry(const QStringList &list, int count, int from, bool wrap = false);

} // namespace quorvane::paging
