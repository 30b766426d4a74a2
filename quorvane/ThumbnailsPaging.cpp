// The thumbnail window's pages: each tab's visible page filled from its
// list, the cells emptied before, and the names cut to their labels.
//
// The picture page does at once all that needs no picture (the count line,
// the page values, the caption, the tips, the visible cells) and has the
// page's pictures decoded side by side; they arrive in cell order, and each
// cell takes its picture and its shape as it comes, so that the page ends
// exactly as a fill that decoded one picture after the other.
#include "common/CDAudio.h"
#include "common/LoadingMessage.h"
#include "common/NumericText.h"
#include "common/Paths.h"
#include "common/ProgramVariables.h"
#include "controls/NewImage.h"
#include "controls/NewTabControl.h"
#include "controls/hTooltip.h"
#include "platform/core/Twips.h"
#include "platform/imaging/PictureDecoder.h"
#include "platform/ui/GraphicControls.h"
#include "platform/ui/PictureBox.h"
#include "quorvane/AlbumWindows.h"
#include "quorvane/Thumbnails.h"
#include "quorvane/core/MediaModule.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>

namespace quorvane {

namespace {

bool deletedPicture(const QString &entry)
{
    return entry.isEmpty() || entry == QLatin1String("(Deleted)");
}

// The tip of a CD track: it has no file to describe.
QString cdTrackTip(const QString &entry)
{
    return QStringLiteral("File:    ") + entry + QStringLiteral("\r\nType: CD Audio");
}

} // namespace

QString Thumbnails::FullPath(const QString &entry)
{
    return AlbumMode ? entry : JoinPath(CurrentFolder, entry);
}

QString Thumbnails::ShownName(const QString &entry)
{
    return AlbumMode ? FileNamePart(entry) : entry;
}

QString Thumbnails::CountLine(int start, int cells, int count, const char *suffix) const
{
    const int last = count > start + cells ? start + cells : count;
    return GroupedDigits(start + 1) + QStringLiteral(" to ") + GroupedDigits(last) + QStringLiteral(" of ")
           + GroupedDigits(count) + QLatin1String(suffix);
}

void Thumbnails::HideDisplayWindow(AlbumWindow id, bool open)
{
    if (!open)
        return;
    if (ui::Form *window = Windows().Window(id)) {
        window->Hide();
        if (!RebuildingForms)
            Windows().UnloadWindow(id);
    }
}

// ---- Pictures.

void Thumbnails::FillPicturePage()
{
    QPointer<Thumbnails> alive(this);
    if (!m_waitCursor) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        m_waitCursor = true;
    }
    HideDisplayWindow(AlbumWindow::SingleImage, SingleImageOpen);
    if (!alive)
        return;
    if (!LoadingNotice) {
        LoadingNotice = std::make_unique<LoadingMessage>();
        LoadingNotice->Show(false);
        LoadingNotice->repaint();
    }
    HideHighlight();
    CountLabel[1]->setCaption(CountLine(StartImage, PicsPerPage, TotalImages, " picture files"));
    PageFirstPicture = StartImage;
    PageLastPicture = 0;
    ClearPictureCells();

    std::vector<PendingPicture> pending;
    int last = StartImage;
    for (int i = 0; i < PicsPerPage; ++i) {
        const int p = StartImage + i;
        if (p >= TotalImages || p >= PictureFiles.size())
            break;
        last = p;
        NewImage *cell = ThumbImage[size_t(i)];
        const QString &entry = PictureFiles[p];
        if (deletedPicture(entry)) {
            cell->LoadDeleted();
        } else {
            const QString path = FullPath(entry);
            pending.push_back({i, path});
            // Empty until its picture comes, rather than the last page's.
            cell->Cls();
            if (ShowPopupDataFlag && TTHelpText) {
                TTHelpText->RemoveTool(cell);
                TTHelpText->AddTool(cell, BuildFileInfoText(ShownName(entry), path), true);
            }
        }
        if (!RebuildingForms) {
            cell->show();
            SetTabStop(cell, true);
        }
    }
    PageLastPicture = std::min(last, TotalImages - 1);
    ThumbnailTabs->setCaption(1, TabCaption(1, TotalImages));

    // A page decoded earlier and not yet shown gives way to this one.
    if (pending.empty()) {
        EndPictureDecoding();
        return;
    }
    m_pendingPictures = std::move(pending);
    const double side = ThumbnailTwips - 60;
    const QSize fit(twips::toPixelsX(side), twips::toPixelsY(side));
    QStringList paths;
    for (const PendingPicture &p : m_pendingPictures)
        paths << p.path;
    if (imaging::PictureDecoder *decoder = PictureDecoder.get()) {
        ConnectDecoder(decoder);
        m_picturePage = decoder->DecodePage(paths, fit, this);
        return;
    }
    // Without the decoder service, one picture after the other.
    m_picturePage = 0;
    for (const PendingPicture &p : m_pendingPictures)
        GivePicture(p, imaging::Decode(p.path, fit));
    EndPictureDecoding();
}

void Thumbnails::ConnectDecoder(imaging::PictureDecoder *decoder)
{
    if (decoder == m_decoder)
        return;
    if (m_decoder)
        disconnect(m_decoder, nullptr, this, nullptr);
    m_decoder = decoder;
    connect(decoder, &imaging::PictureDecoder::pictureDecoded, this, &Thumbnails::PictureDecoded);
    connect(decoder, &imaging::PictureDecoder::pageDecoded, this, &Thumbnails::PicturePageDecoded);
    connect(decoder, &QObject::destroyed, this, [this] {
        m_decoder = nullptr;
        EndPictureDecoding();
    });
}

void Thumbnails::PictureDecoded(int page, int index, const imaging::Picture &picture)
{
    if (page != m_picturePage || index < 0 || size_t(index) >= m_pendingPictures.size())
        return;
    GivePicture(m_pendingPictures[size_t(index)], picture);
}

void Thumbnails::PicturePageDecoded(int page)
{
    if (page == m_picturePage)
        EndPictureDecoding();
}

void Thumbnails::GivePicture(const PendingPicture &pending, const imaging::Picture &picture)
{
    if (pending.cell < 0 || size_t(pending.cell) >= ThumbImage.size())
        return;
    // Deleted or moved away while the page was decoding: its cell stays so.
    const int p = PageFirstPicture + pending.cell;
    if (p < PictureFiles.size() && deletedPicture(PictureFiles[p]))
        return;
    // A file that cannot be read shows the invalid-picture image, shaped by its aspect.
    const QImage &invalid = InvalidImage->picture();
    DimensionPicture->setPicture(picture.ok ? picture.image : invalid);
    const QSize natural = picture.ok ? picture.naturalSize : invalid.size();
    NewImage *cell = ThumbImage[size_t(pending.cell)];
    const double side = ThumbnailTwips - 60;
    double width = side, height = side;
    if (natural.width() > 0 && natural.height() > 0) {
        if (natural.width() > natural.height())
            height = double(natural.height()) / natural.width() * side;
        else
            width = double(natural.width()) / natural.height() * side;
    }
    cell->moveUnits(cell->leftUnits(), cell->topUnits(), width, height);
    cell->LoadFile(pending.path, DimensionPicture);
    // The frame of the selection follows its cell's new shape.
    if (HighlightShown[1] && CurrentTab() == 1 && SelectedPicture - PageFirstPicture == pending.cell)
        ShowHighlight1();
}

void Thumbnails::EndPictureDecoding()
{
    if (m_picturePage != 0 && m_decoder)
        m_decoder->DropPage();
    m_picturePage = 0;
    m_pendingPictures.clear();
    if (LoadingNotice) {
        LoadingNotice->Unload();
        LoadingNotice.reset();
    }
    if (m_waitCursor) {
        m_waitCursor = false;
        QGuiApplication::restoreOverrideCursor();
    }
}

void Thumbnails::ClearPictureCells()
{
    const double side = ThumbnailTwips - 60;
    for (int i = 0; i < PicsPerPage && size_t(i) < ThumbImage.size(); ++i) {
        NewImage *cell = ThumbImage[size_t(i)];
        cell->hide();
        SetTabStop(cell, false);
        if (i == 0)
            cell->LoadFile(QString(), nullptr);
        cell->moveUnits(cell->leftUnits(), cell->topUnits(), side, side);
        if (i == 0)
            cell->Refresh();
        if (TTHelpText)
            TTHelpText->RemoveTool(cell);
    }
}

// ---- Videos and audio files.

void Thumbnails::FillVideoPage()
{
    FillListPage(true);
}

void Thumbnails::FillAudioPage()
{
    FillListPage(false);
}

void Thumbnails::FillListPage(bool video)
{
    QPointer<Thumbnails> alive(this);
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    struct RestoreCursor {
        ~RestoreCursor() { QGuiApplication::restoreOverrideCursor(); }
    } restore;
    if (video) {
        HideDisplayWindow(AlbumWindow::SingleVideo, SingleVideoOpen);
    } else if (SingleAudioOpen && !RebuildingForms) {
        // The audio window only goes down, so that what it plays goes on.
        if (ui::Form *audio = Windows().Window(AlbumWindow::SingleAudio))
            audio->setWindowStateCode(ui::state::Minimized);
    }
    if (!alive)
        return;
    HideHighlight();
    const int tab = video ? 2 : 3;
    const TabPage page = PageOf(tab);
    const int start = page.start;
    const int cells = page.cells;
    const int count = page.count;
    const QStringList &list = video ? VideoFiles : AudioFiles;
    auto &icons = video ? VideoIcon : AudioIcon;
    auto &names = video ? VideoName : AudioName;
    CountLabel[tab]->setCaption(CountLine(start, cells, count, video ? " video files" : " audio files"));
    page.first = start;
    page.last = 0;
    ClearListCells(video);

    // An audio list whose first entry is a CD track is that disc's: its
    // tracks show their titles, by their own track numbers.
    bool cdTitles = false;
    if (!video) {
        const int fill = ++m_audioFill;
        DriveEntry.reset();
        if (!list.isEmpty()) {
            if (const std::optional<CdTrackLocation> cd = ParseCdTrackAddress(FullPath(list.first()))) {
                DriveEntry = cd->drive;
                CloseAllMCIDevices();
                cdTitles = LoadCDDiscInfo();
                QCoreApplication::processEvents();
                // A page asked for while the titles were fetched has filled the cells.
                if (!alive || fill != m_audioFill)
                    return;
            }
        }
    }

    int last = start;
    for (int i = 0; i < cells && size_t(i) < icons.size(); ++i) {
        const int p = start + i;
        if (p >= count || p >= list.size())
            break;
        last = p;
        const QString &entry = list[p];
        ui::LabelControl &name = *names[size_t(i)];
        if (entry.isEmpty()) {
            name.setCaption(QStringLiteral("(Deleted)"));
        } else {
            QString caption = ShownName(entry);
            if (cdTitles) {
                // A track without a title of its own keeps its entry.
                if (const std::optional<CdTrackLocation> cd = ParseCdTrackAddress(FullPath(entry))) {
                    const QString title = cd->track < CdTrackTitles.size() ? CdTrackTitles[cd->track] : QString();
                    if (!title.isEmpty())
                        caption = title;
                }
            }
            name.setCaption(caption);
            if (ShowPopupDataFlag && TTHelpText) {
                QWidget *icon = icons[size_t(i)];
                TTHelpText->RemoveTool(icon);
                const bool cdTrack = !video && FileExtension(entry) == QLatin1String("cda");
                TTHelpText->AddTool(icon,
                                    cdTrack ? cdTrackTip(entry) : BuildFileInfoText(ShownName(entry), FullPath(entry)),
                                    false);
            }
        }
        AdjustFilename(name);
        if (!RebuildingForms) {
            icons[size_t(i)]->show();
            SetTabStop(icons[size_t(i)], true);
            name.setVisible(true);
        }
    }
    page.last = std::min(last, count - 1);
    ThumbnailTabs->setCaption(tab, TabCaption(tab, count));
}

void Thumbnails::ClearVideoCells()
{
    ClearListCells(true);
}

void Thumbnails::ClearAudioCells()
{
    ClearListCells(false);
}

void Thumbnails::ClearListCells(bool video)
{
    auto &icons = video ? VideoIcon : AudioIcon;
    auto &names = video ? VideoName : AudioName;
    const int cells = video ? VideosPerPage : AudiosPerPage;
    for (int i = 0; i < cells && size_t(i) < icons.size(); ++i) {
        names[size_t(i)]->setVisible(false);
        icons[size_t(i)]->hide();
        SetTabStop(icons[size_t(i)], false);
        if (TTHelpText)
            TTHelpText->RemoveTool(icons[size_t(i)]);
    }
}

// ---- Names.

void Thumbnails::ShowRenamedEntry(int tab, int index)
{
    const TabPage page = PageOf(tab);
    const QStringList &list = tab == 1 ? PictureFiles : tab == 2 ? VideoFiles : AudioFiles;
    const int cell = index - page.first;
    if (index < 0 || index >= list.size() || cell < 0 || cell >= page.cells)
        return;
    const QString &entry = list[index];
    QWidget *target = nullptr;
    if (tab == 1) {
        if (size_t(cell) < ThumbImage.size())
            target = ThumbImage[size_t(cell)];
    } else {
        auto &icons = tab == 2 ? VideoIcon : AudioIcon;
        auto &names = tab == 2 ? VideoName : AudioName;
        if (size_t(cell) < icons.size() && size_t(cell) < names.size()) {
            target = icons[size_t(cell)];
            names[size_t(cell)]->setCaption(ShownName(entry));
            AdjustFilename(*names[size_t(cell)]);
        }
    }
    if (target && ShowPopupDataFlag && TTHelpText) {
        TTHelpText->RemoveTool(target);
        TTHelpText->AddTool(target, BuildFileInfoText(ShownName(entry), FullPath(entry)), tab == 1);
    }
    if (tab == 2)
        ShowHighlight2();
    else if (tab == 3)
        ShowHighlight3();
}

void Thumbnails::AdjustFilename(ui::LabelControl &label)
{
    QString text = label.caption();
    const ui::Surface &measure = surface();
    const double wanted = measure.textWidth(text) + 45;
    label.move(label.left(), label.top(), std::min<double>(wanted, MaxNameWidth), label.height());
    const double limit = twips::roundHalfEven(label.width());
    // Not even an empty name fits: the label keeps its caption.
    if (measure.textWidth(QString()) + 45 > limit)
        return;
    while (!text.isEmpty() && measure.textWidth(text) + 45 > limit) {
        // A character outside the basic plane goes whole.
        const bool pair = text.size() >= 2 && text.back().isLowSurrogate() && text[text.size() - 2].isHighSurrogate();
        text.chop(pair ? 2 : 1);
    }
    label.setCaption(text);
}

} // namespace quorvane
