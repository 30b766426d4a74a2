// The audio player's playing side: loading a song, the playlist in the song
// list, choosing the next song, the ticks and the play-sequence option.
#include "common/DataFile.h"
#include "common/FormUtilities.h"
#include "common/MsgBoxEnhanced.h"
#include "common/PathShortening.h"
#include "common/Paths.h"
#include "common/PlaylistTables.h"
#include "common/ProgramVariables.h"
#include "common/SettingValues.h"
#include "controls/AudioVideoPlayer.h"
#include "controls/DarkGrid.h"
#include "controls/NewSlider.h"
#include "platform/settings/Settings.h"
#include "platform/ui/GraphicControls.h"
#include "platform/ui/Pointers.h"
#include "tessivo/FormRoutines.h"
#include "tessivo/Menu.h"
#include "tessivo/PlaylistGrid.h"
#include "tessivo/SingleAudio.h"
#include "tessivo/SongNotice.h"
#include "tessivo/core/TessivoModule.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace tessivo {

// ---- The full layout and the list.

void SingleAudio::SetLarge()
{
    setWindowStateCode(ui::state::Normal);
    const ui::WaitPointer hourglass;
    LargeSize = true;
    if (Height() < FullLayoutFrom) {
        ClipToFullHeight();
        Move(Left(), Top(), Width(), MeasureTitleHeight(this) + FullHeight);
        ApplySkin();
    }
    showPlaylistPart(true);
    switchButton->setEnabled(true);
    AudioPlaylistMode = true;
    Menu::enableItem(&Menu::mnuAudio, false);

    PlayList->setVisible(false);
    PlayList->setRows(0);
    m_entries.clear();
    CurrentPlaylistType = QStringLiteral("A");
    CurrentPlaylistID = WholeNumberOf(GetSetting(keys::AudioPlaylistSelected)).value_or(0);
    ShownPlaylistID = CurrentPlaylistID;
    PlaySequence = 0;
    if (ShownPlaylistID > 0) {
        if (const std::optional<PlaylistHeaderRow> header = readPlaylistHeader(ShownPlaylistID)) {
            PlaylistName->setCaption(header->PlaylistName);
            const int stored = header->PlaylistSequence;
            PlaySequence = stored >= 0 && stored <= 3 ? stored : 0;
        }
    }
    ListLoading = true;
    pOption[3]->setEnabled(false);
    FillList();
    PlayList->setVisible(true);
    ListLoading = false;

    const int rows = PlayList->Rows();
    if (rows == 0) {
        ClearOptions(pOption);
    } else {
        for (int i = 0; i < 3; ++i)
            pOption[i]->setEnabled(true);
        selectOption(PlaySequence);
    }
    // The stored option 3 with no song ticked: option 0, and 0 is stored.
    if (pOption[3]->isChecked() && !pOption[3]->isEnabled())
        selectOption(0);
    // Each list gets a random pass of its own.
    m_shuffledRows.start(rows);
    PlayList->HighlightCurrentRow();
}

void SingleAudio::FillList()
{
    if (ShownPlaylistID <= 0)
        return;
    const PlaylistGridFill fill = FillPlaylistGrid(PlayList, *this, playlistEntries(ShownPlaylistID));
    m_entries = fill.entries;
    ShowFilledTicks(tickButtons(), fill);
}

void SingleAudio::selectOption(int index)
{
    if (index >= 0 && index < 4)
        pOption[index]->setChecked(true);
}

void SingleAudio::pOption_Click(int Index)
{
    PlaySequence = Index;
    setPlaylistSequence(ShownPlaylistID, Index);
    if (Index == 2 && pOption[2]->isEnabled())
        m_shuffledRows.start(PlayList->Rows());
}

// ---- Choosing and playing the next song.

void SingleAudio::GetNextItem()
{
    const int currentRow = PlayList->Row();
    const int rowCount = PlayList->Rows();
    if (rowCount == 0) {
        OpenPlaylistEditor();
        return;
    }
    SelfChange = true;
    const bool first = FirstPick;
    FirstPick = false;
    const std::optional<int> next = audioplaylist::NextRow(
        PlaySequence, currentRow, rowCount, first, [this](int row) { return PlayList->RowSel(row); }, m_shuffledRows);
    if (next) {
        PlayList->setRow(*next);
        PlayCurrentRow();
    }
    SelfChange = false;
}

void SingleAudio::PlayCurrentRow()
{
    Timer1->stop();
    MediaCommand = PlayList->CellData(1, PlayList->Row()).toString();
    if (MediaCommand.isEmpty())
        return;
    MediaCommandFileName = FileNamePart(MediaCommand);
    MediaCommandFolder = FolderPart(MediaCommand);
    // A song that failed waits for the event loop; nothing is let run on top of it.
    if (LoadAudioFile())
        QCoreApplication::processEvents();
}

void SingleAudio::LoadAudio()
{
    LoadAudioFile();
}

bool SingleAudio::LoadAudioFile()
{
    if (!MediaFileFound(MediaCommand)) {
        LoadFailed();
        return false;
    }
    const ui::WaitPointer hourglass;
    Timer1->stop();
    Closing = false;
    if (SelfChange)
        Slider1->setValue(0);
    CurrentFile = MediaCommand;
    if (windowStateCode() == ui::state::Minimized)
        setCaption(QStringLiteral(" ") + FileTitle(CurrentFile));
    // One player plays at a time.
    PlayerWindows &windows = Windows();
    CloseWindow(windows.PlayCD());
    CloseWindow(windows.SingleVideo());
    CloseWindow(windows.PlayDVD());
    DescriptionLabel->setCaption(
        ShortenPathForForm(this, FileNamePart(CurrentFile), int(DescriptionLabel->width()), 0));
    if (PressedStop) {
        AudioPlayer1->StopPlay();
        QCoreApplication::processEvents();
        if (!isLoaded())
            return false;
    }
    if (!AudioPlayer1->setFileName(CurrentFile)) {
        LoadFailed();
        return false;
    }
    QCoreApplication::processEvents();
    if (!isLoaded())
        return false;
    // Only a song that loads ends a run of songs that did not.
    InvalidCount = 0;
    const int length = AudioPlayer1->Duration();
    Slider1->setMax(length);
    Slider1->setLargeChange(audioplaylist::LargeChangeFor(length));
    AudioPlayer1->Play();
    QCoreApplication::processEvents();
    if (!isLoaded())
        return false;
    Timer1->start();
    Timer2->start();
    if (NumberOf(GetSetting(keys::ShowSongChangePopup)) == 1.0)
        ShowSongBalloon(audioplaylist::SongNoticeText(AudioPlayer1->Artist(), AudioPlayer1->Title(),
                                                      FileTitle(CurrentFile), AudioPlayer1->Length()));
    return true;
}

void SingleAudio::LoadFailed()
{
    // A single song: the window goes and says why.
    if (!AudioPlaylistMode) {
        Unload();
        GlobalMsgBox().MsgBox(QStringLiteral("An invalid audio file was selected"), 0, QStringLiteral("Audio Player"));
        return;
    }
    // A song of the playlist is passed over, unless none of them can be played.
    ++InvalidCount;
    if (InvalidCount >= PlayList->Rows()) {
        InvalidCount = 0;
        GlobalMsgBox().MsgBox(QStringLiteral("All the files in your playlist are invalid"), 0,
                              QStringLiteral("Audio Player"));
        return;
    }
    if (m_nextAttemptQueued)
        return;
    m_nextAttemptQueued = true;
    QTimer::singleShot(0, this, [this] {
        m_nextAttemptQueued = false;
        if (isLoaded() && AudioPlaylistMode && !Closing)
            GetNextItem();
    });
}

void SingleAudio::AudioPlayer1_PlayStateChange(int state)
{
    if (state == 0) {
        if (AudioPlaylistMode && !Closing && !PressedStop)
            GetNextItem();
    } else if (state == 3) {
        Slider1->setValue(0);
    }
}

void SingleAudio::AudioPlayer1_OnPlayFinish()
{
    if (windowStateCode() != ui::state::Minimized && Height() < CompactBelow) {
        Timer1->stop();
        // The finished song rests at its start, as the player's time says.
        // Once the handler that ended it (a jump to the end) has read the
        // slider; moving it there must not start the song again.
        QTimer::singleShot(0, this, [this] {
            if (AudioPlayer1->PlayState() != 0)
                return;
            const bool was = SelfChange;
            SelfChange = true;
            Slider1->setValue(0);
            SelfChange = was;
        });
    }
}

void SingleAudio::PlayList_RowColChange()
{
    if (SelfChange)
        return;
    // The song clicked plays at once; stopping the one before moves nothing on.
    PressedStop = true;
    PlayCurrentRow();
    PressedStop = false;
}

// ---- Ticks.

TickButtons SingleAudio::tickButtons() const
{
    return {pOption, selectButton, deselectButton};
}

void SingleAudio::PlayList_RowSelected()
{
    ShowRowTicked(tickButtons());
}

void SingleAudio::PlayList_RowDeselected()
{
    ShowRowUnticked(tickButtons());
}

void SingleAudio::PlayList_RowsDeselected()
{
    ShowNoneTicked(tickButtons());
}

void SingleAudio::PlayList_SelectionChanged(int row)
{
    if (!ListLoading)
        StorePlaylistTick(ShownPlaylistID, m_entries, PlayList, row);
}

void SingleAudio::TickAll(bool ticked)
{
    // One write for them all, not one a row.
    TickAllRows(tickButtons(), PlayList, ticked,
                [&] { TickAllPlaylistRows(ShownPlaylistID, m_entries, PlayList, ticked, ListLoading); });
}

void SingleAudio::selectButton_Click()
{
    TickAll(true);
}

void SingleAudio::deselectButton_Click()
{
    TickAll(false);
}

// ---- The playlist's buttons.

void SingleAudio::switchButton_Click()
{
    InvalidCount = 0;
    if (Menu *menu = Menu::instance())
        menu->mnuAudio_Click();
}

void SingleAudio::modifyButton_Click()
{
    OpenPlaylistEditor();
}

void SingleAudio::OpenPlaylistEditor()
{
    if (ui::Form *editor = Windows().PlayList2().form()) {
        editor->setCaption(QStringLiteral(" Audio Playlist Editor"));
        editor->Show();
    }
}

} // namespace tessivo
