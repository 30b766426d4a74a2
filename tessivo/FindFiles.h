#pragma once
// The player program's search window " Media Search" (sharedwindows/FindFilesWindow.h
// with the player's layout and steps): a window of its own, centred in the
// work area or at its stored place; a chosen file goes to the program's
// command dispatch (Menu::TestCommandLine), a CD track to the CD player.
// Once per run it moves out of the way of the window that opened for a
// result. It is loaded once per run and afterwards only hidden and shown.
#include "common/SearchPlacement.h"
#include "sharedwindows/FindFilesWindow.h"
#include "tessivo/PlayerWindows.h"

#include <memory>
#include <optional>

class WorkAreaInfo;

namespace tessivo {

class FindFiles : public FindFilesWindow {
    Q_OBJECT
public:
    FindFiles();
    ~FindFiles() override;

    // The work area the window is placed in.
    WorkAreaInfo *SysInfo;

    void Form_Activate() override { FindFilesWindow::Form_Activate(); }
    void ShowSelectedFile() override;
    // Moves the window out of the way of the picture or video window just
    // opened, or beside the audio or CD player just opened.
    void MoveAsideFor(const ui::Form *window);
    void MoveBesidePlayer(const ui::Form *window);
    // Centres the window in the work area (Home).
    void CentreInWorkArea();

protected:
    void PlaceAtLoad() override;
    void HandleKey(int &keyCode, int &shift) override;
    void ActivationFolderSet() override;
    bool PopupHelpOn() const override;
    void BeforeCdDriveRead(const std::shared_ptr<Drive> &drive) override;
    void StoreOnHide() override;
    QString MessageTitle() const override;
    void ShowSearchMessage(const QString &text, int buttons) override;

private:
    // Takes the move aside, when there is one (once per run).
    void moveOutOfTheWay(const std::optional<searchplacement::Position> &place);
};

// The search window behind its face: made and loaded at its first use, then
// kept until the program ends.
class FindFilesWindowFace : public FindFilesFace {
public:
    FindFilesWindowFace();
    ~FindFilesWindowFace() override;

    ui::Form *loadedForm() const override;
    ui::Form *form() override;
    bool load() override;
    void clearResults() override;
    ExplorerTreeView *FolderTree() const override;

    // The window while it is loaded, else null.
    FindFiles *window() const;

private:
    FindFiles *make();
    std::unique_ptr<FindFiles> m_window;
};

} // namespace tessivo
