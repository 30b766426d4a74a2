// Opening addresses in the tabs, the address list test, the blocked-site
// match and the pop-up rule, over fake pages.
#include "tessivo/core/AddressRules.h"
#include "tessivo/core/BrowserLists.h"
#include "tessivo/core/BrowserTabs.h"
#include "tests/support/BrowserFakes.h"
#include "tests/support/LogCapture.h"

#include <QDesktopServices>
#include <gtest/gtest.h>

using namespace tessivo;
using support::FakePage;

namespace {

struct World {
    World() : tabs(chrome, chrome.factory), lists(chrome), rules(tabs, lists)
    {
        tabs.setPopupGuard(&rules);
        tabs.Load();
    }
    FakePage *page(int position) const { return chrome.factory.page(tabs.BrowserOfTab(position)); }
    void block(const QStringList &sites)
    {
        chrome.check = 1;
        lists.BlockPopupsOn = true;
        lists.SetBlockedSites(sites);
    }

    support::RecordingChrome chrome;
    BrowserTabs tabs;
    BrowserLists lists;
    AddressRules rules;
};

TEST(OpenURL, TheFirstAddressReplacesTheFirstTabsPageTheNextOpensRightOfTheSelected)
{
    World w;
    w.rules.OpenURL(QStringLiteral("http://one.example/a"));
    ASSERT_EQ(w.tabs.TabCount(), 1);
    EXPECT_EQ(w.page(1)->navigations.value(0), QUrl(QStringLiteral("http://one.example/a")));
    EXPECT_EQ(w.tabs.Tab(1).Caption, QStringLiteral("http://one.example/a"));
    EXPECT_EQ(w.tabs.Tab(1).ToolTipText, QStringLiteral("http://one.example/a"));
    EXPECT_TRUE(w.tabs.Entry(1).TabInUse);

    w.tabs.NewBlankPage();
    w.tabs.NewBlankPage();
    w.tabs.SelectTab(1);
    w.rules.OpenURL(QStringLiteral("http://two.example/"));
    ASSERT_EQ(w.tabs.TabCount(), 4);
    EXPECT_EQ(w.tabs.SelectedTab(), 2);
    EXPECT_EQ(w.tabs.Tab(2).Caption, QStringLiteral("http://two.example/"));
    EXPECT_FALSE(w.tabs.Entry(2).TabPopup);
    // The selected tab never shows a marker: the selection clears the red one.
    EXPECT_EQ(w.tabs.Tab(2).Image, 0);

    // A tab from New Page is not in use: it takes the next address.
    w.tabs.SelectTab(3);
    w.rules.OpenURL(QStringLiteral("https://three.example/"));
    EXPECT_EQ(w.tabs.TabCount(), 4);
    EXPECT_EQ(w.tabs.Tab(3).Caption, QStringLiteral("https://three.example/"));
    EXPECT_EQ(w.page(3)->navigations.last(), QUrl(QStringLiteral("https://three.example/")));
}

TEST(OpenURL, OpensWebPagesOnly)
{
    const struct {
        const char *address;
        bool opens;
    } cases[] = {
        {"javascript:alert(1)", false},
        {"data:text/html,x", false},
        {"file:///etc/passwd", false},
        {"http://", false},
        {"httpx://h", false},
        {"view-source:http://h.example/", false},
        {"about:config", false},
        {"about:blank#x", false},
        {"", false},
        {"mailto:someone@h.example", false},
        {"http://h.example", true},
        {"HTTPS://H.example/x?y#z", true},
        {"about:blank", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.address);
        World w;
        w.tabs.NewBlankPage();
        const int before = w.tabs.TabCount();
        const qsizetype navigations = w.page(2)->navigations.size();
        support::LogCapture log;
        w.rules.OpenURL(QString::fromUtf8(c.address));
        EXPECT_EQ(w.page(2)->navigations.size() - navigations, c.opens ? 1 : 0);
        EXPECT_EQ(w.tabs.TabCount(), before);
        EXPECT_EQ(w.tabs.Entry(2).TabInUse, c.opens);
        if (!c.opens) {
            EXPECT_EQ(log.warnings(QStringLiteral("tessivo.browser")).size(), 1);
        }
    }
}

TEST(OpenURL, LongAndInternationalAddressesOpenWhole)
{
    World w;
    const QString longAddress = QStringLiteral("http://long.example/") + QString(64 * 1024, QLatin1Char('a'));
    w.rules.OpenURL(longAddress);
    EXPECT_EQ(w.tabs.TabCount(), 1);
    EXPECT_EQ(w.tabs.Tab(1).Caption, longAddress);
    EXPECT_EQ(w.page(1)->navigations.value(0).toString(), longAddress);

    w.rules.OpenURL(QStringLiteral("http://bücher.example/"));
    ASSERT_EQ(w.tabs.TabCount(), 2);
    EXPECT_EQ(w.tabs.Tab(2).Caption, QStringLiteral("http://bücher.example/"));
    EXPECT_EQ(w.page(2)->navigations.value(0).host(QUrl::FullyEncoded), QStringLiteral("xn--bcher-kva.example"));
}

class FtpCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> caught;
public slots:
    void open(const QUrl &url) { caught << url; }
};

TEST(OpenURL, FtpGoesToTheDesktopElseTheTabShowsItRefused)
{
    World w;
    w.tabs.NewBlankPage();
    FtpCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("ftp"), &catcher, "open");
    w.rules.OpenURL(QStringLiteral("ftp://files.example/pub"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("ftp"));
    EXPECT_EQ(catcher.caught, QList<QUrl>{QUrl(QStringLiteral("ftp://files.example/pub"))});
    EXPECT_FALSE(w.tabs.Entry(2).TabInUse);
    EXPECT_EQ(w.page(2)->navigations.size(), 1); // its own about:blank

    // Nothing takes ftp here: the tab holds the address but loads nothing.
    w.rules.OpenURL(QStringLiteral("ftp://files.example/pub"));
    EXPECT_EQ(w.tabs.Tab(2).Caption, QStringLiteral("ftp://files.example/pub"));
    EXPECT_TRUE(w.tabs.Entry(2).TabInUse);
    EXPECT_EQ(w.page(2)->navigations.size(), 1);
}

TEST(OpenURL, LocalFilesOpenOnlyThroughTheirOwnRoute)
{
    World w;
    w.rules.OpenLocalFile(QStringLiteral("/tmp/page one.html"));
    EXPECT_EQ(w.page(1)->navigations.value(0), QUrl::fromLocalFile(QStringLiteral("/tmp/page one.html")));
    EXPECT_EQ(w.tabs.Tab(1).Caption, QStringLiteral("/tmp/page one.html"));
}

TEST(AddressList, ComparesEntriesExactly)
{
    support::RecordingChrome chrome;
    EXPECT_FALSE(IsInAddressList(chrome, QStringLiteral("a")));
    chrome.addressList = {QStringLiteral("http://a.example/"), QStringLiteral("b")};
    EXPECT_TRUE(IsInAddressList(chrome, QStringLiteral("b")));
    EXPECT_FALSE(IsInAddressList(chrome, QStringLiteral("B")));
    EXPECT_FALSE(IsInAddressList(chrome, QStringLiteral("http://a.example")));
}

TEST(BlockedSites, MatchByTheirPatterns)
{
    const struct {
        const char *entry;
        const char *address;
        bool blocked;
    } cases[] = {
        {"ads", "http://www.ads.example/x", true},
        {"ads", "http://www.ADS.example/x", true}, // the host is lower case as an address
        {"ads", "http://h.example/ADS", false},    // the path keeps its case
        {"ADS", "http://www.ads.example/", false},
        {"a?c", "http://abc.example/", true},
        {"a?c", "http://ac.example/", false},
        {"#", "http://h.example/", false},
        {"#", "http://h1.example/", true},
        {"[a-c]x", "http://bx.example/", true},
        {"[a-c]x", "http://dx.example/", false},
        {"[!x]yz", "http://xyz.example/", false},
        {"[!x]yz", "http://ayz.example/", true},
        {"*", "about:blank", true},
        {"*", "", true},
        {"[", "http://h.example/[", true}, // no valid pattern: plain text
        {"[", "http://h.example/", false},
        {"[a-", "http://h.example/?q=[a-", true},
        {"[a-", "http://h.example/a", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.entry) + " in " + c.address);
        World w;
        w.block({QString::fromUtf8(c.entry)});
        const QUrl url(QString::fromUtf8(c.address));
        EXPECT_EQ(IsBlockedSite(w.lists, url.toString()), c.blocked);
        w.lists.BlockPopupsOn = false;
        EXPECT_FALSE(IsBlockedSite(w.lists, url.toString()));
    }
}

TEST(BlockedSites, AFaultyEntryLeavesTheLaterOnesTested)
{
    World w;
    w.block({QStringLiteral("[a-"), QStringLiteral("later")});
    EXPECT_TRUE(IsBlockedSite(w.lists, QStringLiteral("http://later.example/")));
    w.block({QString(10 * 1024, QLatin1Char('q'))});
    EXPECT_TRUE(IsBlockedSite(w.lists, QStringLiteral("http://h.example/") + QString(10 * 1024, QLatin1Char('q'))));
    EXPECT_FALSE(IsBlockedSite(w.lists, QStringLiteral("http://h.example/q")));
    w.block({});
    EXPECT_FALSE(IsBlockedSite(w.lists, QStringLiteral("http://h.example/")));
}

TEST(Popups, AreJudgedOnTheAddressTheyAskFor)
{
    World w;
    w.block({QStringLiteral("ads.")});
    w.rules.OpenURL(QStringLiteral("http://news.example/"));
    w.tabs.NewBlankPage();
    w.page(2)->load(QUrl(QStringLiteral("http://second.example/")), QStringLiteral("second"));
    w.tabs.SelectTab(1);
    FakePage *opener = w.page(1);

    // Allowed: a background tab right of the selected one; the view stays.
    PageView *popup = opener->newWindow(QUrl(QStringLiteral("http://fine.example/")));
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(w.tabs.TabCount(), 3);
    EXPECT_EQ(w.tabs.TabOfBrowser(popup->index()), 2);
    EXPECT_TRUE(w.tabs.Entry(2).TabPopup);
    EXPECT_TRUE(w.tabs.Entry(2).TabInUse);
    EXPECT_EQ(w.tabs.SelectedTab(), 1);
    EXPECT_FALSE(popup->isVisible());

    // Blocked: no tab, nothing asked.
    EXPECT_EQ(opener->newWindow(QUrl(QStringLiteral("http://ads.example/"))), nullptr);
    EXPECT_EQ(opener->newWindow(QUrl(QStringLiteral("http://ADS.example/"))), nullptr);
    EXPECT_EQ(w.tabs.TabCount(), 3);

    // The allowed pop-up goes on to a blocked address: refused, and its tab closes.
    auto *fake = static_cast<FakePage *>(popup);
    EXPECT_TRUE(fake->requestNavigation(QUrl(QStringLiteral("http://fine.example/next"))));
    EXPECT_FALSE(fake->requestNavigation(QUrl(QStringLiteral("http://ads.example/"))));
    EXPECT_EQ(w.tabs.TabCount(), 2);
    EXPECT_EQ(w.tabs.SelectedTab(), 1);
    EXPECT_TRUE(fake->isClosed());

    // A tab filled by OpenURL is no pop-up: never closed.
    EXPECT_TRUE(opener->requestNavigation(QUrl(QStringLiteral("http://ads.example/"))));
    EXPECT_EQ(w.tabs.TabCount(), 2);
    EXPECT_FALSE(w.rules.ClosePopupIfBlocked(opener->index(), QUrl(QStringLiteral("http://ads.example/"))));
}

TEST(Popups, AClosedPopupLeftOfTheViewKeepsTheSamePageInView)
{
    World w;
    w.block({QStringLiteral("ads.")});
    w.rules.OpenURL(QStringLiteral("http://a.example/"));
    PageView *popup = w.page(1)->newWindow(QUrl(QStringLiteral("http://fine.example/")));
    ASSERT_NE(popup, nullptr);
    w.tabs.SelectTab(2);
    w.tabs.NewBlankPage(); // tab 3, right of the pop-up, selected
    FakePage *inView = w.page(3);
    EXPECT_FALSE(static_cast<FakePage *>(popup)->requestNavigation(QUrl(QStringLiteral("http://ads.example/"))));
    EXPECT_EQ(w.tabs.TabCount(), 2);
    EXPECT_EQ(w.page(w.tabs.SelectedTab()), inView);
}

TEST(Popups, UntickedNothingClosesOrIsRefused)
{
    World w;
    w.block({QStringLiteral("ads.")});
    w.chrome.check = 0;
    w.lists.BlockPopupsOn = false;
    PageView *popup = w.page(1)->newWindow(QUrl(QStringLiteral("http://ads.example/")));
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(static_cast<FakePage *>(popup)->requestNavigation(QUrl(QStringLiteral("http://ads.example/x"))));
    EXPECT_EQ(w.tabs.TabCount(), 2);
}

TEST(Popups, HundredsOfRequestsAgainstAThousandEntriesAreEachDecided)
{
    World w;
    QStringList sites;
    for (int i = 0; i < 1000; ++i)
        sites << QStringLiteral("blocked%1.").arg(i);
    w.block(sites);
    int opened = 0, refused = 0;
    for (int i = 0; i < 100; ++i) {
        const QUrl address(i % 2 ? QStringLiteral("http://blocked%1.example/").arg(i * 7)
                                 : QStringLiteral("http://allowed%1.example/").arg(i));
        (w.page(1)->newWindow(address) ? opened : refused)++;
    }
    EXPECT_EQ(opened, 50);
    EXPECT_EQ(refused, 50);
    EXPECT_EQ(w.tabs.TabCount(), 51);
}

} // namespace

#include "addressrules_test.moc"
