#pragma once
// The video playlist window " Video Playlist": lists the entries of the
// video playlist CurrentPlaylistID names, plays them in the video window by
// one of four play-sequence options (the rules of
// tessivo/core/AudioPlaylistLogic.h), lets the user tick entries for the option
// that plays ticked entries only, jump to any entry, switch to another
// playlist or change this one in the playlist editor.
#include "controls/BalloonTips.h"
#include "platform/ui/Form.h"
#include "tessivo/OwnedWindow.h"
#include "tessivo/PlayerWindows.h"
#include "tessivo/PlaylistGrid.h"
#include "tessivo/core/AudioPlaylistLogic.h"

#include <QList>
#include <array>
#include <memory>

class DarkGrid;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace ui {
class LabelControl;
}

namespace tessivo {

class PlayList1 : public ui::Form {
    Q_OBJECT
public:
    static constexpr int DesignWidth = 3855;
    static constexpr int DesignHeight = 4845;

    PlayList1();
    ~PlayList1() override;

    // ---- Controls, by their names.
    std::unique_ptr<ui::LabelControl> Label1, PlaylistName;
    QPushButton *switchButton;
    QGroupBox *Frame1;
    std::array<QRadioButton *, 4> pOption{};
    DarkGrid *PlayList;
    QPushButton *selectButton, *deselectButton, *modifyButton;
    BalloonTips BalloonOCX;

    // ---- State.
    int WindowPlaylistID = 0;
    int SequenceOption = 0;
    bool FirstItemPending = true;
    bool EditorPending = true;
    bool LoadingList = false;
    bool InGetNextItem = false;

    const QList<PlaylistGridEntry> &entries() const { return m_entries; }
    const audioplaylist::RandomPass &shuffleOrder() const { return m_shuffle; }

    void Form_Activate() override;
    void pOption_Click(int Index);
    void GetNextItem();
    void switchButton_Click();
    void modifyButton_Click();
    void selectButton_Click();
    void deselectButton_Click();

protected:
    void Form_Load() override;
    void Form_KeyDown(int &KeyCode, int &Shift) override;
    void Form_QueryUnload(int &cancel, int unloadMode) override;
    void showEvent(QShowEvent *event) override;

private:
    // The first activation's step: the first item of the option, or the
    // editor for an empty playlist (once).
    void StartFirstItem();
    void SetupBalloonHelp();
    void PlayCurrentRow();
    void OpenEditor();
    void selectOption(int index);
    TickButtons tickButtons() const;
    void TickAll(bool ticked);
    QPointF HomePosition() const;

    QList<PlaylistGridEntry> m_entries;
    audioplaylist::RandomPass m_shuffle;
    bool m_helpShown = false;
};

// The face through which the chooser, the editor and the video window
// reach the window.
class PlayList1Window : public OwnedWindowFace<PlayList1Face, PlayList1> {
public:
    PlayList1Window();
    void GetNextItem() override;
    int rowCount() const override;
};

} // namespace tessivo
