#pragma once
// What the media search windows of the album and player programs search
// for: the 21 file types of the type list, each a run of the 17 pattern
// groups, and the pattern list a type gives with the name box's text; the
// name box's check, the order of the results and the lines of a CD's tracks.
// No window: the search windows (sharedwindows/FindFilesWindow.h) use these.
#include <QList>
#include <QString>
#include <QStringList>

namespace mediasearch {

enum class PatternGroup {
    Bitmaps,
    Gif,
    Jpeg,
    Metafiles,
    NetworkGraphics,
    Tif,
    Pcx,
    Xif,
    Icons,
    VideoFiles,
    Movies,
    WindowsVideo,
    Mp3,
    Wav,
    WindowsAudio,
    CdAudio,
    Midi,
};
inline constexpr int PatternGroupCount = 17;

inline constexpr int SearchTypeCount = 21;
// The type list's captions in order; entry 0 is "All supported media types".
QStringList SearchTypeCaptions();
// The groups of a type, in their order; nothing for an index outside the list
// (-1: no type chosen).
QList<PatternGroup> SearchTypeGroups(int typeIndex);
bool SearchTypeHasGroup(int typeIndex, PatternGroup group);

// A group's extensions, without the dot, in their order ("bmp", "dib", ...).
QStringList GroupExtensions(PatternGroup group);
// The longer extensions the captions name beside the three-letter ones
// ("jpeg" for JPEG); the file systems here keep no short names through
// which the original found them, so they are searched for directly.
QStringList GroupLongExtensions(PatternGroup group);

// The name prefix of the patterns: the name box's text, or "*" when it is empty.
QString NamePrefix(const QString &name);
// Appends one pattern and its ";" to a pattern list.
void AddPattern(QString &patterns, const QString &pattern);
// Appends the group's patterns: the prefix and each extension.
void AddPatternGroup(QString &patterns, PatternGroup group, const QString &prefix);
// The type's patterns ("*.bmp;*.dib;..."): every extension of its groups in order.
QString TypePatterns(int typeIndex, const QString &prefix);
// What the search is given: TypePatterns, then the long extensions of the same groups.
QString SearchPatternList(int typeIndex, const QString &prefix);

// Characters the name box never takes: the quote, ".", "/", ":", "<", ">",
// "?", "\" and "|" (no extension, no path, no "?" wildcard), and control
// characters, which no key types into a text box.
bool IsDiscardedNameCharacter(QChar c);
// The text with every such character taken out: what typing it would have left.
QString FilteredSearchName(const QString &text);

// Sorts found paths as the result list keeps them: letter case ignored, paths
// equal but for case in exact (code unit) order.
void SortSearchResults(QStringList &paths);

// The line of a CD's track in the result list: its title, or "Track" and
// the number in two digits (Track01) when it has none.
QString TrackLine(int track, const QString &title);

} // namespace mediasearch
