#pragma once
// The playlist editor (" Audio Playlist Editor" / " Video Playlist
// Editor", the caption set by the opener): the left half searches a folder
// (and its sub-folders) for media files of the kind and lists them; the
// right half holds the playlist's name and entries. Closing hands the
// playlist back to its player or opens the playlist chooser again.
//
// Split by concern: PlayList2.cpp (window, keys, closing, hand-back),
// PlayList2Search.cpp (search, stop, choices, found list),
// PlayList2Entries.cpp (the playlist: choosing and loading, adding and
// dropping, order, removing, the options and saving). The rules that need
// no window are tessivo/core/PlaylistEditorLogic.h and tessivo/core/PlaylistEntries.h.
#include "controls/BalloonTips.h"
#include "platform/ui/Form.h"
#include "tessivo/OwnedWindow.h"
#include "tessivo/PlayerWindows.h"
#include "tessivo/core/PlaylistEntries.h"
#include "tessivo/core/PlaylistNameList.h"

#include <QStringList>
#include <memory>

class ExplorerTreeView;
class QAction;
class Headings;
class QCheckBox;
class QEvent;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QMenu;
class QMimeData;
class QPushButton;
class SearchResultList;

namespace ui {
class LabelControl;
class PictureBox;
} // namespace ui

namespace tessivo {

class PlayList2 : public ui::Form {
    Q_OBJECT
public:
    static constexpr int DesignWidth = 9135;
    static constexpr int DesignHeight = 5805;

    PlayList2();
    ~PlayList2() override;

    // ---- The search half.
    QGroupBox *Frame1;
    Headings *Headings2;
    ExplorerTreeView *FolderTree;
    std::unique_ptr<ui::LabelControl> Label1, dName, Label7, Label8, Label2, Label3, Label5, Label4, Label6, Label9;
    std::unique_ptr<ui::LabelControl> Count3;
    QLineEdit *FileName;
    QComboBox *FileType;
    QCheckBox *Check1, *Check2;
    QPushButton *startButton, *stopButton;
    ui::PictureBox *Picture2;
    SearchResultList *FileList = nullptr;
    // ---- The playlist half.
    QGroupBox *Frame2;
    Headings *Headings1;
    QComboBox *PlaylistName;
    SearchResultList *PlayList = nullptr;
    std::unique_ptr<ui::LabelControl> Label12, Label11, Label10;
    QCheckBox *Check3, *Check4;
    QPushButton *copyButton, *deleteButton, *clearButton, *replaceButton, *upButton, *downButton;
    QMenu *MenuFile;
    QAction *mnuCopy, *mnuDelete;
    BalloonTips BalloonOCX;

    // ---- State.
    QString SearchInFolder;
    QString PopupSource;
    QStringList FoundFiles; // FoundFileCount is its size
    PlaylistEntries EntryFiles;
    bool AutoSearch = false;
    bool FirstActivation = true;
    bool Loading = true;
    bool PlaylistSaved = false;
    bool EntriesAdded = false;
    bool FillingNames = false;
    bool Searching() const { return m_searching; }

    void Form_Activate() override;
    void startButton_Click();
    void stopButton_Click();
    void FolderTree_NodeClick();
    void FileType_Click();
    void Check1_Click();
    void Check2_Click();
    void mnuDelete_Click();
    // Removes found file `index` from the list and from FoundFiles.
    void RemoveFoundFile(int index);
    void StartNewPlaylist();
    void FillPlaylistNames();

    // ---- The playlist half (PlayList2Entries.cpp).
    // The name box's choice: saves unsaved changes when asked, then loads
    // the chosen playlist or starts a new one.
    void PlaylistName_Click();
    void PlayList_Click();
    // Add: the selected found files become entries.
    void copyButton_Click();
    void mnuCopy_Click();
    void AddFoundFile(int index);
    void FinishAdding();
    void FileList_DblClick();
    // What was dropped on the playlist: found files dragged from the list
    // (the editor's own type) are added, local media files of the kind
    // become entries; anything else is left out.
    void DropOnPlayList(const QMimeData *data);
    void SortEntries();
    void UpdateMoveButtons();
    void upButton_Click();
    void downButton_Click();
    void RemoveEntry(int index);
    void deleteButton_Click();
    void clearButton_Click();
    void Check3_Click();
    void Check4_Click();
    // Save; answers whether the playlist was saved.
    bool replaceButton_Click();

    // The MIME type of found files dragged from the found list.
    static const QString FoundFilesType;

protected:
    void Form_Load() override;
    void Form_KeyDown(int &KeyCode, int &Shift) override;
    void Form_QueryUnload(int &cancel, int unloadMode) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // The first activation's step: the names, the tree at the folder, one search.
    void FirstActivationStep();
    void CreateSearchHalf();
    void CreatePlaylistHalf();
    void SetupBalloonHelp();
    void ListFoundFiles();
    void ShowFoundFilesMenu(const QPoint &at);
    void HandBack();
    bool kindIsAudio() const;
    QString kind() const;
    void ShowPlaylistMenu(const QPoint &at);
    // The playlist's own mouse, drag and key events, and the name box's
    // keys; answers whether the event was taken.
    bool PlayListEvent(QObject *watched, QEvent *event);
    void MoveDone(QPushButton *same, QPushButton *other, int row);
    // Refills the playlist's lines from the entries.
    void RefillPlayList();
    void ShowEntryCount();
    void LoadPlaylist();
    // Saves the entries under `name` as playlist `playlistId` (0: a new one).
    bool SavePlaylist(const QString &name, int playlistId);
    // The lines of the entries just added join the list (sorted when
    // sorting is on); Clear and Save come on.
    void ShowAddedEntries();
    // Says the playlist is full (once per action).
    void ReportFull();
    void SetCheckQuietly(QCheckBox *box, bool ticked, void (PlayList2::*click)());

    PlaylistNameList m_names;
    // The name as it stands for the playlist being edited (loaded, typed or
    // saved): a choice in the name box changes the box's text first.
    QString m_editedName;
    QStringList m_pendingLines; // added entries whose lines join the list at the end of the adding
    bool m_full = false;        // an Add met the playlist's limit
    bool m_deleteRanAtKeyDown = false;
    bool m_searching = false;
    bool m_searchAgain = false;
    bool m_closeAfterSearch = false;
    // The first folder came from the user's settings, not from the fall-back.
    bool m_folderChosen = false;
    bool m_helpShown = false;
};

class PlayList2Window : public OwnedWindowFace<PlayerFace, PlayList2> {
public:
    PlayList2Window();
};

} // namespace tessivo
