#pragma once
// Opening an address in the browser's tabs, and the address tests of the
// window: whether a text is in the address box's list, and whether a pop-up
// belongs to a blocked site, with the closing of such a pop-up tab.
//
// OpenURL opens web pages only: http and https addresses with a host, and
// about:blank. An ftp address goes to the desktop's handler (the engine
// has none); anything else (javascript:, data:, file:, view-source:, other
// about: pages, a scheme of its own) opens nothing. Local files come only
// through OpenLocalFile.
#include "tessivo/core/BrowserTabs.h"

#include <QString>
#include <QUrl>

namespace tessivo {

class BrowserChrome;
class BrowserLists;

enum class AddressKind {
    Web,     // http or https with a host
    Blank,   // about:blank
    Desktop, // ftp with a host: the desktop's handler
    Refused, // anything else
};
// What OpenURL does with a text; `address` gets it as an address.
AddressKind ClassifyAddress(const QString &text, QUrl *address = nullptr);

// What the address box makes of typed text: an address as a user means it
// (QUrl::fromUserInput), then OpenURL's rule; empty text is refused.
AddressKind ClassifyTyped(const QString &text, QUrl *address = nullptr);

// Whether the address box's shown list holds the value exactly.
bool IsInAddressList(const BrowserChrome &chrome, const QString &value);
// Whether the address holds a blocked site (BrowserLists::Blocks).
bool IsBlockedSite(const BrowserLists &lists, const QString &address);

class AddressRules : public PopupGuard {
public:
    AddressRules(BrowserTabs &tabs, BrowserLists &lists);

    // Opens the address in the selected tab, or in a new tab right of it
    // when the selected tab is in use; the tab shows the address as caption
    // and tool tip, and is selected.
    void OpenURL(const QString &address);
    // Opens a local file as OpenURL opens an address.
    void OpenLocalFile(const QString &path);
    // Opens what was typed into the address box or chosen from a list: made an
    // address as a user means it (QUrl::fromUserInput), then under OpenURL's
    // rule, in the selected tab as it is (the tab is not marked in use).
    // Answers whether it went anywhere.
    bool OpenTyped(const QString &text);

    // A pop-up tab of the instance goes to the address: when the address is
    // blocked the tab closes (the selection stays on the page in view) and
    // the answer is true. Other tabs are never closed here.
    bool ClosePopupIfBlocked(int instance, const QUrl &address) override;
    bool BlocksPopup(const QUrl &address) const override;

private:
    void openInTab(const QUrl &address, const QString &caption, bool navigate);

    BrowserTabs &m_tabs;
    BrowserLists &m_lists;
};

} // namespace tessivo
