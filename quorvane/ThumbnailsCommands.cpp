// The commands of the file menu on the selected entry of the current tab.
// The file work is quorvane/FileCommands.h, shared with the display
// windows; here the entry's path is formed, the dialogs are placed at its
// cell, and its cell shows what became of the file.
#include "common/Paths.h"
#include "controls/NewImage.h"
#include "controls/hTooltip.h"
#include "platform/ui/GraphicControls.h"
#include "platform/ui/PictureBox.h"
#include "quorvane/AlbumWindows.h"
#include "quorvane/CommandBar.h"
#include "quorvane/FileCommands.h"
#include "quorvane/Thumbnails.h"
#include "quorvane/core/MediaModule.h"
#include "quorvane/core/ThumbnailLayout.h"

#include <QPointer>
#include <QRect>

#include <cmath>

namespace quorvane {

namespace {

AlbumWindow DisplayWindowOf(int tab)
{
    return tab == 2 ? AlbumWindow::SingleVideo : tab == 3 ? AlbumWindow::SingleAudio : AlbumWindow::SingleImage;
}

QStringList &ListOf(int tab)
{
    return tab == 2 ? VideoFiles : tab == 3 ? AudioFiles : PictureFiles;
}

int twipsOf(double value)
{
    return int(std::lround(value));
}

} // namespace

// ---- The selection.

Thumbnails::Selection Thumbnails::CurrentSelection()
{
    Selection s;
    s.tab = CurrentTab();
    if (s.tab < 1 || s.tab > 3)
        return {};
    const TabPage page = PageOf(s.tab);
    const QStringList &list = ListOf(s.tab);
    s.index = page.selected;
    if (s.index < 0 || s.index >= page.count || s.index >= list.size())
        return {};
    s.entry = list[s.index];
    // A file deleted or moved away while shown: nothing to act on.
    if (s.entry.isEmpty() || (s.tab == 1 && s.entry == QLatin1String("(Deleted)")))
        return {};
    return s;
}

QString Thumbnails::SelectedFilePath()
{
    const Selection s = CurrentSelection();
    if (s.entry.isEmpty())
        return {};
    return AlbumMode ? s.entry : JoinPath(CurrentFolder, s.entry);
}

QRect Thumbnails::SelectedCellRect(const Selection &s)
{
    const TabPage page = PageOf(s.tab);
    const int c = s.index - page.first;
    const SurfaceWidget *cell = nullptr;
    if (s.tab == 1 && c >= 0 && size_t(c) < ThumbImage.size())
        cell = ThumbImage[size_t(c)];
    else if (s.tab == 2 && c >= 0 && size_t(c) < VideoIcon.size())
        cell = VideoIcon[size_t(c)];
    else if (s.tab == 3 && c >= 0 && size_t(c) < AudioIcon.size())
        cell = AudioIcon[size_t(c)];
    if (!cell)
        return {};
    return QRect(twipsOf(cell->leftUnits()), twipsOf(cell->topUnits()), twipsOf(cell->widthUnits()),
                 twipsOf(cell->heightUnits()));
}

void Thumbnails::RemoveEntry(int tab, int index, const QString &entry)
{
    if (tab < 1 || tab > 3)
        return;
    QStringList &list = ListOf(tab);
    // The lists may have been built anew while a dialog was open: only the
    // entry the command began with is marked.
    if (entry.isEmpty() || index < 0 || index >= list.size() || list[index] != entry)
        return;
    const TabPage page = PageOf(tab);
    page.selected = index;
    list[index].clear();
    const int c = index - page.first;
    const bool onPage = index >= page.first && index <= page.last && c >= 0;
    if (onPage && tab == 1 && size_t(c) < ThumbImage.size()) {
        NewImage *cell = ThumbImage[size_t(c)];
        cell->LoadDeleted();
        cell->moveUnits(cell->leftUnits(), cell->topUnits(), ThumbnailTwips - 60, ThumbnailTwips - 60);
    } else if (onPage && tab != 1) {
        auto &names = tab == 2 ? VideoName : AudioName;
        if (size_t(c) < names.size())
            names[size_t(c)]->setCaption(QStringLiteral("(Deleted)"));
    }
    HideHighlight();
    if (onPage)
        Windows().SetCellTip(tab, c, QString());
}

void Thumbnails::RefreshShownFolder()
{
    if (CommandBar *bar = Windows().CommandBarWindow())
        bar->refreshButton_Click();
    else
        ChangePattern();
}

// ---- The commands.

void Thumbnails::mnuRename_Click()
{
    const Selection s = CurrentSelection();
    if (s.entry.isEmpty() || AlbumMode)
        return;
    // The file is not to be in use while it is renamed.
    Windows().UnloadWindow(DisplayWindowOf(s.tab));
    const QRect cell = SelectedCellRect(s);
    if (cell.isNull())
        return;
    const int left = cell.left() + twipsOf(Left()) - 45;
    const int top = cell.top() + cell.height() + twipsOf(Top()) - (s.tab == 1 ? 0 : 15);
    filecommands::Rename(s.entry, left, top);
}

void Thumbnails::mnuCopy_Click()
{
    const QString path = SelectedFilePath();
    if (path.isEmpty())
        return;
    QPointer<Thumbnails> alive(this);
    const filecommands::Transfer copied = filecommands::Copy(path);
    if (alive && copied.intoShownFolder)
        RefreshShownFolder();
}

void Thumbnails::mnuMove_Click()
{
    const Selection s = CurrentSelection();
    const QString path = SelectedFilePath();
    if (path.isEmpty())
        return;
    QPointer<Thumbnails> alive(this);
    if (!filecommands::Move(path).done || !alive)
        return;
    DeleteAfterMove = true;
    RemoveSelectedFile(s);
}

void Thumbnails::mnuDelete_Click()
{
    const Selection s = CurrentSelection();
    const QString path = SelectedFilePath();
    if (path.isEmpty())
        return;
    QPointer<Thumbnails> alive(this);
    DeleteAfterMove = false;
    if (filecommands::Delete(path) && alive)
        RemoveSelectedFile(s);
}

void Thumbnails::mnuSlideshow_Click()
{
    const Selection s = CurrentSelection();
    if (s.tab != 1 || s.entry.isEmpty())
        return;
    QPointer<Thumbnails> alive(this);
    if (ui::Form *slideshow = Windows().LoadWindow(AlbumWindow::SlideshowController))
        slideshow->Show(true);
    Windows().ResumeThumbnailWheel();
    if (alive)
        FocusCell(1, SelectedPicture - PageFirstPicture);
}

void Thumbnails::mnuClipboard_Click()
{
    const QString path = SelectedFilePath();
    if (!path.isEmpty())
        filecommands::Clipboard(path);
}

void Thumbnails::mnuPaint_Click()
{
    const QString path = SelectedFilePath();
    if (!path.isEmpty())
        filecommands::Paint(path);
}

void Thumbnails::mnuPrint_Click()
{
    const QString path = SelectedFilePath();
    if (!path.isEmpty())
        filecommands::Print(path);
}

void Thumbnails::mnuEmail_Click()
{
    const QString path = SelectedFilePath();
    if (!path.isEmpty())
        filecommands::Email(path);
}

void Thumbnails::mnuShoot_Click()
{
    const Selection s = CurrentSelection();
    if (s.tab != 1 || s.entry.isEmpty())
        return;
    if (ui::Form *target = Windows().LoadWindow(AlbumWindow::Target))
        target->Show();
}

void Thumbnails::mnuProperties_Click()
{
    const Selection s = CurrentSelection();
    const QString path = SelectedFilePath();
    if (path.isEmpty())
        return;
    Windows().UnloadWindow(DisplayWindowOf(s.tab));
    const QRect cell = SelectedCellRect(s);
    const QPoint place =
        thumbnails::CellDialogPlace(cell, Windows().PropertiesSize(), MainOuterHeight(), MdiClientWidth, true);
    Windows().ShowProperties(path, place.x(), place.y());
}

void Thumbnails::mnuMP3_Click()
{
    const Selection s = CurrentSelection();
    if (s.tab != 3 || s.entry.isEmpty())
        return;
    const QString path = SelectedFilePath();
    Windows().UnloadWindow(AlbumWindow::SingleAudio);
    const QRect cell = SelectedCellRect(s);
    const QPoint place =
        thumbnails::CellDialogPlace(cell, Windows().Mp3TagSize(), MainOuterHeight(), MdiClientWidth, false);
    Windows().ShowMp3Tag(path, place.x(), place.y());
}

int Thumbnails::MainOuterHeight()
{
    return twipsOf(Windows().MainWindowPlacement().height());
}

} // namespace quorvane
