// The CD player's loading side: LoadAudio with its drive checks, the disc's
// identity and titles, and the track list.
#include "common/CDAudio.h"
#include "common/CdTitleTables.h"
#include "common/DataFile.h"
#include "common/FileSearch.h"
#include "common/MsgBoxEnhanced.h"
#include "common/ProgramVariables.h"
#include "common/SettingValues.h"
#include "controls/DarkGrid.h"
#include "platform/files/FileSystemObject.h"
#include "platform/media/CdDevice.h"
#include "platform/media/MciStrings.h"
#include "platform/settings/Settings.h"
#include "platform/ui/GraphicControls.h"
#include "platform/ui/Pointers.h"
#include "tessivo/PlayCD.h"
#include "tessivo/core/CdPlayerLogic.h"

#include <QCoreApplication>
#include <QHash>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace tessivo {

namespace {

// The drive of the list with this path, as the list has it now (its
// readiness read afresh); null when the list no longer has it.
std::shared_ptr<Drive> currentDrive(const std::shared_ptr<Drive> &drive)
{
    if (!drive || !FileSystem)
        return nullptr;
    for (const std::shared_ptr<Drive> &listed : FileSystem->Drives())
        if (listed->Path() == drive->Path())
            return listed;
    return nullptr;
}

QString devicePathOf(const Drive &drive)
{
    return drive.DevicePath().isEmpty() ? drive.Path() : drive.DevicePath();
}

void unloadPlayer(PlayerFace &face)
{
    if (ui::Form *player = face.loadedForm())
        player->Unload();
}

} // namespace

// ---- LoadAudio.

void PlayCD::LoadAudio()
{
    // Not re-entered: a call while one runs (the lookup and the messages let
    // events run) runs after it.
    if (m_loadDepth > 0) {
        m_pendingCommands << MediaCommand;
        return;
    }
    ++m_loadDepth;
    RunLoadAudio();
    while (!m_pendingCommands.isEmpty() && isLoaded() && !m_closePending) {
        MediaCommand = m_pendingCommands.takeFirst();
        RunLoadAudio();
    }
    --m_loadDepth;
    if (m_closePending) {
        m_closePending = false;
        m_pendingCommands.clear();
        if (isLoaded())
            Unload();
    }
}

QStringList PlayCD::takePendingLoads()
{
    return std::exchange(m_pendingCommands, {});
}

void PlayCD::RunLoadAudio()
{
    CDCommand = MediaCommand.trimmed();
    // One player plays at a time.
    PlayerWindows &windows = Windows();
    unloadPlayer(windows.SingleAudio());
    unloadPlayer(windows.SingleVideo());
    SongList->setVisible(false);
    // The drive, and whether its disc is to be loaded anew: another
    // drive, or another disc in the same drive.
    const cdplayer::CommandTarget target = cdplayer::ReadCommand(CDCommand, FileSystem.get());
    std::shared_ptr<Drive> drive = target.drive;
    if (target.empty) {
        // DriveEntry; when a drive walk elsewhere left it on no CD drive, the window's own.
        drive = DriveEntry;
        if ((!drive || drive->DriveType() != drivetype::CdRom) && m_drive)
            drive = m_drive;
    }
    const QString path = drive ? drive->Path() : QString();
    if (path != CDDriveLetter || (DiscLoaded && DiscChanged(drive))) {
        CDDriveLetter = path;
        Timer1->stop();
        StopCDAudio();
        CloseAllMCIDevices();
        DiscLoaded = false;
    }
    if (!DiscLoaded) {
        LoadDisc(drive);
        if (!DiscLoaded || !isLoaded())
            return;
    }
    Timer1->start();
    // A track the disc does not have counts as none.
    const int requested = target.track > 0 ? rowOfTrack(target.track) : 0;
    m_requestedTrack = requested >= 1 && requested <= TrackCount ? requested : 0;
    // The random option takes the next of its pass, a new pass after the last.
    CurrentTrack = cdplayer::StartTrack(
        m_requestedTrack, TrackCount, SequenceOption, sOption[3]->isEnabled(),
        [this](int row) { return SongList->RowSel(row); }, m_shuffle);
    if (TrackCount >= 1) {
        if (SongList->Row() == CurrentTrack)
            PlayCurrentTrack();
        else
            SongList->setRow(CurrentTrack);
    }
    if (!isLoaded())
        return;
    // A new disc's rows, now that it plays.
    StoreNewDisc();
    m_requestedTrack = 0;
    SongList->setVisible(true);
    Timer2->start();
    Show();
    if (!minimised())
        pauseButton->setFocus();
}

bool PlayCD::DiscChanged(const std::shared_ptr<Drive> &drive) const
{
    if (!drive)
        return true;
    // A look of its own at the drive: the window's device may not see a
    // disc taken out and another put in.
    cd::CdDevice probe;
    if (probe.open(devicePathOf(*drive)) != cd::Result::Ok)
        return true;
    const QString identity = probe.identity();
    return identity.isEmpty() || identity.compare(m_discIdentity, Qt::CaseInsensitive) != 0;
}

void PlayCD::CloseAfterCheck(const QString &message)
{
    GlobalMsgBox().MsgBox(message, 0, QStringLiteral("CD Player"));
    m_closingItself = true;
    Unload();
    m_closingItself = false;
}

// ---- LoadDisc.

void PlayCD::LoadDisc(std::shared_ptr<Drive> drive)
{
    // The CD drive list, refreshed for a command (and made when there is none yet).
    if (!MediaCommand.trimmed().isEmpty() || CdDriveCount == 0)
        ListCdDrives();
    if (CdDriveCount == 0) {
        CloseAfterCheck(QStringLiteral("No CD drives are available"));
        return;
    }
    if (!drive || drive->DriveType() != drivetype::CdRom) {
        CloseAfterCheck(QStringLiteral("The drive selected is not a CD drive"));
        return;
    }
    DriveEntry = drive;
    const std::shared_ptr<Drive> now = currentDrive(drive);
    if (!now || !now->IsReady()) {
        CloseAfterCheck(QStringLiteral("The CD drive is not ready"));
        return;
    }
    DriveEntry = drive = now;
    QString open = CdOpenCommand();
    if (!SendMciCommand(open)) {
        CloseAfterCheck(QStringLiteral("The CD drive is already in use"));
        return;
    }
    cd::CdDevice *device = mci::OpenDevice();
    const cd::TableOfContents *toc = device ? device->toc() : nullptr;
    if (!toc) {
        // A drive opens without a disc in it.
        CloseAfterCheck(QStringLiteral("The CD drive is not ready"));
        return;
    }
    // The "*.cda" files: the disc's audio tracks (data tracks only stand
    // first or last, so the audio tracks are a run).
    int audioCount = 0, firstAudio = 0;
    for (const cd::Track &track : toc->tracks()) {
        if (!track.audio)
            continue;
        if (audioCount++ == 0)
            firstAudio = track.number;
    }
    if (audioCount == 0) {
        CloseAfterCheck(QStringLiteral("The CD is not a music media"));
        return;
    }
    const ui::WaitPointer hourglass;
    DiscLoaded = true;
    m_drive = drive;
    m_trackOffset = firstAudio - 1;
    TrackCount = audioCount;
    m_positionTrack = 0;
    IdentifyDisc();
    if (!isLoaded())
        return;
    titleButton->setEnabled(!m_discIdentity.isEmpty());
    UpdateWindowCaption();
    CDTitleLabel->setCaption(cdplayer::LabelText(m_titles.title));
    CDArtistLabel->setCaption(cdplayer::LabelText(m_titles.artist));
    CDYearLabel->setCaption(cdplayer::YearText(m_titles.year));
    CDStyleLabel->setCaption(cdplayer::LabelText(m_titles.style));
    CDSongLabel->setCaption(QStringLiteral("Unknown"));
    FillSongList();
    // The stored option 3 with no track ticked: option 0, and 0 is stored.
    if (SequenceOption == 3 && !sOption[3]->isEnabled())
        SequenceOption = 0;
    m_shuffle.start(TrackCount); // each disc an order of its own tracks
    // Choosing it runs its handler, which stores it again only when that
    // changes the stored option (a write costs a commit before the disc plays).
    if (!sOption[size_t(SequenceOption)]->isChecked())
        sOption[size_t(SequenceOption)]->setChecked(true);
    // The window's own drive, whatever the lookup let other windows do to DriveEntry.
    DriveEntry = m_drive;
    InitCDDevice();
    if (TrackCount == 0)
        titleButton->setEnabled(false);
    Status1->setCaption(cdplayer::TracksStatus(TrackCount));
    Status2->setCaption(cdplayer::TotalTimeStatus(GetCDLength()));
    QCoreApplication::processEvents();
    // The track count (a new disc's row has it already).
    if (!m_discIdentity.isEmpty() && !m_newDisc && m_storedTracks != TrackCount)
        setCdTracks(m_discIdentity, TrackCount);
}

// ---- IdentifyDisc.

void PlayCD::IdentifyDisc()
{
    CurrentCdId = 0;
    CurrentCdNumber.clear();
    CurrentCdTitle.clear();
    CurrentCdArtist.clear();
    CurrentCdStyle.clear();
    CurrentCdYear = 0;
    SequenceOption = 0;
    m_discKey = 0;
    m_newDisc = false;
    m_storedTracks = m_storedSequence = -1;
    m_titles = CdDiscTitles();
    m_discIdentity = CurrentCdNumber = CdDiscIdentity();
    if (m_discIdentity.isEmpty())
        return; // a disc without identity stores nothing
    // The identity and numbers are bound values.
    bool download = false;
    if (const std::optional<CdTitleRow> row = findCdTitle(m_discIdentity)) {
        m_discKey = row->MediaID;
        m_storedTracks = row->MediaTracks;
        m_storedSequence = row->MediaSequence;
        SequenceOption = row->MediaSequence >= 0 && row->MediaSequence <= 3 ? row->MediaSequence : 0;
        download = !row->MediaDownloaded;
    } else {
        // A new disc: its row (with its own track count) and its default
        // songs are stored in one step once its first track has started,
        // unless the download needs the row first.
        m_newDisc = true;
        download = true;
    }
    if (download && SettingBoolean(keys::CddbAccess)) {
        if (m_newDisc)
            StoreNewDisc();
        if (m_discKey > 0) {
            CurrentCdId = m_discKey;
            const QPointer<PlayCD> self(this);
            DownloadCDDBTitles();
            if (!self || !isLoaded())
                return;
        }
    }
    // The disc's titles as stored now, by the window's own key: the
    // lookup let events run, and another window may have moved the
    // program-wide variables meanwhile.
    if (m_discKey > 0) {
        if (const std::optional<CdTitleRow> row = readCdTitle(m_discKey)) {
            m_titles.title = row->MediaTitle;
            m_titles.artist = row->MediaArtist;
            m_titles.style = row->MediaStyle;
            m_titles.year = row->MediaYear;
        }
    }
    if (m_newDisc)
        m_storedSequence = 0; // what the new row will hold
    CurrentCdId = m_discKey;
    CurrentCdNumber = m_discIdentity;
    CurrentCdTitle = m_titles.title;
    CurrentCdArtist = m_titles.artist;
    CurrentCdStyle = m_titles.style;
    CurrentCdYear = m_titles.year;
}

// ---- A new disc's rows.

QList<CdSongRow> PlayCD::DefaultSongs(int key) const
{
    QList<CdSongRow> songs;
    for (int row = 1; row <= TrackCount; ++row)
        songs.append({key, row, QString(), cdplayer::DefaultTrackTitle(row), false});
    return songs;
}

void PlayCD::StoreNewDisc()
{
    if (!m_newDisc)
        return;
    m_newDisc = false;
    // The row and its songs in one step, or nothing (a data file that
    // refuses leaves no row without songs behind; the disc plays all the same).
    Transaction transaction(DataConnection);
    const std::optional<int> key = transaction.isActive() ? addCdTitle(m_discIdentity, TrackCount) : std::nullopt;
    // Another program may have added the disc meanwhile: its songs stay.
    const bool stored =
        key && (!cdSongs(*key).isEmpty() || replaceCdSongs(*key, DefaultSongs(*key))) && transaction.commit();
    if (!stored)
        return;
    m_discKey = *key;
    m_storedTracks = TrackCount;
    m_storedSequence = 0;
    if (CurrentCdNumber == m_discIdentity)
        CurrentCdId = m_discKey;
    // An option chosen meanwhile is stored with it.
    if (SequenceOption != 0 && setCdSequence(m_discIdentity, SequenceOption))
        m_storedSequence = SequenceOption;
}

// ---- The track list.

void PlayCD::FillSongList()
{
    // One read for all tracks; a disc without rows gets its default rows in one step.
    QList<CdSongRow> songs;
    if (m_newDisc) {
        songs = DefaultSongs(0);
    } else if (m_discKey > 0) {
        songs = cdSongs(m_discKey);
        if (songs.isEmpty()) {
            const QList<CdSongRow> defaults = DefaultSongs(m_discKey);
            if (replaceCdSongs(m_discKey, defaults))
                songs = defaults;
        }
    }
    // The first row of each track counts; gaps take the default title.
    QHash<int, CdSongRow> byTrack;
    for (const CdSongRow &song : songs)
        if (!byTrack.contains(song.SongTrack))
            byTrack.insert(song.SongTrack, song);
    SongList->ResetSelectedRows();
    sOption[3]->setEnabled(false);
    m_fillingList = true;
    SongList->setRows(TrackCount);
    bool anyTicked = false, anyUnticked = false;
    for (int row = 1; row <= TrackCount; ++row) {
        QString title = cdplayer::DefaultTrackTitle(row);
        bool selected = false;
        if (const auto found = byTrack.constFind(row); found != byTrack.constEnd()) {
            if (!found->SongTitle.isEmpty())
                title = found->SongTitle;
            selected = found->SongSelected;
        }
        if (selected) {
            SongList->setRowSel(row, true);
            anyTicked = true;
        } else {
            anyUnticked = true;
        }
        SongList->setCellData(0, row, title);
        SongList->setCellData(1, row, GetCDTrackLength(discTrack(row)).left(5));
    }
    m_fillingList = false;
    sOption[3]->setEnabled(anyTicked);
    deselectButton->setEnabled(anyTicked);
    selectButton->setEnabled(anyUnticked);
}

// ---- The title editor's titles.

CdTitleEdit PlayCD::DiscTitles() const
{
    CdTitleEdit edit;
    edit.key = m_discKey;
    edit.identity = m_discIdentity;
    edit.titles = m_titles;
    edit.titles.trackTitles.clear();
    for (int row = 1; row <= SongList->Rows(); ++row)
        edit.titles.trackTitles << SongList->CellData(0, row).toString();
    return edit;
}

void PlayCD::TitlesEdited(const CdTitleEdit &edit)
{
    if (!DiscLoaded || !edit.sameDisc(DiscTitles()))
        return;
    if (m_discKey == 0)
        m_discKey = edit.key;
    m_titles.title = edit.titles.title;
    m_titles.artist = edit.titles.artist;
    m_titles.style = edit.titles.style;
    m_titles.year = edit.titles.year;
    CDTitleLabel->setCaption(cdplayer::LabelText(m_titles.title));
    CDArtistLabel->setCaption(cdplayer::LabelText(m_titles.artist));
    CDYearLabel->setCaption(cdplayer::YearText(m_titles.year));
    CDStyleLabel->setCaption(cdplayer::LabelText(m_titles.style));
    const int rows = std::min(SongList->Rows(), edit.trackCount());
    for (int row = 1; row <= rows; ++row) {
        const QString &title = edit.titles.trackTitles[row - 1];
        SongList->setCellData(0, row, title);
        if (row == SongList->Row())
            CDSongLabel->setCaption(cdplayer::SongLabelText(title, row));
    }
}

} // namespace tessivo
