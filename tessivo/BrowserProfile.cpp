#include "tessivo/BrowserProfile.h"

#include "platform/files/PrivateFiles.h"
#include "tessivo/CleanUp.h"
#include "tessivo/core/TessivoLogging.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QOpenGLContext>
#include <QStandardPaths>
#include <QWebEngineDownloadRequest>
#include <QWebEngineProfile>
#include <QWebEngineSettings>

#include <unistd.h>

// The toolkit's setter of the global shared drawing context, exported by
// its GUI library; the getter is public (QOpenGLContext::globalShareContext).
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext *context);

namespace tessivo {

namespace {

// Stands for the drawing context the engine shares with the windows until
// the browser first opens: with a shared context in place neither the
// toolkit nor the engine makes one when the program starts, which would
// load the graphics driver (tens of megabytes) into a program that may
// never show a web page.
QOpenGLContext *Placeholder = nullptr;

// The engine's shared drawing context, made when the browser first opens,
// as the toolkit would have made it at the start.
void ShareDrawingContext()
{
    if (!Placeholder || QOpenGLContext::globalShareContext() != Placeholder)
        return;
    auto *context = new QOpenGLContext;
    context->setFormat(QSurfaceFormat::defaultFormat());
    context->create();
    qt_gl_set_global_share_context(context);
    qAddPostRoutine([] {
        QOpenGLContext *shared = QOpenGLContext::globalShareContext();
        qt_gl_set_global_share_context(nullptr);
        delete shared;
    });
}

} // namespace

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
    // The engine shares its drawing contexts with the windows', through one
    // made when the browser first opens (BrowserProfile).
    // The windows' contexts share with it (the attribute is set before the
    // application exists, as it must be; with the placeholder in place the
    // application makes no context of its own for it).
    if (!QCoreApplication::instance() && !QOpenGLContext::globalShareContext()) {
        Placeholder = new QOpenGLContext;
        qt_gl_set_global_share_context(Placeholder);
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    }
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
    ShareDrawingContext();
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
