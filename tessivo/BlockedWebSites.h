#pragma once
// The window " Web-Site Blocking": the list of blocked sites (the texts whose
// occurrence in a pop-up tab's address closes that tab), edited as a working
// copy and saved whole into the data file, and a second copy of the
// browser's pop-up check box, which acts at once. Modeless, above the other
// windows, centred on the browser.
#include "common/DefaultButton.h"
#include "controls/BalloonTips.h"
#include "platform/ui/Form.h"

#include <memory>

class QCheckBox;
class QLineEdit;
class QListWidget;
class QMenu;
class QAction;
class QPushButton;

namespace ui {
class LabelControl;
}

namespace tessivo {

class Browser;

class BlockedWebSites : public ui::Form {
    Q_OBJECT
public:
    explicit BlockedWebSites(Browser &browser);
    ~BlockedWebSites() override;

    std::unique_ptr<ui::LabelControl> Label1;
    QLineEdit *WebSite = nullptr;
    QListWidget *SiteList = nullptr;
    QCheckBox *Check1 = nullptr;
    QPushButton *addButton = nullptr, *removeButton = nullptr, *saveButton = nullptr, *closeButton = nullptr;
    QMenu *MenuFile = nullptr;
    QAction *mnuDelete = nullptr;
    BalloonTips BalloonOCX;

    // Save was used (and worked) since the window loaded.
    bool ListSaved = false;

    QPushButton *defaultButton() const { return m_default.current(); }
    // The entries of the list, in its order.
    QStringList entries() const;

    void Form_Activate() override;
    void addButton_Click();
    void removeButton_Click();
    void saveButton_Click();
    void Check1_Click();
    // A right press over the list at a point of it (pixels): the entry under
    // it selected when there is one, and the pop-up menu shown.
    void SiteList_RightPress(const QPoint &at);

protected:
    void Form_Load() override;
    void Form_QueryUnload(int &cancel, int unloadMode) override;
    void Form_KeyDown(int &KeyCode, int &Shift) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void SetSiteTips();
    void ResetSiteSelection();
    void WebSite_Change();
    void WebSite_GotFocus();
    void SiteList_GotFocus();
    // The default when no entry asks for another: Save when it is on, else Close.
    void defaultToSaveOrClose();
    void insertSorted(const QString &entry);

    Browser &m_browser;
    DefaultButton m_default;
    bool m_tipsShown = false;
};

} // namespace tessivo
