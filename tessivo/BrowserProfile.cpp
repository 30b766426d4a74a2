#include "tessivo/BrowserProfile.h"

#include "platform/files/PrivateFiles.h"
#include "tessivo/CleanUp.h"
#include "tessivo/core/TessivoLogging.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QWebEngineDownloadRequest>
#include <QWebEngineProfile>
#include <QWebEngineSettings>

#include <unistd.h>

namespace tessivo {

QString BrowserProfileFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Quorvane/Browser");
}

void PrepareBrowserEngine()
{
    static bool prepared = false;
    if (prepared)
        return;
    prepared = true;
    // The engine asks nothing of anyone but the pages the user opens.
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    for (const char *flag : {"--disable-background-networking", "--disable-component-update", "--disable-sync",
                             "--disable-domain-reliability", "--disable-breakpad", "--no-pings", "--no-first-run",
                             "--disable-client-side-phishing-detection"}) {
        if (!flags.contains(flag))
            flags += (flags.isEmpty() ? "" : " ") + QByteArray(flag);
    }
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags);
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // The engine shares its drawing contexts with the windows'.
    if (!QCoreApplication::instance())
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // The engine lists its start options on every start; QT_LOGGING_RULES
    // still brings them back.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.webenginecontext.info=false"));
}

QWebEngineProfile *BrowserProfile()
{
    static QWebEngineProfile *profile = nullptr;
    if (profile)
        return profile;
    PrepareBrowserEngine();
    const QString folder = BrowserProfileFolder();
    // Site data a clean-up left for now, while the engine has none of it open.
    RemoveMarkedSiteData(folder);
    // Cookies, history and cached pages are the user's alone: the folder
    // and the one round it are 0700, whatever the engine makes inside.
    QString why;
    if (!privatefiles::MakePrivateFolder(QFileInfo(folder).absolutePath(), &why)
        || !privatefiles::MakePrivateFolder(folder, &why))
        qCWarning(lcBrowser, "The browser's profile is not kept private: %s", qPrintable(why));
    profile = new QWebEngineProfile(QStringLiteral("Browser"), QCoreApplication::instance());
    profile->setPersistentStoragePath(folder);
    profile->setCachePath(folder);
    profile->setHttpCacheType(QWebEngineProfile::DiskHttpCache);
    profile->setPersistentCookiesPolicy(QWebEngineProfile::AllowPersistentCookies);
    profile->settings()->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, true);
    profile->settings()->setAttribute(QWebEngineSettings::AllowWindowActivationFromJavaScript, false);
    // Saving a page comes back as a download of its own; nothing else downloads.
    QObject::connect(profile, &QWebEngineProfile::downloadRequested, profile, [](QWebEngineDownloadRequest *request) {
        if (request->isSavePageDownload())
            request->accept();
        else
            request->cancel();
    });
    QObject::connect(QCoreApplication::instance(), &QObject::destroyed, [] { profile = nullptr; });
    return profile;
}

} // namespace tessivo
