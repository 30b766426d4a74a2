#pragma once
// The size selector: a small frameless window, a child of the main window,
// with a track and a block dragged along it. The block's place sets the
// tool setting it was opened for at once, from its least value at the
// track's left end to its greatest at the right end; the setting's number
// box follows, and for the text size so does the active picture's text
// box. Esc or Enter closes it (Shift+Esc closes the program, F2 minimises
// the main window).
#include "korbelle/core/SizeSelector.h"
#include "platform/ui/PictureBox.h"

namespace korbelle {

class frmControls;

class frmSelector : public ui::PictureBox {
    Q_OBJECT
public:
    // Its client area, pixels (1995 x 435 twips).
    static constexpr int ClientWidth = 133;
    static constexpr int ClientHeight = 29;

    explicit frmSelector(frmControls &panel);

    ui::PictureBox *ScrollBar;
    ui::PictureBox *ScrollBlock;
    // The setting being edited, 0 to 9, as text.
    QString Tag;
    bool SelectorDragging = false;
    int GrabOffset = 0;

    // The block's place (pixels of the window); the block shows it rounded.
    double blockLeft() const { return m_blockLeft; }
    void setBlockLeft(double left);
    // Puts the block at the value of the setting it edits.
    void placeBlockFor(const ToolSetting &setting);

    // After every move of the block: the setting takes the block's value
    // (unrounded), its number box the value rounded; the text size resizes
    // the active picture's text box.
    void ApplySelectorValue();

    // The keys of the window and its parts.
    void Form_KeyDown(int keyCode, int shift);

    SelectorGeometry geometry() const;

private:
    void press(SelectorPart part, double x);
    void drag(SelectorPart part, double x);
    void moveBlockTo(int left);

    frmControls &m_panel;
    double m_blockLeft = 24;
};

} // namespace korbelle
