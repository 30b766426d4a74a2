#pragma once
// The clean-up of what browsing leaves behind, all of it in the browser's
// own profile: its cookies, its cache, its history (visited links and every
// tab's back and forward list) and the addresses typed into the address
// box. The site data the engine keeps open while it runs (local storage,
// IndexedDB, session storage, service workers) is marked, and removed at
// the browser's next start before its profile opens. Nothing outside the
// profile folder is touched: symbolic links are removed as links, never
// followed, and no file is written into.
#include <QString>
#include <QStringList>

class QWebEngineProfile;

namespace tessivo {

class Browser;

void ClearBrowserTraces(Browser &browser);
void ClearCookies(QWebEngineProfile *profile);
void ClearTemporaryInternetFiles(QWebEngineProfile *profile);
void ClearHistory(QWebEngineProfile *profile, Browser &browser);
void ClearTypedUrls(Browser &browser);

// The site data folders of a profile folder, by name.
QStringList SiteDataFolders();
// Marks the profile folder's site data for removal at the next start
// (a new file of its own in the folder); false when it cannot.
bool MarkSiteDataForRemoval(const QString &profileFolder);
// Before the profile opens: when the folder is marked, removes its site
// data folders and the mark.
void RemoveMarkedSiteData(const QString &profileFolder);

// Removes `name` in the folder `parent` (a file, a link, a FIFO, or a
// folder with everything below it), never following a symbolic link and
// never leaving the file system of `parent`; false when something stayed.
bool RemoveBelow(const QString &parent, const QString &name);

} // namespace tessivo
