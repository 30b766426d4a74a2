#include "tessivo/core/AddressRules.h"

#include "platform/desktop/Desktop.h"
#include "tessivo/core/BrowserChrome.h"
#include "tessivo/core/BrowserLists.h"
#include "tessivo/core/TessivoLogging.h"

#include <QFileInfo>

namespace tessivo {

AddressKind ClassifyAddress(const QString &text, QUrl *address)
{
    const QUrl url(text.trimmed());
    if (address)
        *address = url;
    if (!url.isValid())
        return AddressKind::Refused;
    const QString scheme = url.scheme();
    const bool withHost = !url.host().isEmpty();
    if ((scheme == QLatin1String("http") || scheme == QLatin1String("https")) && withHost)
        return AddressKind::Web;
    if (scheme == QLatin1String("about") && url.path() == QLatin1String("blank") && !url.hasQuery()
        && !url.hasFragment())
        return AddressKind::Blank;
    if (scheme == QLatin1String("ftp") && withHost)
        return AddressKind::Desktop;
    return AddressKind::Refused;
}

AddressKind ClassifyTyped(const QString &text, QUrl *address)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) {
        if (address)
            *address = QUrl();
        return AddressKind::Refused;
    }
    return ClassifyAddress(QUrl::fromUserInput(trimmed).toString(QUrl::FullyEncoded), address);
}

bool IsInAddressList(const BrowserChrome &chrome, const QString &value)
{
    const int count = chrome.addressListCount();
    for (int i = 0; i < count; ++i)
        if (chrome.addressListEntry(i) == value)
            return true;
    return false;
}

bool IsBlockedSite(const BrowserLists &lists, const QString &address)
{
    return lists.Blocks(address);
}

AddressRules::AddressRules(BrowserTabs &tabs, BrowserLists &lists) : m_tabs(tabs), m_lists(lists) {}

void AddressRules::OpenURL(const QString &address)
{
    QUrl url;
    switch (ClassifyAddress(address, &url)) {
    case AddressKind::Web:
    case AddressKind::Blank: openInTab(url, address, true); return;
    case AddressKind::Desktop:
        if (desktop::OpenAddress(url))
            return;
        // No handler took it: the tab shows it, refused.
        openInTab(url, address, false);
        return;
    case AddressKind::Refused: break;
    }
    qCWarning(lcBrowser) << "address not opened: its scheme"
                         << (url.scheme().isEmpty() ? QStringLiteral("(none)") : url.scheme()) << "is no web page's";
}

void AddressRules::OpenLocalFile(const QString &path)
{
    openInTab(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()), path, true);
}

bool AddressRules::OpenTyped(const QString &text)
{
    QUrl url;
    const AddressKind kind = ClassifyTyped(text, &url);
    if (text.trimmed().isEmpty())
        return false;
    if (kind == AddressKind::Desktop)
        return desktop::OpenAddress(url);
    if (kind == AddressKind::Refused) {
        qCWarning(lcBrowser) << "typed text not opened: its scheme"
                             << (url.scheme().isEmpty() ? QStringLiteral("(none)") : url.scheme())
                             << "is no web page's";
        return false;
    }
    PageView *page = m_tabs.ActivePage();
    if (!page)
        return false;
    page->navigate(url);
    return true;
}

void AddressRules::openInTab(const QUrl &address, const QString &caption, bool navigate)
{
    const int selected = m_tabs.SelectedTab();
    int position = selected;
    if (m_tabs.Entry(selected).TabInUse)
        position = m_tabs.CreateTab();
    TabEntry &entry = m_tabs.Entry(position);
    entry.TabInUse = true;
    entry.TabPopup = false;
    if (navigate)
        if (PageView *page = m_tabs.Instance(entry.TabBrowser))
            page->navigate(address);
    m_tabs.SetCaption(position, caption);
    m_tabs.SetToolTip(position, caption);
    m_tabs.SetImage(position, 1);
    m_tabs.SelectTab(position);
    qCInfo(lcBrowser) << "tab" << position << "opened:" << address.toString(QUrl::RemoveUserInfo).left(200);
}

bool AddressRules::BlocksPopup(const QUrl &address) const
{
    return IsBlockedSite(m_lists, address.toString());
}

bool AddressRules::ClosePopupIfBlocked(int instance, const QUrl &address)
{
    const int position = m_tabs.TabOfBrowser(instance);
    if (position == 0 || !m_tabs.Entry(position).TabPopup)
        return false;
    if (!IsBlockedSite(m_lists, address.toString()))
        return false;
    int selected = m_tabs.SelectedTab();
    m_tabs.CloseTab(position);
    if (position < selected && selected >= 2)
        --selected;
    if (selected > m_tabs.TabCount())
        selected = m_tabs.TabCount();
    m_tabs.SelectTab(selected);
    qCInfo(lcBrowser) << "pop-up tab" << position << "closed before"
                      << address.toString(QUrl::RemoveUserInfo).left(200);
    return true;
}

} // namespace tessivo
