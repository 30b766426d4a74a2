#include "quorvane/core/MediaModule.h"

#include "common/NumericText.h"
#include "common/Paths.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

#include <sys/stat.h>

namespace quorvane {

std::shared_ptr<imaging::PictureDecoder> PictureDecoder;
QString AgentCharacterPath;
bool TessivoWindow = false;
bool KorbelleWindow = false;
bool ShowPopupDataFlag = false;
bool ShowPopupHelpFlag = false;
bool AssociationsReset = false;
bool IgnoreNextResize = false;
int MdiClientHeight = 0;
int MdiClientWidth = 0;
bool RebuildingForms = false;
bool SkipWindowMinimize = false;
QStringList PictureFiles;
QStringList VideoFiles;
QStringList AudioFiles;
QString CurrentFolder;
bool AlbumMode = false;
int CurrentAlbumID = 0;
QList<int> AlbumIDList;
QString PictureDisplayMask;
QString VideoDisplayMask;
QString AudioDisplayMask;
int FileSortOrder = 1;
bool SortDescendingFlag = false;
int ThumbnailTwips = 1440;
int SelectedPicture = 0;
int SelectedVideo = 0;
int SelectedAudio = 0;
int PageFirstPicture = 0;
int PageFirstVideo = 0;
int PageFirstAudio = 0;
int PageLastPicture = 0;
int PageLastVideo = 0;
int PageLastAudio = 0;
bool SingleImageOpen = false;
bool SingleVideoOpen = false;
bool SingleAudioOpen = false;
bool AlbumEditOpen = false;
bool AlbumSelectOpen = false;
bool SelectionSortOpen = false;
bool FindFilesOpen = false;
bool OptionsEntryOpen = false;
bool ChooseDirectoryOpen = false;
bool TourActive = false;
bool SlideshowRunning = false;
bool OpenedFromSearch = false;
QString SourceFile;
QString TargetFile;
QString TargetFileName;
QString ChosenFolder;
QString CopyTargetFolder;
bool DirectoryCancelled = false;
int ConfirmAnswer = 0;
QString ReplaceSourcePath;
QString ReplaceTargetPath;
bool DeleteAfterMove = false;
int RenameLeft = 0;
int RenameTop = 0;
QString PrintFilePath;
QString EmailAttachmentPath;
bool ShiftEscapeExit = false;
bool IgnoreNextEnter = false;
bool PictureWheelSaved = false;
bool VideoWheelSaved = false;
bool AudioWheelSaved = false;
bool ThumbnailWheelSuspension = false;

void ResetMediaModule()
{
    PictureDecoder.reset();
    AgentCharacterPath.clear();
    TessivoWindow = false;
    KorbelleWindow = false;
    ShowPopupDataFlag = false;
    ShowPopupHelpFlag = false;
    AssociationsReset = false;
    IgnoreNextResize = false;
    MdiClientHeight = 0;
    MdiClientWidth = 0;
    RebuildingForms = false;
    SkipWindowMinimize = false;
    PictureFiles.clear();
    VideoFiles.clear();
    AudioFiles.clear();
    CurrentFolder.clear();
    AlbumMode = false;
    CurrentAlbumID = 0;
    AlbumIDList.clear();
    PictureDisplayMask.clear();
    VideoDisplayMask.clear();
    AudioDisplayMask.clear();
    FileSortOrder = 1;
    SortDescendingFlag = false;
    ThumbnailTwips = 1440;
    SelectedPicture = 0;
    SelectedVideo = 0;
    SelectedAudio = 0;
    PageFirstPicture = 0;
    PageFirstVideo = 0;
    PageFirstAudio = 0;
    PageLastPicture = 0;
    PageLastVideo = 0;
    PageLastAudio = 0;
    SingleImageOpen = false;
    SingleVideoOpen = false;
    SingleAudioOpen = false;
    AlbumEditOpen = false;
    AlbumSelectOpen = false;
    SelectionSortOpen = false;
    FindFilesOpen = false;
    OptionsEntryOpen = false;
    ChooseDirectoryOpen = false;
    TourActive = false;
    SlideshowRunning = false;
    OpenedFromSearch = false;
    SourceFile.clear();
    TargetFile.clear();
    TargetFileName.clear();
    ChosenFolder.clear();
    CopyTargetFolder.clear();
    DirectoryCancelled = false;
    ConfirmAnswer = 0;
    ReplaceSourcePath.clear();
    ReplaceTargetPath.clear();
    DeleteAfterMove = false;
    RenameLeft = 0;
    RenameTop = 0;
    PrintFilePath.clear();
    EmailAttachmentPath.clear();
    ShiftEscapeExit = false;
    IgnoreNextEnter = false;
    PictureWheelSaved = false;
    VideoWheelSaved = false;
    AudioWheelSaved = false;
    ThumbnailWheelSuspension = false;
}

QString BuildFileInfoText(const QString &name, const QString &path)
{
    QStringList lines;
    lines << QStringLiteral("File:    ") + name;
    switch (MediaKind(name).unicode()) {
    case u'P': lines << QStringLiteral("Type: Picture"); break;
    case u'I': lines << QStringLiteral("Type: Icon"); break;
    case u'C': lines << QStringLiteral("Type: Cursor"); break;
    case u'V': lines << QStringLiteral("Type: Video"); break;
    case u'A': lines << QStringLiteral("Type: Audio"); break;
    default: lines << QStringLiteral("Type: Unknown"); break;
    }
    // A file whose details cannot be read shows no size and no date, rather
    // than a date of the zero time.
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) == 0) {
        lines << QStringLiteral("Size:  ") + GroupedDigits(qint64(st.st_size)) + QStringLiteral(" bytes");
        const QDateTime changed = QDateTime::fromSecsSinceEpoch(qint64(st.st_mtime));
        const QDate date = changed.date();
        const QTime time = changed.time();
        lines << QStringLiteral("Date: %1/%2/%3")
                     .arg(date.month(), 2, 10, QLatin1Char('0'))
                     .arg(date.day(), 2, 10, QLatin1Char('0'))
                     .arg(date.year(), 4, 10, QLatin1Char('0'));
        if (time.hour() != 0 || time.minute() != 0 || time.second() != 0) {
            const int hour = time.hour() == 0 ? 12 : time.hour() > 12 ? time.hour() - 12 : time.hour();
            lines << QStringLiteral("Time: %1:%2:%3 %4")
                         .arg(hour)
                         .arg(time.minute(), 2, 10, QLatin1Char('0'))
                         .arg(time.second(), 2, 10, QLatin1Char('0'))
                         .arg(time.hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM"));
        }
    }
    return lines.join(QStringLiteral("\r\n"));
}

QString GetWindowsFolder()
{
    QString folder = QDir::currentPath();
    while (folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    return folder;
}

} // namespace quorvane
