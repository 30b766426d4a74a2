#pragma once
// The thumbnail window: a child of the main window, without a border, that
// shows the picture, video and audio files of a folder or an album on three
// tabs. The tab control is its lowest child and covers it at (0, 0); the
// frame lines and the labels are windowless controls on the tab control's
// surface, so their coordinates are the window's; the cells, icons, scroll
// bars and boxes are child widgets above it.
//
// Split by concern: Thumbnails.cpp (the controls), ThumbnailsLayout.cpp
// (ChangeFormSize), ThumbnailsLifeCycle.cpp (load, activation, closing),
// ThumbnailsLists.cpp (ChangePattern, ChangeDirectory), ThumbnailsPaging.cpp
// (filling and emptying the pages), ThumbnailsTabs.cpp (the tab switch and
// the scroll bars).
#include "controls/BalloonTips.h"
#include "platform/ui/Form.h"
#include "quorvane/core/FileMenu.h"
#include "quorvane/core/ThumbnailLists.h"

#include <QImage>
#include <QRect>
#include <QString>
#include <array>
#include <memory>
#include <vector>

class Ciferra;
class LoadingMessage;
class QAction;
class QMenu;
class Divider3D;
class NewImage;
class NewTabControl;
class QTimer;
class ThumbnailScroll;
class hTooltip;

namespace ui {
class ImageControl;
class LabelControl;
class LineControl;
class PictureBox;
} // namespace ui


namespace imaging {
class PictureDecoder;
struct Picture;
} // namespace imaging

namespace quorvane {

enum class AlbumWindow;
namespace thumbnails {
struct ThumbnailLayout;
}

class Thumbnails : public ui::Form {
    Q_OBJECT
public:
    Thumbnails();
    ~Thumbnails() override;

    // ---- Controls, by their names. Arrays of one per tab are indexed 1 to 3.
    NewTabControl *ThumbnailTabs;
    std::vector<NewImage *> ThumbImage; // element 0 always exists
    std::vector<ui::PictureBox *> VideoIcon;
    std::vector<std::unique_ptr<ui::LabelControl>> VideoName;
    std::vector<ui::PictureBox *> AudioIcon;
    std::vector<std::unique_ptr<ui::LabelControl>> AudioName;
    Divider3D *Separator;
    std::array<ThumbnailScroll *, 4> VScroll{};
    std::array<std::unique_ptr<ui::LabelControl>, 4> CountLabel;
    std::array<std::unique_ptr<ui::LabelControl>, 4> PositionLabel;
    std::array<Ciferra *, 4> PositionNumber{};
    std::unique_ptr<ui::LabelControl> SizeLabel;
    Ciferra *ThumbnailSize;
    std::unique_ptr<ui::LabelControl> InchLabel;
    std::unique_ptr<ui::LineControl> LineT1, LineL1, LineR1, LineB1; // dark
    std::unique_ptr<ui::LineControl> LineT2, LineL2, LineR2, LineB2; // white
    // The selection frame: 0 top, 1 left, 2 right, 3 bottom edge.
    std::array<std::unique_ptr<ui::LineControl>, 4> HighlightLine;
    ui::PictureBox *DimensionPicture;               // hidden; each picture is measured here
    std::unique_ptr<ui::ImageControl> DeletedImage; // hidden; the picture of a deleted entry
    std::unique_ptr<ui::ImageControl> InvalidImage; // hidden; the picture of an unreadable file
    QTimer *Timer1;                                 // after a slideshow stops, 100 ms, one shot
    QTimer *DblClickDelay2;                         // video and audio cells, 150 ms, one shot
    QTimer *DblClickDelay3;
    // The window's balloon control (it also carries the command bar's tips).
    BalloonTips BalloonOCX;
    // The file-data tips of the cells; null while the pop-up data is off.
    std::unique_ptr<hTooltip> TTHelpText;
    // The pop-up file menu (never in a menu bar) and its twelve items.
    QMenu *MenuFile;
    QAction *mnuRename, *mnuCopy, *mnuMove, *mnuDelete, *mnuPaint, *mnuEmail, *mnuPrint, *mnuShoot, *mnuClipboard,
        *mnuSlideshow, *mnuProperties, *mnuMP3;

    // ---- Public values.
    int TotalImages = 0, TotalVideos = 0, TotalAudios = 0;
    int StartImage = 0, StartVideo = 0, StartAudio = 0;
    int PicsPerRow = 0, PicsPerCol = 0, PicsPerPage = 0;
    int VideoRowsPerColumn = 0, VideosPerPage = 0;
    int AudioRowsPerColumn = 0, AudiosPerPage = 0;
    int FrameInnerWidth = 0, FrameInnerHeight = 0;
    int MaxNameWidth = 0;

    // The busy notice while a picture page is decoded.
    std::unique_ptr<LoadingMessage> LoadingNotice;

    // ---- Form state.
    QString PicturePattern, VideoPattern, AudioPattern;
    std::array<bool, 4> HighlightShown{};
    bool SizeBoxFocused = false;
    std::array<bool, 4> PositionBoxFocused{};
    bool PopupHelpShown = false;
    bool PopupDataShown = false;

    // ---- Members.
    // Lays the window out for the main window's size and ThumbnailTwips.
    void ChangeFormSize();
    // Reads the display masks and the sort settings, then rebuilds the lists.
    void ChangePattern();
    // Rebuilds the three lists of the current folder or album.
    void ChangeDirectory();
    // Hides the selection frame.
    void HideHighlight();
    // Draw the selection frame around the selected picture, video or audio cell.
    void ShowHighlight1();
    void ShowHighlight2();
    void ShowHighlight3();
    // Cuts a video or audio name label's caption at its end until it fits
    // MaxNameWidth (no ellipsis); the label takes the text's width.
    void AdjustFilename(ui::LabelControl &label);
    // Entry `index` of a tab's list (1 pictures, 2 videos, 3 audios) has a
    // new name: its cell, when on the page, shows it, with its pop-up data
    // and, for a video or audio row, its frame drawn again.
    void ShowRenamedEntry(int tab, int index);
    // The file of entry `index` of a tab's list was deleted or moved away
    // (by this window's commands or a display window's): when the entry is
    // still `entry`, it becomes empty, it is the tab's selection again, and
    // its cell, when on the page, shows it deleted at once. When the entry
    // is another (the lists were built anew), nothing changes.
    void RemoveEntry(int tab, int index, const QString &entry);
    // Gives the focus to cell j of a tab (1 pictures, 2 videos, 3 audios);
    // false when the cell cannot take it: it does not exist, is hidden or parked.
    bool FocusCell(int tab, int j);
    // The pictures of the picture page are still being decoded.
    bool PicturePageLoading() const { return m_picturePage != 0; }

    // The commands of the file menu, on the selected entry of the current tab.
    void mnuRename_Click();
    void mnuCopy_Click();
    void mnuMove_Click();
    void mnuDelete_Click();
    void mnuPaint_Click();
    void mnuEmail_Click();
    void mnuPrint_Click();
    void mnuShoot_Click();
    void mnuClipboard_Click();
    void mnuSlideshow_Click();
    void mnuProperties_Click();
    void mnuMP3_Click();
    // The balloon help and the pop-up file data after the two flags.
    void LoadHelp();
    // The tab switch and the scroll handler of a tab.
    void ThumbnailTabs_Click(qint16 &PreviousTab, qint16 &CurrentTab);
    void VScroll_Change(int Index, int ScrollValue);

    // The size box's value applied (the Enter key): stored in twips as
    // "ThumbnailSize", the window laid out and the display refreshed.
    void ApplyThumbnailSize();
    // The position box of a tab kept inside its list: the 1-based entry
    // (0 for an empty list).
    int PositionBoxEntry(int tab);
    // After a slideshow's Stop: its windows close.
    void Timer1_Timer();

    // The current tab (1 pictures, 2 videos, 3 audios).
    int CurrentTab() const;
    // The folder the Home key and the load show: the setting "DefaultFolder"
    // when it is an absolute path to a folder that exists, else the media folder.
    static QString DefaultFolder();
    // The Home key: out of album mode into the default folder, or, when it
    // is the folder shown, back to the first page of the first list with entries.
    void ShowDefaultFolder();
    // The icon of a video or audio row.
    static QImage ListIcon(bool video);
    // The media folder: the user's pictures folder, else the home folder.
    static QString MediaFolder();

    void Form_Activate() override;
    void Form_Deactivate() override;
    // The window's own keys, before the focused control's (the command bar
    // passes its arrow keys on here too).
    void Form_KeyDown(int &KeyCode, int &Shift) override;

protected:
    // Ctrl+N, Ctrl+P and Ctrl+T act when the key is released.
    void Form_KeyUp(int &KeyCode, int &Shift) override;
    void Form_Load() override;
    // The cells pop up menus of their own: a right click here is not the
    // main window's, whose system menu would open as well.
    void contextMenuEvent(QContextMenuEvent *event) override;
    void Form_QueryUnload(int &cancel, int unloadMode) override;

private:
    // The 28 balloon tips, and the file-data tips of the pages shown.
    void LoadHelpTexts();
    void LoadPopupData();
    // The boxes' clicks and focus.
    void ConnectBoxes();
    void PositionNumber_MouseDown();
    void ThumbnailSize_MouseDown();
    void CreateControls();
    void CreateFrameLines();
    NewImage *NewPictureCell();
    ui::PictureBox *NewListIcon(bool video);
    std::unique_ptr<ui::LabelControl> NewNameLabel(bool video);
    // Layout steps.
    void TearDownLayout();
    void PlaceTabControls(const thumbnails::ThumbnailLayout &l);
    void PlaceFrame(const thumbnails::ThumbnailLayout &l);
    void BuildPictureGrid(const thumbnails::ThumbnailLayout &l);
    void BuildListRows(const thumbnails::ThumbnailLayout &l, bool video);
    // List steps.
    void CloseDisplayWindows();
    void ResetTabs();
    void FillLists();
    void OpenFirstTab();
    void SetTotal(thumbnails::Kind kind, int count);
    int &Total(thumbnails::Kind kind);
    int CellsPerPage(thumbnails::Kind kind) const;
    // The cell of each tab that takes the focus first.
    QWidget *FirstCell(int tab) const;
    // A tab's list count, page start, cells a page, page values and selection.
    struct TabPage {
        int &count;
        int &start;
        int cells;
        int &first;
        int &last;
        int &selected;
    };
    TabPage PageOf(int tab);
    // "Pictures (1,234)", "Videos (0)", ...
    static QString TabCaption(int tab, int count);
    // Page steps.
    void FillPicturePage();
    void FillVideoPage();
    void FillAudioPage();
    void ClearPictureCells();
    void ClearVideoCells();
    void ClearAudioCells();
    void FillListPage(bool video);
    void ClearListCells(bool video);
    // The display window of a tab's kind before its page is filled.
    void HideDisplayWindow(AlbumWindow id, bool open);
    // The full path of a list entry.
    static QString FullPath(const QString &entry);
    // The name a cell shows for a list entry.
    static QString ShownName(const QString &entry);
    QString CountLine(int start, int cells, int count, const char *suffix) const;
    // Picture decoding: the page's cells in the order of their decodes.
    struct PendingPicture {
        int cell;
        QString path;
    };
    void GivePicture(const PendingPicture &pending, const imaging::Picture &picture);
    void PictureDecoded(int page, int index, const imaging::Picture &picture);
    void PicturePageDecoded(int page);
    void ConnectDecoder(imaging::PictureDecoder *decoder);
    // Ends a page's decoding: what has not arrived is dropped, the busy
    // notice and the hourglass go.
    void EndPictureDecoding();
    // Cell input: the picture cells, the video and audio rows (icon and name).
    void CreateFileMenu();
    void ConnectPictureCell(NewImage *cell, int k);
    void AddListRow(bool video);
    void ConnectListRow(bool video, int k);
    void ThumbImage_Click(int k);
    void ThumbImage_MouseDown(int k, int button);
    void ThumbImage_GotFocus(int k);
    void ThumbImage_KeyDown(int k, int keyCode);
    void ListRow_Click(bool video, int k);
    void ListIcon_GotFocus(bool video, int k);
    void ListIcon_KeyDown(bool video, int k, int keyCode);
    void ShowVideoFileMenu(int Index, int Button);
    void ShowAudioFileMenu(int Index, int Button);
    void DblClickDelay2_Timer();
    void DblClickDelay3_Timer();
    void PopUpFileMenu(thumbnails::FileMenuCell cell, const QString &kindOrExtension);
    QAction *FileMenuAction(int item) const;
    // Draws the frame of a video or audio row.
    void ShowRowHighlight(int tab);
    // Page Up and Page Down in a cell: the page before or after, its first
    // cell and the frame.
    void TurnPage(int tab, bool up);
    // The keys: Enter in the boxes or on the selection, a position box's entry shown.
    void EnterKey(int tab);
    void ShowPositionBoxEntry(int tab);
    // The selected entry of the current tab as a command begins with it;
    // empty (tab 0) when there is none or it stands for a deleted file.
    struct Selection {
        int tab = 0;
        int index = -1;
        QString entry;
    };
    Selection CurrentSelection();
    // The full path of the selected entry: the entry itself in album mode,
    // else JoinPath(CurrentFolder, entry); empty as above.
    QString SelectedFilePath();
    // The selection's cell in twips of this window; empty when it has none.
    QRect SelectedCellRect(const Selection &s);
    // After its file was deleted or moved away: RemoveEntry for the entry
    // the command began with.
    void RemoveSelectedFile(const Selection &s) { RemoveEntry(s.tab, s.index, s.entry); }
    // The folder shown read again, as the command bar's refresh does.
    void RefreshShownFolder();
    // The main window's outer height, twips.
    static int MainOuterHeight();
    // Opening the selected entry in its display window. The player windows
    // close first; false when this window went meanwhile.
    bool ClosePlayerWindows(int &selected);
    void OpenSelectedPicture();
    void OpenSelectedVideo();
    void OpenSelectedAudio();
    // Tab switch steps.
    static void SetTabStop(QWidget *cell, bool on);
    bool Parked(const QWidget *cell) const;
    void Unpark(QWidget *cell, ui::LabelControl *name);
    void Park(QWidget *cell, ui::LabelControl *name);
    void ShowPictureCells(bool current);
    void ShowListCells(bool video, bool current);

    int m_picturePage = 0;
    std::vector<PendingPicture> m_pendingPictures;
    imaging::PictureDecoder *m_decoder = nullptr;
    bool m_waitCursor = false;
    bool m_escapeDown = false; // Esc went down here; the program ends as it comes up
    int m_audioFill = 0;       // counts the audio fills, which may yield to newer ones
};

} // namespace quorvane
