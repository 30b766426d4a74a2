#pragma once
// The browser's page tabs without their widgets: the strip (captions, tool
// tips, markers, the selected tab), the eight per-tab lists, the page
// instances by index, and every routine over them: creating, selecting,
// closing and moving tabs, the strip's context menu, and the page events
// with the pop-up rule. Positions count from 1 in strip order; list entry
// k belongs to the tab at position k + 1. The window's controls are reached
// through BrowserChrome, the pages through PageView.
#include "tessivo/core/PageView.h"

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <map>
#include <vector>

namespace tessivo {

class BrowserChrome;

// A tab of the strip as it shows.
struct StripTab {
    QString Caption;
    QString ToolTipText;
    // 0 none, 1 red, 2 yellow, 3 green.
    int Image = 0;
};

// One entry of each of the eight per-tab lists.
struct TabEntry {
    QString TabURL;
    int TabBrowser = 0;
    int TabProgress = 0; // 0 to 10000
    bool TabBack = false;
    bool TabForward = false;
    bool TabInUse = false;
    bool TabPopup = false;
    bool TabSecure = false; // nothing sets it: the engine tells no secure state

    bool operator==(const TabEntry &) const = default;
};

// What the tabs ask before a pop-up opens or a pop-up tab goes on to
// another address (the address rules, tessivo/core/AddressRules.h).
class PopupGuard {
public:
    virtual ~PopupGuard() = default;
    // A page asks for a new window with this address: true refuses it.
    virtual bool BlocksPopup(const QUrl &address) const = 0;
    // A pop-up tab's page is about to go to the address: true when the tab
    // was closed for it (then the page goes nowhere).
    virtual bool ClosePopupIfBlocked(int instance, const QUrl &address) = 0;
};

class BrowserTabs : public QObject, public PageEvents {
    Q_OBJECT
public:
    BrowserTabs(BrowserChrome &chrome, PageFactory &factory);
    ~BrowserTabs() override;

    void setPopupGuard(PopupGuard *guard) { m_guard = guard; }

    // ---- The strip.
    int TabCount() const { return int(m_strip.size()); }
    int SelectedTab() const { return m_selected; }
    const StripTab &Tab(int position) const;
    void SetCaption(int position, const QString &caption);
    void SetToolTip(int position, const QString &text);
    void SetImage(int position, int image);
    // Selects a tab from code: the selection routine runs, also for the tab
    // that is selected already.
    void SelectTab(int position);
    // The user clicked a tab: the routine runs when the selection changes.
    void TabClicked(int position);

    // ---- The per-tab lists, by position.
    const TabEntry &Entry(int position) const;
    TabEntry &Entry(int position);
    const std::vector<TabEntry> &Entries() const { return m_entries; }

    // ---- Instances.
    // The highest instance index handed out.
    int BrowserCount = 0;
    // The next CreateTab takes over the first tab.
    bool ReuseFirstTab = false;
    PageView *Instance(int index) const;
    // The live instances' indexes, in increasing order.
    std::vector<int> Instances() const;
    // The selected tab's page; null while it has none.
    PageView *ActivePage() const;

    // ---- The routines of the tabs.
    // The window's load: the lists of one entry, no instance, the first tab
    // taken over by a first page.
    void Load();
    int CreateTab();
    int NewBlankPage();
    void CloseTab(int position);
    void ResetTabs();
    int BrowserOfTab(int position) const;
    int TabOfBrowser(int index) const;
    void deleteButton_Click();
    void deleteallButton_Click();

    // ---- The strip's mouse, context menu and move.
    int MenuTab = 0;
    int DragTab = 0;
    QPoint MenuCursor;
    // A mouse press on the strip; x in twips along it.
    void StripMouseDown(int button, double x);
    void mnuAdd_Click();
    void mnuDelete_Click();
    void mnuDeleteAll_Click();
    void mnuMove_Click();
    // A moved tab dropped on the strip; x in twips along it.
    void StripDragDrop(double x);
    // Alt+C: the selected tab is closed as from the menu.
    void CloseSelectedFromKeys();

    // ---- Page events (PageEvents), each of the page that reports it.
    bool NavigationRequested(PageView *page, const QUrl &address) override;
    void ProgressChange(PageView *page, int progress, int maximum) override;
    void CommandStateChange(PageView *page, bool canGoBack, bool canGoForward) override;
    void TitleChange(PageView *page, const QString &title) override;
    PageView *NewWindow(PageView *page, const QUrl &address) override;
    void DocumentComplete(PageView *page, const QUrl &address) override;
    void StatusTextChange(PageView *page, const QString &text) override;
    void WindowClosing(PageView *page) override;

    // The page's completion (the tab's address, the address box, markers,
    // tab order).
    void FinishPage(PageView *page, const QString &address);
    // A script closed its window: its tab closes and the one left of it is
    // selected. Only pop-up tabs are closed so (WindowClosing).
    void CloseTabOfPage(PageView *page);
    // The secure state of a page (nothing reports it; kept for its picture).
    void ShowPageSecurity(PageView *page, bool secure);

signals:
    // The strip changed: a tab was appended, removed, or changed its caption,
    // tool tip or marker; the selection moved.
    void tabAppended();
    void tabRemoved(int position);
    void tabChanged(int position);
    void selectionChanged(int position);

private:
    // The selection routine for the selected tab.
    void SelectionRoutine();
    void DestroyInstance(int index);
    void RemoveStripTab(int position);
    bool isSelected(int position) const { return position == m_selected; }
    bool valid(int position) const { return position >= 1 && position <= TabCount(); }
    // The position of the page's tab, 0 when none holds it.
    int positionOf(PageView *page) const;

    BrowserChrome &m_chrome;
    PageFactory &m_factory;
    PopupGuard *m_guard = nullptr;
    std::vector<StripTab> m_strip;
    std::vector<TabEntry> m_entries;
    int m_selected = 1;
    std::map<int, QPointer<PageView>> m_instances;
};

} // namespace tessivo
