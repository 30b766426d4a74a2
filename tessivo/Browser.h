#pragma once
// The player program's web browser " Web Browser": a menu bar of labels, a
// toolbar, the saved-links row, the address row, the page tabs and the
// status row. Closing it only hides it (its pages stay); it unloads when
// the program ends. The tabs, the lists and the address rules are the
// GUI-free core (tessivo/core/BrowserTabs.h, BrowserLists.h, AddressRules.h),
// which reaches the controls through the window's BrowserChrome.
//
// Split by concern: Browser.cpp (controls, load, placement, layout,
// activation, closing, the chrome), BrowserKeys.cpp, BrowserMenus.cpp (the
// menus and the toolbar), BrowserLinks.cpp (the address box and the saved
// links). The arithmetic of the layout is tessivo/core/BrowserLayout.h.
#include "controls/BalloonTips.h"
#include "platform/ui/Form.h"
#include "tessivo/PlayerWindows.h"
#include "tessivo/core/AddressRules.h"
#include "tessivo/core/BrowserChrome.h"
#include "tessivo/core/BrowserLists.h"
#include "tessivo/core/BrowserTabs.h"

#include <QImage>
#include <QPointer>
#include <array>
#include <functional>
#include <memory>

class AutoComplete;
class Button;
class ButtonFlat;
class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QMenu;
class QPrinter;
class QProgressBar;
class QPushButton;
class QTimer;
class WorkAreaInfo;

namespace ui {
class LabelControl;
}

namespace tessivo {

class BrowserAddLink;
class FindOnPage;
class WebPage;
class WebPageFactory;
class WebTabStrip;

class Browser : public ui::Form, public BrowserChrome {
    Q_OBJECT
public:
    Browser();
    ~Browser() override;

    // ---- Controls, by their names.
    // The menu bar's labels "  &File" ... "  Fa&vorites".
    std::array<QLabel *, 5> MenuBar{};
    QMenu *FileMenu, *EditMenu, *ViewMenu, *GoMenu, *FavoritesMenu, *AddDeleteMenu;
    QMenu *mnuViewFonts;
    QAction *mnuFileNew, *mnuFileOpen, *mnuFileSave, *mnuFileSaveAs, *mnuFilePageSetup, *mnuFilePrint,
        *mnuFilePrintPreview, *mnuWorkOffline, *mnuFileClose;
    QAction *mnuEditCut, *mnuEditCopy, *mnuEditPaste, *mnuEditSelectAll, *mnuEditFind;
    QAction *mnuViewFontsLargest, *mnuViewFontsLarger, *mnuViewFontsMedium, *mnuViewFontsSmaller, *mnuViewFontsSmallest,
        *mnuViewSource, *mnuViewInternetOptions;
    QAction *mnuGoBack, *mnuGoForward, *mnuGoUpOneLevel, *mnuGoHomePage, *mnuGoSearchTheWeb, *mnuGoMail, *mnuGoNews,
        *mnuGoMyComputer, *mnuGoAddressBook;
    QAction *mnuFavoritesAdd, *mnuFavoritesOrganize, *mnuFavoritesManage, *mnuFavoritesShow;
    QAction *mnuAdd, *mnuDelete, *mnuDeleteAll, *mnuMove;
    Button *newpageButton, *stopButton, *refreshButton, *homeButton, *searchButton, *findButton, *printButton,
        *testButton, *optionsButton, *blockButton, *cleanButton;
    QPushButton *backButton, *forwardButton;
    std::unique_ptr<ui::LabelControl> Label2; // "Saved Links:"
    QComboBox *Combo2;
    QPushButton *addButton, *removeButton;
    QCheckBox *Check1;
    std::unique_ptr<ui::LabelControl> Label1; // "Address:"
    AutoComplete *Combo1 = nullptr;
    QPushButton *openButton;
    Button *makerSiteButton;
    ButtonFlat *deleteButton, *deleteallButton;
    tessivo::WebTabStrip *WebTabStrip;
    QFrame *WebFrame;
    std::unique_ptr<ui::LabelControl> WebStatus;
    QLabel *ConnectStatus, *LockedStatus;
    QProgressBar *ProgressBar1;
    QImage ConnectedImage, DisconnectedImage, LockImage, BlankImage;
    QTimer *Timer1;
    WorkAreaInfo *SysInfo;
    BalloonTips BalloonOCX;

    // ---- State.
    double LastBrowserHeight = 0, LastBrowserWidth = 0;
    int LastWindowState = 0;
    bool FirstActivation = true;
    bool TipsState = false;

    // The maker's web site (none here: the button is disabled).
    static const QString MakerSite;

    // ---- The core.
    BrowserTabs &tabs() { return *m_tabs; }
    BrowserLists &lists() { return *m_lists; }
    AddressRules &rules() { return *m_rules; }
    // The selected tab's page; null while it has none.
    WebPage *ActivePage() const;

    // ---- Public members.
    void OpenURL(const QString &address);
    void LoadBlockedList();
    void LoadFavoritesList();
    void AddToFavorites(const QString &text);
    void Form_Activate() override;
    // The keys (BrowserKeys.cpp): the window sees each key first.
    void Form_KeyDown(int &KeyCode, int &Shift) override;
    void Form_KeyUp(int &KeyCode, int &Shift) override;
    void ArrangeBrowser();
    // The work area changed (SysInfo).
    void SysInfo_SettingChanged();

    // ---- Menus and toolbar (BrowserMenus.cpp).
    void MenuBar_Click(int index);
    // Before the Edit menu opens: Cut, Copy, Paste and Select All as the page allows.
    void UpdateEditMenu();
    void MarkTextSize();
    void SetTextSize(int level);
    // The text size of the page's zoom factor, -1 for another factor.
    static int TextSizeOf(double zoomFactor);
    void SetBrowserTips();
    void newpageButton_Click();
    void backButton_Click();
    void forwardButton_Click();
    void stopButton_Click();
    void refreshButton_Click();
    void homeButton_Click();
    void searchButton_Click();
    void findButton_Click();
    void printButton_Click();
    void optionsButton_Click();
    void blockButton_Click();
    void openButton_Click();
    void makerSiteButton_Click();
    void testButton_Click();
    void cleanButton_Click();
    void mnuFileSave_Click();
    void mnuFileSaveAs_Click();
    void mnuFilePageSetup_Click();
    // Print with the print dialog (the menu and Ctrl+P).
    void mnuFilePrint_Click();
    void mnuFilePrintPreview_Click();
    void mnuEditCut_Click();
    void mnuEditCopy_Click();
    void mnuEditPaste_Click();
    void mnuEditSelectAll_Click();
    void mnuFileClose_Click();
    // The printer of the print commands (its page setup is kept).
    QPrinter &Printer();
    // The find dialog while it exists.
    FindOnPage *findDialog() const;

    // The dialogs that ask for a file: given the folder to start in and the
    // filter, or the name offered; answer the chosen path, "" when cancelled.
    std::function<QString(const QString &folder, const QString &filter)> ChooseFileToOpen;
    std::function<QString(const QString &suggested)> ChooseFileToSave;
    // The open-file dialog's filter, one entry a line.
    static QStringList OpenFileFilters();
    // The folder the open-file dialog starts in: "BrowserPath" when it is a
    // folder, else the home folder.
    static QString OpenFileFolder();

    // ---- Address box and saved links (BrowserLinks.cpp).
    // Enter in the address box.
    void Combo1_Enter();
    // An entry taken from the address box's list.
    void Combo1_ItemChosen();
    void Combo2_Click();
    void addButton_Click();
    void removeButton_Click();
    // The saved-link dialog while it exists.
    BrowserAddLink *addLinkDialog() const;

    // ---- BrowserChrome.
    QString addressText() const override;
    void setAddressText(const QString &text) override;
    void focusAddressBox() override;
    int addressListCount() const override;
    QString addressListEntry(int index) const override;
    void setBackEnabled(bool enabled) override;
    void setForwardEnabled(bool enabled) override;
    int progressValue() const override;
    void setProgressValue(int value) override;
    void setProgressColour(Colour colour) override;
    void setStatusText(const QString &text) override;
    void showLock(bool secure) override;
    void clearSavedLinks() override;
    void addSavedLink(const QString &description) override;
    void clearSavedLinkSelection() override;
    int check1() const override;
    void setCheck1(int value) override;
    int askCloseAll() override;
    TabBounds tabBounds(int position) const override;
    QPoint cursorPosition() const override;
    void popUpTabMenu(bool severalTabs) override;
    void beginTabMove(QPoint cursor) override;

protected:
    void Form_Load() override;
    void Form_Resize() override;
    void Form_QueryUnload(int &cancel, int unloadMode) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void CreateControls();
    void CreateMenus();
    void ConnectControls();
    void PlaceDesign();
    // The address box's Enter is taken before the box sees it.
    bool addressBoxKey(QKeyEvent *event);
    // Runs a page command on the selected tab's page.
    void pageAction(int action);
    void printActivePage(QPrinter &printer);
    void saveActivePage(bool as);
    // Opens a text in the selected tab as typed (web pages only).
    bool openInSelectedTab(const QString &text);

    std::unique_ptr<WebPageFactory> m_factory;
    std::unique_ptr<BrowserTabs> m_tabs;
    std::unique_ptr<BrowserLists> m_lists;
    std::unique_ptr<AddressRules> m_rules;
    std::unique_ptr<QPrinter> m_printer;
    QPointer<BrowserAddLink> m_addLink;
    QPointer<FindOnPage> m_find;
    bool m_arranging = false;
};

// The face through which the shell reaches the browser. The window is made
// at its first use and kept (hidden when closed) until the program ends.
class BrowserWindow : public BrowserFace {
public:
    BrowserWindow();
    ~BrowserWindow() override;

    ui::Form *loadedForm() const override;
    ui::Form *form() override;
    bool load() override;
    void OpenURL(const QString &url) override;
    void focusAddressBox() override;
    bool FitsToWorkAreaItself() const override { return true; }

    // The window when it is loaded.
    Browser *window() const;

private:
    Browser *make();
    std::unique_ptr<Browser> m_window;
};

} // namespace tessivo
