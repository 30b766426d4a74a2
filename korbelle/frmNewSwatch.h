#pragma once
// The dialog " New Swatch": stores the current foreground colour as a new
// swatch under the name typed (at most 40 characters). An empty name is
// refused with a message; a name of blanks only is taken. OK or Enter adds
// it; Cancel, Esc and the close box add nothing. The main window is
// disabled while it shows and gets the focus back when it closes.
#include "korbelle/KeptDialog.h"

#include <array>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ui {
class PictureBox;
}

namespace korbelle {

class frmNewSwatch : public KeptDialog {
    Q_OBJECT
public:
    static constexpr int MaxNameLength = 40;

    frmNewSwatch();
    ~frmNewSwatch() override;

    ui::PictureBox *SwatchColor; // the colour to be stored
    QLabel *Label1;              // the prompt
    QLineEdit *txtSwatch;
    QFrame *Frame1;
    std::array<QPushButton *, 2> Command1{}; // 0 "&OK", 1 "Cancel"

    void Command1_Click(int index);

protected:
    void Form_Load() override;
    void Form_KeyDown(int &keyCode, int &shift) override;
    // Closed by the user: unloaded (it is made anew at each opening).
    void Form_QueryUnload(int &cancel, int unloadMode) override;

private:
    void ConfirmSwatch(int index);
};

} // namespace korbelle
