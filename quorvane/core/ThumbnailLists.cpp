#include "quorvane/core/ThumbnailLists.h"

#include "common/Paths.h"
#include "platform/core/Logging.h"
#include "platform/files/Wildcard.h"

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <numeric>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorvane {

namespace thumbnails {

namespace {

struct MaskGroup {
    int position; // from 1
    const char *items;
};

// The groups of the display masks. The four-letter extensions follow their
// three-letter forms, which once caught them through their short names.
constexpr MaskGroup PictureGroups[] = {
    {1, "*.bmp;*.dib;*.rle;*.xbm;"},
    {2, "*.gif;"},
    {3, "*.jpe;*.jpg;*.jpeg;"},
    {4, "*.wmf;*.emf;"},
    {5, "*.png;*.mng;"},
    {6, "*.tif;*.tiff;*.jfx;"},
    {7, "*.pcx;"},
    {8, "*.xif;"},
    {20, "*.ico;*.cur;"},
};
constexpr MaskGroup VideoGroups[] = {
    {1, "*.avi;*.ivf;"},
    {2, "*.mpg;*.mpe;*.mpeg;*.m1v;*.mpv;*.mpv2;*.mps;"},
    {3, "*.wmv;"},
};
constexpr MaskGroup AudioGroups[] = {
    {1, "*.mp3;*.mp1;*.mp2;*.mpa;"}, {2, "*.wav;"}, {3, "*.wma;*.asf;"}, {4, "*.cda;"}, {5, "*.mid;*.midi;*.rmi;"},
};

template <size_t N>
QString patternOf(const QString &mask, const MaskGroup (&groups)[N])
{
    QString pattern;
    for (const MaskGroup &g : groups)
        if (g.position <= mask.size() && mask.at(g.position - 1) == QLatin1Char('1'))
            pattern += QLatin1String(g.items);
    return pattern;
}

// The whole key and name as they are compared.
struct Keyed {
    QString name;
    QString lowered;  // the name in lower case
    QString compared; // lower-cased "key;name"; the lowered name for order 1
};

// Orders as the keyed sort of the lists does: by code of the lower-cased
// text, equal entries in reverse input order.
void sortKeyed(std::vector<Keyed> &list, bool descending)
{
    std::vector<size_t> order(list.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        const int c = QString::compare(list[a].compared, list[b].compared, Qt::CaseSensitive);
        if (c != 0)
            return descending ? c > 0 : c < 0;
        return a > b;
    });
    std::vector<Keyed> sorted;
    sorted.reserve(list.size());
    for (size_t i : order)
        sorted.push_back(std::move(list[i]));
    list = std::move(sorted);
}

QString twentyDigits(qint64 size)
{
    return QStringLiteral("%1").arg(std::max<qint64>(0, size), 20, 10, QLatin1Char('0'));
}

} // namespace

Patterns BuildPatterns(const QString &pictureMask, const QString &videoMask, const QString &audioMask)
{
    return {patternOf(pictureMask, PictureGroups), patternOf(videoMask, VideoGroups),
            patternOf(audioMask, AudioGroups)};
}

QStringList PatternItems(const QString &pattern)
{
    return pattern.split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

int ListingOrder(int sortOrder)
{
    return sortOrder >= 1 && sortOrder <= 4 ? sortOrder : 1;
}

std::optional<std::vector<FolderEntry>> ListFolder(const QString &folder, bool sizes, bool dates)
{
    const int dirFd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0) {
        qCWarning(lcFiles) << "cannot list" << folder << strerror(errno);
        return std::nullopt;
    }
    DIR *dir = ::fdopendir(dirFd);
    if (!dir) {
        qCWarning(lcFiles) << "cannot list" << folder << strerror(errno);
        ::close(dirFd);
        return std::nullopt;
    }
    std::vector<FolderEntry> entries;
    while (const dirent *d = ::readdir(dir)) {
        const char *name = d->d_name;
        if (name[0] == '.')
            continue; // hidden files, and the folder itself and its parent
        // Only regular files and links to them; a link is followed (a broken
        // one or a loop fails and is left out).
        const bool known = d->d_type == DT_REG;
        if (!known && d->d_type != DT_LNK && d->d_type != DT_UNKNOWN)
            continue;
        FolderEntry entry;
        entry.name = QByteArray(name);
        entry.text = QFile::decodeName(entry.name);
        if (QFile::encodeName(entry.text) != entry.name)
            continue;
        if (!known || sizes || dates) {
            struct stat st {};
            if (::fstatat(dirFd, name, &st, 0) != 0) {
                if (!known)
                    continue;
                // A file whose details cannot be read is listed with fixed keys.
            } else {
                if (!S_ISREG(st.st_mode))
                    continue;
                entry.size = st.st_size;
                std::tm local{};
                const time_t changed = st.st_mtim.tv_sec;
                if (::localtime_r(&changed, &local))
                    entry.date = (local.tm_year + 1900) * 10000 + (local.tm_mon + 1) * 100 + local.tm_mday;
            }
        }
        entries.push_back(std::move(entry));
    }
    ::closedir(dir);
    return entries;
}

QString SortKey(const FolderEntry &entry, int order)
{
    switch (order) {
    case 2: return FileExtension(entry.text).toLower();
    case 3: return entry.date ? QString::number(*entry.date) : QStringLiteral("18991230");
    case 4: return twentyDigits(entry.size.value_or(0));
    default: return QString();
    }
}

Lists FolderLists(const std::vector<FolderEntry> &entries, const Patterns &patterns, int order, bool descending)
{
    order = ListingOrder(order);
    // One set of every tab's items; bit i tells which tab item i belongs to.
    QStringList items;
    std::vector<int> kindOfItem;
    for (int k = 0; k < KindCount; ++k) {
        for (const QString &item : PatternItems(patterns.of(Kind(k)))) {
            items << item;
            kindOfItem.push_back(k);
        }
    }
    const WildcardSet set(items);
    std::vector<std::uint64_t> mask(std::max<qsizetype>(1, set.words()));

    std::array<std::vector<Keyed>, KindCount> keyed;
    for (const FolderEntry &entry : entries) {
        std::fill(mask.begin(), mask.end(), 0);
        set.match(entry.name.constData(), entry.name.size(), mask.data());
        std::array<bool, KindCount> in{};
        for (size_t i = 0; i < kindOfItem.size(); ++i)
            if (mask[i / 64] & (std::uint64_t(1) << (i % 64)))
                in[kindOfItem[i]] = true;
        for (int k = 0; k < KindCount; ++k) {
            if (!in[k])
                continue;
            Keyed e;
            e.name = entry.text;
            e.lowered = entry.text.toLower();
            e.compared = order == 1 ? e.lowered : (SortKey(entry, order) + QLatin1Char(';')).toLower() + e.lowered;
            keyed[k].push_back(std::move(e));
        }
    }

    Lists lists;
    for (int k = 0; k < KindCount; ++k) {
        std::vector<Keyed> &list = keyed[k];
        // The listing's own order: the lower-cased names by code, then the names.
        std::sort(list.begin(), list.end(), [](const Keyed &a, const Keyed &b) {
            const int c = QString::compare(a.lowered, b.lowered, Qt::CaseSensitive);
            return c != 0 ? c < 0 : QString::compare(a.name, b.name, Qt::CaseSensitive) < 0;
        });
        if (order > 1 || descending)
            sortKeyed(list, descending);
        if (list.size() > size_t(MaxEntries)) {
            list.resize(MaxEntries);
            lists.capped[k] = true;
        }
        QStringList &names = lists.files[k];
        names.reserve(qsizetype(list.size()));
        for (Keyed &e : list)
            names.append(std::move(e.name));
    }
    return lists;
}

Lists AlbumLists(const QStringList &rows)
{
    Lists lists;
    for (const QString &row : rows) {
        // A web address is no file of the album, whatever its name ends in.
        if (row.isEmpty() || row.startsWith(QLatin1String("http"), Qt::CaseInsensitive)
            || row.startsWith(QLatin1String("ftp"), Qt::CaseInsensitive))
            continue;
        const QChar kind = MediaKind(row);
        int k = -1;
        if (kind == QLatin1Char('P') || kind == QLatin1Char('I') || kind == QLatin1Char('C'))
            k = Pictures;
        else if (kind == QLatin1Char('V'))
            k = Videos;
        else if (kind == QLatin1Char('A'))
            k = Audios;
        if (k < 0)
            continue;
        if (lists.files[k].size() >= MaxEntries) {
            lists.capped[k] = true;
            continue;
        }
        lists.files[k].append(row);
    }
    return lists;
}

int ScrollMax(int count, int cellsPerPage)
{
    if (count <= 0 || cellsPerPage <= 0)
        return 0;
    int max = count / cellsPerPage;
    if (count % cellsPerPage == 0)
        --max;
    return max;
}

QString CappedMessage(Kind kind)
{
    static const char *const names[] = {"picture", "video", "audio"};
    return QStringLiteral("Only the first 32,767 %1 files of this folder are shown.").arg(QLatin1String(names[kind]));
}

} // namespace thumbnails

} // namespace quorvane
