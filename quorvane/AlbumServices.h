#pragma once
// What the shared foundation hands to the album program: the system-menu
// command, the program becoming active again, a folder change, the splash's
// status line and the main window's size.
#include "common/ProgramServices.h"

namespace quorvane {

// For the system-menu command 1010 shows the about box.
void HandleSystemMenuCommand(quint32 commandId);
// Re-reads the two pop-up settings and runs the activation of the window
// activated last again, so that options changed meanwhile (also by the
// player program) take effect.
void OnProgramActivated();
// Rebuilds the folder trees of the open folder chooser and search window.
void RefreshFolderTrees();
// The search command: places and shows the search window with an empty result list.
void ShowSearchWindow();

class AlbumServices : public ProgramServices {
public:
    bool HandleSystemCommand(std::uint32_t commandId) override;
    void HandleAppActivate() override;
    void HandleFolderChange() override;
    void HandleShortcutKey(QWidget *window, int keyCode, int shift, bool unloadOnF2, bool refreshTree) override;
    void SetSplashStatus(const QString &text) override;
    QSize MainFormSize() const override;
    QSize ThumbnailsSize() const override;
    // The thumbnail window's DeletedImage.
    QPixmap DeletedImage() override;
};

} // namespace quorvane
