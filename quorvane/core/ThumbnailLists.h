#pragma once
// The thumbnail window's three lists without widgets: the wildcard patterns
// of the display masks, the listing of one folder, the sort keys and the
// order, the classification of an album's rows and the scroll range rule.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

namespace quorvane {

namespace thumbnails {

// The three lists, in the order of the tabs (tab = kind + 1).
enum Kind { Pictures = 0, Videos = 1, Audios = 2 };
constexpr int KindCount = 3;
// List positions are 16-bit: a list holds at most this many entries.
constexpr int MaxEntries = 32767;

// The wildcard patterns of the three tabs, each a run of "*.ext;" items in
// mask-position order; empty when no group of the tab is chosen. Only the
// character "1" chooses a group; a position the mask does not reach is not
// chosen.
struct Patterns {
    QString picture, video, audio;
    const QString &of(Kind kind) const { return kind == Pictures ? picture : kind == Videos ? video : audio; }
};
Patterns BuildPatterns(const QString &pictureMask, const QString &videoMask, const QString &audioMask);
// The items of a pattern ("*.bmp", "*.dib", ...).
QStringList PatternItems(const QString &pattern);

// "SortOrder" as the listing uses it: 1 name, 2 extension, 3 date, 4 size;
// anything else lists by name.
int ListingOrder(int sortOrder);

// One file of a folder, as the listing found it.
struct FolderEntry {
    QByteArray name;            // as the file system gives it
    QString text;               // the same as text
    std::optional<qint64> size; // nothing when it could not be read
    std::optional<int> date;    // last change, local time, as yyyymmdd
};

// The files of one folder (no sub-folders): regular files and links to
// them. Names beginning with "." (hidden files) are left out, and so are
// names that do not come back the same from text (they could not be opened
// by name). Sizes and dates are read when asked for. Nothing when the
// folder cannot be listed.
std::optional<std::vector<FolderEntry>> ListFolder(const QString &folder, bool sizes, bool dates);

// The sort key of a file: none for order 1, its lower-case extension for 2,
// its date as yyyymmdd for 3, its size in 20 digits for 4. An unreadable
// date or size gives the fixed key "18991230" or 0.
QString SortKey(const FolderEntry &entry, int order);

struct Lists {
    std::array<QStringList, KindCount> files;
    // The kinds that had more than MaxEntries entries and were cut.
    std::array<bool, KindCount> capped{};
};

// The three lists of a folder's files under the patterns, in the order:
// the lower-cased "key;name" compared by code, equal entries in reverse
// listing order; names come back whole. The listing itself (order 1
// ascending) is in the lower-cased order of the names.
Lists FolderLists(const std::vector<FolderEntry> &entries, const Patterns &patterns, int order, bool descending);
// The lists of an album's rows, in the album's order: pictures, icons and
// cursors, videos and audio files by their media kind; empty rows and every
// other kind (web addresses, unknown names) left out.
Lists AlbumLists(const QStringList &rows);

// The last scroll position of a tab: one position a page, 0 for no entries.
int ScrollMax(int count, int cellsPerPage);

// The message for a list that was cut.
QString CappedMessage(Kind kind);

} // namespace thumbnails

} // namespace quorvane
