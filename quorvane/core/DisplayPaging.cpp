#include "quorvane/core/DisplayPaging.h"

#include <algorithm>

namespace quorvane::paging {

namespace {

int Usable(const QStringList &list, int count)
{
    return std::clamp(count, 0, int(list.size()));
}

// From `from`, `step` by `step` (+1 or -1), the first entry that stands for a file.
int Walk(const QStringList &list, int count, int from, int step, bool wrap)
{
    const int n = Usable(list, count);
    if (n == 0)
        return -1;
    int at = from;
    for (int tried = 0; tried < n; ++tried) {
        at += step;
        if (at < 0 || at >= n) {
            if (!wrap)
                return -1;
            at = (at + n) % n;
        }
        if (!IsDeleted(list[at]))
            return at;
    }
    return -1;
}

} // namespace

bool IsDeleted(const QString &entry)
{
    return entry.isEmpty() || entry == QLatin1String("(Deleted)");
}

int FirstEntry(const QStringList &list, int count)
{
    return Walk(list, count, -1, 1, false);
}

int LastEntry(const QStringList &list, int count)
{
    return Walk(list, count, Usable(list, count), -1, false);
}

int PreviousEntry(const QStringList &list, int count, int from, bool wrap)
{
    return Walk(list, count, std::clamp(from, -1, Usable(list, count)), -1, wrap);
}

int NextEntry(const QStringList &list, int count, int from, bool wrap)
{
    return Walk(list, count, std::clamp(from, -1, Usable(list, count)), 1, wrap);
}

} // namespace quorvane::paging
