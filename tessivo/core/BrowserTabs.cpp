#include "tessivo/core/BrowserTabs.h"

#include "platform/core/Twips.h"
#include "tessivo/core/BrowserChrome.h"
#include "tessivo/core/TessivoLogging.h"

#include <cmath>
#include <limits>

namespace tessivo {

namespace {

const QString BlankCaption = QStringLiteral("Blank");
const QUrl BlankPage(QStringLiteral("about:blank"));

int Whole(double twips)
{
    return int(twips::roundHalfEven(twips));
}

} // namespace

BrowserTabs::BrowserTabs(BrowserChrome &chrome, PageFactory &factory) : m_chrome(chrome), m_factory(factory)
{
    // The strip's one tab of its design, and lists of one empty entry.
    m_strip.push_back({BlankCaption, QString(), 0});
    m_entries.resize(1);
}

BrowserTabs::~BrowserTabs()
{
    for (auto &[index, page] : m_instances)
        if (page)
            page->close();
}

const StripTab &BrowserTabs::Tab(int position) const
{
    return m_strip.at(size_t(position - 1));
}

void BrowserTabs::SetCaption(int position, const QString &caption)
{
    if (!valid(position) || m_strip[size_t(position - 1)].Caption == caption)
        return;
    m_strip[size_t(position - 1)].Caption = caption;
    emit tabChanged(position);
}

void BrowserTabs::SetToolTip(int position, const QString &text)
{
    if (!valid(position) || m_strip[size_t(position - 1)].ToolTipText == text)
        return;
    m_strip[size_t(position - 1)].ToolTipText = text;
    emit tabChanged(position);
}

void BrowserTabs::SetImage(int position, int image)
{
    if (!valid(position) || m_strip[size_t(position - 1)].Image == image)
        return;
    m_strip[size_t(position - 1)].Image = image;
    emit tabChanged(position);
}

const TabEntry &BrowserTabs::Entry(int position) const
{
    return m_entries.at(size_t(position - 1));
}

TabEntry &BrowserTabs::Entry(int position)
{
    return m_entries.at(size_t(position - 1));
}

PageView *BrowserTabs::Instance(int index) const
{
    const auto found = m_instances.find(index);
    return found == m_instances.end() ? nullptr : found->second.data();
}

std::vector<int> BrowserTabs::Instances() const
{
    std::vector<int> indexes;
    for (const auto &[index, page] : m_instances)
        if (page)
            indexes.push_back(index);
    return indexes;
}

PageView *BrowserTabs::ActivePage() const
{
    return Instance(BrowserOfTab(m_selected));
}

int BrowserTabs::positionOf(PageView *page) const
{
    if (!page || Instance(page->index()) != page)
        return 0;
    return TabOfBrowser(page->index());
}

// ---- Creating and selecting.

void BrowserTabs::Load()
{
    m_entries.assign(1, TabEntry());
    BrowserCount = 0;
    ReuseFirstTab = true;
    CreateTab();
}

int BrowserTabs::CreateTab()
{
    const int oldCount = TabCount();
    const int selected = m_selected;
    if (ReuseFirstTab) {
        ReuseFirstTab = false;
    } else {
        m_strip.push_back(StripTab());
        emit tabAppended();
    }
    ++BrowserCount;
    const int index = BrowserCount;
    const int count = TabCount();
    // A new tab goes right after the selected one.
    const int position = selected == oldCount ? count : selected + 1;
    m_entries.resize(size_t(count));
    if (position < count && selected != oldCount) {
        for (int i = count - 1; i >= position; --i) {
            m_entries[size_t(i)] = m_entries[size_t(i - 1)];
            m_strip[size_t(i)] = m_strip[size_t(i - 1)];
            emit tabChanged(i + 1);
        }
    }
    TabEntry fresh;
    fresh.TabBrowser = index;
    m_entries[size_t(position - 1)] = fresh;
    if (!Instance(index))
        m_instances[index] = m_factory.CreatePage(index, *this);
    return position;
}

int BrowserTabs::NewBlankPage()
{
    const int position = CreateTab();
    if (PageView *page = Instance(BrowserOfTab(position)))
        page->navigate(BlankPage);
    SetCaption(position, BlankCaption);
    SelectTab(position);
    m_chrome.setAddressText(QString());
    m_chrome.focusAddressBox();
    qCInfo(lcBrowser) << "tab" << position << "opened:" << BlankPage.toString();
    return position;
}

void BrowserTabs::SelectTab(int position)
{
    if (!valid(position))
        return;
    m_selected = position;
    emit selectionChanged(position);
    SelectionRoutine();
}

void BrowserTabs::TabClicked(int position)
{
    if (position != m_selected)
        SelectTab(position);
}

void BrowserTabs::SelectionRoutine()
{
    const int selected = m_selected;
    for (int i = 1; i <= TabCount(); ++i)
        if (i != selected)
            if (PageView *page = Instance(BrowserOfTab(i)))
                page->setVisible(false);
    PageView *page = Instance(BrowserOfTab(selected));
    if (page)
        page->setVisible(true);
    const TabEntry &entry = Entry(selected);
    m_chrome.showLock(entry.TabSecure);
    SetImage(selected, 0);
    if (Tab(selected).Caption == BlankCaption)
        m_chrome.focusAddressBox();
    else if (page)
        page->focus();
    m_chrome.setAddressText(entry.TabURL);
    m_chrome.setBackEnabled(entry.TabBack);
    m_chrome.setForwardEnabled(entry.TabForward);
    m_chrome.setProgressValue(entry.TabProgress);
    m_chrome.setProgressColour(m_chrome.progressValue() == 10000 ? ProgressFinished : ProgressLoading);
}

// ---- Closing.

void BrowserTabs::DestroyInstance(int index)
{
    const auto found = m_instances.find(index);
    if (found == m_instances.end())
        return;
    QPointer<PageView> page = found->second;
    m_instances.erase(found);
    if (page)
        page->close();
}

void BrowserTabs::RemoveStripTab(int position)
{
    if (!valid(position))
        return;
    m_strip.erase(m_strip.begin() + (position - 1));
    // The strip keeps a tab selected; the caller selects the one it wants.
    if (position < m_selected)
        --m_selected;
    if (m_selected > TabCount())
        m_selected = TabCount();
    emit tabRemoved(position);
}

void BrowserTabs::CloseTab(int position)
{
    if (!valid(position))
        return;
    const int index = BrowserOfTab(position);
    // The page is stopped and hidden as it is destroyed, in this same step.
    bool destroy = Instance(index) != nullptr;
    const int count = TabCount();
    if (position != count) {
        m_entries.erase(m_entries.begin() + (position - 1));
        RemoveStripTab(position);
    } else if (position == 1) {
        // The only tab: one blank tab again, on instance 1.
        destroy = false;
        if (PageView *page = Instance(index))
            page->stop();
        ResetTabs();
        if (TabCount() == 1)
            m_chrome.clearSavedLinkSelection();
    } else {
        if (index == BrowserCount)
            --BrowserCount;
        m_entries.resize(size_t(position - 1));
        RemoveStripTab(position);
    }
    if (destroy)
        DestroyInstance(index);
}

void BrowserTabs::ResetTabs()
{
    // One tab left; its lists cut to one new entry.
    while (TabCount() > 1)
        RemoveStripTab(TabCount());
    m_entries.assign(1, TabEntry());
    BrowserCount = 0;
    m_chrome.setBackEnabled(false);
    m_chrome.setForwardEnabled(false);
    // Instance 1 serves again; any other left over goes, so that no hidden
    // page keeps its renderer.
    for (int index : Instances())
        if (index != 1)
            DestroyInstance(index);
    ReuseFirstTab = true;
    CreateTab();
    if (PageView *page = Instance(1))
        page->navigate(BlankPage);
    SetCaption(1, BlankCaption);
    SelectTab(1);
    m_chrome.setAddressText(QString());
    m_chrome.focusAddressBox();
    m_chrome.setProgressValue(0);
}

int BrowserTabs::BrowserOfTab(int position) const
{
    if (position < 1 || position > int(m_entries.size()))
        return 0;
    return m_entries[size_t(position - 1)].TabBrowser;
}

int BrowserTabs::TabOfBrowser(int index) const
{
    if (index < 1)
        return 0;
    for (size_t k = 0; k < m_entries.size(); ++k)
        if (m_entries[k].TabBrowser == index)
            return int(k) + 1;
    return 0;
}

void BrowserTabs::deleteButton_Click()
{
    int selected = m_selected;
    CloseTab(selected);
    if (selected > 1)
        --selected;
    SelectTab(selected);
}

void BrowserTabs::deleteallButton_Click()
{
    if (TabCount() > 1) {
        if (m_chrome.askCloseAll() == 7)
            return;
        for (int index : Instances())
            DestroyInstance(index);
        while (TabCount() > 1)
            RemoveStripTab(TabCount());
    }
    ResetTabs();
    m_chrome.clearSavedLinkSelection();
    m_chrome.setAddressText(QString());
    m_chrome.focusAddressBox();
}

// ---- The strip's mouse, menu and move.

void BrowserTabs::StripMouseDown(int button, double x)
{
    MenuTab = 0;
    for (int i = 1; i <= TabCount(); ++i) {
        const BrowserChrome::TabBounds bounds = m_chrome.tabBounds(i);
        const int left = Whole(bounds.left);
        const int width = Whole(bounds.width);
        if (left < x && x < left + width) {
            MenuTab = i;
            break;
        }
    }
    DragTab = MenuTab;
    if (MenuTab != 0 && button == 2) {
        MenuCursor = m_chrome.cursorPosition();
        m_chrome.popUpTabMenu(TabCount() > 1);
    }
}

void BrowserTabs::mnuAdd_Click()
{
    NewBlankPage();
}

void BrowserTabs::mnuDelete_Click()
{
    if (MenuTab <= 0 || MenuTab > TabCount())
        return;
    int selected = m_selected;
    CloseTab(MenuTab);
    if (MenuTab < selected && selected > 1)
        --selected;
    if (selected > TabCount())
        selected = TabCount();
    SelectTab(selected);
}

void BrowserTabs::mnuDeleteAll_Click()
{
    deleteallButton_Click();
}

void BrowserTabs::mnuMove_Click()
{
    m_chrome.beginTabMove(MenuCursor);
}

void BrowserTabs::CloseSelectedFromKeys()
{
    MenuTab = m_selected;
    mnuDelete_Click();
}

void BrowserTabs::StripDragDrop(double x)
{
    const int moved = DragTab;
    if (moved <= 0 || moved > TabCount())
        return;
    const BrowserChrome::TabBounds bounds = m_chrome.tabBounds(moved);
    const int left = Whole(bounds.left);
    const int right = left + Whole(bounds.width);
    if (left <= x && x <= right)
        return;
    if ((moved == TabCount() && x > right) || (moved == 1 && x < left))
        return;
    // The test point lies 45 twips right of the drop point.
    int target = 0;
    for (int i = 1; i <= TabCount(); ++i) {
        const BrowserChrome::TabBounds b = m_chrome.tabBounds(i);
        const int l = Whole(b.left);
        if (l <= x + 45 && x + 45 < l + Whole(b.width)) {
            target = i;
            break;
        }
    }
    if (target == 0 || target == moved)
        return;
    const QString caption = Tab(moved).Caption;
    const TabEntry entry = Entry(moved);
    auto takeText = [this](int to, int from) {
        m_strip[size_t(to - 1)].Caption = m_strip[size_t(from - 1)].Caption;
        m_strip[size_t(to - 1)].ToolTipText = m_strip[size_t(from - 1)].ToolTipText;
        emit tabChanged(to);
    };
    if (target < moved) {
        for (int i = moved - 1; i >= target; --i) {
            takeText(i + 1, i);
            m_entries[size_t(i)] = m_entries[size_t(i - 1)];
        }
    } else {
        for (int i = moved + 1; i <= target; ++i) {
            takeText(i - 1, i);
            m_entries[size_t(i - 2)] = m_entries[size_t(i - 1)];
        }
    }
    // Markers stay at their positions.
    m_strip[size_t(target - 1)].Caption = caption;
    m_strip[size_t(target - 1)].ToolTipText = entry.TabURL;
    emit tabChanged(target);
    m_entries[size_t(target - 1)] = entry;
    m_chrome.setBackEnabled(entry.TabBack);
    m_chrome.setForwardEnabled(entry.TabForward);
    m_chrome.setAddressText(entry.TabURL);
    SelectTab(target);
}

// ---- Page events.

bool BrowserTabs::NavigationRequested(PageView *page, const QUrl &address)
{
    const int position = positionOf(page);
    if (position == 0)
        return true;
    // A pop-up tab is judged on each address it goes to, before it asks.
    if (Entry(position).TabPopup && m_chrome.check1() == 1 && m_guard
        && m_guard->ClosePopupIfBlocked(page->index(), address))
        return false;
    TabEntry &entry = Entry(position);
    entry.TabProgress = 0;
    const QString text = address.toString();
    if (isSelected(position)) {
        if (m_chrome.addressText().isEmpty())
            m_chrome.setAddressText(text);
        m_chrome.setProgressValue(0);
        m_chrome.setProgressColour(ProgressLoading);
    } else if (entry.TabURL.isEmpty()) {
        entry.TabURL = text;
    }
    return true;
}

void BrowserTabs::ProgressChange(PageView *page, int progress, int maximum)
{
    if (progress < 0 || maximum <= 0)
        return;
    const int position = positionOf(page);
    if (position == 0)
        return;
    TabEntry &entry = Entry(position);
    const double share = double(progress) / maximum;
    const double value = std::nearbyint(share * 10000);
    if (value >= std::numeric_limits<qint16>::min() && value <= std::numeric_limits<qint16>::max())
        entry.TabProgress = int(value);
    if (isSelected(position)) {
        SetImage(position, 0);
        m_chrome.setProgressValue(entry.TabProgress);
        m_chrome.setProgressColour(m_chrome.progressValue() == 10000 ? ProgressFinished : ProgressLoading);
    } else {
        const double percent = std::nearbyint(share * 100);
        SetImage(position, percent < 36 ? 1 : percent < 90 ? 2 : 3);
    }
}

void BrowserTabs::CommandStateChange(PageView *page, bool canGoBack, bool canGoForward)
{
    const int position = positionOf(page);
    if (position == 0)
        return;
    TabEntry &entry = Entry(position);
    entry.TabBack = canGoBack;
    entry.TabForward = canGoForward;
    if (isSelected(position)) {
        m_chrome.setBackEnabled(canGoBack);
        m_chrome.setForwardEnabled(canGoForward);
    }
}

void BrowserTabs::TitleChange(PageView *page, const QString &title)
{
    const int position = positionOf(page);
    if (position == 0)
        return;
    if (title != BlankPage.toString()) {
        SetCaption(position, title.left(35));
        return;
    }
    SetCaption(position, BlankCaption);
    m_chrome.setProgressValue(0);
    Entry(position).TabProgress = 0;
}

PageView *BrowserTabs::NewWindow(PageView *page, const QUrl &address)
{
    if (positionOf(page) == 0)
        return nullptr;
    // A pop-up is judged on the address it asks for, before anything loads.
    if (m_chrome.check1() == 1 && m_guard && m_guard->BlocksPopup(address)) {
        qCInfo(lcBrowser) << "pop-up refused:" << address.toString(QUrl::RemoveUserInfo);
        return nullptr;
    }
    const int position = CreateTab();
    TabEntry &entry = Entry(position);
    entry.TabInUse = true;
    entry.TabPopup = true;
    PageView *popup = Instance(entry.TabBrowser);
    // A background tab: its page must not lie over the page in view.
    if (popup && !isSelected(position))
        popup->setVisible(false);
    qCInfo(lcBrowser) << "tab" << position << "opened:" << address.toString(QUrl::RemoveUserInfo);
    return popup;
}

void BrowserTabs::DocumentComplete(PageView *page, const QUrl &address)
{
    FinishPage(page, address.toString());
    ProgressChange(page, 10000, 10000);
}

void BrowserTabs::FinishPage(PageView *page, const QString &address)
{
    const int position = positionOf(page);
    if (position == 0)
        return;
    SetToolTip(position, address);
    TabEntry &entry = Entry(position);
    entry.TabURL = address;
    if (isSelected(position)) {
        m_chrome.setAddressText(address);
        SetImage(position, 0);
        m_chrome.setProgressValue(entry.TabProgress);
        m_chrome.setProgressColour(ProgressFinished);
    } else {
        SetImage(position, 3);
    }
    if (address == BlankPage.toString()) {
        page->setTabStop(false);
        m_chrome.setAddressText(QString());
    } else {
        page->setTabStop(isSelected(position));
    }
}

void BrowserTabs::StatusTextChange(PageView *page, const QString &text)
{
    const int position = positionOf(page);
    if (position != 0 && isSelected(position))
        m_chrome.setStatusText(QLatin1Char(' ') + text);
}

void BrowserTabs::WindowClosing(PageView *page)
{
    // Granted only to the windows that a script opened.
    const int position = positionOf(page);
    if (position != 0 && Entry(position).TabPopup)
        CloseTabOfPage(page);
}

void BrowserTabs::CloseTabOfPage(PageView *page)
{
    const int position = positionOf(page);
    if (position == 0)
        return;
    CloseTab(position);
    int left = position > 1 ? position - 1 : position;
    if (left > TabCount())
        left = TabCount();
    SelectTab(left);
}

void BrowserTabs::ShowPageSecurity(PageView *page, bool secure)
{
    const int position = positionOf(page);
    if (position == 0)
        return;
    Entry(position).TabSecure = secure;
    if (isSelected(position))
        m_chrome.showLock(secure);
}

} // namespace tessivo
