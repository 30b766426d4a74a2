#pragma once
// The playlist chooser " Audio Playlist Selection" / " Video Playlist
// Selection": lists the playlists of the kind CurrentPlaylistType names,
// preselects the one opened last and, unless the user touches the window,
// opens it by itself on the eleventh second. Open hands the playlist to the
// video playlist window or the audio player; Add new and Change hand it to
// the playlist editor; Delete removes it from the data file.
#include "controls/BalloonTips.h"
#include "platform/ui/Form.h"
#include "tessivo/OwnedWindow.h"
#include "tessivo/PlayerWindows.h"
#include "tessivo/core/PlaylistNameList.h"

#include <memory>

class QComboBox;
class QProgressBar;
class QPushButton;
class QTimer;

namespace ui {
class LabelControl;
}

namespace tessivo {

class PlaylistSelect : public ui::Form {
    Q_OBJECT
public:
    static constexpr int DesignWidth = 3495;
    static constexpr int CountdownHeight = 2355;
    static constexpr int ShortHeight = 2010;

    PlaylistSelect();
    ~PlaylistSelect() override;

    // ---- Controls, by their names.
    std::unique_ptr<ui::LabelControl> FormTitle, Label4, Label2, Label3, Label1;
    QComboBox *PlayList;
    QPushButton *openButton, *CancelButton, *addButton, *changeButton, *deleteButton;
    QProgressBar *ProgressBar1;
    QTimer *Timer1;
    BalloonTips BalloonOCX;

    // The names shown and their keys (also in PlaylistIDs).
    const PlaylistNameList &names() const { return m_names; }
    const AutoOpenCountdown &countdown() const { return m_countdown; }

    void Form_Activate() override;
    void openButton_Click();
    void addButton_Click();
    void changeButton_Click();
    void deleteButton_Click();
    void Timer1_Timer();
    void StopAutoOpen();

protected:
    void Form_Load() override;
    void Form_KeyDown(int &KeyCode, int &Shift) override;
    void Form_QueryUnload(int &cancel, int unloadMode) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void StartAutoOpen();
    void SetupBalloonHelp();
    void OpenEditor();
    // The chosen playlist's key into CurrentPlaylistID (kept when there is none).
    void TakeChosenPlaylist();
    void NoPlaylistsLeft();

    PlaylistNameList m_names;
    AutoOpenCountdown m_countdown;
    bool m_helpShown = false;
};

// The face through which the tray items open the chooser.
class PlaylistSelectWindow : public OwnedWindowFace<PlaylistSelectFace, PlaylistSelect> {
public:
    PlaylistSelectWindow();
    // Stops the count-down and moves the window down by the height it
    // lost, so that its bottom stays where it was put.
    void stopCountdown() override;
};

} // namespace tessivo
