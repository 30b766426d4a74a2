// The CD player's playing side: starting a track, following the disc, what
// follows a track's end under each play-sequence option, the transport
// buttons, the position and volume sliders, mute, the ticks, the options
// and the current-song notice. Every CD routine answers its failure; a step
// that fails ends its handler there.
#include "common/CDAudio.h"
#include "common/CdTitleTables.h"
#include "common/SettingValues.h"
#include "controls/DarkGrid.h"
#include "controls/NewSlider.h"
#include "platform/files/FileSystemObject.h"
#include "platform/media/CdDevice.h"
#include "platform/media/MciStrings.h"
#include "platform/ui/GraphicControls.h"
#include "platform/ui/PictureBox.h"
#include "tessivo/PlayCD.h"
#include "tessivo/PlayerParts.h"
#include "tessivo/PlaylistGrid.h"
#include "tessivo/SongNotice.h"
#include "tessivo/VolumeDisplay.h"
#include "tessivo/core/CdPlayerLogic.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace tessivo {

namespace {

const QString Playing = QStringLiteral("Playing");
const QString Paused = QStringLiteral("Paused");
const QString Stopped = QStringLiteral("Stopped");

} // namespace

void PlayCD::ConnectPlaying()
{
    m_volume = std::make_unique<VolumeDisplay>(Slider2, Volume.get(), muteButton, Timer2);
    ConnectTransportHandlers(this);
    const struct {
        QPushButton *button;
        void (PlayCD::*handler)();
    } buttons[] = {
        {ejectButton, &PlayCD::ejectButton_Click},
        {selectButton, &PlayCD::selectButton_Click},
        {deselectButton, &PlayCD::deselectButton_Click},
        {titleButton, &PlayCD::titleButton_Click},
    };
    for (const auto &b : buttons)
        connect(b.button, &QPushButton::clicked, this, [this, handler = b.handler] { (this->*handler)(); });
    Slider1->Changed.connect([this](int) { Slider1_Changed(); });
    Slider1->GotFocus.connect([this] { Slider1_GotFocus(); });
    // An option set from code runs its handler too.
    for (int i = 0; i < 4; ++i)
        connect(sOption[size_t(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                sOption_Click(i);
        });
    SongList->RowColChange.connect([this] { SongList_RowColChange(); });
    SongList->RowSelected.connect([this](int &) { SongList_RowSelected(); });
    SongList->RowDeselected.connect([this](int &) { SongList_RowDeselected(); });
    SongList->RowsDeselected.connect([this] { SongList_RowsDeselected(); });
    SongList->SelectionChanged.connect([this](int &row) { SongList_SelectionChanged(row); });
}

bool PlayCD::VolumeUpdating() const
{
    return m_volume->VolumeUpdating;
}

// ---- Starting a track.

void PlayCD::PlayCurrentTrack()
{
    // Not nested: a start asked for while one lets events run starts the
    // list's row once that one is done.
    if (m_starting) {
        m_startPending = true;
        return;
    }
    const QPointer<PlayCD> self(this);
    m_starting = true;
    do {
        m_startPending = false;
        Timer1->stop();
        CurrentTrack = SongList->Row();
        // The seek is skipped only when the disc has moved into this track
        // by itself (the last position read shows it there).
        const bool movedThere = LastStartedTrack != 0 && CurrentTrack == LastStartedTrack + 1
                                && rowOfTrack(m_positionTrack) == CurrentTrack;
        if (!movedThere)
            PlayCDFrom(discTrack(CurrentTrack));
        LastStartedTrack = CurrentTrack;
        ShowTrackInfo();
        StatusLabel->setCaption(Playing);
        cTimeLabel->setCaption(QStringLiteral("00:00"));
        PlayCDAudio();
        QCoreApplication::processEvents();
        if (!self || !isLoaded()) {
            if (self)
                m_starting = false;
            return;
        }
    } while (m_startPending);
    m_starting = false;
    CDSongLabel->setCaption(cdplayer::SongLabelText(SongList->CellData(0, CurrentTrack).toString(), CurrentTrack));
    UpdateWindowCaption();
    Timer1->start();
    if (SettingNumber(keys::ShowSongChangePopup) == 1)
        ShowSongBalloon(cdplayer::NoticeText(CDArtistLabel->caption(), CDSongLabel->caption(), TitleLabel->caption(),
                                             tTimeLabel->caption()));
}

void PlayCD::ShowTrackInfo()
{
    TitleLabel->setCaption(cdplayer::TrackLabelText(CurrentTrack));
    const QString length = GetCDTrackLength(discTrack(CurrentTrack));
    tTimeLabel->setCaption(QStringLiteral("/ ") + length.left(5));
    m_trackSeconds = cdplayer::LengthSeconds(length);
    StatusLabel->setCaption(Playing);
    Slider1->setMax(m_trackSeconds);
    Slider1->setLargeChange(cdplayer::LargeChange(m_trackSeconds));
    Slider1->setValue(0);
}

void PlayCD::selectRow(int row)
{
    if (row < 1 || row > SongList->Rows())
        return;
    // The row change starts the track; a row that is current already starts anew.
    if (SongList->Row() == row)
        PlayCurrentTrack();
    else
        SongList->setRow(row);
}

// ---- The position timer.

bool PlayCD::driveReady() const
{
    if (!m_drive)
        return false;
    const QString device = m_drive->DevicePath().isEmpty() ? m_drive->Path() : m_drive->DevicePath();
    // The window's own drive: the program's device may have been opened on
    // another drive by a disc walk elsewhere.
    if (cd::CdDevice *open = mci::OpenDevice(); open && open->path() == device)
        return open->mediaPresent();
    cd::CdDevice probe;
    return probe.open(device) == cd::Result::Ok && probe.mediaPresent();
}

void PlayCD::Timer1_Timer()
{
    const bool stopped = GetCDModeText() == Stopped;
    if (!stopped) {
        const std::optional<cdplayer::Position> position = cdplayer::ReadPosition(GetCDPosition());
        // An empty or garbled reply reads track 0: no track changes.
        m_positionTrack = position ? position->track : 0;
        if (position) {
            TrackElapsed = position->seconds;
            if (!Slider1->Scrolling())
                Slider1->setValue(TrackElapsed);
            cTimeLabel->setCaption(position->clock);
        }
    }
    cdplayer::TickState state;
    state.stopped = stopped;
    state.driveReady = stopped && driveReady();
    const int positionRow = m_positionTrack > m_trackOffset ? rowOfTrack(m_positionTrack) : 0;
    state.positionTrack = positionRow;
    state.currentTrack = CurrentTrack;
    state.trackCount = TrackCount;
    state.sequence = SequenceOption;
    state.continuousPlay = Check1->isChecked();
    switch (cdplayer::TickRule(state)) {
    case cdplayer::TickStep::Nothing: break;
    case cdplayer::TickStep::Restart: PlayCurrentTrack(); break;
    case cdplayer::TickStep::FollowDisc:
        m_followingDisc = true;
        CurrentTrack = positionRow;
        ShowTrackInfo();
        SongList->setRow(CurrentTrack);
        CDSongLabel->setCaption(cdplayer::SongLabelText(SongList->CellData(0, CurrentTrack).toString(), CurrentTrack));
        UpdateWindowCaption();
        m_followingDisc = false;
        break;
    case cdplayer::TickStep::RandomTrack: StartRandomTrack(); break;
    case cdplayer::TickStep::SelectedTrack: StartSelectedTrack(); break;
    case cdplayer::TickStep::StopAtEnd:
        Timer1->stop();
        StatusLabel->setCaption(Stopped);
        SeekCDAudio(discTrack(1));
        if (!minimised())
            playButton->setFocus();
        break;
    case cdplayer::TickStep::FirstTrack:
        CurrentTrack = 1;
        selectRow(1);
        break;
    case cdplayer::TickStep::Close:
        Timer1->stop();
        Unload();
        break;
    }
}

// ---- The transport buttons.

void PlayCD::playButton_Click()
{
    StatusLabel->setCaption(Playing);
    PlayCDAudio();
    const QPointer<PlayCD> self(this);
    QCoreApplication::processEvents();
    if (!self || !isLoaded())
        return;
    pauseButton->setFocus();
    Timer1->start();
}

void PlayCD::pauseButton_Click()
{
    Timer1->stop();
    StatusLabel->setCaption(Paused);
    PauseCDAudio();
    const QPointer<PlayCD> self(this);
    QCoreApplication::processEvents();
    if (self && isLoaded())
        playButton->setFocus();
}

void PlayCD::stopButton_Click()
{
    Timer1->stop();
    StatusLabel->setCaption(Stopped);
    Slider1->setValue(0);
    cTimeLabel->setCaption(QStringLiteral("00:00"));
    StopCDAudio();
    SeekCDAudio(discTrack(CurrentTrack));
    const QPointer<PlayCD> self(this);
    QCoreApplication::processEvents();
    if (self && isLoaded())
        playButton->setFocus();
}

void PlayCD::restartButton_Click()
{
    if (const std::optional<int> row =
            cdplayer::RestartRow(cTimeLabel->caption(), TrackElapsed, CurrentTrack, TrackCount)) {
        selectRow(*row);
        return;
    }
    Slider1->setValue(0);
    ChangeCDPosition();
}

void PlayCD::fbButton_Click()
{
    const int step = Slider1->LargeChange();
    if (Slider1->value() - step < 1)
        restartButton_Click();
    else
        JumpCDBackward(step * 1000);
}

void PlayCD::ffButton_Click()
{
    const int step = Slider1->LargeChange();
    if (Slider1->value() + step < Slider1->Max())
        JumpCDForward(step * 1000);
    else
        NextTrack();
}

void PlayCD::nextButton_Click()
{
    NextTrack();
}

void PlayCD::NextTrack()
{
    LastStartedTrack = 0;
    // While a start lets events run, quick requests count from the row it will start.
    const int current = m_starting ? SongList->Row() : CurrentTrack;
    const cdplayer::NextStep step = cdplayer::NextTrackRule(SequenceOption, current, TrackCount);
    switch (step.kind) {
    case cdplayer::NextStep::Nothing: break;
    case cdplayer::NextStep::Row: selectRow(step.row); break;
    case cdplayer::NextStep::RandomTrack: StartRandomTrack(); break;
    case cdplayer::NextStep::SelectedTrack: StartSelectedTrack(); break;
    }
}

void PlayCD::ejectButton_Click()
{
    Timer1->stop();
    if (IsCDPlaying())
        StopCDAudio();
    Slider1->setValue(0);
    const QPointer<PlayCD> self(this);
    QCoreApplication::processEvents();
    if (!self || !isLoaded())
        return;
    StatusLabel->setCaption(Stopped);
    TitleLabel->setCaption(QString());
    if (minimised())
        setCaption(QStringLiteral(" CD Player"));
    cTimeLabel->setCaption(QStringLiteral("00:00"));
    tTimeLabel->setCaption(QStringLiteral("/ 00:00"));
    OpenCDDoor();
    Unload();
}

// ---- The position slider.

void PlayCD::ChangeCDPosition()
{
    if (m_followingDisc)
        return;
    Timer1->stop();
    const bool wasPlaying = IsCDPlaying();
    const std::optional<cdplayer::Position> position = cdplayer::ReadPosition(GetCDPosition());
    const int offsetMs = position ? position->seconds * 1000 : 0;
    const cdplayer::PositionMove move = cdplayer::PositionRule(Slider1->value(), Slider1->Max(), offsetMs);
    bool moved = true;
    switch (move.kind) {
    case cdplayer::PositionMove::Stay: break;
    case cdplayer::PositionMove::Back: moved = JumpCDBackward(move.stepMs); break;
    case cdplayer::PositionMove::Forward: moved = JumpCDForward(move.stepMs); break;
    case cdplayer::PositionMove::NextTrack: NextTrack(); return;
    }
    if (moved) {
        if (const std::optional<cdplayer::Position> now = cdplayer::ReadPosition(GetCDPosition())) {
            m_positionTrack = now->track;
            TrackElapsed = now->seconds;
            cTimeLabel->setCaption(now->clock);
        }
    }
    if (wasPlaying)
        Timer1->start();
}

void PlayCD::Slider1_Changed()
{
    if (Slider1->value() < Slider1->Max()) {
        ChangeCDPosition();
        return;
    }
    // Dragged to the end: the next track, or at the last under the single
    // pass the disc stops and goes back to track 1.
    if (SequenceOption != 0 || CurrentTrack != TrackCount) {
        NextTrack();
        return;
    }
    Timer1->stop();
    StatusLabel->setCaption(Stopped);
    cTimeLabel->setCaption(tTimeLabel->caption().right(5));
    MediaDisplay->update();
    const QPointer<PlayCD> self(this);
    QCoreApplication::processEvents();
    if (!self || !isLoaded())
        return;
    StopCDAudio();
    SeekCDAudio(discTrack(1));
    QCoreApplication::processEvents();
    if (self && isLoaded() && !minimised())
        playButton->setFocus();
}

void PlayCD::Slider1_GotFocus()
{
    if (minimised())
        return;
    if (IsCDPlaying())
        pauseButton->setFocus();
    else
        playButton->setFocus();
}

// ---- The random and the selected tracks.

void PlayCD::StartRandomTrack()
{
    if (SongList->Rows() < 1)
        return;
    selectRow(m_shuffle.pick(SongList->Rows()));
}

void PlayCD::StartSelectedTrack()
{
    const std::optional<int> row =
        audioplaylist::FindNextSelectedRow(CurrentTrack, TrackCount, [this](int n) { return SongList->RowSel(n); });
    if (!row)
        return;
    CurrentTrack = *row;
    selectRow(*row);
}

// ---- Volume and mute.

void PlayCD::ApplyVolume(int value)
{
    m_volume->SetVolume(value);
}

void PlayCD::Timer2_Timer()
{
    m_volume->Timer2_Timer();
}

void PlayCD::muteButton_Click()
{
    m_volume->muteButton_Click();
}

// ---- The list, its ticks and the options.

void PlayCD::SongList_RowColChange()
{
    if (!m_followingDisc)
        PlayCurrentTrack();
}

TickButtons PlayCD::tickButtons() const
{
    return {sOption, selectButton, deselectButton};
}

void PlayCD::SongList_RowSelected()
{
    ShowRowTicked(tickButtons());
}

void PlayCD::SongList_RowDeselected()
{
    ShowRowUnticked(tickButtons());
}

void PlayCD::SongList_RowsDeselected()
{
    ShowNoneTicked(tickButtons());
}

void PlayCD::SongList_SelectionChanged(int row)
{
    // The stored ticks, shown as the list fills, are not written back;
    // Select All and Deselect All store theirs in one step.
    if (m_fillingList || m_tickingAll || m_discKey <= 0)
        return;
    setCdSongsSelected(m_discKey, {row}, SongList->RowSel(row));
}

void PlayCD::tickAll(bool ticked)
{
    const int rows = SongList->Rows();
    QList<int> tracks;
    m_tickingAll = true;
    for (int row = 1; row <= rows; ++row) {
        SongList->setRowSel(row, ticked);
        tracks << row;
    }
    m_tickingAll = false;
    // One transaction: a failure leaves the stored ticks as they were.
    if (m_discKey > 0)
        setCdSongsSelected(m_discKey, tracks, ticked);
}

void PlayCD::selectButton_Click()
{
    TickAllRows(tickButtons(), SongList, true, [this] { tickAll(true); });
}

void PlayCD::deselectButton_Click()
{
    TickAllRows(tickButtons(), SongList, false, [this] { tickAll(false); });
}

void PlayCD::sOption_Click(int Index)
{
    SequenceOption = Index;
    if (!m_discIdentity.isEmpty() && !m_newDisc && Index != m_storedSequence && setCdSequence(m_discIdentity, Index))
        m_storedSequence = Index;
    if (Index == 2 && sOption[2]->isEnabled())
        m_shuffle.start(SongList->Rows());
}

void PlayCD::titleButton_Click()
{
    Windows().CDTitle().Edit(DiscTitles());
}

} // namespace tessivo
