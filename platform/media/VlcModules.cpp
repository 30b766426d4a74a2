#include "platform/media/VlcModules.h"

#include "platform/core/Logging.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>

namespace media {

namespace {

// The module's file in the first folder that has it, else empty.
QString ModuleFile(const QString &module, const QStringList &folders)
{
    for (const QString &folder : folders) {
        const QFileInfo file(QDir(folder).filePath(module));
        if (file.isFile())
            return file.absoluteFilePath();
    }
    return QString();
}

} // namespace

QStringList VlcPluginFolders()
{
    const QString listed = qEnvironmentVariable("VLC_PLUGIN_PATH");
    QStringList folders = listed.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    if (folders.isEmpty())
        folders << QStringLiteral(VLC_PLUGIN_FOLDER);
    return folders;
}

bool VlcModuleInstalled(const QString &module, const QStringList &folders)
{
    return !ModuleFile(module, folders).isEmpty();
}

bool VlcModuleLoadable(const QString &module, const QStringList &folders)
{
    const QString file = ModuleFile(module, folders);
    if (file.isEmpty())
        return false;
    // Loaded on its own and let go at once: libVLC loads it again when it
    // needs it, and nothing of it runs here.
    void *handle = ::dlopen(QFile::encodeName(file).constData(), RTLD_LAZY | RTLD_LOCAL);
    if (!handle) {
        const char *why = ::dlerror();
        qCWarning(lcMedia, "the libVLC module %s cannot be loaded: %s", qUtf8Printable(file), why ? why : "");
        return false;
    }
    ::dlclose(handle);
    return true;
}

bool DvdNavigationLoadable()
{
    return VlcModuleLoadable(QStringLiteral("access/libdvdnav_plugin.so"));
}

} // namespace media
