#pragma once
// The album program's search window " File Search" (sharedwindows/FindFilesWindow.h
// with the album's layout and steps): a child window of the main window,
// centred on it; a chosen result opens in the program's picture, video or
// audio window, and a CD track in the player program. It moves aside once
// per run for a result window that opens over it at 0,0.
#include "sharedwindows/FindFilesWindow.h"

namespace ui {
class Form;
}

namespace quorvane {

class FindFiles : public FindFilesWindow {
    Q_OBJECT
public:
    FindFiles();
    ~FindFiles() override;

    // Centres the window on the main window, 300 twips above the middle
    // (never above the area).
    void PositionForm();
    void Form_Activate() override { FindFilesWindow::Form_Activate(); }
    // Moves the window out of the way of the result window just shown.
    void MoveAsideFor(const ui::Form *window);
    void ShowSelectedFile() override;

protected:
    void PlaceAtLoad() override;
    void HandleKey(int &keyCode, int &shift) override;
    void ActivationStarting() override;
    void ActivationFolderSet() override;
    bool PopupHelpOn() const override;
    void StoreOnHide() override;
    void SearchStarting() override;
    QString MessageTitle() const override;
};

} // namespace quorvane
