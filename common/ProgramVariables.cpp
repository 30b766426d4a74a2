#include "common/ProgramVariables.h"

#include "common/Paths.h"
#include "common/SystemInfo.h"

#include <QCoreApplication>
#include <QDir>

std::shared_ptr<FileSystemObject> FileSystem;
std::shared_ptr<Drive> DriveEntry;

Colour MediumGrey = 0;
Colour LightGrey = 0;
int FormTitleHeight = 0;

int MsgStyle = 0;
int MsgResponse = 0;

int CdDriveCount = 0;
QStringList CdDrives;

int PictureExtensionCount = 0;
int VideoExtensionCount = 0;
int AudioExtensionCount = 0;
int WebExtensionCount = 0;
QStringList PictureExtensions;
QStringList VideoExtensions;
QStringList AudioExtensions;
QStringList WebExtensions;

std::array<QString, GenreCount> GenreNames;

QString CaptionKey;
QString SingleFilePath;
QString SingleFileFolder;
QString SingleFileName;

QString TessivoExePath;
QString QuorvaneExePath;
QString ProgramFolder;

QStringList CdTrackTitles;
QString LastSearchFolder;

bool SplashShown = false;
bool UnloadCancelled = false;
bool ProgramClosing = false;
bool DvdStartedByAlarm = false;
bool MainWindowShown = false;
bool MainWindowActivated = false;
bool FindFilesLoaded = false;
bool WindowsNT = false;

QPointer<QWidget> ActiveForm;

bool StopSearch = false;
QString SearchPatterns;
int SearchFoundCount = 0;

void InitProgramVariables()
{
    MediumGrey = RGB(150, 150, 150);
    LightGrey = RGB(192, 192, 192);
    ProgramClosing = false;
    MainWindowShown = false;
    MainWindowActivated = false;
    FindFilesLoaded = false;
    WindowsNT = IsWindowsNT();
    ActiveForm.clear();
}

void BuildProgramPaths()
{
    const QString folder = QDir::currentPath();
    TessivoExePath = JoinPath(folder, QStringLiteral("tessivo"));
    QuorvaneExePath = JoinPath(folder, QStringLiteral("quorvane"));
    ProgramFolder = folder;
    while (ProgramFolder.size() > 1 && ProgramFolder.endsWith(QLatin1Char('/')))
        ProgramFolder.chop(1);
}

QString EnterProgramFolder()
{
    const QString folder = QCoreApplication::applicationDirPath();
    QDir::setCurrent(folder);
    return folder;
}
