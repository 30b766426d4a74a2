// The tray items that the command dispatch and the other windows call.
#include "common/CDAudio.h"
#include "common/FileSearch.h"
#include "common/ProgramVariables.h"
#include "controls/WorkAreaInfo.h"
#include "platform/files/FileSystemObject.h"
#include "tessivo/Menu.h"
#include "tessivo/PlayerWindows.h"
#include "tessivo/core/TessivoModule.h"

#include <QAction>

namespace tessivo {

void Menu::PlaceBottomRight(ui::Form *window, int rightMargin, int bottomMargin)
{
    // Against the work area's own right and bottom edges, wherever panels put it.
    const int right = SysInfo->WorkAreaLeft() + SysInfo->WorkAreaWidth();
    const int bottom = SysInfo->WorkAreaTop() + SysInfo->WorkAreaHeight();
    window->Move(right - window->Width() - rightMargin, bottom - window->Height() - bottomMargin);
}

void Menu::CompactPlaylistSelect()
{
    // The chooser loses its count-down's row and keeps its bottom where it is.
    PlaylistSelectFace &chooser = Windows().PlaylistSelect();
    if (chooser.loadedForm())
        chooser.stopCountdown();
}

void Menu::mnuAudio_Click()
{
    if (!HasSoundDevice()) {
        ShowNoSoundMessage();
        return;
    }
    UnloadCancelled = false;
    CurrentPlaylistType = QStringLiteral("A");
    ui::Form *chooser = Windows().PlaylistSelect().form();
    if (!chooser)
        return;
    PlaceBottomRight(chooser, 30, 30);
    if (!mnuAudio->isEnabled()) {
        // The audio player shows its playlist already: the chooser's short form.
        const ui::Form *player = Windows().SingleAudio().loadedForm();
        if (player && player->Height() >= 6000)
            CompactPlaylistSelect();
    }
    chooser->Show();
}

void Menu::mnuVideo_Click()
{
    UnloadCancelled = false;
    CurrentPlaylistType = QStringLiteral("V");
    ui::Form *chooser = Windows().PlaylistSelect().form();
    if (!chooser)
        return;
    PlaceBottomRight(chooser, 30, 30);
    if (VideoPlaylistOpen)
        CompactPlaylistSelect();
    chooser->Show();
}

void Menu::mnuCD_Click()
{
    if (!HasSoundDevice()) {
        ShowNoSoundMessage();
        return;
    }
    if (IsCDPlaying())
        return;
    if (ChooseAudioCDDrive()) {
        MediaCommand.clear();
        Windows().PlayCD().LoadAudio();
    }
}

bool Menu::ChooseAudioCDDrive()
{
    ListAudioCdDrives();
    if (CdDriveCount == 0)
        return false;
    if (CdDriveCount > 1)
        return ChooseAmongCdDrives();
    return TakeFirstCdDrive(true);
}

bool Menu::TakeFirstCdDrive(bool withAudioCd)
{
    if (!FileSystem)
        return false;
    for (const std::shared_ptr<Drive> &drive : FileSystem->Drives()) {
        if (drive->DriveType() == drivetype::CdRom && (!withAudioCd || drive->HasAudioCd())) {
            DriveEntry = drive;
            return true;
        }
    }
    return false;
}

bool Menu::ChooseAmongCdDrives()
{
    ui::Form *chooser = Windows().CDDriveSelect().form();
    if (!chooser)
        return false;
    const int right = SysInfo->WorkAreaLeft() + SysInfo->WorkAreaWidth();
    const int bottom = SysInfo->WorkAreaTop() + SysInfo->WorkAreaHeight();
    chooser->Move(right - chooser->Width() - 360, bottom - chooser->Height() - 120);
    CdDriveCancelled = true;
    chooser->Show(true);
    return !CdDriveCancelled;
}

void Menu::mnuDVD_Click()
{
    DvdUnattended = false;
    if (ui::Form *player = Windows().PlayDVD().form())
        player->Show();
}

void Menu::mnuSearch_Click()
{
    FindFilesFace &search = Windows().FindFiles();
    if (ui::Form *window = search.form()) {
        window->Show();
        search.clearResults();
    }
}

void Menu::mnuBrowser_Click()
{
    BrowserFace &face = Windows().Browser();
    ui::Form *browser = face.form();
    if (!browser)
        return;
    browser->Show();
    mnuBrowser->setEnabled(false);
    if (browser->windowStateCode() == ui::state::Minimized)
        browser->setWindowStateCode(ui::state::Normal);
    if (BrowserFocusPending) {
        BrowserFocusPending = false;
        face.focusAddressBox();
    }
}

void Menu::mnuSleep_Click()
{
    if (!HasSoundDevice()) {
        ShowNoSoundMessage();
        return;
    }
    // Greyed while the sleep timer is open; it enables the item as it closes.
    if (ui::Form *timer = Windows().SleepTimer().form()) {
        mnuSleep->setEnabled(false);
        timer->Show();
    }
}

void Menu::mnuAlarm_Click()
{
    if (!HasSoundDevice()) {
        ShowNoSoundMessage();
        return;
    }
    if (ui::Form *alarm = Windows().AlarmClock().form()) {
        alarm->setWindowStateCode(ui::state::Normal);
        alarm->Show();
    }
}

} // namespace tessivo
