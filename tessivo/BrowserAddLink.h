#pragma once
// The dialog " Add Browser Saved Link": a description (optional) and a web
// site, saved as one saved link into the data file. It hangs below the
// browser's Add button and stays above the other windows.
#include "common/DefaultButton.h"
#include "controls/BalloonTips.h"
#include "platform/ui/Form.h"

#include <memory>

class QLineEdit;
class QPushButton;

namespace ui {
class LabelControl;
}

namespace tessivo {

class Browser;

class BrowserAddLink : public ui::Form {
    Q_OBJECT
public:
    explicit BrowserAddLink(Browser *browser);
    ~BrowserAddLink() override;

    std::unique_ptr<ui::LabelControl> Label1, Label2, Label3;
    QLineEdit *WebDesc;
    QLineEdit *WebSite;
    QPushButton *saveButton;
    QPushButton *closeButton;
    BalloonTips BalloonOCX;

    // The Add button's address: into the site box, Close the default, Save off.
    void offer(const QString &address);
    QPushButton *defaultButton() const { return m_default.current(); }

    void Form_Activate() override;
    void saveButton_Click();

protected:
    void Form_Load() override;
    void Form_QueryUnload(int &cancel, int unloadMode) override;
    void Form_KeyDown(int &KeyCode, int &Shift) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void UpdateLinkButtons();
    void SetLinkTips();

    Browser *m_browser;
    DefaultButton m_default;
    bool m_tipsShown = false;
};

} // namespace tessivo
