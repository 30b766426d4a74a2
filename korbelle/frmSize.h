#pragma once
// The image size dialog " Image Size": a new width and height for the
// active picture, optionally keeping its proportions ("Retain
// proportions?", kept in the setting ImageKeepProportions). OK stretches the
// picture; Cancel, Esc and the close box leave it. The main window is
// disabled while it shows; it sits on the main window's top-left corner at
// each activation; it is loaded once and then only hidden until the program
// closes. It has no parent window: the disabled main window would disable
// it too.
#include "korbelle/KeptDialog.h"

#include <array>

class Ciferra;
class QCheckBox;
class QLabel;
class QPushButton;

namespace korbelle {

class frmSize : public KeptDialog {
    Q_OBJECT
public:
    frmSize();
    ~frmSize() override;

    Ciferra *txtWidth;
    Ciferra *txtHeight;
    std::array<QLabel *, 3> Label1{};        // 1 "Height:", 2 "Width:"
    QCheckBox *Check1;                       // "Retain proportions?"
    QLabel *Constrain;                       // shown while Check1 is ticked
    std::array<QPushButton *, 2> Command1{}; // 0 "Cancel", 1 "&OK"

    void Command1_Click(int index);
    void Check1_Click();
    void txtWidth_KeyUp();
    void txtHeight_KeyUp();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_KeyDown(int &keyCode, int &shift) override;
};

// Image > Image Size: the main window disabled, the boxes given the active
// picture's size, the dialog shown.
void ShowImageSizeDialog();

} // namespace korbelle
