// The main window's layout keeping: the resize timer's tick, the reaction
// to a changed work area, the rebuild and the child windows' placement.
#include "quorvane/AlbumWindows.h"
#include "quorvane/MainForm.h"
#include "quorvane/core/LayoutRebuild.h"
#include "quorvane/core/MediaModule.h"

#include "common/ProgramVariables.h"
#include "common/frmAbout.h"
#include "controls/Button.h"
#include "controls/NewTabControl.h"
#include "controls/ThumbnailScroll.h"
#include "controls/WorkAreaInfo.h"
#include "platform/core/Twips.h"
#include "quorvane/AlbumEdit.h"
#include "quorvane/CommandBar.h"
#include "quorvane/FileOperations.h"
#include "quorvane/Thumbnails.h"

#include <QCoreApplication>
#include <QTimer>
#include <map>
#include <optional>

namespace quorvane {

namespace {

layout::Box boxOf(const ui::Form *f)
{
    return {twips::roundHalfEven(f->Left()), twips::roundHalfEven(f->Top()), twips::roundHalfEven(f->Width()),
            twips::roundHalfEven(f->Height())};
}

void place(ui::Form *f, const layout::Box &before, const layout::Box &after)
{
    if (after != before)
        f->Move(after.left, after.top, after.width, after.height);
}

int thumbnailsWidth()
{
    const ui::Form *thumbnails = Windows().Window(AlbumWindow::Thumbnails);
    return thumbnails ? twips::roundHalfEven(thumbnails->Width()) : 0;
}

} // namespace

void MainForm::RebuildLayout()
{
    AlbumWindows &windows = Windows();
    Thumbnails *thumbnails = windows.ThumbnailsWindow();
    CommandBar *bar = windows.CommandBarWindow();
    // 1, 2: the size the layout is made for.
    Timer2->stop();
    if (thumbnails)
        thumbnails->Hide();
    if (bar)
        bar->Hide();
    std::optional<AlbumWindow> showLast;
    RecordedHeight = twips::roundHalfEven(Height());
    RecordedWidth = twips::roundHalfEven(Width());
    if (windowStateCode() != ui::state::Maximized && (Left() < 0 || Top() < 0))
        Move(std::max(0.0, Left()), std::max(0.0, Top()));

    // 3: what is put back afterwards.
    const int selected[4] = {0, SelectedPicture, SelectedVideo, SelectedAudio};
    const QString savedFile = SingleFilePath;
    const std::pair<AlbumWindow, bool> tracked[] = {{AlbumWindow::AlbumEdit, AlbumEditOpen},
                                                    {AlbumWindow::SingleImage, SingleImageOpen},
                                                    {AlbumWindow::SingleVideo, SingleVideoOpen},
                                                    {AlbumWindow::SingleAudio, SingleAudioOpen}};
    std::map<AlbumWindow, int> states;
    for (const auto &[id, open] : tracked)
        if (ui::Form *f = windows.Window(id); f && open)
            states[id] = f->windowStateCode();
    const int findFilesState = FindFilesOpen ? windows.FindFilesState() : 0;
    const auto wasMinimised = [&](AlbumWindow id) { return states[id] == ui::state::Minimized; };

    // 4, 5: the passing windows close. The confirmations and the message box
    // stay (their answer still acts) and are placed again below; the busy
    // notices belong to the step that shows them and go with it.
    RebuildingForms = true;
    ReleaseAboutBox();
    windows.UnloadMp3Tag();
    for (AlbumWindow id : {AlbumWindow::ChooseDirectory, AlbumWindow::PrinterSetup, AlbumWindow::RenameFile,
                           AlbumWindow::SlideshowController, AlbumWindow::Target})
        windows.UnloadWindow(id);
    const bool albumSelectOpen = AlbumSelectOpen;
    windows.UnloadAlbumSelect();
    QCoreApplication::processEvents();

    // 6, 7: the new layout; the lists read again, or the last pages anew.
    const int tab = thumbnails ? thumbnails->CurrentTab() : 1;
    if (thumbnails) {
        thumbnails->ChangeFormSize();
        const int totals[4] = {0, thumbnails->TotalImages, thumbnails->TotalVideos, thumbnails->TotalAudios};
        const int perPage[4] = {0, thumbnails->PicsPerPage, thumbnails->VideosPerPage, thumbnails->AudiosPerPage};
        if (layout::RefreshAfterRebuild(!savedFile.isEmpty(), selected[tab], perPage[tab])) {
            if (bar)
                bar->refreshButton_Click();
        } else {
            for (int n = 1; n <= 3; ++n)
                thumbnails->VScroll[n]->setMax(layout::LastPageIndex(totals[n], perPage[n]));
        }
        QCoreApplication::processEvents();
        thumbnails->ThumbnailTabs->setCurrentTab(qint16(tab));
    }

    // 9: the two option dialogs wait minimised.
    for (const auto &[id, open] : {std::pair{AlbumWindow::SelectionSort, SelectionSortOpen},
                                   std::pair{AlbumWindow::OptionsEntry, OptionsEntryOpen}})
        if (ui::Form *f = windows.Window(id); f && open) {
            f->setWindowStateCode(ui::state::Normal);
            f->setWindowStateCode(ui::state::Minimized);
            QCoreApplication::processEvents();
        }

    // 10: the album chooser above the album button.
    if (albumSelectOpen && bar) {
        windows.LoadAlbumSelect();
        const QSize chooser = windows.AlbumSelectSize();
        const QWidget *button = bar->albumButton;
        const double buttonLeft = twips::fromPixelsX(button->x()), buttonWidth = twips::fromPixelsX(button->width());
        windows.PlaceAlbumSelect(twips::roundHalfEven(buttonLeft + buttonWidth / 2 - chooser.width() / 2.0 - 15),
                                 twips::roundHalfEven(bar->Top() + twips::fromPixelsY(button->y()) - chooser.height()
                                                      - 30));
        showLast = AlbumWindow::AlbumSelect;
    }

    // 11: the album editor.
    if (auto *editor = qobject_cast<AlbumEdit *>(windows.Window(AlbumWindow::AlbumEdit)); editor && AlbumEditOpen) {
        if (wasMinimised(AlbumWindow::AlbumEdit)) {
            editor->setWindowStateCode(ui::state::Normal);
            editor->PositionForm();
            editor->setWindowStateCode(ui::state::Minimized);
        } else {
            editor->PositionForm();
            showLast = AlbumWindow::AlbumEdit;
        }
        QCoreApplication::processEvents();
    }

    // 12: the selection of the current tab, its page shown and its cell focused.
    const auto restoreSelection = [&](int n) {
        if (!thumbnails || tab != n || !savedFile.isEmpty())
            return;
        const int perPage[4] = {0, thumbnails->PicsPerPage, thumbnails->VideosPerPage, thumbnails->AudiosPerPage};
        if (perPage[n] <= 0)
            return;
        thumbnails->VScroll[n]->setValue(selected[n] / perPage[n]);
        (n == 1 ? SelectedPicture : n == 2 ? SelectedVideo : SelectedAudio) = selected[n];
        if (selected[n] > perPage[n] - 1) {
            qint16 previous = qint16(n), current = qint16(n);
            thumbnails->ThumbnailTabs_Click(previous, current);
        }
        thumbnails->ThumbnailTabs->show();
        // The selected cell of the page shown.
        windows.FocusSelectedCell();
        QCoreApplication::processEvents();
    };
    restoreSelection(1);

    // 13: the picture window keeps its place; it learns the room it has.
    if (ui::Form *picture = windows.Window(AlbumWindow::SingleImage); picture && SingleImageOpen) {
        windows.SetPictureWorkArea(MdiClientHeight - 60, thumbnails ? twips::roundHalfEven(thumbnails->Width()) : 0);
        picture->setWindowStateCode(ui::state::Normal);
        if (wasMinimised(AlbumWindow::SingleImage)) {
            picture->Show();
            windows.RefitGifPicture();
            picture->setWindowStateCode(ui::state::Minimized);
        } else {
            windows.RefitGifPicture();
            showLast = AlbumWindow::SingleImage;
        }
        QCoreApplication::processEvents();
    }
    restoreSelection(2);

    // 14: the video window inside, narrowed or shortened where it must be.
    if (ui::Form *video = windows.Window(AlbumWindow::SingleVideo); video && SingleVideoOpen) {
        video->setWindowStateCode(ui::state::Normal);
        if (wasMinimised(AlbumWindow::SingleVideo)) {
            video->Show();
            PlaceVideoWindow();
            video->setWindowStateCode(ui::state::Minimized);
        } else {
            PlaceVideoWindow();
            showLast = AlbumWindow::SingleVideo;
        }
        QCoreApplication::processEvents();
        windows.RefreshVideoPlayer();
    }
    restoreSelection(3);

    // 15: the audio window inside.
    if (ui::Form *audio = windows.Window(AlbumWindow::SingleAudio); audio && SingleAudioOpen) {
        if (wasMinimised(AlbumWindow::SingleAudio)) {
            KeepFormInside(audio);
            audio->setWindowStateCode(ui::state::Minimized);
        } else {
            KeepFormInside(audio);
            showLast = AlbumWindow::SingleAudio;
        }
        QCoreApplication::processEvents();
    }
    if (thumbnails)
        thumbnails->ThumbnailTabs->show();

    // 17: the search window.
    if (FindFilesOpen) {
        if (findFilesState == ui::state::Minimized) {
            windows.SetFindFilesState(ui::state::Normal);
            windows.FindFilesPositionForm();
            windows.SetFindFilesState(ui::state::Minimized);
        } else {
            windows.FindFilesPositionForm();
            showLast = AlbumWindow::FindFiles;
        }
        QCoreApplication::processEvents();
    }

    // 18: done; the next activation of the thumbnail window leaves the
    // display windows as they are. No one-shot resize flag is left set.
    SingleFilePath = savedFile;
    RebuildingForms = false;
    if (thumbnails)
        thumbnails->Show();
    if (bar)
        bar->Show();
    SkipWindowMinimize = true;
    // An open confirmation stays open across the rebuild; its answer still acts.
    PlaceOpenConfirmations();

    // 19: the last window placed gets the focus, else the thumbnail window.
    if (showLast == AlbumWindow::AlbumSelect) {
        windows.ShowAlbumSelect();
    } else if (showLast == AlbumWindow::FindFiles) {
        windows.ShowFindFiles();
    } else if (ui::Form *last = showLast ? windows.Window(*showLast) : nullptr) {
        last->Show();
        last->setFocus();
        QCoreApplication::processEvents();
        last->setWindowStateCode(ui::state::Normal);
    } else if (thumbnails) {
        thumbnails->setFocus();
    }
}

void MainForm::RefitGifPicture()
{
    Windows().RefitGifPicture();
}

void MainForm::PlaceVideoWindow()
{
    ui::Form *video = Windows().Window(AlbumWindow::SingleVideo);
    KeepFormInside(video);
    SizeForms(video);
}

void MainForm::Timer2_Timer()
{
    Timer2->stop();
    const layout::WorkArea work{SysInfo->WorkAreaLeft(), SysInfo->WorkAreaTop(), SysInfo->WorkAreaWidth(),
                                SysInfo->WorkAreaHeight()};
    const layout::Box now = boxOf(this);
    const layout::TickStep step = layout::ResizeTick(now, work, RecordedWidth, RecordedHeight);
    // A size set here comes back as a resize, which starts the timer again.
    place(this, now, step.window);
    if (step.rebuild)
        RebuildLayout();
}

void MainForm::SysInfo_SettingChanged(int)
{
    const int state = windowStateCode();
    const layout::WorkArea work{SysInfo->WorkAreaLeft(), SysInfo->WorkAreaTop(), SysInfo->WorkAreaWidth(),
                                SysInfo->WorkAreaHeight()};
    const std::optional<layout::WorkAreaStep> step =
        layout::WorkAreaChanged(boxOf(this), state == ui::state::Maximized, state == ui::state::Minimized, work);
    if (!step)
        return;
    if (step->restore)
        setWindowStateCode(ui::state::Normal);
    place(this, boxOf(this), step->window);
    if (step->rebuild)
        RebuildLayout();
}

void MainForm::KeepFormInside(ui::Form *f)
{
    if (!f)
        return;
    f->setWindowStateCode(ui::state::Normal);
    const layout::Box now = boxOf(f);
    place(f, now, layout::KeepInside(now, thumbnailsWidth(), MdiClientHeight));
}

void MainForm::SizeForms(ui::Form *f)
{
    if (!f)
        return;
    const layout::Box now = boxOf(f);
    place(f, now, layout::SizeToFit(now, thumbnailsWidth(), MdiClientHeight));
}

} // namespace quorvane
