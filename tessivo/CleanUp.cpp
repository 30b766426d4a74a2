#include "tessivo/CleanUp.h"

#include "controls/AutoComplete.h"
#include "tessivo/Browser.h"
#include "tessivo/BrowserProfile.h"
#include "tessivo/WebPage.h"
#include "tessivo/core/BrowserTabs.h"
#include "tessivo/core/TessivoLogging.h"
#include "tessivo/core/TypedAddresses.h"

#include <QFile>
#include <QFileInfo>
#include <QWebEngineCookieStore>
#include <QWebEngineHistory>
#include <QWebEnginePage>
#include <QWebEngineProfile>

#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace tessivo {

namespace {

// The mark of a clean-up whose site data waits for the next start.
const char *const SiteDataMark = "ClearSiteData";

std::vector<std::string> namesIn(int folder)
{
    std::vector<std::string> names;
    const int copy = dup(folder);
    if (copy < 0)
        return names;
    DIR *dir = fdopendir(copy);
    if (!dir) {
        close(copy);
        return names;
    }
    while (const dirent *entry = readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..")
            names.push_back(name);
    }
    closedir(dir);
    return names;
}

bool sameFolder(int fd, const struct stat &expected)
{
    struct stat now {};
    return fstat(fd, &now) == 0 && now.st_dev == expected.st_dev && now.st_ino == expected.st_ino;
}

// Empties the folder open at `folder` (the descriptor is taken over) and
// answers its parent, opened again through "..", or -1 when the way back is
// lost. Only one descriptor is open at any depth. `complete` turns false
// when something stayed.
int emptyFolder(int folder, dev_t device, bool &complete)
{
    struct stat self {};
    if (fstat(folder, &self) != 0) {
        close(folder);
        complete = false;
        return -1;
    }
    for (const std::string &name : namesIn(folder)) {
        struct stat entry {};
        if (fstatat(folder, name.c_str(), &entry, AT_SYMLINK_NOFOLLOW) != 0) {
            complete = false;
            continue;
        }
        if (!S_ISDIR(entry.st_mode)) {
            // Files, links, FIFOs, sockets: the name goes, nothing it points to.
            if (unlinkat(folder, name.c_str(), 0) != 0)
                complete = false;
            continue;
        }
        if (entry.st_dev != device) {
            complete = false; // another file system is mounted here
            continue;
        }
        const int child = openat(folder, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (child >= 0) {
            close(folder);
            folder = emptyFolder(child, device, complete);
            if (folder < 0 || !sameFolder(folder, self)) {
                if (folder >= 0)
                    close(folder);
                complete = false;
                return -1;
            }
        }
        if (unlinkat(folder, name.c_str(), AT_REMOVEDIR) != 0)
            complete = false;
    }
    const int parent = openat(folder, "..", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    close(folder);
    return parent;
}

int openFolder(const QString &path)
{
    return open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

WebPage *pageOfTab(Browser &browser, int position)
{
    BrowserTabs &tabs = browser.tabs();
    return qobject_cast<WebPage *>(tabs.Instance(tabs.BrowserOfTab(position)));
}

} // namespace

bool RemoveBelow(const QString &parent, const QString &name)
{
    const int folder = openFolder(parent);
    if (folder < 0)
        return false;
    const QByteArray entryName = QFile::encodeName(name);
    struct stat top {
    }, entry{};
    bool complete = fstat(folder, &top) == 0;
    if (!complete || fstatat(folder, entryName.constData(), &entry, AT_SYMLINK_NOFOLLOW) != 0) {
        close(folder);
        return false;
    }
    if (S_ISDIR(entry.st_mode) && entry.st_dev == top.st_dev) {
        const int child = openat(folder, entryName.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (child >= 0) {
            const int back = emptyFolder(child, top.st_dev, complete);
            if (back >= 0)
                close(back);
        }
        complete = unlinkat(folder, entryName.constData(), AT_REMOVEDIR) == 0 && complete;
    } else if (S_ISDIR(entry.st_mode)) {
        complete = false;
    } else {
        complete = unlinkat(folder, entryName.constData(), 0) == 0;
    }
    close(folder);
    return complete;
}

QStringList SiteDataFolders()
{
    return {QStringLiteral("Local Storage"), QStringLiteral("IndexedDB"), QStringLiteral("Session Storage"),
            QStringLiteral("Service Worker"), QStringLiteral("WebStorage")};
}

bool MarkSiteDataForRemoval(const QString &profileFolder)
{
    const int folder = openFolder(profileFolder);
    if (folder < 0)
        return false; // no profile folder (or a link in its place): nothing stored to mark
    const int mark = openat(folder, SiteDataMark, O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    close(folder);
    if (mark < 0) {
        qCWarning(lcBrowser) << "the site data could not be marked for removal in" << profileFolder;
        return false;
    }
    close(mark);
    return true;
}

void RemoveMarkedSiteData(const QString &profileFolder)
{
    const int folder = openFolder(profileFolder);
    if (folder < 0)
        return;
    struct stat mark {};
    const bool marked = fstatat(folder, SiteDataMark, &mark, AT_SYMLINK_NOFOLLOW) == 0;
    close(folder);
    if (!marked)
        return;
    bool complete = true;
    for (const QString &name : SiteDataFolders()) {
        const QFileInfo entry(profileFolder + QLatin1Char('/') + name);
        if (entry.exists() || entry.isSymLink())
            complete = RemoveBelow(profileFolder, name) && complete;
    }
    if (!complete)
        qCWarning(lcBrowser) << "some of the browser's site data stayed in" << profileFolder;
    RemoveBelow(profileFolder, QString::fromLatin1(SiteDataMark));
}

void ClearCookies(QWebEngineProfile *profile)
{
    profile->cookieStore()->deleteAllCookies();
}

void ClearTemporaryInternetFiles(QWebEngineProfile *profile)
{
    profile->clearHttpCache();
}

void ClearHistory(QWebEngineProfile *profile, Browser &browser)
{
    profile->clearAllVisitedLinks();
    for (int position = 1; position <= browser.tabs().TabCount(); ++position) {
        if (WebPage *page = pageOfTab(browser, position)) {
            page->enginePage()->history()->clear();
            browser.tabs().CommandStateChange(page, false, false);
        }
    }
    MarkSiteDataForRemoval(BrowserProfileFolder());
}

void ClearTypedUrls(Browser &browser)
{
    // The browser's history of them, and the address box's list made from it.
    ClearTypedAddresses(TypedAddressesFile(BrowserProfileFolder()));
    browser.Combo1->Clear();
}

void ClearBrowserTraces(Browser &browser)
{
    QWebEngineProfile *profile = BrowserProfile();
    ClearCookies(profile);
    ClearTemporaryInternetFiles(profile);
    ClearHistory(profile, browser);
    ClearTypedUrls(browser);
}

} // namespace tessivo
