// The thumbnail window's balloon help over its boxes and the command bar's
// controls, and the pop-up file data of its cells.
#include "controls/Button.h"
#include "controls/Ciferra.h"
#include "controls/NewImage.h"
#include "controls/NewSlider.h"
#include "controls/WorkAreaInfo.h"
#include "controls/hTooltip.h"
#include "platform/ui/PictureBox.h"
#include "quorvane/AlbumWindows.h"
#include "quorvane/CommandBar.h"
#include "quorvane/MainForm.h"
#include "quorvane/Thumbnails.h"
#include "quorvane/core/MediaModule.h"

#include <QPushButton>
#include <limits>

namespace quorvane {

void Thumbnails::LoadHelp()
{
    if (ShowPopupHelpFlag != PopupHelpShown) {
        if (ShowPopupHelpFlag)
            LoadHelpTexts();
        else
            BalloonOCX.RemoveAllTips();
        PopupHelpShown = ShowPopupHelpFlag;
    }
    if (ShowPopupDataFlag != PopupDataShown) {
        if (ShowPopupDataFlag)
            LoadPopupData();
        else
            TTHelpText.reset();
        PopupDataShown = ShowPopupDataFlag;
    }
}

void Thumbnails::LoadHelpTexts()
{
    auto add = [this](auto *control, const char *title, std::initializer_list<const char *> text) {
        if (control)
            BalloonOCX.AddTip(control, BalloonTips::Lines(text), 1, QString::fromLatin1(title), 1, 65535, 0);
    };
    add(PositionNumber[1], "Position on Picture Number",
        {"Enter a number to position on a specific", "picture file in the thumbnail list"});
    add(PositionNumber[2], "Position on Video Number",
        {"Enter a number to position on a specific", "video file in the thumbnail list"});
    add(PositionNumber[3], "Position on Audio Number",
        {"Enter a number to position on a specific", "audio file in the thumbnail list"});
    add(ThumbnailSize, "Thumbnail Size",
        {"Enter the size (in inches) that you wish", "for picture thumbnail images to appear"});
    CommandBar *bar = Windows().CommandBarWindow();
    if (!bar)
        return;
    add(bar->DirectoryName.get(), "Folder/Album", {"Displays the currently selected folder or album"});
    add(bar->DirectoryButton, "Open Folder", {"Click here to find and open a different folder"});
    add(bar->refreshButton, "Refresh", {"Click here to refresh the current display"});
    add(bar->searchButton, "File Search",
        {"Click here to search for and open", "any of the media files supported", "by the Quorvane program"});
    add(bar->sortButton, "File Sort Order and Selection",
        {"Click here to determine which file types", "and in what order files are displayed on", "this screen"});
    add(bar->optionsButton, "Program Options", {"Click here to define program options"});
    add(bar->multimediaButton, "Multimedia Properties",
        {"Click here to view or update the system's", "multimedia properties"});
    add(bar->mixerButton, "Audio Mixer", {"Click here to access the system's", "audio-mixer settings"});
    add(bar->sleepButton, "Sleep Timer", {"Click here to set the sleep timer"});
    add(bar->alarmButton, "Alarm Clock", {"Click here to set the alarm clock"});
    add(bar->paintButton, "Korbelle", {"Click here to open the Korbelle program"});
    add(bar->ejectButton, "CD Open", {"Click here to open the CD door"});
    add(bar->closeButton, "CD Close", {"Click here to close the CD door"});
    add(bar->cdButton, "CD Player", {"Click here to start the CD music player"});
    add(bar->audioButton, "Audio Playlist", {"Click here to open the audio/music playlist"});
    add(bar->videoButton, "Video Playlist", {"Click here to open the video playlist"});
    add(bar->albumButton, "Media Album", {"Click here to open, create, modify,", "or delete a media album"});
    add(bar->dvdButton, "DVD Player", {"Click here to start the DVD player", "(if one is installed on your computer)"});
    add(bar->internetButton, "Web Browser", {"Click here to open the Internet web browser"});
    add(bar->magnifierButton, "Screen Magnifier", {"Click here to open the screen magnifier"});
    add(bar->aboutButton, "Brenthollow", {"Click here to view program and company-", "contact information"});
    add(bar->HelpButton, "Program Tutorial", {"Click here to start an animated program tutorial"});
    add(bar->Slider1, "Volume", {"Use this control to change the", "computer's sound volume"});
    add(bar->muteButton, "Mute", {"Click here to mute or unmute", "the computer's speakers"});
}

void Thumbnails::LoadPopupData()
{
    TTHelpText = std::make_unique<hTooltip>();
    TTHelpText->Create(this, false);
    // A work area wider than a 16-bit width leaves the tips without a limit.
    const MainForm *main = MainWindow();
    const int workWidth = main && main->SysInfo ? main->SysInfo->WorkAreaWidth() : 0;
    if (workWidth > 0 && workWidth <= std::numeric_limits<qint16>::max())
        TTHelpText->setMaxTipWidth(qint16(workWidth));
    TTHelpText->setBackColor(0x0080C0FF);

    for (int i = 0; i < PicsPerPage && i < int(ThumbImage.size()); ++i) {
        const int k = StartImage + i;
        if (k >= TotalImages || k >= PictureFiles.size())
            break;
        const QString &entry = PictureFiles[k];
        if (entry.isEmpty() || entry == QLatin1String("(Deleted)"))
            continue;
        TTHelpText->RemoveTool(ThumbImage[size_t(i)]);
        TTHelpText->AddTool(ThumbImage[size_t(i)], BuildFileInfoText(ShownName(entry), FullPath(entry)), true);
    }
    auto rows = [this](const auto &icons, const QStringList &list, int start, int total, int perPage) {
        for (int i = 0; i < perPage && i < int(icons.size()); ++i) {
            const int k = start + i;
            if (k >= total || k >= list.size())
                break;
            const QString &entry = list[k];
            if (entry.isEmpty())
                continue;
            TTHelpText->RemoveTool(icons[size_t(i)]);
            TTHelpText->AddTool(icons[size_t(i)], BuildFileInfoText(ShownName(entry), FullPath(entry)), false);
        }
    };
    rows(VideoIcon, VideoFiles, StartVideo, TotalVideos, VideosPerPage);
    rows(AudioIcon, AudioFiles, StartAudio, TotalAudios, AudiosPerPage);
}

} // namespace quorvane
