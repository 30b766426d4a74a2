// The thumbnail window's cells as the user works them: a click selects and
// opens, a press of another button pops up the file menu, the focus selects
// and draws the red frame, the keys move the selection from cell to cell and
// from page to page.
#include "common/MessageSink.h"
#include "common/Paths.h"
#include "controls/Ciferra.h"
#include "controls/NewImage.h"
#include "controls/NewTabControl.h"
#include "controls/ThumbnailScroll.h"
#include "platform/core/KeyCodes.h"
#include "platform/ui/GraphicControls.h"
#include "platform/ui/PictureBox.h"
#include "quorvane/AlbumWindows.h"
#include "quorvane/Thumbnails.h"
#include "quorvane/core/MediaModule.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPointer>
#include <QTimer>

#include <cmath>

namespace quorvane {

using thumbnails::FileMenuCell;
using thumbnails::FileMenuItem;

namespace {

constexpr int LeftButton = 1;

// A picture entry that stands for a file deleted or moved away.
bool deletedPicture(const QString &entry)
{
    return entry.isEmpty() || entry == QLatin1String("(Deleted)");
}

// The focus came back to a cell only because its window became active
// again or a menu closed: nobody chose the cell.
bool focusReturned(const ui::SurfaceWidget *cell)
{
    const Qt::FocusReason reason = cell->lastFocusReason();
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
}

QString entryAt(const QStringList &list, int p)
{
    return p >= 0 && p < list.size() ? list[p] : QString();
}

int twipsOf(double value)
{
    return int(std::lround(value));
}

} // namespace

// ---- The file menu.

void Thumbnails::CreateFileMenu()
{
    MenuFile = new QMenu(this);
    MenuFile->setObjectName(QStringLiteral("MenuFile"));
    QAction **items[] = {&mnuRename, &mnuCopy,  &mnuMove,      &mnuDelete,    &mnuPaint,      &mnuEmail,
                         &mnuPrint,  &mnuShoot, &mnuClipboard, &mnuSlideshow, &mnuProperties, &mnuMP3};
    void (Thumbnails::*handlers[])() = {&Thumbnails::mnuRename_Click,     &Thumbnails::mnuCopy_Click,
                                        &Thumbnails::mnuMove_Click,       &Thumbnails::mnuDelete_Click,
                                        &Thumbnails::mnuPaint_Click,      &Thumbnails::mnuEmail_Click,
                                        &Thumbnails::mnuPrint_Click,      &Thumbnails::mnuShoot_Click,
                                        &Thumbnails::mnuClipboard_Click,  &Thumbnails::mnuSlideshow_Click,
                                        &Thumbnails::mnuProperties_Click, &Thumbnails::mnuMP3_Click};
    for (int i = 0; i < thumbnails::FileMenuItemCount; ++i) {
        const auto item = FileMenuItem(i);
        // Plain text: an "&" in a caption is no mnemonic here.
        QAction *action = MenuFile->addAction(thumbnails::FileMenuCaption(item));
        action->setObjectName(thumbnails::FileMenuName(item));
        connect(action, &QAction::triggered, this, handlers[i]);
        *items[i] = action;
    }
    mnuPaint->setVisible(false);
    mnuMP3->setVisible(false);
}

void Thumbnails::contextMenuEvent(QContextMenuEvent *event)
{
    event->accept();
}

QAction *Thumbnails::FileMenuAction(int item) const
{
    const QList<QAction *> actions = MenuFile->actions();
    return item >= 0 && item < actions.size() ? actions[item] : nullptr;
}

void Thumbnails::PopUpFileMenu(FileMenuCell cell, const QString &kindOrExtension)
{
    const thumbnails::FileMenuStates states =
        thumbnails::FileMenuStatesFor(cell, kindOrExtension, AlbumMode, TotalImages);
    for (int i = 0; i < thumbnails::FileMenuItemCount; ++i) {
        QAction *action = FileMenuAction(i);
        if (states[size_t(i)].visible)
            action->setVisible(*states[size_t(i)].visible);
        if (states[size_t(i)].enabled)
            action->setEnabled(*states[size_t(i)].enabled);
    }
    // At the pointer; the chosen command has run when exec returns.
    MenuFile->exec(ui::SurfaceWidget::lastPressGlobal());
}

// ---- Connections.

void Thumbnails::ConnectPictureCell(NewImage *cell, int k)
{
    cell->Click.connect([this, k] { ThumbImage_Click(k); });
    cell->MouseDown.connect([this, k](int &button, int &, double &, double &) { ThumbImage_MouseDown(k, button); });
    cell->GotFocus.connect([this, k] { ThumbImage_GotFocus(k); });
    cell->KeyDown.connect([this, k](int &keyCode, int &) { ThumbImage_KeyDown(k, keyCode); });
}

void Thumbnails::ConnectListRow(bool video, int k)
{
    ui::PictureBox *icon = (video ? VideoIcon : AudioIcon)[size_t(k)];
    ui::LabelControl *name = (video ? VideoName : AudioName)[size_t(k)].get();
    auto menu = [this, video, k](int &button, int &, double &, double &) {
        if (video)
            ShowVideoFileMenu(k, button);
        else
            ShowAudioFileMenu(k, button);
    };
    icon->Click.connect([this, video, k] { ListRow_Click(video, k); });
    name->Click.connect([this, video, k] { ListRow_Click(video, k); });
    icon->MouseDown.connect(menu);
    name->MouseDown.connect(menu);
    // The name labels never take the focus: only the icon is the cell's.
    icon->GotFocus.connect([this, video, k] { ListIcon_GotFocus(video, k); });
    icon->KeyDown.connect([this, video, k](int &keyCode, int &) { ListIcon_KeyDown(video, k, keyCode); });
}

// ---- Clicks and the delay timers.

void Thumbnails::ThumbImage_Click(int k)
{
    const int p = StartImage + k;
    if (deletedPicture(entryAt(PictureFiles, p)))
        return;
    SelectedPicture = p;
    OpenSelectedPicture();
}

void Thumbnails::ListRow_Click(bool video, int k)
{
    const int p = (video ? StartVideo : StartAudio) + k;
    if (entryAt(video ? VideoFiles : AudioFiles, p).isEmpty())
        return;
    (video ? SelectedVideo : SelectedAudio) = p;
    // A double click opens once: its second click raises no Click.
    (video ? DblClickDelay2 : DblClickDelay3)->start();
}

void Thumbnails::DblClickDelay2_Timer()
{
    DblClickDelay2->stop();
    OpenSelectedVideo();
}

void Thumbnails::DblClickDelay3_Timer()
{
    DblClickDelay3->stop();
    OpenSelectedAudio();
}

// ---- Mouse buttons: the file menu.

void Thumbnails::ThumbImage_MouseDown(int k, int button)
{
    const int p = StartImage + k;
    const QString entry = entryAt(PictureFiles, p);
    if (deletedPicture(entry))
        return;
    SelectedPicture = p;
    if (button == LeftButton)
        return;
    FocusCell(1, k);
    PopUpFileMenu(FileMenuCell::Picture, QString(MediaKind(FileNamePart(entry))));
}

void Thumbnails::ShowVideoFileMenu(int Index, int Button)
{
    if (entryAt(VideoFiles, StartVideo + Index).isEmpty() || Button == LeftButton)
        return;
    FocusCell(2, Index);
    PopUpFileMenu(FileMenuCell::Video, QString());
}

void Thumbnails::ShowAudioFileMenu(int Index, int Button)
{
    const int p = StartAudio + Index;
    const QString entry = entryAt(AudioFiles, p);
    if (entry.isEmpty())
        return;
    SelectedAudio = p;
    if (Button == LeftButton)
        return;
    FocusCell(3, Index);
    PopUpFileMenu(FileMenuCell::Audio, FileExtension(entry));
}

// ---- The focus: select and frame.

void Thumbnails::ThumbImage_GotFocus(int k)
{
    // A cell whose file was just deleted keeps its frame hidden.
    if (size_t(k) < ThumbImage.size() && focusReturned(ThumbImage[size_t(k)]) && k + PageFirstPicture < TotalImages
        && deletedPicture(entryAt(PictureFiles, k + PageFirstPicture)))
        return;
    // A running slideshow ends when the user picks a picture.
    Windows().UnloadWindow(AlbumWindow::SlideshowController);
    SelectedPicture = k + PageFirstPicture;
    if (SelectedPicture < TotalImages)
        ShowHighlight1();
    else if (TotalImages < 1)
        HideHighlight();
    else
        FocusCell(1, TotalImages - PageFirstPicture - 1);
}

void Thumbnails::ListIcon_GotFocus(bool video, int k)
{
    const int tab = video ? 2 : 3;
    const TabPage page = PageOf(tab);
    const auto &icons = video ? VideoIcon : AudioIcon;
    if (size_t(k) < icons.size() && focusReturned(icons[size_t(k)])
        && entryAt(video ? VideoFiles : AudioFiles, k + page.first).isEmpty() && k + page.first < page.count)
        return;
    page.selected = k + page.first;
    if (page.selected < page.count)
        ShowRowHighlight(tab);
    else if (page.count < 1)
        HideHighlight();
    else
        FocusCell(tab, page.count - page.first - 1);
}

// ---- Keys.

void Thumbnails::ThumbImage_KeyDown(int k, int keyCode)
{
    const int C = PicsPerPage;
    const int W = std::max(1, PicsPerRow);
    const int F = PageFirstPicture;
    const int N = TotalImages;
    ThumbnailScroll *S = VScroll[1];
    QPointer<Thumbnails> alive(this);
    // A search may stop on the position just past the last entry, a hidden
    // cell: the focus goes on to the last entry, as the focus of that cell would.
    auto focusOrLast = [this, F, N](int j) {
        if (!FocusCell(1, j) && F + j == N && N > F)
            FocusCell(1, N - F - 1);
    };
    switch (keyCode) {
    case vk::Right:
        if (k == C - 1) {
            if (S->value() < S->Max())
                S->setValue(S->value() + 1);
            if (alive)
                FocusCell(1, 0);
            return;
        }
        for (int j = k + 1; !FocusCell(1, j); ++j) {
            if (j >= C - 1) {
                if (S->value() < S->Max())
                    S->setValue(S->value() + 1);
                if (alive)
                    FocusCell(1, 0);
                return;
            }
        }
        return;
    case vk::Left:
        if (k > 0) {
            for (int j = k - 1; !FocusCell(1, j); --j) {
                if (j <= 0) {
                    if (S->value() > 0)
                        S->setValue(S->value() - 1);
                    if (alive)
                        FocusCell(1, C - 1);
                    return;
                }
            }
        } else if (S->value() > 0) {
            S->setValue(S->value() - 1);
            if (alive)
                FocusCell(1, C - 1);
        } else {
            // The first cell of the first page: round to the last picture there.
            for (int j = C - 1; j >= 0; --j) {
                if (F + j < N && !deletedPicture(entryAt(PictureFiles, F + j))) {
                    FocusCell(1, j);
                    break;
                }
            }
        }
        return;
    case vk::Down:
        if (k == C - 1 && S->value() < S->Max()) {
            S->setValue(S->value() + 1);
            if (alive)
                FocusCell(1, 0);
            return;
        } else {
            int j = k;
            for (int step = 0; step < C; ++step) {
                j += W;
                if (j > C - 1)
                    j -= C;
                if (F + j <= N)
                    break;
            }
            focusOrLast(j);
        }
        return;
    case vk::Up:
        if (k == 0 && S->value() > 0) {
            S->setValue(S->value() - 1);
            if (alive)
                FocusCell(1, C - 1);
            return;
        } else {
            int j = k;
            for (int step = 0; step < C; ++step) {
                j -= W;
                if (j < 0)
                    j += C;
                if (F + j <= N)
                    break;
            }
            focusOrLast(j);
        }
        return;
    case vk::Prior:
    case vk::Next: TurnPage(1, keyCode == vk::Prior); return;
    case vk::Delete:
        if (!deletedPicture(entryAt(PictureFiles, SelectedPicture)))
            mnuDelete_Click();
        return;
    default: return;
    }
}

void Thumbnails::ListIcon_KeyDown(bool video, int k, int keyCode)
{
    const int tab = video ? 2 : 3;
    const TabPage page = PageOf(tab);
    const int C = page.cells;
    ThumbnailScroll *S = VScroll[tab];
    QPointer<Thumbnails> alive(this);
    switch (keyCode) {
    case vk::Down:
    case vk::Right:
        // The rows are one list: the first column, then the second.
        if (k == C - 1) {
            if (S->value() < S->Max())
                S->setValue(S->value() + 1);
            if (alive)
                FocusCell(tab, 0);
        } else if (!FocusCell(tab, k + 1)) {
            FocusCell(tab, 0);
        }
        return;
    case vk::Up:
    case vk::Left:
        if (k > 0) {
            FocusCell(tab, k - 1);
        } else if (S->value() > 0) {
            S->setValue(S->value() - 1);
            if (alive)
                FocusCell(tab, C - 1);
        } else {
            // The first row of the first page: round to the last row with a name.
            const auto &names = video ? VideoName : AudioName;
            for (int j = C - 1; j >= 0; --j) {
                if (size_t(j) < names.size() && names[size_t(j)]->visible() && !names[size_t(j)]->caption().isEmpty()
                    && FocusCell(tab, j))
                    break;
            }
        }
        return;
    case vk::Prior:
    case vk::Next: TurnPage(tab, keyCode == vk::Prior); return;
    case vk::Delete:
        if (!entryAt(video ? VideoFiles : AudioFiles, page.selected).isEmpty())
            mnuDelete_Click();
        return;
    default: return;
    }
}

void Thumbnails::TurnPage(int tab, bool up)
{
    ThumbnailScroll *S = VScroll[tab];
    if (up ? S->value() <= 0 : S->value() >= S->Max())
        return;
    QPointer<Thumbnails> alive(this);
    S->setValue(S->value() + (up ? -1 : 1));
    if (!alive || PageOf(tab).count < 1)
        return;
    FocusCell(tab, 0);
    if (tab == 1)
        ShowHighlight1();
    else
        ShowRowHighlight(tab);
}

// ---- The frame.

void Thumbnails::ShowHighlight1()
{
    HideHighlight();
    if (TotalImages == 0 || SelectedPicture < PageFirstPicture || SelectedPicture > PageLastPicture)
        return;
    const int c = SelectedPicture - PageFirstPicture;
    if (c < 0 || size_t(c) >= ThumbImage.size())
        return;
    PositionNumber[1]->setValue(SelectedPicture + 1);
    const NewImage *cell = ThumbImage[size_t(c)];
    const int L = twipsOf(cell->leftUnits() - 30), T = twipsOf(cell->topUnits() - 30);
    const int W = twipsOf(cell->widthUnits() + 60), H = twipsOf(cell->heightUnits() + 60);
    HighlightLine[0]->setPoints(L, T, L + W - 30, T);
    HighlightLine[1]->setPoints(L, T, L, T + H - 30);
    HighlightLine[2]->setPoints(L + W, T, L + W, T + H - 15);
    HighlightLine[3]->setPoints(L, T + H, L + W - 15, T + H);
    for (auto &line : HighlightLine)
        line->setVisible(true);
    HighlightShown[1] = true;
    // The frame shows before anything else runs.
    ThumbnailTabs->repaint();
}

void Thumbnails::ShowHighlight2()
{
    ShowRowHighlight(2);
}

void Thumbnails::ShowHighlight3()
{
    ShowRowHighlight(3);
}

void Thumbnails::ShowRowHighlight(int tab)
{
    HideHighlight();
    const TabPage page = PageOf(tab);
    if (page.count == 0 || page.selected < page.first || page.selected > page.last)
        return;
    const int c = page.selected - page.first;
    const auto &icons = tab == 2 ? VideoIcon : AudioIcon;
    const auto &names = tab == 2 ? VideoName : AudioName;
    if (c < 0 || size_t(c) >= icons.size())
        return;
    PositionNumber[tab]->setValue(page.selected + 1);
    const ui::PictureBox *icon = icons[size_t(c)];
    const ui::LabelControl &name = *names[size_t(c)];
    const double top = icon->topUnits() - 30, left = icon->leftUnits() - 30;
    const double bottom = top + 345, right = name.left() + name.width() + 30;
    HighlightLine[0]->setPoints(left, top, right, top);
    HighlightLine[1]->setPoints(left, top, left, bottom);
    HighlightLine[2]->setPoints(right, top, right, bottom);
    HighlightLine[3]->setPoints(left, bottom, right, bottom);
    for (auto &line : HighlightLine)
        line->setVisible(true);
    HighlightShown[tab] = true;
}

} // namespace quorvane
