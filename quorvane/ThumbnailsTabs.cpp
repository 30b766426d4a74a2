// The thumbnail window's tab switch and its scroll bars. A switch never
// refills a page: each tab keeps the page it showed last, and its cells
// only move into view (up by the tab control's height) and out of it.
#include "common/NumericText.h"
#include "controls/Ciferra.h"
#include "controls/Divider3D.h"
#include "controls/NewImage.h"
#include "controls/NewTabControl.h"
#include "controls/ThumbnailScroll.h"
#include "platform/ui/GraphicControls.h"
#include "platform/ui/PictureBox.h"
#include "quorvane/Thumbnails.h"
#include "quorvane/core/MediaModule.h"

#include <QApplication>
#include <QPointer>

namespace quorvane {

void Thumbnails::SetTabStop(QWidget *cell, bool on)
{
    // Out of the tab order, a cell still takes the focus it is given.
    cell->setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus);
}

// ---- Scrolling.

Thumbnails::TabPage Thumbnails::PageOf(int tab)
{
    switch (tab) {
    case 2: return {TotalVideos, StartVideo, VideosPerPage, PageFirstVideo, PageLastVideo, SelectedVideo};
    case 3: return {TotalAudios, StartAudio, AudiosPerPage, PageFirstAudio, PageLastAudio, SelectedAudio};
    default: return {TotalImages, StartImage, PicsPerPage, PageFirstPicture, PageLastPicture, SelectedPicture};
    }
}

QString Thumbnails::TabCaption(int tab, int count)
{
    static const char *const captions[] = {"Pictures (", "Videos (", "Audios ("};
    return QLatin1String(captions[tab - 1]) + GroupedDigits(count) + QLatin1Char(')');
}

void Thumbnails::VScroll_Change(int Index, int ScrollValue)
{
    if (Index < 1 || Index > 3)
        return;
    QPointer<Thumbnails> alive(this);
    const TabPage page = PageOf(Index);
    if (page.count > 0) {
        page.start = ScrollValue * page.cells;
        if (Index == 1)
            FillPicturePage();
        else
            FillListPage(Index == 2);
        if (!alive)
            return;
        page.selected = page.first;
        FocusCell(Index, 0);
        return;
    }
    static const char *const empty[] = {"0 picture files available", "0 video files available",
                                        "0 audio files available"};
    CountLabel[Index]->setCaption(QLatin1String(empty[Index - 1]));
    ThumbnailTabs->setCaption(Index, TabCaption(Index, page.count));
    if (Index == 1)
        ClearPictureCells();
    else
        ClearListCells(Index == 2);
}

// ---- Cells in and out of view.

bool Thumbnails::Parked(const QWidget *cell) const
{
    return static_cast<const ui::SurfaceWidget *>(cell)->topUnits() > ThumbnailTabs->heightUnits();
}

void Thumbnails::Unpark(QWidget *cell, ui::LabelControl *name)
{
    auto *w = static_cast<ui::SurfaceWidget *>(cell);
    if (Parked(cell))
        w->moveUnits(w->leftUnits(), w->topUnits() - ThumbnailTabs->heightUnits());
    if (name)
        name->move(name->left(), w->topUnits() + 30);
}

void Thumbnails::Park(QWidget *cell, ui::LabelControl *name)
{
    auto *w = static_cast<ui::SurfaceWidget *>(cell);
    if (Parked(cell))
        return;
    w->moveUnits(w->leftUnits(), w->topUnits() + ThumbnailTabs->heightUnits());
    if (name)
        name->move(name->left(), w->topUnits() + 30);
}

void Thumbnails::ShowPictureCells(bool current)
{
    for (int i = 0; i < PicsPerPage && size_t(i) < ThumbImage.size(); ++i) {
        NewImage *cell = ThumbImage[size_t(i)];
        if (!current) {
            SetTabStop(cell, false);
            Park(cell, nullptr);
            continue;
        }
        Unpark(cell, nullptr);
        const bool shown = PageFirstPicture + i <= PageLastPicture && TotalImages > 0;
        cell->setVisible(shown);
        SetTabStop(cell, shown);
    }
}

void Thumbnails::ShowListCells(bool video, bool current)
{
    auto &icons = video ? VideoIcon : AudioIcon;
    auto &names = video ? VideoName : AudioName;
    const int cells = video ? VideosPerPage : AudiosPerPage;
    const int first = video ? PageFirstVideo : PageFirstAudio;
    const int last = video ? PageLastVideo : PageLastAudio;
    const int count = video ? TotalVideos : TotalAudios;
    for (int i = 0; i < cells && size_t(i) < icons.size(); ++i) {
        QWidget *icon = icons[size_t(i)];
        ui::LabelControl *name = names[size_t(i)].get();
        if (!current) {
            SetTabStop(icon, false);
            Park(icon, name);
            continue;
        }
        Unpark(icon, name);
        const bool shown = first + i <= last && count > 0;
        SetTabStop(icon, shown);
        icon->setVisible(shown);
        name->setVisible(shown);
    }
}

bool Thumbnails::FocusCell(int tab, int j)
{
    QWidget *cell = nullptr;
    if (tab == 1 && j >= 0 && size_t(j) < ThumbImage.size() && j < PicsPerPage)
        cell = ThumbImage[size_t(j)];
    else if (tab == 2 && j >= 0 && size_t(j) < VideoIcon.size() && j < VideosPerPage)
        cell = VideoIcon[size_t(j)];
    else if (tab == 3 && j >= 0 && size_t(j) < AudioIcon.size() && j < AudiosPerPage)
        cell = AudioIcon[size_t(j)];
    if (!cell || cell->isHidden() || Parked(cell))
        return false;
    const bool had = QApplication::focusWidget() == cell;
    cell->setFocus(Qt::OtherFocusReason);
    // In a window that is not active Qt keeps the focus for its activation;
    // the cell's focus handler runs now, as the focus would run it.
    if (!had && QApplication::focusWidget() != cell) {
        if (tab == 1)
            ThumbImage_GotFocus(j);
        else
            ListIcon_GotFocus(tab == 2, j);
    }
    return true;
}

// ---- The tab switch.

void Thumbnails::ThumbnailTabs_Click(qint16 &PreviousTab, qint16 &CurrentTab)
{
    QPointer<Thumbnails> alive(this);
    HideHighlight();
    const int previous = PreviousTab;
    const int current = CurrentTab;
    if (previous >= 1 && previous <= 3 && previous != current) {
        VScroll[previous]->setMouseWheel(false);
        VScroll[previous]->hide();
        CountLabel[previous]->setVisible(false);
        PositionLabel[previous]->setVisible(false);
        PositionNumber[previous]->hide();
        PositionNumber[previous]->setEnabled(false);
    }
    if (current < 1 || current > 3)
        return;
    VScroll[current]->setMouseWheel(true);
    VScroll[current]->show();
    CountLabel[current]->setVisible(true);

    const TabPage page = PageOf(current);
    const int count = page.count;

    // a. The thumbnail size: only a picture tab with pictures shows it.
    if (current == 1) {
        if (count > 0) {
            SizeLabel->setVisible(true);
            ThumbnailSize->show();
            ThumbnailSize->setEnabled(true);
            InchLabel->setVisible(true);
        }
    } else {
        SizeLabel->setVisible(false);
        ThumbnailSize->hide();
        ThumbnailSize->setEnabled(false);
        InchLabel->setVisible(false);
    }
    // b. The divider, and the page of an empty list.
    if (current == 1)
        Separator->hide();
    else if (count > 0)
        Separator->show();
    if (count == 0)
        page.last = 0;
    // c. The position box, for more than one page.
    const bool box = count > page.cells;
    PositionLabel[current]->setVisible(box);
    PositionNumber[current]->setVisible(box);
    PositionNumber[current]->setEnabled(box);
    // d, e, f. The cells of this tab into view, the others out.
    ShowPictureCells(current == 1);
    ShowListCells(true, current == 2);
    ShowListCells(false, current == 3);
    // g. The focus and the frame.
    if (count > 0) {
        FocusCell(current, page.selected - page.first);
        if (current == 1)
            ShowHighlight1();
        else if (current == 2)
            ShowHighlight2();
        else
            ShowHighlight3();
    } else {
        QCoreApplication::processEvents();
        if (!alive)
            return;
        if (current != 1)
            Separator->hide();
        HideHighlight();
    }
    QCoreApplication::processEvents();
}

} // namespace quorvane
