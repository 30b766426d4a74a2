#pragma once
// The rules of the open and save dialog without its window: the filter text
// ("description|pattern|description|pattern..."), the type a proposed name
// selects, the extension a chosen type gives the name, when Save may be
// pressed, the typed-name history, the compression bounds, the shortcut tile
// a folder lights, the files a pattern lists and the path a name stands for.
#include <QString>
#include <QStringList>
#include <optional>

namespace korbelle {

// The File menu's filters: every picture type the loader reads (eleven
// entries), and the four types Save As writes.
const QString &PictureOpenFilter();
const QString &PictureSaveFilter();

// The parsed filter: a description for each entry of the type list and a
// pattern for each entry that has one (a last description ending in "|"
// has none). A pattern may hold several masks separated by ";".
struct DialogFilter {
    QStringList descriptions;
    QStringList patterns;
    int FilterCount() const { return int(patterns.size()); }
    // The pattern of entry `index`; empty for an entry without one.
    QString pattern(int index) const;
};
DialogFilter SetFilter(const QString &filter);

// The entry a proposed name selects: the last entry from the second on whose
// pattern contains the name's extension as plain text; 0 when none does, when
// the name has no extension or when there are fewer than two patterns.
int TypeForName(const DialogFilter &filter, const QString &name);

// The extension of a pattern: its first mask without its first character
// ("*.jpg;*.jpe" gives ".jpg").
QString PatternExtension(const QString &pattern);
// The name with the type's extension: an empty name or one starting with "."
// becomes the extension alone; a name with a dot has everything from its
// first dot replaced ("holiday.photo.bmp" and ".jpg" give "holiday.jpg");
// one without gets it appended. Only the name after the last "/" counts.
QString ApplyTypeExtension(const QString &name, const QString &pattern);

// Save (or Open) may be pressed: the file's name (after the last "/") is not
// empty and does not start with ".".
bool NameAccepted(const QString &name);
// The file's name holds a dot.
bool NameHasExtension(const QString &name);

// The names accepted while the dialog stays loaded, compared without case.
class NameHistory {
public:
    // True when the name was new (and is now kept).
    bool AddNameToHistory(const QString &name);
    int NameHistoryCount() const { return int(m_names.size()); }

private:
    QStringList m_names; // lower case
};

// The JPEG compression the dialog stores: held to 20 to 130.
inline constexpr int MinCompression = 20;
inline constexpr int MaxCompression = 130;
int ClampCompression(double value);

// The shortcut tile a folder lights: 1 when it is the Desktop folder or lies
// below it, 2 for the Documents folder, else 0. Paths compare by their
// components, exactly.
int TileForPath(const QString &path, const QString &desktop, const QString &documents);
bool PathIsAtOrBelow(const QString &path, const QString &folder);

// The regular files of the folder whose names match one of the pattern's
// masks, without regard to case, hidden files left out, sorted by name;
// nothing when the folder cannot be listed.
std::optional<QStringList> MatchingFiles(const QString &folder, const QString &pattern);
// The count as the dialog shows it: thousands separators and a blank ("1,234 ").
QString FileCountText(qsizetype count);

// The path a chosen name stands for in the folder: an absolute name is
// itself, any other lies below the folder; "." and ".." steps are resolved.
QString ChosenPath(const QString &folder, const QString &name);

} // namespace korbelle
