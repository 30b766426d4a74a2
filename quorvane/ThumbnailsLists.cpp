// The thumbnail window's lists: ChangePattern and ChangeDirectory.
#include "common/MessageSink.h"
#include "common/PlaylistTables.h"
#include "common/SettingValues.h"
#include "controls/Ciferra.h"
#include "controls/Divider3D.h"
#include "controls/NewImage.h"
#include "controls/NewTabControl.h"
#include "controls/ThumbnailScroll.h"
#include "platform/settings/Settings.h"
#include "platform/ui/GraphicControls.h"
#include "platform/ui/PictureBox.h"
#include "quorvane/AlbumWindows.h"
#include "quorvane/Thumbnails.h"
#include "quorvane/core/MediaModule.h"

#include <QCoreApplication>
#include <QPointer>

namespace quorvane {

using thumbnails::Kind;

namespace {
QStringList &listOf(Kind kind)
{
    return kind == thumbnails::Pictures ? PictureFiles : kind == thumbnails::Videos ? VideoFiles : AudioFiles;
}
} // namespace

void Thumbnails::ChangePattern()
{
    PictureDisplayMask = GetSetting(keys::SelectPictures);
    VideoDisplayMask = GetSetting(keys::SelectVideos);
    AudioDisplayMask = GetSetting(keys::SelectAudios);
    FileSortOrder = SettingWholeNumber(keys::SortOrder, 1);
    SortDescendingFlag = SettingBoolean(keys::SortDescending);
    const thumbnails::Patterns patterns =
        thumbnails::BuildPatterns(PictureDisplayMask, VideoDisplayMask, AudioDisplayMask);
    PicturePattern = patterns.picture;
    VideoPattern = patterns.video;
    AudioPattern = patterns.audio;
    ChangeDirectory();
}

void Thumbnails::ChangeDirectory()
{
    QPointer<Thumbnails> alive(this);
    setFocus();
    if (!RebuildingForms)
        CloseDisplayWindows();
    ResetTabs();
    FillLists();
    if (!alive)
        return;
    if (!RebuildingForms)
        OpenFirstTab();
    if (alive)
        ThumbnailTabs->show();
}

void Thumbnails::CloseDisplayWindows()
{
    // The audio window stays loaded, so that a playing file goes on.
    if (SingleAudioOpen)
        if (ui::Form *audio = Windows().Window(AlbumWindow::SingleAudio))
            audio->setWindowStateCode(ui::state::Minimized);
    for (AlbumWindow id : {AlbumWindow::SingleVideo, AlbumWindow::SingleImage}) {
        const bool open = id == AlbumWindow::SingleVideo ? SingleVideoOpen : SingleImageOpen;
        if (!open)
            continue;
        if (ui::Form *window = Windows().Window(id)) {
            window->Hide();
            Windows().UnloadWindow(id);
        }
    }
}

void Thumbnails::ResetTabs()
{
    ThumbnailTabs->hide();
    TotalImages = TotalVideos = TotalAudios = 0;
    ThumbnailTabs->setCaption(1, QStringLiteral("Pictures"));
    ThumbnailTabs->setCaption(2, QStringLiteral("Videos"));
    ThumbnailTabs->setCaption(3, QStringLiteral("Audios"));
    for (int i = 1; i <= 3; ++i) {
        VScroll[i]->hide();
        CountLabel[i]->setVisible(false);
        PositionLabel[i]->setVisible(false);
        PositionNumber[i]->hide();
    }
    Separator->hide();
    SizeLabel->setVisible(false);
    ThumbnailSize->hide();
    InchLabel->setVisible(false);
}

void Thumbnails::FillLists()
{
    thumbnails::Lists lists;
    if (AlbumMode) {
        lists = thumbnails::AlbumLists(playlistFiles(CurrentAlbumID));
    } else {
        const int order = thumbnails::ListingOrder(FileSortOrder);
        const thumbnails::Patterns patterns{PicturePattern, VideoPattern, AudioPattern};
        // A folder that cannot be listed leaves the three lists empty.
        if (const auto entries = thumbnails::ListFolder(CurrentFolder, order == 4, order == 3))
            lists = thumbnails::FolderLists(*entries, patterns, order, SortDescendingFlag);
    }
    QPointer<Thumbnails> alive(this);
    for (int k = 0; k < thumbnails::KindCount; ++k) {
        const Kind kind = Kind(k);
        QStringList &list = listOf(kind);
        list = lists.files[k];
        list.append(QString()); // the spare element
        Total(kind) = int(lists.files[k].size());
        if (lists.capped[k] && !AlbumMode) {
            ShowMessage(thumbnails::CappedMessage(kind));
            if (!alive)
                return;
        }
        const int tab = k + 1;
        VScroll[tab]->setMax(thumbnails::ScrollMax(Total(kind), CellsPerPage(kind)));
        // Back to the first page; an unchanged position raises no change, so
        // the handler runs directly.
        if (VScroll[tab]->value() <= 0)
            VScroll_Change(tab, 0);
        else
            VScroll[tab]->setValue(0);
        if (!alive)
            return;
    }
}

void Thumbnails::OpenFirstTab()
{
    int tab = 1;
    if (TotalImages < 1) {
        HideHighlight();
        if (TotalVideos > 0)
            tab = 2;
        else if (TotalAudios > 0)
            tab = 3;
    }
    ThumbnailTabs->setCurrentTab(static_cast<qint16>(tab));
    FirstCell(tab)->setFocus();
    QCoreApplication::processEvents();
}

} // namespace quorvane
