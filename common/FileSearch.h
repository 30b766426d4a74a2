#pragma once
// The file search of the album and player programs: a folder, or a folder
// and every folder below it, searched for the names that match a list of
// wildcard patterns, each match reported as it is found while the windows stay
// responsive and the user can stop the search (StopSearch). Also the CD
// drive lists and a wait that keeps the windows alive.
//
// The walk reports to a sink (below) and knows no window; the list box,
// label and picture adapters are in common/FileSearchWindows.h.
//
// A pattern list is patterns each followed by ";" ("*.jpg;*.jpe;"); an
// empty entry ends the list. Within a folder the matches come pattern by
// pattern, in name order for each; a folder's own matches come before those
// of its sub-folders, which are searched in name order. Folders whose names
// begin with "." are not entered, links to folders are not followed, and a
// folder that cannot be read is skipped.
#include <QString>
#include <QStringList>

// Where a search reports what it finds. The search runs on the program's
// thread and lets waiting events run every few milliseconds; just before it
// does, the sink is brought up to date, so that what a window shows is
// always what the search has done so far.
class SearchSink {
public:
    virtual ~SearchSink() = default;
    // Whether the matches are wanted by name; when not, they are only counted.
    virtual bool wantsMatches() const { return true; }
    // The matches found since the last report, in the order found.
    virtual void addMatches(const QStringList &paths) { Q_UNUSED(paths) }
    // The count of matches so far (SearchFoundCount), when it has changed.
    virtual void showCount(int count) { Q_UNUSED(count) }
    // The folder being searched now.
    virtual void showFolder(const QString &folder) { Q_UNUSED(folder) }
    // A whole search (SearchFiles) has ended, stopped or not.
    virtual void searchEnded() {}
};

// The most matches one search takes: its count and the lists it fills are
// indexed by 16-bit signed numbers. A search that finds more stops at the
// first match beyond this and sets SearchLimitReached.
inline constexpr int SearchMatchLimit = 32767;
extern bool SearchLimitReached;

// Runs a whole search: clears StopSearch, SearchFoundCount and
// SearchLimitReached, sets SearchPatterns, and reports to the sink.
void SearchFiles(const QString &folder, const QString &patterns, bool subfolders, SearchSink &sink);

// One folder (ending in "/") and every folder below it, with SearchPatterns.
void SearchFolderTree(const QString &folder, SearchSink &sink);
// The matches of one pattern in one folder (ending in "/").
void SearchFolder(const QString &folder, const QString &pattern, SearchSink &sink);

// CdDrives and CdDriveCount: the roots of the CD/DVD drives of FileSystem
// (with "/" added), or of those holding an audio CD.
void ListCdDrives();
void ListAudioCdDrives();

// Waits that many seconds, letting window events run.
void PauseSeconds(int seconds);
