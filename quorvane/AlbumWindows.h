#pragma once
// The album program's windows, reached by name. Each window registers how
// it is made; a window that does not exist yet answers with one plain
// message that it is not there. The routines other windows call on windows
// of later work are members here too, neutral until those windows exist.
// Installed like the program's services; tests install fakes.
#include "common/WindowRegistry.h"

#include <QPointer>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>

class QWidget;
class hTooltip;


namespace ui {
class Form;
}

namespace quorvane {

class CommandBar;
class Thumbnails;
namespace thumbnails {
struct CommandBarLayout;
}

// Every window of the album program.
enum class AlbumWindow {
    Thumbnails,
    CommandBar,
    SingleImage,
    SingleVideo,
    SingleAudio,
    SlideshowController,
    PrinterSetup,
    Target,
    Magnifier,
    OptionsEntry,
    SelectionSort,
    AlbumEdit,
    AlbumSelect,
    ChooseDirectory,
    FindFiles,
    RenameFile,
    ChangeProperties,
    ChangeMP3,
    ReplaceVerify,
    DeleteVerify,
    AgentHelp,
};
inline constexpr AlbumWindow AllAlbumWindows[] = {
    AlbumWindow::Thumbnails,    AlbumWindow::CommandBar,       AlbumWindow::SingleImage,
    AlbumWindow::SingleVideo,   AlbumWindow::SingleAudio,      AlbumWindow::SlideshowController,
    AlbumWindow::PrinterSetup,  AlbumWindow::Target,           AlbumWindow::Magnifier,
    AlbumWindow::OptionsEntry,  AlbumWindow::SelectionSort,    AlbumWindow::AlbumEdit,
    AlbumWindow::AlbumSelect,   AlbumWindow::ChooseDirectory,  AlbumWindow::FindFiles,
    AlbumWindow::RenameFile,    AlbumWindow::ChangeProperties, AlbumWindow::ChangeMP3,
    AlbumWindow::ReplaceVerify, AlbumWindow::DeleteVerify,     AlbumWindow::AgentHelp,
};

// The window's name, as its code knows it ("Thumbnails").
QString WindowName(AlbumWindow id);

// What a display window (picture, video, audio) offers for the pop-up file
// data of the file it shows: its tip object (null while the pop-up data is
// off) and the label the tip belongs to. The display windows implement it.
class FileDataTipWindow {
public:
    virtual ~FileDataTipWindow() = default;
    virtual hTooltip *FileDataTipObject() = 0;
    virtual QWidget *FileDataTipLabel() = 0;
};

class AlbumWindows {
public:
    using Maker = std::function<std::unique_ptr<ui::Form>()>;

    AlbumWindows();
    virtual ~AlbumWindows();
    AlbumWindows(const AlbumWindows &) = delete;
    AlbumWindows &operator=(const AlbumWindows &) = delete;

    // How a window is made; a second registration replaces the first.
    void RegisterWindow(AlbumWindow id, Maker maker);
    bool IsRegistered(AlbumWindow id) const;

    // The window when it is loaded, else null.
    ui::Form *Window(AlbumWindow id) const;
    // Loads the window (made on first use; a window that unloaded is made
    // anew) and answers it. An unregistered window shows the one message
    // "<name> is not there yet." and answers null.
    ui::Form *LoadWindow(AlbumWindow id);
    // Unloads a loaded window; false when its query-unload cancelled.
    // Unloading a window that is not loaded does nothing and answers true.
    bool UnloadWindow(AlbumWindow id, int mode = 1);

    // The thumbnail window when it is loaded, else null.
    Thumbnails *ThumbnailsWindow() const;
    // The command bar when it is loaded, else null.
    CommandBar *CommandBarWindow() const;

    // ---- The thumbnail window's routines (nothing while it is not loaded).

    // The current tab (1 pictures, 2 videos, 3 audios; 1 without the
    // window), the mouse wheel of a tab's scroll bar, the focus to the
    // selected cell of the current tab, the lists rebuilt, the help brought
    // up to date.
    virtual int ThumbnailTab() const;
    virtual void SetThumbnailWheel(int tab, bool on);
    virtual bool ThumbnailWheel(int tab) const;
    virtual void FocusSelectedCell();
    virtual void ChangeDirectory();
    virtual void LoadHelp();
    // The mouse wheels of the thumbnail scroll bars while a dialog is up:
    // remembered and switched off, then put back (quorvane/SharedKeys.h).
    virtual void SuspendThumbnailWheel();
    virtual void ResumeThumbnailWheel();

    // ---- The album chooser: loaded (an empty album list hands over to a
    // new album at once), its outer size in twips, placed at left, top
    // twips of the main window's client area, shown and activated, unloaded.
    virtual void LoadAlbumSelect();
    virtual QSize AlbumSelectSize();
    virtual void PlaceAlbumSelect(int left, int top);
    virtual void ShowAlbumSelect();
    virtual void UnloadAlbumSelect();

    // The album editor, shown without waiting: for a new album (CurrentAlbumID
    // 0) with its replaceButton disabled and its AlbumName empty; otherwise
    // it loads the album CurrentAlbumID itself.
    virtual void ShowAlbumEditor(bool newAlbum);

    // ---- The dialogs of one file. Their outer sizes in twips (the design
    // size until one has been shown), and each shown at left, top twips of
    // the main window's client area for the file. The properties window is
    // not shown for a file it cannot look at.
    virtual QSize PropertiesSize();
    virtual void ShowProperties(const QString &fileName, int left, int top);
    virtual QSize Mp3TagSize();
    virtual void ShowMp3Tag(const QString &fileName, int left, int top);
    virtual void UnloadMp3Tag();

    // ---- The pop-up file data of one file: the tip of cell `cell` of the
    // page of tab `tab` (1 pictures, 2 videos, 3 audios), and that of the
    // tab's display window. Each removes the tip, then adds `text` unless
    // it is null.
    virtual void SetCellTip(int tab, int cell, const QString &text);
    virtual void SetDisplayWindowTip(int tab, const QString &text);

    // ---- The folder chooser (quorvane/ChooseDirectory.h): loaded and shown
    // without waiting at `folder` in mode "Show", "Copy" or "Move". It sets
    // DirectoryCancelled; OK writes ChosenFolder (and TargetFileName) and
    // clears it. The caller waits, letting events run, while the window
    // is visible.
    virtual void ChooseDirectoryDisplay(const QString &folder, const QString &mode);

    // Waits while the guided tour's character finishes what it was asked
    // (at most `seconds`, and not at all while it is not shown), letting
    // events run (quorvane/AgentModule.h).
    virtual void AgentWait(int seconds);

    // ---- The command bar's routines (nothing while it is not loaded).

    // The command bar's album button (the album chooser).
    virtual void albumButton_Click();

    // The command bar's DirectoryLabel and DirectoryName captions.
    virtual void SetDirectoryCaptions(const QString &label, const QString &name);

    // The command bar: its place and its buttons' under the thumbnail
    // window, and the folder or album its label names.
    virtual void ArrangeCommandBar(const thumbnails::CommandBarLayout &layout);
    virtual void ShowFolder(const QString &folder);
    // Applies the file associations of the options (common/AssociationMaintenance.h).
    virtual void ApplyAssociations();
    // The open video window loads and starts the selected video.
    virtual void LoadVideo();
    // The command bar's tutorial button and its options button.
    virtual bool HelpButtonEnabled() const;
    virtual void SetHelpButtonEnabled(bool on);
    virtual void HelpButton_Click();
    virtual void optionsButton_Click();
    // Whether the command bar's button of that name is enabled (true for a
    // button it does not have and while there is no bar, but HelpButton).
    virtual bool CommandButtonEnabled(const QString &button) const;
    // The command bar's folder chooser and search commands.
    virtual void DirectoryButton_Click();
    virtual void searchButton_Click();
    // The guided tour over `target` (the thumbnail window).
    virtual void StartAgentTour(QWidget *target);
    // The guided tour's speech engine is installed.
    virtual bool SpeechEngineAvailable() const;
    // The folders changed: the folder tree `FolderTree` of a window is to be
    // built again (at once, or when it next takes a folder).
    virtual void RefreshFolderTree(AlbumWindow id);
    // Releases the CD-title lookup (the main window's closing).
    virtual void ReleaseCdTitleLookup();

    // ---- The display windows after the layout rebuild: the height and
    // width (twips) the picture window may take; a ".gif" it shows refitted
    // to its picture; the video window's player repainted. Nothing while the
    // window is not there.
    virtual void SetPictureWorkArea(int height, int width);
    virtual void RefitGifPicture();
    virtual void RefreshVideoPlayer();

    // ---- The search window (quorvane/FindFiles.h). Its window state is 0
    // normal, 1 minimised, 2 maximised; while it is not loaded the state
    // reads 0 and these do nothing, but placing and showing, which load it.
    virtual int FindFilesState() const;
    virtual void SetFindFilesState(int state);
    virtual void FindFilesPositionForm();
    // Shows it (not modal) with the focus.
    virtual void ShowFindFiles();
    // Closes it: it only hides, unless the program is closing.
    virtual void UnloadFindFiles();
    // Empties its result list.
    virtual void ClearFindFilesList();

    // ---- The main window, for the dialogs of other windows.

    // Its outer placement in twips (left, top, width, height); empty while
    // there is none.
    virtual QRectF MainWindowPlacement() const;
    // Unloads it, which ends the program (Shift+Esc in a dialog).
    virtual void UnloadMainWindow();

protected:
    // The one message of a window that is not there yet.
    static void NotThereYet(AlbumWindow id);

private:
    WindowRegistry<AlbumWindow> m_windows;
    bool m_helpButtonEnabled = false;
};

// Lets events run, waiting for them, while the window is loaded and
// visible (a caller waiting for a modeless dialog).
void WaitWhileVisible(AlbumWindow id);

// Centres a window on the main window (on the screen without one).
void CentreOnMainWindow(ui::Form *window);

// The program's windows; never null (a default set until one is installed).
AlbumWindows &Windows();
// Installs the program's windows (not owned); null restores the default.
void SetAlbumWindows(AlbumWindows *windows);

} // namespace quorvane
