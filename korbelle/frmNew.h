#pragma once
// The New picture dialog " New Image": the name, size (1 to 8,000 pixels a
// side) and background (white, the foreground or the background colour) of
// a new picture, which OK opens in a new picture window. The File menu
// disables the main window and shows the dialog; going away (OK, Cancel,
// Esc, the close box) gives the main window back. It is loaded once and then
// only hidden, keeping its entries, until the program closes. "Save As
// Default Settings" stores the entries for later starts.
//
// It has no parent window: the disabled main window would disable it too.
#include "korbelle/KeptDialog.h"

#include <array>
#include <memory>

class Ciferra;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace korbelle {

class frmNew : public KeptDialog {
    Q_OBJECT
public:
    // The sides a new picture may have.
    static constexpr int MinSide = 1;
    static constexpr int MaxSide = 8000;

    frmNew();
    ~frmNew() override;

    QLineEdit *txtName;
    Ciferra *txtWidth;
    Ciferra *txtHeight;
    std::array<QLabel *, 3> Label1{};        // "Name:", "Height:", "Width:"
    QGroupBox *Frame1;                       // "Size"
    QGroupBox *Frame2;                       // "Background"
    std::array<QRadioButton *, 3> Option1{}; // "White", "Foreground", "Background"
    std::array<QPushButton *, 2> Command1{}; // 0 "Cancel", 1 "&OK"
    QPushButton *Command2;                   // "&Save As Default Settings"

    // The buttons.
    void Command1_Click(int index);
    void Command2_Click();

    // A side as the dialog takes it: an empty box is 1, and every value is
    // held to 1 to 8,000.
    static int BoundedSide(double value);

protected:
    void Form_Load() override;
    void Form_KeyDown(int &keyCode, int &shift) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int ChosenBackground() const;
};

} // namespace korbelle
