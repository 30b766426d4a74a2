#include "controls/FolderListing.h"

#include <QFile>
#include <algorithm>
#include <dirent.h>
#include <sys/stat.h>

namespace {

// Read through the entry type where the file system gives it; a link or an
// unknown type costs a stat of what it points to.
bool isFolder(DIR *dir, const dirent *entry)
{
    switch (entry->d_type) {
    case DT_DIR: return true;
    case DT_LNK:
    case DT_UNKNOWN: {
        struct stat info;
        return fstatat(dirfd(dir), entry->d_name, &info, 0) == 0 && S_ISDIR(info.st_mode);
    }
    default: return false;
    }
}

} // namespace

std::optional<QStringList> ListSubfolders(const QString &folder)
{
    if (folder.isEmpty())
        return std::nullopt;
    DIR *dir = opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return std::nullopt;
    QStringList names;
    while (const dirent *entry = readdir(dir)) {
        if (entry->d_name[0] != '.' && isFolder(dir, entry))
            names << QFile::decodeName(entry->d_name);
    }
    closedir(dir);
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        const int folded = a.compare(b, Qt::CaseInsensitive);
        return folded != 0 ? folded < 0 : a < b;
    });
    return names;
}
