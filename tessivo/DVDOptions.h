#pragma once
// The DVD player's options " DVD Options", a modal dialog: the scan speed
// of Fast Forward and Backwards (2x to 7x), full screen at the start, and
// keeping the player above the other windows. OK writes the three
// settings; Cancel and Esc write nothing.
#include "platform/ui/Form.h"

#include <array>

class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace tessivo {

class DVDOptions : public ui::Form {
    Q_OBJECT
public:
    DVDOptions();
    ~DVDOptions() override;

    static constexpr int InnerWidth = 4575;
    static constexpr int InnerHeight = 2655;

    QGroupBox *Frame1; // "Scan Speed"
    // Option1[i]: the speed i + 2.
    std::array<QRadioButton *, 6> Option1{};
    QGroupBox *Frame2; // "Other Option(s)"
    QCheckBox *Check1; // "Full screen at startup?"
    QCheckBox *Check2; // "Keep window on top?"
    QPushButton *okButton;
    QPushButton *CancelButton;

    void okButton_Click();
    void Form_Activate() override;

protected:
    void Form_Load() override;
    void Form_KeyDown(int &KeyCode, int &Shift) override;
};

// "DVDScanSpeed" as the player uses it: 2 to 7, 2 for no number.
int DvdScanSpeed();

} // namespace tessivo
