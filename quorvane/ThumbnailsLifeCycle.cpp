// The thumbnail window's load, activation, deactivation and closing.
#include "common/FileSearch.h"
#include "common/ProgramServices.h"
#include "common/ProgramVariables.h"
#include "common/SettingValues.h"
#include "controls/Ciferra.h"
#include "controls/NewImage.h"
#include "controls/NewTabControl.h"
#include "controls/ThumbnailScroll.h"
#include "controls/hTooltip.h"
#include "platform/files/FileSystemObject.h"
#include "platform/settings/Settings.h"
#include "platform/ui/GraphicControls.h"
#include "platform/ui/PictureBox.h"
#include "quorvane/AlbumWindows.h"
#include "quorvane/MainForm.h"
#include "quorvane/Thumbnails.h"
#include "quorvane/core/MediaModule.h"
#include "quorvane/core/ThumbnailLayout.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTimer>
#include <algorithm>

namespace quorvane {

void Thumbnails::Form_Load()
{
    setBackColor(RGB(220, 230, 255));
    for (auto &line : HighlightLine)
        line->setBorderColor(0x0000FF);
    VideoIcon[0]->moveUnits(270, 270, 300, 300);
    AudioIcon[0]->moveUnits(270, 270, 300, 300);
    VideoName[0]->move(630, 300);
    AudioName[0]->move(630, 300);
    if (SplashShown)
        Services().SetSplashStatus(QStringLiteral("PLEASE WAIT... Adjusting for screen size"));

    ThumbnailTwips = thumbnails::ThumbnailTwipsOf(GetSetting(keys::ThumbnailSize));
    ThumbnailSize->setValue(thumbnails::InchesShown(ThumbnailTwips));

    AlbumMode = false;
    SizeBoxFocused = false;
    PositionBoxFocused = {};
    HighlightShown = {};
    PicsPerPage = VideosPerPage = AudiosPerPage = 0;
    IgnoreNextEnter = false;

    Windows().LoadWindow(AlbumWindow::CommandBar);
    ChangeFormSize();

    BuildProgramPaths();
    AssociationsReset = false;
    // The media folder is the user's own, never made here.
    CurrentFolder = DefaultFolder();
    Windows().ShowFolder(CurrentFolder);
    CopyTargetFolder = CurrentFolder;

    ChangePattern();

    if (ui::Form *bar = Windows().Window(AlbumWindow::CommandBar))
        bar->Show();
    Show();
}

void Thumbnails::Form_Activate()
{
    Windows().UnloadWindow(AlbumWindow::RenameFile);
    if (RebuildingForms)
        return;
    if (SkipWindowMinimize) {
        SkipWindowMinimize = false;
    } else {
        const std::pair<AlbumWindow, bool> open[] = {
            {AlbumWindow::SingleImage, SingleImageOpen},   {AlbumWindow::SingleVideo, SingleVideoOpen},
            {AlbumWindow::SingleAudio, SingleAudioOpen},   {AlbumWindow::AlbumEdit, AlbumEditOpen},
            {AlbumWindow::OptionsEntry, OptionsEntryOpen}, {AlbumWindow::SelectionSort, SelectionSortOpen},
            {AlbumWindow::FindFiles, FindFilesOpen},
        };
        for (const auto &[id, isOpen] : open)
            if (isOpen)
                if (ui::Form *window = Windows().Window(id))
                    window->setWindowStateCode(ui::state::Minimized);
    }
    HideHighlight();
    const int tab = CurrentTab();
    if (tab >= 1 && tab <= 3)
        VScroll[tab]->setMouseWheel(true);
    // Under a window manager the focus can reach a cell before the window's
    // activation: the cell that has it frames itself again, as its focus
    // coming after the activation would.
    if (QWidget *focus = QApplication::focusWidget(); focus && tab >= 1 && tab <= 3) {
        const auto cellIndex = [focus](const auto &cells) {
            const auto at =
                std::find_if(cells.begin(), cells.end(), [focus](const QWidget *cell) { return cell == focus; });
            return at == cells.end() ? -1 : int(at - cells.begin());
        };
        const int k = tab == 1 ? cellIndex(ThumbImage) : cellIndex(tab == 2 ? VideoIcon : AudioIcon);
        if (k >= 0 && tab == 1)
            ThumbImage_GotFocus(k);
        else if (k >= 0)
            ListIcon_GotFocus(tab == 2, k);
    }
    if (GetSetting(keys::Defined) == QLatin1String("Yes") && !AssociationsReset) {
        if (SplashShown) {
            Services().SetSplashStatus(QStringLiteral("PLEASE WAIT... Resetting file associations"));
            PauseSeconds(1);
        }
        Windows().ApplyAssociations();
        AssociationsReset = true;
    }
    HelpForm = this;
    LoadHelp();
    QPointer<Thumbnails> alive(this);
    QCoreApplication::processEvents();
    if (!alive)
        return;
    if (MainForm *main = MainWindow()) {
        main->Timer1->setInterval(300);
        main->Timer1->start();
    }
}

void Thumbnails::Form_Deactivate()
{
    for (int i = 1; i <= 3; ++i)
        VScroll[i]->setMouseWheel(false);
}

void Thumbnails::Form_QueryUnload(int &, int)
{
    // Nothing of a mail session to sign off here; the album rows are read
    // when they are listed.
    EndPictureDecoding();
    TTHelpText.reset();
    BalloonOCX.RemoveAllTips();
}

} // namespace quorvane
