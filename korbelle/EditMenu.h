#pragma once
// The main window's Edit menu: Undo, Cut, Copy, Paste, Paste Special, Select
// All and Clear Selection on the active picture window, with the system
// clipboard. Opening the menu sets the items' states; their keys act by
// the states of the last opening (all enabled before the first).
#include <QImage>
#include <QObject>

class QAction;
class QMenu;

namespace korbelle {

class MainForm;
class PictureDocument;

class EditMenu : public QObject {
    Q_OBJECT
public:
    // Fills the menu.
    explicit EditMenu(QMenu *menu, QObject *parent = nullptr);

    QAction *Undo, *Cut, *Copy, *Paste, *PasteSpecial, *SelectAll, *ClearSelection;

    void Edit_Click(); // the menu opens
    void Undo_Click();
    void Cut_Click();
    void Copy_Click();
    void Paste_Click();
    void PasteSpecial_Click();
    void SelectAll_Click();
    void ClearSelection_Click();

    // The last picture taken from the clipboard.
    QImage ClipBoardTemp;

    // The clipboard's picture as a layer takes it; null when it holds none
    // (or cannot be read).
    static QImage ClipboardPicture();

private:
    // The clipboard's picture in ClipBoardTemp; false when there is none or
    // it is too large (said once).
    bool TakeClipboardPicture();
};

} // namespace korbelle
