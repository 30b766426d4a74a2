#pragma once
// The CD player " CD Player": a skinned window that plays the audio CD of
// one drive. The small layout shows the display (album, artist, year,
// style, the song, the status line), the position slider, continuous play,
// the transport buttons and the volume row; the large layout adds the
// play-sequence options, the track list and its buttons. The layout in force
// is told by the window's height: 6000 twips or more is the large one.
//
// Split by concern: PlayCD.cpp (controls, layouts, skin, placement, keys,
// closing, the face), PlayCDLoading.cpp (LoadAudio, LoadDisc,
// IdentifyDisc), PlayCDPlaying.cpp (starting tracks, the timers, the
// buttons, the sliders, the ticks and the options). The rules that need no
// window are tessivo/core/CdPlayerLogic.h.
//
// The window keeps the key and identity of the disc it loaded: its writes
// and the title editor use them, not the program-wide current-disc
// variables, which another window's disc walk may have moved.
#include "controls/BalloonTips.h"
#include "platform/ui/Form.h"
#include "tessivo/OwnedWindow.h"
#include "tessivo/PlayerParts.h"
#include "tessivo/PlayerWindows.h"
#include "tessivo/core/AudioPlaylistLogic.h"
#include "tessivo/core/CdTitleEdit.h"

#include <array>
#include <memory>

class DarkGrid;
class Drive;
class QPushButton;
class QRadioButton;

namespace ui {
class LabelControl;
class LineControl;
class PictureBox;
} // namespace ui

namespace tessivo {

class VolumeDisplay;
struct TickButtons;

// The header, position, transport and volume controls are PlayerControls'
// (Timer1 every 1000 ms: the position, and what follows a track's end).
class PlayCD : public ui::Form, public PlayerControls {
    Q_OBJECT
public:
    PlayCD();
    ~PlayCD() override;

    // Sizes in twips. The window has no frame of the system's: its outer
    // size is its client area, and its caption height is 0.
    static constexpr int WindowWidth = 4560;
    static constexpr int SmallHeight = 3195;
    static constexpr int LargeHeight = 6990;
    static constexpr int LargeLayoutFrom = 6000;
    static constexpr int LargeRegionHeight = 7320;

    // ---- Controls, by their names (besides PlayerControls').
    ui::PictureBox *MediaDisplay;
    std::unique_ptr<ui::LabelControl> Label2, Label3, Label4, Label5, Label6; // "Album:" ...
    std::unique_ptr<ui::LabelControl> CDTitleLabel, CDArtistLabel, CDYearLabel, CDStyleLabel, CDSongLabel;
    std::unique_ptr<ui::LabelControl> StatusLabel, TitleLabel, cTimeLabel, tTimeLabel;
    std::unique_ptr<ui::LabelControl> Label7; // "Play Sequence Options"
    std::array<QRadioButton *, 4> sOption{};
    DarkGrid *SongList;
    QPushButton *selectButton, *deselectButton, *titleButton;
    std::unique_ptr<ui::LabelControl> Status1, Status2;
    // Line1 to Line25 by number (index 0 unused); Line12 to Line23 belong to the lower panel.
    std::array<std::unique_ptr<ui::LineControl>, 26> Line;
    BalloonTips BalloonOCX;

    // ---- Public variables.
    QString CDCommand;     // the trimmed command of the last LoadAudio
    QString CDDriveLetter; // the path of the drive whose disc is loaded; empty before the first
    int TrackCount = 0;
    int CurrentTrack = 0;
    int TrackElapsed = 0;
    int SequenceOption = 0;
    int LastStartedTrack = 0;
    bool DiscLoaded = false;

    // ---- Public members.
    void Form_Activate() override;
    // Loads or reloads the disc MediaCommand names (or DriveEntry's) and
    // starts the wanted track; shows the window. A call while one runs
    // runs after it.
    void LoadAudio();
    void ChangeCDPosition();
    void StartRandomTrack();
    void StartSelectedTrack();

    // The titles of the loaded disc, for the title editor.
    CdTitleEdit DiscTitles() const;
    // The editor saved these titles: they show at once when they are for
    // the loaded disc.
    void TitlesEdited(const CdTitleEdit &edit);

    // ---- Handlers (PlayCDPlaying.cpp).
    void playButton_Click();
    void pauseButton_Click();
    void stopButton_Click();
    void restartButton_Click();
    void fbButton_Click();
    void ffButton_Click();
    void nextButton_Click();
    void ejectButton_Click();
    void muteButton_Click();
    void selectButton_Click();
    void deselectButton_Click();
    void titleButton_Click();
    void sizeButton_Click();
    void sOption_Click(int Index);
    void Timer1_Timer();
    void Timer2_Timer();

    // ---- State, for looking at.
    // The disc's CD_Titles key and identity (0 and empty without a row).
    int DiscKey() const { return m_discKey; }
    const QString &DiscIdentity() const { return m_discIdentity; }
    // The drive of the loaded disc (null before the first load).
    const std::shared_ptr<Drive> &DiscDrive() const { return m_drive; }
    // The disc's first audio track: row n of the list is the disc's track n + offset.
    int TrackOffset() const { return m_trackOffset; }
    const audioplaylist::RandomPass &ShuffleOrder() const { return m_shuffle; }
    bool VolumeUpdating() const;
    bool FollowingDisc() const { return m_followingDisc; }
    int PositionTrack() const { return m_positionTrack; }
    int TrackSeconds() const { return m_trackSeconds; }
    // Where the window opens without a stored place: the work area's top-left corner.
    QPointF DefaultPosition() const;
    bool LargeLayout() const { return Height() >= LargeLayoutFrom; }
    // LoadAudio is running.
    bool Loading() const { return m_loadDepth > 0; }
    // The commands of the calls that came while a load ran and that a
    // closed window did not run: the face runs them in a new window.
    QStringList takePendingLoads();

protected:
    void Form_Load() override;
    void Form_Resize() override;
    void Form_QueryUnload(int &cancel, int unloadMode) override;
    void Form_KeyDown(int &KeyCode, int &Shift) override;
    void Form_KeyUp(int &KeyCode, int &Shift) override;

private:
    void CreateControls();
    void CreateDisplay();
    void CreateLowerPanel();
    void ConnectControls();
    void ConnectPlaying();
    void SetupBalloonHelp();
    void PaintPlayerWindow();
    void SetLargeWindowRegion();
    void showLowerPanel(bool on);

    // PlayCDLoading.cpp.
    void RunLoadAudio();
    void LoadDisc(std::shared_ptr<Drive> drive);
    void IdentifyDisc();
    void FillSongList();
    QList<CdSongRow> DefaultSongs(int key) const;
    void StoreNewDisc();
    void CloseAfterCheck(const QString &message);
    // Whether the disc now in the drive is another than the loaded one.
    bool DiscChanged(const std::shared_ptr<Drive> &drive) const;

    // PlayCDPlaying.cpp.
    void PlayCurrentTrack();
    void ShowTrackInfo();
    void ApplyVolume(int value);
    void NextTrack();
    void Slider1_Changed();
    void Slider1_GotFocus();
    void SongList_RowColChange();
    void SongList_RowSelected();
    void SongList_RowDeselected();
    void SongList_RowsDeselected();
    void SongList_SelectionChanged(int row);
    // Makes the row current, which starts its track; a current row starts anew.
    void selectRow(int row);
    // A disc is in the window's own drive.
    bool driveReady() const;
    TickButtons tickButtons() const;
    // Ticks or unticks every row, storing them in one step.
    void tickAll(bool ticked);
    // The disc's track of list row `row`, and back.
    int discTrack(int row) const { return row + m_trackOffset; }
    int rowOfTrack(int track) const { return track - m_trackOffset; }
    void UpdateWindowCaption();
    bool minimised() const;

    // The drive, disc and list.
    std::shared_ptr<Drive> m_drive;
    int m_discKey = 0;
    QString m_discIdentity;
    // What the disc's row holds of its track count and option (-1: not known).
    int m_storedTracks = -1;
    // A disc new to the data file whose rows are not stored yet.
    bool m_newDisc = false;
    int m_storedSequence = -1;
    int m_trackOffset = 0;
    int m_trackSeconds = 0;
    int m_positionTrack = 0;
    int m_requestedTrack = 0;
    audioplaylist::RandomPass m_shuffle;
    bool m_followingDisc = false;
    bool m_helpShown = false;
    // Ticks set while the list fills are the stored ones: not written back.
    bool m_fillingList = false;
    // The loaded disc's titles, year and style.
    CdDiscTitles m_titles;
    // LoadAudio's depth, a call that came meanwhile, a close asked for meanwhile.
    int m_loadDepth = 0;
    QStringList m_pendingCommands;
    bool m_closePending = false;
    bool m_closingItself = false;
    // PlayCurrentTrack is running (it lets events run), and was asked again meanwhile.
    bool m_starting = false;
    bool m_startPending = false;
    // Select All and Deselect All are ticking the rows.
    bool m_tickingAll = false;
    std::unique_ptr<VolumeDisplay> m_volume;
};

// The face through which the shell and the other windows reach the CD player.
class PlayCDWindow : public OwnedWindowFace<PlayCDFace, PlayCD> {
public:
    void LoadAudio() override;
    bool DiscLoaded() const override;
    QString SaveDriveLetter() const override;

    QString StatusLabel() const override;
    void setStatusLabel(const QString &caption) override;
    QString cTimeLabel() const override;
    void setcTimeLabel(const QString &caption) override;
    void setTimer1(bool on) override;
    int Slider1() const override;
    void setSlider1(int value) override;
    int Slider1Max() const override;
    int Slider1LargeChange() const override;
    void setSongListRow(int row) override;
    int TrackCount() const override;
    int CurrentTrack() const override;
    int CurrentDiscTrack() const override;
    int TrackElapsed() const override;
    int SequenceOption() const override;
    int LastStartedTrack() const override;
    void setLastStartedTrack(int track) override;
    void ChangeCDPosition() override;
    void StartRandomTrack() override;
    void StartSelectedTrack() override;
    void TitlesEdited(const CdTitleEdit &edit) override;
};

} // namespace tessivo
