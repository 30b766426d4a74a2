#pragma once
// The DVD's title " DVD Movie Title", a modal dialog: one line of at most
// 50 characters, stored for the disc in the player by OK. Cancel and Esc
// store nothing; a title the data file refuses is not stored either.
#include "platform/ui/Form.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace tessivo {

class DVDTitle : public ui::Form {
    Q_OBJECT
public:
    // `titlePanel`: the player's panel that shows the title while the
    // player is shown (may be null).
    explicit DVDTitle(QWidget *owner = nullptr, QLabel *titlePanel = nullptr);
    ~DVDTitle() override;

    static constexpr int InnerWidth = 4215;
    static constexpr int InnerHeight = 915;

    QLineEdit *MovieName;
    QPushButton *okButton;
    QPushButton *CancelButton;

    void okButton_Click();

protected:
    void Form_Load() override;
    void Form_KeyDown(int &KeyCode, int &Shift) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLabel *m_titlePanel;
};

} // namespace tessivo
