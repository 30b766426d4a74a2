// The browser's tabs over real pages of the engine, from the local web
// server: titles, markers, the address box, and pop-ups allowed, refused
// and closed before the server sees them.
#include "tessivo/WebPage.h"
#include "tessivo/core/AddressRules.h"
#include "tessivo/core/BrowserLists.h"
#include "tessivo/core/BrowserTabs.h"
#include "tests/support/BrowserFakes.h"
#include "tests/support/LocalWebServer.h"
#include "tests/support/Waiting.h"

#include <QCoreApplication>
#include <QWidget>
#include <gtest/gtest.h>

using namespace tessivo;
using support::LocalWebServer;
using support::WaitFor;

namespace {

constexpr int LoadMs = 20000;

QString Script(const QString &code)
{
    return QStringLiteral("<script>setTimeout(function () { %1 }, 0);</script>").arg(code);
}

class RealPages : public ::testing::Test {
protected:
    RealPages() : factory(&frame), tabs(chrome, factory), lists(chrome), rules(tabs, lists)
    {
        frame.resize(640, 480);
        frame.show();
        tabs.setPopupGuard(&rules);
        tabs.Load();
        server.addHtml(QStringLiteral("/a.html"), QStringLiteral("Page A"));
        server.addHtml(QStringLiteral("/b.html"), QStringLiteral("Page B"));
    }
    ~RealPages() override
    {
        chrome.closeAllAnswer = 6;
        tabs.deleteallButton_Click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void block(const QStringList &sites)
    {
        chrome.check = 1;
        lists.BlockPopupsOn = true;
        lists.SetBlockedSites(sites);
    }
    // /opener.html opens /moving.html, which goes on to /ads/next.html;
    // "/ads/" is blocked.
    void openerOfAMovingPopup()
    {
        server.addHtml(QStringLiteral("/opener.html"), QStringLiteral("Opener"),
                       Script(QStringLiteral("window.open('/moving.html');")));
        server.addHtml(QStringLiteral("/moving.html"), QStringLiteral("Moving"),
                       Script(QStringLiteral("location.href = '/ads/next.html';")));
        server.addHtml(QStringLiteral("/ads/next.html"), QStringLiteral("Next"));
        block({QStringLiteral("/ads/")});
    }
    bool captionIs(int position, const QString &caption) const
    {
        return tabs.TabCount() >= position && tabs.Tab(position).Caption == caption;
    }
    bool finished(int position) const
    {
        return tabs.TabCount() >= position && tabs.Entry(position).TabProgress == 10000
               && !tabs.Entry(position).TabURL.isEmpty();
    }
    QString address(const char *path) const { return server.url(QString::fromLatin1(path)).toString(); }

    LocalWebServer server;
    QWidget frame;
    support::RecordingChrome chrome;
    WebPageFactory factory;
    BrowserTabs tabs;
    BrowserLists lists;
    AddressRules rules;
};

TEST_F(RealPages, TitlesTheBlankPageAndTheAddressBox)
{
    const QString forty = QStringLiteral("Forty characters of title, long enough!!");
    ASSERT_EQ(forty.size(), 40);
    server.addHtml(QStringLiteral("/long.html"), forty);
    rules.OpenURL(address("/long.html"));
    ASSERT_TRUE(WaitFor([&] { return finished(1); }, LoadMs));
    EXPECT_EQ(tabs.Tab(1).Caption, forty.left(35));
    EXPECT_EQ(tabs.Tab(1).ToolTipText, address("/long.html"));
    EXPECT_EQ(chrome.address, address("/long.html"));
    EXPECT_EQ(chrome.progressColour, ProgressFinished);

    // A new page shows "Blank"; a background about:blank empties the address
    // box of the tab in view.
    tabs.NewBlankPage();
    ASSERT_TRUE(WaitFor([&] { return finished(2); }, LoadMs));
    EXPECT_EQ(tabs.Tab(2).Caption, QStringLiteral("Blank"));
    tabs.SelectTab(1);
    ASSERT_EQ(chrome.address, address("/long.html"));
    tabs.Instance(tabs.BrowserOfTab(2))->navigate(QUrl(QStringLiteral("about:blank")));
    ASSERT_TRUE(WaitFor([&] { return chrome.address.isEmpty(); }, LoadMs));
    EXPECT_EQ(tabs.SelectedTab(), 1);
    EXPECT_EQ(server.requestedPaths().count(QStringLiteral("/long.html")), 1);
}

TEST_F(RealPages, ASlowBackgroundPageWalksTheMarkers)
{
    LocalWebServer::Page slow;
    slow.body = support::HtmlPage(QStringLiteral("Slow"),
                                  QStringLiteral("<img src='/i1.png'><img src='/i2.png'><img src='/i3.png'>")
                                      + QString(20000, QLatin1Char('x')));
    slow.parts = 10;
    slow.partDelayMs = 100;
    server.addPage(QStringLiteral("/slow.html"), slow);
    for (const char *name : {"/i1.png", "/i2.png", "/i3.png"}) {
        LocalWebServer::Page image;
        image.body = "not really a picture";
        image.contentType = "image/png";
        image.delayMs = 300;
        server.addPage(QString::fromLatin1(name), image);
    }
    rules.OpenURL(address("/a.html"));
    ASSERT_TRUE(WaitFor([&] { return finished(1); }, LoadMs));
    tabs.NewBlankPage();
    tabs.SelectTab(1);
    QList<int> markers;
    QObject::connect(&tabs, &BrowserTabs::tabChanged, [&](int position) {
        if (position == 2 && (markers.isEmpty() || markers.last() != tabs.Tab(2).Image))
            markers << tabs.Tab(2).Image;
    });
    tabs.Instance(tabs.BrowserOfTab(2))->navigate(server.url(QStringLiteral("/slow.html")));
    ASSERT_TRUE(WaitFor([&] { return captionIs(2, QStringLiteral("Slow")) && finished(2); }, LoadMs));
    EXPECT_EQ(markers, (QList<int>{1, 2, 3}));
    EXPECT_EQ(tabs.Tab(1).Image, 0);
}

TEST_F(RealPages, AnAllowedPopupOpensABackgroundTabRightOfItsOpener)
{
    server.addHtml(QStringLiteral("/opener.html"), QStringLiteral("Opener"),
                   Script(QStringLiteral("window.open('/popup.html');")));
    server.addHtml(QStringLiteral("/popup.html"), QStringLiteral("Popup"));
    block({QStringLiteral("elsewhere")});
    rules.OpenURL(address("/a.html"));
    ASSERT_TRUE(WaitFor([&] { return finished(1); }, LoadMs));
    tabs.NewBlankPage();
    tabs.SelectTab(1);
    rules.OpenURL(address("/opener.html"));
    ASSERT_EQ(tabs.SelectedTab(), 2);
    ASSERT_TRUE(WaitFor([&] { return tabs.TabCount() == 4 && finished(3); }, LoadMs));
    EXPECT_EQ(tabs.Tab(3).Caption, QStringLiteral("Popup"));
    EXPECT_TRUE(tabs.Entry(3).TabPopup);
    EXPECT_TRUE(tabs.Entry(3).TabInUse);
    EXPECT_EQ(tabs.SelectedTab(), 2);
    EXPECT_EQ(tabs.Tab(3).Image, 3);
    EXPECT_FALSE(tabs.Instance(tabs.BrowserOfTab(3))->isVisible());
    EXPECT_EQ(server.requestCount(QStringLiteral("/popup.html")), 1);
}

TEST_F(RealPages, ABlockedPopupOpensNoTabAndIsNeverAsked)
{
    server.addHtml(QStringLiteral("/opener.html"), QStringLiteral("Opener"),
                   Script(QStringLiteral("window.open('/ads/popup.html'); window.open('/fine.html');")));
    server.addHtml(QStringLiteral("/fine.html"), QStringLiteral("Fine"));
    block({QStringLiteral("/ads/")});
    rules.OpenURL(address("/opener.html"));
    // The allowed one comes after the blocked one: once it is there, the
    // blocked one was decided.
    ASSERT_TRUE(WaitFor([&] { return tabs.TabCount() == 2 && finished(2); }, LoadMs));
    EXPECT_EQ(tabs.Tab(2).Caption, QStringLiteral("Fine"));
    EXPECT_EQ(server.requestCount(QStringLiteral("/ads/popup.html")), 0);
}

TEST_F(RealPages, AnAllowedPopupGoingToABlockedAddressClosesFirst)
{
    openerOfAMovingPopup();
    rules.OpenURL(address("/opener.html"));
    ASSERT_TRUE(WaitFor([&] { return server.requestCount(QStringLiteral("/moving.html")) == 1; }, LoadMs));
    ASSERT_TRUE(WaitFor([&] { return tabs.TabCount() == 1; }, LoadMs));
    support::Settle(300);
    EXPECT_EQ(server.requestCount(QStringLiteral("/ads/next.html")), 0);
    EXPECT_EQ(tabs.Tab(1).Caption, QStringLiteral("Opener"));
    EXPECT_EQ(tabs.Instances().size(), 1u);
}

TEST_F(RealPages, UntickedNothingClosesAndOpenURLTabsNeverClose)
{
    openerOfAMovingPopup();
    chrome.check = 0;
    lists.BlockPopupsOn = false;
    rules.OpenURL(address("/opener.html"));
    ASSERT_TRUE(WaitFor([&] { return tabs.TabCount() == 2 && captionIs(2, QStringLiteral("Next")); }, LoadMs));
    EXPECT_TRUE(tabs.Entry(2).TabPopup);

    // Ticked again: a tab that OpenURL filled goes anywhere.
    chrome.check = 1;
    lists.BlockPopupsOn = true;
    rules.OpenURL(address("/ads/next.html"));
    ASSERT_TRUE(WaitFor([&] { return server.requestCount(QStringLiteral("/ads/next.html")) == 2; }, LoadMs));
    ASSERT_TRUE(WaitFor([&] { return finished(tabs.SelectedTab()); }, LoadMs));
    EXPECT_EQ(tabs.TabCount(), 3);
}

TEST_F(RealPages, AScriptClosesOnlyTheWindowItOpened)
{
    server.addHtml(QStringLiteral("/opener.html"), QStringLiteral("Opener"),
                   Script(QStringLiteral("window.open('/closing.html'); window.close();")));
    server.addHtml(QStringLiteral("/closing.html"), QStringLiteral("Closing"),
                   QStringLiteral("<script>setTimeout(function () { window.close(); }, 300);</script>"));
    rules.OpenURL(address("/opener.html"));
    ASSERT_TRUE(WaitFor([&] { return server.requestCount(QStringLiteral("/closing.html")) == 1; }, LoadMs));
    ASSERT_TRUE(WaitFor([&] { return tabs.TabCount() == 2 && captionIs(2, QStringLiteral("Closing")); }, LoadMs));
    ASSERT_TRUE(WaitFor([&] { return tabs.TabCount() == 1; }, LoadMs));
    EXPECT_EQ(tabs.Tab(1).Caption, QStringLiteral("Opener"));
}

TEST_F(RealPages, AHundredPopupsAgainstAThousandEntriesAreEachDecided)
{
    QStringList sites;
    for (int i = 0; i < 1000; ++i)
        sites << QStringLiteral("/blocked/%1.").arg(i);
    block(sites);
    QString code = QStringLiteral("for (var i = 0; i < 100; ++i) window.open(i % 2 ? '/blocked/' + i + '.html' : "
                                  "'/allowed/' + i + '.html');");
    server.addHtml(QStringLiteral("/many.html"), QStringLiteral("Many"), Script(code));
    for (int i = 0; i < 100; i += 2)
        server.addHtml(QStringLiteral("/allowed/%1.html").arg(i), QStringLiteral("Allowed %1").arg(i));
    rules.OpenURL(address("/many.html"));
    ASSERT_TRUE(WaitFor([&] { return tabs.TabCount() == 51; }, 60000)) << tabs.TabCount();
    support::Settle(500);
    EXPECT_EQ(tabs.TabCount(), 51);
    for (const QString &path : server.requestedPaths())
        EXPECT_FALSE(path.startsWith(QStringLiteral("/blocked/"))) << path.toStdString();
}

} // namespace
