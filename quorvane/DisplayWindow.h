#pragma once
// What the album program's three display windows (picture, video, audio)
// share: a child of the main window that opens at the child area's top
// left and shows one file of a thumbnail list, or the single file the
// search window asked for (SingleFilePath). Along its top the file's name
// (DescriptionLabel, carrying the file's data as a tip while the pop-up
// data is on), the paging buttons First, Previous, Next and Last (deleted
// entries skipped; off for a single file), and the buttons of the shown
// file's commands. Its open flag is set at load and cleared at unload.
#include "platform/ui/Form.h"
#include "quorvane/AlbumWindows.h"

#include <QSizeF>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QPushButton;
class hTooltip;

namespace quorvane {

class DisplayWindow : public ui::Form, public FileDataTipWindow {
    Q_OBJECT
public:
    // `tab`: the list shown, 1 pictures, 2 videos, 3 audios.
    DisplayWindow(int tab, const QString &name, const QString &caption);
    ~DisplayWindow() override;

    // Heights and places of the rows, twips.
    static constexpr int LabelHeight = 255;
    static constexpr int RowTop = 285;
    static constexpr int RowHeight = 345;
    static constexpr int RowGap = 45;

    QLabel *DescriptionLabel;
    // The file's data over DescriptionLabel; null while the pop-up data is off.
    std::unique_ptr<hTooltip> FileDataTips;
    QPushButton *firstButton, *previousButton, *nextButton, *lastButton;
    QPushButton *renameButton, *copyButton, *moveButton, *deleteButton, *emailButton;
    // Pictures only; null in the other windows.
    QPushButton *printButton = nullptr;

    // The full path of the file shown.
    QString FileName;
    // One file (from the search or SingleFilePath): no paging, no list.
    bool SingleFile() const { return m_single; }
    int Tab() const { return m_tab; }

    void firstButton_Click();
    void previousButton_Click();
    void nextButton_Click();
    void lastButton_Click();
    void renameButton_Click();
    void copyButton_Click();
    void moveButton_Click();
    void deleteButton_Click();
    void emailButton_Click();
    void printButton_Click();
    void Form_Activate() override;

    hTooltip *FileDataTipObject() override { return FileDataTips.get(); }
    QWidget *FileDataTipLabel() override;

    // Shows list entry `index`: the selection, FileName, the label, the
    // file (the slideshow steps with it); -1 shows nothing.
    void ShowEntry(int index);

protected:
    void Form_Load() override;
    void Form_QueryUnload(int &cancel, int unloadMode) override;
    void Form_Unload(int &cancel) override;
    void Form_Resize() override;
    void Form_KeyDown(int &keyCode, int &shift) override;

    // ---- The kind's own part.
    // Shows (plays) FileName; called at load and after every page.
    virtual void ShowFile() = 0;
    // Lets go of the file (a player closes it) before a command changes it.
    virtual void CloseFile() {}
    // Places the kind's controls for the window's present size (every resize).
    virtual void LayoutWork() {}
    // A resize the window did not make itself (not minimised): a new fit.
    virtual void ResizeWork() {}
    // The frame became known after the window sized itself: size it again
    // round what it shows.
    virtual void Rewrap() { ResizeWork(); }

    // Back to paging through the list (a window that showed one file).
    void PageTheList() { m_single = false; }
    // The list, its selection and the open flag of the window's kind.
    QStringList &List() const;
    int &Selected() const;
    bool &OpenFlag() const;
    // The full path of list entry `index` (the entry itself in album mode).
    QString EntryPath(int index) const;
    // Moves and sizes the window (twips), telling the resize it causes
    // apart from the user's: only when the size changes.
    void MoveWindow(double left, double top, double width, double height);
    // The rows' width: the end of the last button, twips.
    double RowWidth() const { return m_rowWidth; }
    // Adds a button to the row of the kind's own controls at `left`.
    QPushButton *AddRowButton(const QString &name, const QString &caption, double left, double top);
    // The pointer is paging through the list (the buttons' state follows).
    void UpdateButtons();
    // Hides the button row (the slideshow shows the picture only).
    void HideButtons();
    // Where the child area ends for this window: the right and bottom
    // limits of the main window's client area, twips.
    static double ChildAreaRight();
    static double ChildAreaBottom();
    // The frame's width and height around the inner area, twips.
    double FrameWidth() const;
    double FrameHeight() const;

private:
    bool RenameAllowed() const;
    // Delete and Move: `remove` deletes or moves the shown file away (true
    // when it did), after the window has let go of it; then the next entry
    // shows, or the file again.
    void RemoveShownFile(const std::function<bool(const QString &)> &remove);
    // After the file of list entry `index` (then `entry`) was deleted or
    // moved away: the entry and its thumbnail cell show it deleted, and the
    // next entry shows, or the window closes.
    void ShowNextAfterRemoval(int index, const QString &entry);
    void ShowDescription();
    void Page(int index);
    void LayoutLabel();

    int m_tab;
    bool m_single = false;
    // The list entry shown, as it was when it was shown (-1: none, one file).
    int m_shownIndex = -1;
    QString m_shownEntry;
    // The frame the window's own sizing counted with (twips).
    std::optional<QSizeF> m_frameUsed;
    double m_rowWidth = 0;
};

} // namespace quorvane
