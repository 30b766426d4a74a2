#include "common/FileSearch.h"

#include "common/ProgramVariables.h"
#include "platform/files/FileSystemObject.h"
#include "platform/files/Wildcard.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_set>
#include <utility>
#include <vector>

bool SearchLimitReached = false;

namespace {

// ---- letting the windows work ------------------------------------------
//
// The windows get their events before every folder and every match, but
// running the event loop costs far more than matching a name; so the events
// run when a few milliseconds have passed since they last ran. The sink is
// brought up to date just before (the new matches, the count, the folder),
// so at every moment the user can see anything it is what the search has
// done so far, and a Stop is seen within that time.
constexpr qint64 EventIntervalNs = 15'000'000;

qint64 monotonicNs()
{
    timespec ts{};
    ::clock_gettime(CLOCK_MONOTONIC_COARSE, &ts);
    return qint64(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

struct SearchReports {
    SearchSink *sink = nullptr;
    qint64 lastEvents = -1;     // -1: run them at the next chance
    QStringList pendingMatches; // found, not yet reported
    int shownCount = -1;        // the count reported last
    QString pendingFolder;      // to report as the folder being searched
    bool folderPending = false;
};
SearchReports reports;

// The sink of one public routine, for the time it runs.
class UsingSink {
public:
    explicit UsingSink(SearchSink &sink) : m_previous(std::exchange(reports.sink, &sink)) {}
    ~UsingSink() { reports.sink = m_previous; }
    UsingSink(const UsingSink &) = delete;
    UsingSink &operator=(const UsingSink &) = delete;

private:
    SearchSink *m_previous;
};

void bringSinkUpToDate()
{
    SearchSink *sink = reports.sink;
    if (!reports.pendingMatches.isEmpty()) {
        if (sink)
            sink->addMatches(reports.pendingMatches);
        reports.pendingMatches.clear();
    }
    if (reports.shownCount != SearchFoundCount) {
        reports.shownCount = SearchFoundCount;
        if (sink)
            sink->showCount(SearchFoundCount);
    }
    if (reports.folderPending) {
        reports.folderPending = false;
        if (sink)
            sink->showFolder(reports.pendingFolder);
    }
}

// Lets waiting window events run (when they are due); answers whether the
// search goes on.
bool letEventsRun()
{
    const qint64 now = monotonicNs();
    if (reports.lastEvents < 0 || now - reports.lastEvents >= EventIntervalNs) {
        bringSinkUpToDate();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        reports.lastEvents = monotonicNs();
    }
    return !StopSearch;
}

// ---- patterns ------------------------------------------------------------

// The patterns of a list, front to back; an empty entry ends the list.
QStringList splitPatterns(const QString &list)
{
    QStringList out;
    QString rest = list;
    while (!rest.isEmpty() && !rest.startsWith(QLatin1Char(';'))) {
        const qsizetype semicolon = rest.indexOf(QLatin1Char(';'));
        if (semicolon < 0) {
            out << rest;
            break;
        }
        out << rest.left(semicolon);
        rest = rest.mid(semicolon + 1);
    }
    return out;
}

const WildcardSet &compiledPatterns()
{
    static QString compiledFor;
    static std::unique_ptr<WildcardSet> compiled;
    if (!compiled || compiledFor != SearchPatterns) {
        compiled = std::make_unique<WildcardSet>(splitPatterns(SearchPatterns));
        compiledFor = SearchPatterns;
    }
    return *compiled;
}

// ---- reading folders -------------------------------------------------------

// The entries of one folder, read once: names in one buffer.
struct Listing {
    struct Item {
        std::uint32_t offset;
        std::uint32_t length;
        bool folder;
    };
    std::string names;
    std::vector<Item> items;

    const char *name(const Item &i) const { return names.data() + i.offset; }
};

bool isDotOrDotDot(const char *n)
{
    return n[0] == '.' && (n[1] == 0 || (n[1] == '.' && n[2] == 0));
}

// Name order as the original file system kept it: letters compared in
// upper case; names equal but for case in byte order.
bool nameBefore(const Listing &l, const Listing::Item &a, const Listing::Item &b)
{
    const QByteArrayView x(l.name(a), a.length);
    const QByteArrayView y(l.name(b), b.length);
    const qsizetype n = std::min(x.size(), y.size());
    for (qsizetype i = 0; i < n; ++i) {
        auto cx = static_cast<unsigned char>(x[i]);
        auto cy = static_cast<unsigned char>(y[i]);
        if (cx >= 0x80 || cy >= 0x80) {
            const int c = QString::fromUtf8(x).toUpper().compare(QString::fromUtf8(y).toUpper());
            if (c != 0)
                return c < 0;
            return x.compare(y) < 0;
        }
        if (cx >= 'a' && cx <= 'z')
            cx -= 'a' - 'A';
        if (cy >= 'a' && cy <= 'z')
            cy -= 'a' - 'A';
        if (cx != cy)
            return cx < cy;
    }
    if (x.size() != y.size())
        return x.size() < y.size();
    return x.compare(y) < 0;
}

// Reads an open folder; the descriptor stays open (for opening what lies in it).
void readFolder(int fd, Listing &out)
{
    static std::vector<char> buffer(64 * 1024);
    for (;;) {
        const ssize_t got = ::getdents64(fd, buffer.data(), buffer.size());
        if (got <= 0)
            break; // the end, or an error: what was read is what there is
        for (ssize_t at = 0; at < got;) {
            const auto *e = reinterpret_cast<const dirent64 *>(buffer.data() + at);
            at += e->d_reclen;
            const char *name = e->d_name;
            if (isDotOrDotDot(name))
                continue;
            bool folder = e->d_type == DT_DIR;
            if (e->d_type == DT_UNKNOWN) {
                struct stat st {};
                folder = ::fstatat(fd, name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode);
            }
            const std::size_t length = std::strlen(name);
            out.items.push_back({std::uint32_t(out.names.size()), std::uint32_t(length), folder});
            out.names.append(name, length + 1);
        }
    }
    std::sort(out.items.begin(), out.items.end(),
              [&out](const Listing::Item &a, const Listing::Item &b) { return nameBefore(out, a, b); });
}

// Adds the matches of each pattern in turn; false when the search was stopped.
bool addMatches(const QString &folder, const Listing &listing, const WildcardSet &patterns)
{
    const std::size_t count = listing.items.size();
    const qsizetype words = patterns.words();
    if (count == 0 || words == 0)
        return true;
    // Each name is matched against all the patterns at once; the matches
    // are then taken pattern by pattern.
    std::vector<std::uint64_t> masks(count * std::size_t(words));
    bool any = false;
    for (std::size_t i = 0; i < count; ++i) {
        const Listing::Item &item = listing.items[i];
        std::uint64_t *mask = masks.data() + i * std::size_t(words);
        patterns.match(listing.name(item), item.length, mask);
        for (qsizetype w = 0; w < words; ++w)
            any = any || mask[w] != 0;
    }
    if (!any)
        return true;
    const bool listed = reports.sink && reports.sink->wantsMatches();
    for (std::size_t p = 0; p < patterns.size(); ++p) {
        const std::size_t word = p / 64;
        const std::uint64_t bit = std::uint64_t(1) << (p % 64);
        for (std::size_t i = 0; i < count; ++i) {
            if (!(masks[i * std::size_t(words) + word] & bit))
                continue;
            if (SearchFoundCount >= SearchMatchLimit) {
                SearchLimitReached = true;
                return false;
            }
            if (!letEventsRun())
                return false;
            const Listing::Item &item = listing.items[i];
            if (listed)
                reports.pendingMatches.append(
                    folder + QFile::decodeName(QByteArray::fromRawData(listing.name(item), item.length)));
            ++SearchFoundCount;
        }
    }
    return true;
}

// An open folder that folders below it are opened from.
class OpenFolder {
public:
    explicit OpenFolder(int fd) : m_fd(fd) { ++open; }
    ~OpenFolder()
    {
        ::close(m_fd);
        --open;
    }
    OpenFolder(const OpenFolder &) = delete;
    OpenFolder &operator=(const OpenFolder &) = delete;
    int fd() const { return m_fd; }
    static inline int open = 0;
    // Past this many the folders below are opened by their whole path.
    static constexpr int MostKeptOpen = 256;

private:
    int m_fd;
};

int openFolder(const QString &path, const std::shared_ptr<OpenFolder> &parent, const char *name, bool followLink)
{
    const int flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC | (followLink ? 0 : O_NOFOLLOW);
    if (parent)
        return ::openat(parent->fd(), name, flags);
    return ::open(QFile::encodeName(path).constData(), flags);
}

// The tree walk: each folder's own matches, then its sub-folders in name
// order. It keeps a stack rather than recursing, so that no depth of
// folders can exhaust the thread's stack.
void walkTree(const QString &top)
{
    // A copy: the events that run during the walk may start another search,
    // which compiles other patterns in the cached set.
    const WildcardSet patterns = compiledPatterns(); // NOLINT(performance-unnecessary-copy-initialization)
    struct Pending {
        QString path; // ends in "/"
        std::shared_ptr<OpenFolder> parent;
        std::string name;
    };
    std::vector<Pending> stack;
    stack.push_back({top, nullptr, {}});
    // Folders already searched, by device and inode: a folder mounted inside
    // itself is not searched again.
    struct Key {
        dev_t dev;
        ino_t ino;
        bool operator==(const Key &) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key &k) const { return std::hash<std::uint64_t>()(k.ino * 1000003u ^ k.dev); }
    };
    std::unordered_set<Key, KeyHash> seen;
    bool first = true; // the folder the user chose may itself be a link

    while (!stack.empty()) {
        Pending here = std::move(stack.back());
        stack.pop_back();
        if (!letEventsRun())
            return;
        reports.pendingFolder = here.path;
        reports.folderPending = true;

        const int fd = openFolder(here.path, here.parent, here.name.c_str(), std::exchange(first, false));
        here.parent.reset();
        if (fd < 0)
            continue; // cannot be read: skipped
        auto folder = std::make_shared<OpenFolder>(fd);
        struct stat st {};
        if (::fstat(folder->fd(), &st) == 0 && !seen.insert({st.st_dev, st.st_ino}).second)
            continue;

        Listing listing;
        readFolder(folder->fd(), listing);
        if (!addMatches(here.path, listing, patterns))
            return;

        const bool keepOpen = OpenFolder::open < OpenFolder::MostKeptOpen;
        for (auto it = listing.items.rbegin(); it != listing.items.rend(); ++it) {
            const char *name = listing.name(*it);
            if (!it->folder || name[0] == '.')
                continue;
            const QByteArray raw = QByteArray::fromRawData(name, it->length);
            stack.push_back({here.path + QFile::decodeName(raw) + QLatin1Char('/'), keepOpen ? folder : nullptr,
                             std::string(name, it->length)});
        }
    }
}

void searchOneFolder(const QString &folder, const WildcardSet &patterns)
{
    const int fd = openFolder(folder, nullptr, nullptr, true);
    if (fd < 0)
        return;
    OpenFolder open(fd);
    Listing listing;
    readFolder(fd, listing);
    addMatches(folder, listing, patterns);
}

} // namespace

void SearchFiles(const QString &folder, const QString &patterns, bool subfolders, SearchSink &sink)
{
    StopSearch = false;
    SearchFoundCount = 0;
    SearchLimitReached = false;
    QString start = folder;
    if (start.endsWith(QLatin1String("//")))
        start.chop(1);
    else if (!start.endsWith(QLatin1Char('/')))
        start += QLatin1Char('/');

    SearchPatterns = patterns;
    reports = SearchReports();
    reports.shownCount = 0;
    UsingSink using_(sink);

    if (subfolders) {
        walkTree(start);
    } else {
        // A copy, as in walkTree.
        // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
        const WildcardSet compiled = compiledPatterns();
        searchOneFolder(start, compiled);
    }

    bringSinkUpToDate();
    sink.searchEnded();
}

void SearchFolderTree(const QString &folder, SearchSink &sink)
{
    UsingSink using_(sink);
    walkTree(folder);
    bringSinkUpToDate();
}

void SearchFolder(const QString &folder, const QString &pattern, SearchSink &sink)
{
    UsingSink using_(sink);
    searchOneFolder(folder, WildcardSet({pattern}));
    bringSinkUpToDate();
}

namespace {
void listCdDrives(bool audioOnly)
{
    CdDriveCount = 0;
    CdDrives = QStringList{QString()};
    if (!FileSystem)
        return;
    for (const std::shared_ptr<Drive> &drive : FileSystem->Drives()) {
        DriveEntry = drive;
        if (DriveEntry->DriveType() != drivetype::CdRom)
            continue;
        if (audioOnly && !DriveEntry->HasAudioCd())
            continue;
        ++CdDriveCount;
        CdDrives.append(QString());
        const QString &path = DriveEntry->Path();
        CdDrives[CdDriveCount - 1] = path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
    }
    DriveEntry = nullptr; // a finished walk leaves no drive
}
} // namespace

void ListCdDrives()
{
    listCdDrives(false);
}

void ListAudioCdDrives()
{
    listCdDrives(true);
}

void PauseSeconds(int seconds)
{
    if (seconds <= 0)
        return;
    QElapsedTimer clock; // monotonic: a wait over midnight or a clock change still ends on time
    clock.start();
    const qint64 until = qint64(seconds) * 1000;
    while (clock.elapsed() < until) {
        QEventLoop loop;
        QTimer::singleShot(int(until - clock.elapsed()), Qt::PreciseTimer, &loop, &QEventLoop::quit);
        loop.exec();
    }
}
