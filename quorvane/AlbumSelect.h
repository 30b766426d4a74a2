#pragma once
// The album chooser " Album Selection": a small window without a title bar
// through which the user picks an album of the data file and opens it in
// the thumbnail window, e-mails its files, changes it, adds a new one or
// deletes it. It closes when another window of the program becomes active
// and after every action but E-Mail and Delete. Without any album in the
// data file it never shows: its load hands over to a new album at once.
//
// While it is loaded, AlbumIDList holds the keys of its list's entries,
// position by position.
#include "controls/BalloonTips.h"
#include "quorvane/PopupDialog.h"
#include "quorvane/core/AlbumChoices.h"

#include <memory>

class QComboBox;
class QPushButton;

namespace ui {
class LabelControl;
}

namespace quorvane {

class AlbumSelect : public PopupDialog {
    Q_OBJECT
public:
    // Client size, twips.
    static constexpr int DesignWidth = 3495;
    static constexpr int DesignHeight = 2010;

    AlbumSelect();
    ~AlbumSelect() override;

    // The caption strip and the list's caption.
    std::unique_ptr<ui::LabelControl> Label2, Label1, Label4, Label3;
    QComboBox *AlbumList;
    QPushButton *openButton, *emailButton, *cancelButton, *addButton, *changeButton, *deleteButton;
    BalloonTips BalloonOCX;

    void Form_Activate() override;
    void openButton_Click();
    void emailButton_Click();
    void cancelButton_Click();
    void addButton_Click();
    void changeButton_Click();
    void deleteButton_Click();

    // The list as it stands; the button that Enter presses.
    const AlbumChoices &Choices() const { return m_choices; }
    QPushButton *DefaultButton() const { return m_defaultButton; }

protected:
    void Form_Load() override;
    void Form_QueryUnload(int &cancel, int unloadMode) override;
    void Form_KeyDown(int &keyCode, int &shift) override;

private:
    void AddBalloonHelp();
    // The key of the selected entry, written as the album last chosen; 0 without one.
    int ChooseSelectedAlbum();
    void SetDefaultButton(QPushButton *button);
    // With the list empty only Add New and Close can act.
    void EnableButtons();

    AlbumChoices m_choices;
    QPushButton *m_defaultButton = nullptr;
    bool m_balloonHelpShown = false;
    // A mail program was started: the chooser closes when it takes the activation.
    bool m_closeWhenInactive = false;
};

} // namespace quorvane
