#pragma once
// The rename window " Rename File": a child window of the main window,
// shown at RenameLeft, RenameTop with the name of SourceFile, that gives
// the selected file of the thumbnail window's current tab a new name in
// its folder (folder mode only). The file's caption, its list entry and its
// cell follow the new name. A name already taken is never replaced, even by
// a file appearing while the window is open.
#include "platform/ui/Form.h"

class QLineEdit;
class QPushButton;

namespace quorvane {

class RenameFile : public ui::Form {
    Q_OBJECT
public:
    // Client size, twips.
    static constexpr int DesignWidth = 4800;
    static constexpr int DesignHeight = 1035;

    RenameFile();
    ~RenameFile() override;

    QLineEdit *FileName;
    QPushButton *okButton;
    QPushButton *cancelButton;

    void okButton_Click();
    void cancelButton_Click();

protected:
    void Form_Load() override;
    void Form_KeyDown(int &keyCode, int &shift) override;
};

} // namespace quorvane
