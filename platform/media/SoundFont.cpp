#include "platform/media/SoundFont.h"

#include "platform/media/VlcModules.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace media {

namespace {

QStringList DataFolders()
{
    const QString listed = qEnvironmentVariable("XDG_DATA_DIRS");
    QStringList folders = listed.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    if (folders.isEmpty())
        folders = {QStringLiteral("/usr/local/share"), QStringLiteral("/usr/share")};
    return folders;
}

} // namespace

QString SoundFontPath()
{
    // Debian's alternative first (it names the system's chosen font), then the font it usually names.
    for (const char *name : {"default-GM.sf2", "FluidR3_GM.sf2"})
        for (const QString &folder : DataFolders()) {
            const QFileInfo font(QDir(folder).filePath(QStringLiteral("sounds/sf2/") + QLatin1String(name)));
            if (font.isFile() && font.isReadable() && font.size() > 0)
                return font.canonicalFilePath();
        }
    return QString();
}

bool SynthesiserModuleInstalled()
{
    return VlcModuleInstalled(QStringLiteral("codec/libfluidsynth_plugin.so"));
}

bool MidiSynthesiserAvailable()
{
    return SynthesiserModuleInstalled() && !SoundFontPath().isEmpty();
}

} // namespace media
