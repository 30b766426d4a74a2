#include "korbelle/KorbelleModule.h"

#include "common/UserFolders.h"
#include "platform/settings/Settings.h"

#include <QDir>
#include <QFileInfo>

namespace korbelle {

QString CommandPicturePath;
QStringList PictureFormatNames;
QString PictureFolder;
QString TempFolder;
bool TessivoWindow = false;
bool QuorvaneWindow = false;
int TitleBarHeight = 0;
int MainFrameHeight = 0;
int MainFrameWidth = 0;
bool SaveDialogLoaded = false;
qint16 ChooserColorIndex = 0;

QString StartingPictureFolder()
{
    const QString stored = GetSetting(keys::KorbelleFolder);
    if (!stored.isEmpty() && QDir::isAbsolutePath(stored) && QFileInfo(stored).isDir())
        return stored;
    return UserMediaFolder(MediaFolderKind::Pictures);
}

QString PictureFormatName(int formatCode)
{
    return formatCode >= 1 && formatCode <= PictureFormatNames.size() ? PictureFormatNames.at(formatCode - 1)
                                                                      : QString();
}

void ResetKorbelleModule()
{
    CommandPicturePath.clear();
    PictureFormatNames = {QStringLiteral("GIF"), QStringLiteral("JPEG"), QStringLiteral("PNG"), QStringLiteral("BMP")};
    PictureFolder.clear();
    TempFolder.clear();
    TessivoWindow = false;
    QuorvaneWindow = false;
    TitleBarHeight = 0;
    MainFrameHeight = 0;
    MainFrameWidth = 0;
    SaveDialogLoaded = false;
    ChooserColorIndex = 0;
}

} // namespace korbelle
