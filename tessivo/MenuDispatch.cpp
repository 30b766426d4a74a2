// The command dispatch of the main window: every command, from the start,
// from a later start or from the search window, ends here.
#include "common/CDAudio.h"
#include "common/Logo.h"
#include "common/Paths.h"
#include "common/ProgramVariables.h"
#include "common/SuitePrograms.h"
#include "platform/files/FileNames.h"
#include "platform/presence/Presence.h"
#include "platform/settings/Settings.h"
#include "tessivo/Menu.h"
#include "tessivo/PlayerWindows.h"
#include "tessivo/core/CdDriveTest.h"
#include "tessivo/core/LaunchCommand.h"
#include "tessivo/core/TessivoLogging.h"
#include "tessivo/core/TessivoModule.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QUrl>

#include <sys/stat.h>

namespace tessivo {

namespace {

// The command as the log may show it: an address without its user part.
QString forTheLog(const QString &command, LaunchTest test)
{
    if (test != LaunchTest::WebAddress)
        return command;
    const QUrl url = QUrl(command.contains(QLatin1String("://")) ? command : QStringLiteral("ftp://") + command);
    return url.toString(QUrl::RemoveUserInfo);
}

// A regular file (not a folder, pipe or device), or a track of an audio CD.
bool namesMediaFile(const QString &path)
{
    if (path.isEmpty())
        return false;
    struct stat st {};
    if (::stat(files::NameBytes(path).constData(), &st) == 0)
        return S_ISREG(st.st_mode);
    const std::optional<CdTrackLocation> track = ParseCdTrackAddress(path);
    return track && track->track > 0;
}

void setNormal(ui::Form *window)
{
    if (window && window->windowStateCode() == ui::state::Minimized)
        window->setWindowStateCode(ui::state::Normal);
}

} // namespace

void Menu::TestCommandLine()
{
    if (MediaCommand.isEmpty())
        return;
    MediaCommand = StripCommandQuotes(MediaCommand);
    LaunchTest test = ClassifyLaunchCommand(MediaCommand, IsCDDrive);
    // Nothing left once the quotes are gone: no file, as any other name of none.
    if (test == LaunchTest::None)
        test = LaunchTest::MediaFile;
    qCInfo(lcDispatch, "test %d: %s", int(test), qUtf8Printable(forTheLog(MediaCommand, test)));
    PlayerWindows &windows = Windows();
    switch (test) {
    case LaunchTest::DataFile:
        MediaCommand.clear();
        if (!presence::WindowExists(presence::QuorvaneCaption))
            StartSuiteProgram(QStringLiteral("quorvane"), {});
        UnloadSplash();
        return;
    case LaunchTest::AudioSwitch:
        MediaCommand.clear();
        if (mnuAudio->isEnabled()) {
            mnuAudio_Click();
            QCoreApplication::processEvents();
            FocusWindow(windows.PlaylistSelect().loadedForm());
        } else if (!HasSoundDevice()) {
            ShowNoSoundMessage();
        } else if (ui::Form *player = windows.SingleAudio().form()) {
            player->Show();
            player->setWindowStateCode(ui::state::Normal);
        }
        return;
    case LaunchTest::VideoSwitch:
        MediaCommand.clear();
        if (mnuVideo->isEnabled()) {
            mnuVideo_Click();
        } else if (ui::Form *player = windows.SingleVideo().form()) {
            player->Show();
            setNormal(player);
        }
        return;
    case LaunchTest::DvdVerb:
        MediaCommand.clear();
        DvdUnattended = false;
        if (ui::Form *player = windows.PlayDVD().form())
            player->Show();
        return;
    case LaunchTest::DvdSwitch:
        MediaCommand.clear();
        if (mnuDVD->isEnabled()) {
            mnuDVD_Click();
        } else if (ui::Form *player = windows.PlayDVD().form()) {
            if (player->windowStateCode() == ui::state::Minimized)
                player->setWindowStateCode(DVDWindowMaximized ? ui::state::Maximized : ui::state::Normal);
            else
                player->Show();
        }
        return;
    case LaunchTest::WebAddress: OpenURLInBrowser(); return;
    case LaunchTest::BrowserSwitch:
        MediaCommand.clear();
        if (mnuBrowser->isEnabled()) {
            mnuBrowser_Click();
        } else if (ui::Form *browser = windows.Browser().form()) {
            if (browser->windowStateCode() == ui::state::Minimized) {
                browser->setWindowStateCode(BrowserWindowMaximized ? ui::state::Maximized : ui::state::Normal);
            } else {
                browser->Show();
                QCoreApplication::processEvents();
                mnuBrowser->setEnabled(false);
                setNormal(browser);
                FocusWindow(browser);
            }
        }
        return;
    case LaunchTest::SleepSwitch:
        MediaCommand.clear();
        mnuSleep_Click();
        return;
    case LaunchTest::AlarmSwitch:
        MediaCommand.clear();
        mnuAlarm_Click();
        return;
    case LaunchTest::CdDrive:
        PlayNamedCdDrive();
        // What is left of the command (nothing, or the drive's name) goes on
        // as a media file, which it is not.
        OpenFileCommand();
        return;
    case LaunchTest::CdSwitch: PlayCdSwitch(); return;
    case LaunchTest::None:
    case LaunchTest::MediaFile: OpenFileCommand(); return;
    }
}

void Menu::PlayNamedCdDrive()
{
    if (IsCDPlaying()) {
        // Whatever the drive, the disc playing keeps playing.
        FocusWindow(Windows().PlayCD().form());
    } else if (!HasSoundDevice()) {
        ShowNoSoundMessage();
    } else {
        FindNamedCdDrive(MediaCommand);
        MediaCommand.clear();
        Windows().PlayCD().LoadAudio();
    }
}

void Menu::PlayCdSwitch()
{
    MediaCommand.clear();
    if (!HasSoundDevice()) {
        ShowNoSoundMessage();
        return;
    }
    if (!PlayCDLoaded) {
        mnuCD_Click();
    } else if (ui::Form *player = Windows().PlayCD().form()) {
        if (player->windowStateCode() == ui::state::Minimized)
            player->setWindowStateCode(ui::state::Normal);
        else
            player->Show();
    }
}

void Menu::OpenFileCommand()
{
    // A command that names a file is never run again by a later activation.
    SaveSetting(keys::CommandLine1, QString());
    MediaCommandFolder.clear();
    MediaCommandFileName.clear();
    if (!namesMediaFile(MediaCommand)) {
        MediaCommand.clear();
        return;
    }
    MediaCommandFileName = FileNamePart(MediaCommand);
    MediaCommandFolder = FolderPart(MediaCommand);
    OpenMediaFile();
}

void Menu::OpenMediaFile()
{
    PlayerWindows &windows = Windows();
    switch (MediaKind(MediaCommand).unicode()) {
    case 'P':
    case 'I':
    case 'C': {
        // Loaded anew, the picture window shows MediaCommand.
        if (ui::Form *shown = windows.SingleImage().loadedForm())
            shown->Unload();
        QCoreApplication::processEvents();
        if (ui::Form *picture = windows.SingleImage().form()) {
            picture->Show();
            setNormal(picture);
        }
        break;
    }
    case 'V':
        windows.SingleVideo().LoadVideo();
        if (ui::Form *video = windows.SingleVideo().loadedForm()) {
            video->Show();
            setNormal(video);
            windows.SingleVideo().focusPauseButton();
        }
        break;
    case 'A':
        if (!HasSoundDevice()) {
            ShowNoSoundMessage();
        } else if (FileExtension(MediaCommand) == QLatin1String("cda")) {
            windows.PlayCD().LoadAudio();
        } else {
            CurrentPlaylistID = 0;
            SingleAudioFace &audio = windows.SingleAudio();
            audio.LoadAudio();
            if (ui::Form *player = audio.loadedForm())
                player->Show();
            if (audio.LargeSize())
                audio.SetSmall();
        }
        break;
    case 'W': OpenURLInBrowser(); break;
    default: break;
    }
}

void Menu::OpenURLInBrowser()
{
    BrowserFace &face = Windows().Browser();
    ui::Form *browser = face.form();
    if (!browser)
        return;
    face.OpenURL(MediaCommand);
    QCoreApplication::processEvents();
    browser->Show();
    mnuBrowser->setEnabled(false);
    setNormal(browser);
    BrowserFocusPending = false;
}

} // namespace tessivo
