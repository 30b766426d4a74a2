// The CD player's playing side. Until "CD player window: playing" is built
// here, a stand-in starts the chosen track; the volume row, the ticks and
// the options work already, as the loading needs them.
#include "common/CDAudio.h"
#include "common/CdTitleTables.h"
#include "controls/DarkGrid.h"
#include "controls/NewSlider.h"
#include "tessivo/CdPlayerLogic.h"
#include "tessivo/PlayCD.h"
#include "tessivo/VolumeDisplay.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace tessivo {

void PlayCD::ConnectPlaying()
{
    m_volume = std::make_unique<VolumeDisplay>(Slider2, Volume.get(), muteButton, Timer2);
    connect(Timer2, &QTimer::timeout, this, [this] { Timer2_Timer(); });
    connect(muteButton, &QPushButton::clicked, this, [this] { muteButton_Click(); });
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

// The stand-in: to the chosen track and play.
void PlayCD::PlayCurrentTrack()
{
    CurrentTrack = SongList->Row();
    SeekCDAudio(discTrack(CurrentTrack));
    PlayCDAudio();
    LastStartedTrack = CurrentTrack;
    CDSongLabel->setCaption(cdplayer::SongLabelText(SongList->CellData(0, CurrentTrack).toString(), CurrentTrack));
    TitleLabel->setCaption(cdplayer::TrackLabelText(CurrentTrack));
    StatusLabel->setCaption(QStringLiteral("Playing"));
    UpdateWindowCaption();
}

void PlayCD::ChangeCDPosition() {}

void PlayCD::StartRandomTrack()
{
    SongList->setRow(m_shuffle.pick(SongList->Rows()));
}

void PlayCD::StartSelectedTrack()
{
    const int start = CurrentTrack >= TrackCount ? 1 : CurrentTrack + 1;
    for (int pass = 0; pass < 2; ++pass) {
        for (int row = pass == 0 ? start : 1; row <= TrackCount; ++row) {
            if (SongList->RowSel(row)) {
                CurrentTrack = row;
                SongList->setRow(row);
                return;
            }
        }
    }
}

// ---- Volume and mute.

void PlayCD::Timer2_Timer()
{
    m_volume->Timer2_Timer();
}

void PlayCD::muteButton_Click()
{
    m_volume->muteButton_Click();
}

// ---- The list and the options.

void PlayCD::SongList_RowColChange()
{
    if (!m_followingDisc)
        PlayCurrentTrack();
}

void PlayCD::SongList_RowSelected()
{
    sOption[3]->setEnabled(true);
    deselectButton->setEnabled(true);
}

void PlayCD::SongList_RowDeselected()
{
    selectButton->setEnabled(true);
}

void PlayCD::SongList_RowsDeselected()
{
    if (sOption[3]->isChecked())
        sOption[0]->setChecked(true);
    sOption[3]->setEnabled(false);
    selectButton->setEnabled(true);
    deselectButton->setEnabled(false);
}

void PlayCD::SongList_SelectionChanged(int row)
{
    // The stored ticks, shown as the list fills, are not written back.
    if (m_fillingList || m_discKey <= 0)
        return;
    setCdSongsSelected(m_discKey, {row}, SongList->RowSel(row));
}

void PlayCD::sOption_Click(int Index)
{
    SequenceOption = Index;
    if (!m_discIdentity.isEmpty() && Index != m_storedSequence && setCdSequence(m_discIdentity, Index))
        m_storedSequence = Index;
    if (Index == 2)
        m_shuffle.start(SongList->Rows());
}

} // namespace tessivo
