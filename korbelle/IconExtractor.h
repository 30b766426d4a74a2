#pragma once
// The icon tool " Icon Extraction": the user opens a Windows program, library
// or icon file, steps through its icons and copies the one shown into a new
// picture window. It is not modal and closes itself (hides, empty) as soon as
// another window of the program becomes active, except while its own open
// dialog is up or a copy is being made. Loaded once, hidden until the
// program closes.
#include "platform/ui/Form.h"

class QLabel;
class QPushButton;
class QScrollBar;

namespace ui {
class PictureBox;
}

namespace korbelle {

class IconExtractor : public ui::Form {
    Q_OBJECT
public:
    IconExtractor();
    ~IconExtractor() override;

    QPushButton *openButton;
    ui::PictureBox *IconPic; // 33 pixels square
    QScrollBar *IconScroll;
    QLabel *lblDumb; // "Total Icons in file:"
    QLabel *lblNumIcons;
    QLabel *lblCurrentIcon;
    QPushButton *selectButton;
    QPushButton *closeButton;

    QString IconFileName;
    int IconCount = 0;
    bool Browsing = false;

    void openButton_Click();
    void selectButton_Click();
    void closeButton_Click();
    // Shows icon i of the file (the scroll bar's change).
    void ShowIcon(int index);

    void Form_Activate() override;
    void Form_Deactivate() override;

protected:
    void Form_Load() override;
    void Form_QueryUnload(int &cancel, int unloadMode) override;
    void Form_KeyDown(int &keyCode, int &shift) override;

private:
    QString AskIconFile();
    void ClearIcons();
    void CloseTool();

    // A copy is being made: the new window's activation is not a leave.
    bool m_selecting = false;
    // Back from the open dialog: its return is no new opening of the tool.
    bool m_backFromBrowsing = false;
};

} // namespace korbelle
