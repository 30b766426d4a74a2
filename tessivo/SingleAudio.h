#pragma once
// The audio player " Audio Player": a skinned window that plays one audio
// file at a time. The compact layout shows the player part (the song, the
// player control, position, transport, continuous play, volume and mute);
// the full layout adds the playlist part below it (the playlist's name, the
// four play-sequence options, the song list and its buttons). The layout in
// force is told by the window's height: 6000 twips or more is the full one.
//
// Split by concern: SingleAudio.cpp (controls, layouts, skin, placement,
// loading, keys, closing), SingleAudioPlaylist.cpp (the song list, the
// sequence, loading a song), SingleAudioTransport.cpp (transport, position,
// volume and continuous play). The rules that need no window are
// tessivo/core/AudioPlaylistLogic.h.
#include "controls/BalloonTips.h"
#include "platform/ui/Form.h"
#include "tessivo/OwnedWindow.h"
#include "tessivo/PlayerParts.h"
#include "tessivo/PlayerWindows.h"
#include "tessivo/PlaylistGrid.h"
#include "tessivo/core/AudioPlaylistLogic.h"

#include <QList>
#include <QPointer>
#include <array>
#include <memory>

class AudioVideoPlayer;
class DarkGrid;
class QPushButton;
class QRadioButton;

namespace ui {
class LabelControl;
class LineControl;
} // namespace ui

namespace tessivo {

class VolumeDisplay;

// The header, position, transport and volume controls are PlayerControls'
// (Timer1 every 10 ms: the position slider follows the song).
class SingleAudio : public ui::Form, public PlayerControls {
    Q_OBJECT
public:
    SingleAudio();
    ~SingleAudio() override;

    // Sizes in twips. The window has no frame: its outer size is its client area.
    static constexpr int WindowWidth = 4560;
    static constexpr int CompactHeight = 3480;
    static constexpr int FullHeight = 7035;
    static constexpr int FullLayoutFrom = 6000; // the full layout
    static constexpr int CompactBelow = 3900;   // the compact layout, for the end of a song

    // ---- Controls, by their names (besides PlayerControls').
    std::unique_ptr<ui::LabelControl> DescriptionLabel;
    AudioVideoPlayer *AudioPlayer1;
    // Line1 to Line14 by number (index 0 unused).
    std::array<std::unique_ptr<ui::LineControl>, 15> Line;
    std::unique_ptr<ui::LabelControl> Label3; // "Playlist:"
    std::unique_ptr<ui::LabelControl> PlaylistName;
    QPushButton *switchButton;
    std::unique_ptr<ui::LabelControl> Label2; // "Play Sequence Options"
    std::array<QRadioButton *, 4> pOption{};
    DarkGrid *PlayList;
    QPushButton *selectButton, *deselectButton, *modifyButton;
    BalloonTips BalloonOCX;

    // ---- Public fields.
    // The window itself is stopping the player: the stop does not move on.
    bool PressedStop = false;
    // The full layout is in force (SetLarge); cleared by SetSmall.
    bool AudioPlaylistMode = false;
    // False only while the compact layout is in force.
    bool LargeSize = true;

    // ---- Public members.
    void Form_Activate() override;
    // The compact layout.
    void SetSmall();
    // The full layout, with the playlist of "AudioPlaylistSelected" in the list.
    void SetLarge();
    // Loads and plays the file MediaCommand names.
    void LoadAudio();
    // The play-sequence option Index was chosen: stored with the playlist.
    void pOption_Click(int Index);
    // Plays the next song of the list by the play-sequence option; with an
    // empty list opens the playlist editor.
    void GetNextItem();

    // ---- The player part's handlers (SingleAudioTransport.cpp).
    void playButton_Click();
    void pauseButton_Click();
    void stopButton_Click();
    void restartButton_Click();
    void fbButton_Click();
    void ffButton_Click();
    void nextButton_Click();
    void ejectButton_Click();
    void Check1_Click();
    void Timer1_Timer();
    void Timer2_Timer();
    void muteButton_Click();

    // ---- State, for the players' shared routines and for looking at.
    QString CurrentFile;
    int InvalidCount = 0;
    int PlaySequence = 0;
    int ShownPlaylistID = 0;
    bool FirstPick = true;
    bool Closing = false;
    bool SelfChange = false;
    bool ListLoading = false;
    // The window sets its volume slider itself.
    bool VolumeUpdating() const;
    // The PlaylistRow and file of each list row (index 0 is row 1).
    using ListEntry = PlaylistGridEntry;
    const QList<ListEntry> &ListEntries() const { return m_entries; }
    const audioplaylist::RandomPass &ShuffledRows() const { return m_shuffledRows; }
    // Where the window opens without a stored place: the work area's top-left corner.
    QPointF DefaultPosition() const;
    // The full layout is in force (its height).
    bool FullLayout() const { return Height() >= FullLayoutFrom; }

protected:
    void Form_Load() override;
    void Form_Resize() override;
    void Form_QueryUnload(int &cancel, int unloadMode) override;
    void Form_KeyDown(int &KeyCode, int &Shift) override;
    void Form_KeyUp(int &KeyCode, int &Shift) override;
    void showEvent(QShowEvent *event) override;

private:
    void CreateControls();
    void CreatePlaylistPart();
    void ConnectControls();
    void ApplySkin();
    void ClipToFullHeight();
    void AddBalloonTips();
    void showPlaylistPart(bool on);
    void sizeButton_Click();

    // SingleAudioPlaylist.cpp.
    void FillList();
    void PlayCurrentRow();
    // Loads the file; false when it could not be played (the failure is handled).
    bool LoadAudioFile();
    void LoadFailed();
    void PlayList_RowColChange();
    void PlayList_RowSelected();
    void PlayList_RowDeselected();
    void PlayList_RowsDeselected();
    void PlayList_SelectionChanged(int row);
    void selectButton_Click();
    void deselectButton_Click();
    void switchButton_Click();
    void modifyButton_Click();
    TickButtons tickButtons() const;
    void TickAll(bool ticked);
    void OpenPlaylistEditor();
    void selectOption(int index);
    void AudioPlayer1_PlayStateChange(int state);
    void AudioPlayer1_OnPlayFinish();

    // SingleAudioTransport.cpp.
    void ConnectTransport();
    void SeekToSlider();
    void Slider1_GotFocus();

    QList<ListEntry> m_entries;
    audioplaylist::RandomPass m_shuffledRows;
    bool m_appliedPopupHelp = false;
    // A failed song's next attempt waits for the event loop (never inside the load).
    bool m_nextAttemptQueued = false;
    std::unique_ptr<VolumeDisplay> m_volume;
};

// The face through which the shell reaches the audio player.
class SingleAudioWindow : public OwnedWindowFace<SingleAudioFace, SingleAudio> {
public:
    void LoadAudio() override;
    void SetSmall() override;
    void SetLarge() override;
    void GetNextItem() override;
    bool LargeSize() const override;
    void resumePlay() override;
    void focusPauseButton() override;
    void setContinuousPlay(bool on) override;
};

} // namespace tessivo
