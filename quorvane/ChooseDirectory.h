#pragma once
// The folder chooser: a child window of the main window with a folder tree
// in which the user picks a folder ("Show"), or a copy's or move's target
// folder and the name the file takes there ("Copy", "Move"). Display shows
// it without waiting; its callers wait while it is visible. OK hands the
// folder over in ChosenFolder (and the name in TargetFileName) and clears
// DirectoryCancelled; any other way of closing leaves both as they were.
#include "platform/ui/Form.h"

#include <memory>

class ExplorerTreeView;
class QLineEdit;
class QPushButton;

namespace ui {
class LabelControl;
}

namespace quorvane {

class ChooseDirectory : public ui::Form {
    Q_OBJECT
public:
    // Client size, twips.
    static constexpr int DesignWidth = 4695;
    static constexpr int DesignHeight = 5340;

    ChooseDirectory();
    ~ChooseDirectory() override;

    ExplorerTreeView *FolderTree;
    std::unique_ptr<ui::LabelControl> Label1;
    QLineEdit *TargetFileName;
    QPushButton *okButton;
    QPushButton *cancelButton;

    // Closes an open rename window, switches the thumbnails' wheel off,
    // sets DirectoryCancelled and shows the chooser at `folder`: mode
    // "Show", "Copy" or "Move" (anything else counts as "Show").
    void Display(const QString &folder, const QString &mode);
    // The mode Display was given.
    const QString &Mode() const { return m_mode; }

    void okButton_Click();
    void cancelButton_Click();
    void Form_Activate() override;

protected:
    void Form_Load() override;
    void Form_QueryUnload(int &cancel, int unloadMode) override;
    void Form_KeyDown(int &keyCode, int &shift) override;

private:
    void CentreInMainArea();

    QString m_mode = QStringLiteral("Show");
};

} // namespace quorvane
