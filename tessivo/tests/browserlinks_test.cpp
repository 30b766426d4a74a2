// The browser's address box and saved links over real pages and a copy of
// the data file: Enter, Add with its dialog, choosing a link, Remove.
#include "common/WebBrowserTable.h"
#include "controls/AutoComplete.h"
#include "tessivo/BrowserAddLink.h"
#include "tessivo/BrowserProfile.h"
#include "tessivo/core/TypedAddresses.h"
#include "tests/support/BrowserWindowFixture.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

using namespace tessivo;
using support::WaitFor;

namespace {

class SavedLinks : public support::BrowserWindowTest {
protected:
    // The dialog of the Add button, for the address in the address box.
    BrowserAddLink *add(const QString &address)
    {
        browser().Combo1->setText(address);
        browser().addButton_Click();
        return browser().addLinkDialog();
    }
    int combo2Count() { return browser().Combo2->count(); }
};

TEST_F(SavedLinks, AddOffersTheAddressUnlessItIsSavedAlready)
{
    ASSERT_TRUE(addSavedLink(QStringLiteral("Saved"), QStringLiteral("http://www.Saved.example/path/")));
    browser().LoadFavoritesList();
    ASSERT_EQ(browser().lists().LinkAddresses, QStringList{QStringLiteral("www.saved.example/path")});
    const struct {
        const char *address;
        const char *offered;
    } cases[] = {
        {"www.saved.example/path", ""},                             // as saved
        {"HTTP://WWW.SAVED.EXAMPLE/PATH/", ""},                     // without "http://", any case
        {"http://saved.example/path", "http://saved.example/path"}, // "www." is not added
        {"http://new.example/a/", "http://new.example/a"},          // less one "/"
        {"http://new.example//", "http://new.example/"},
        {"", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.address);
        BrowserAddLink *dialog = add(QString::fromUtf8(c.address));
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->WebSite->text(), QString::fromUtf8(c.offered));
        EXPECT_FALSE(dialog->saveButton->isEnabled());
        EXPECT_EQ(dialog->defaultButton(), dialog->closeButton);
        EXPECT_TRUE(dialog->isVisible());
    }
    // A link saved without "www." is found through the address's own form without it.
    ASSERT_TRUE(addSavedLink(QString(), QStringLiteral("plain.example")));
    browser().LoadFavoritesList();
    EXPECT_EQ(add(QStringLiteral("www.plain.example"))->WebSite->text(), QString());
}

TEST_F(SavedLinks, SaveWaitsForASiteAddsTheRowAndReloadsTheBox)
{
    BrowserAddLink *dialog = add(QString());
    dialog->WebDesc->setText(QStringLiteral("Only a description"));
    EXPECT_FALSE(dialog->saveButton->isEnabled());
    EXPECT_EQ(dialog->defaultButton(), dialog->closeButton);
    dialog->WebSite->setText(QStringLiteral("http://News.example/"));
    EXPECT_TRUE(dialog->saveButton->isEnabled());
    EXPECT_EQ(dialog->defaultButton(), dialog->saveButton);
    dialog->saveButton->click();
    EXPECT_FALSE(dialog->isLoaded());
    EXPECT_EQ(savedLinks(), QStringList{QStringLiteral("Only a description||News.example")});
    EXPECT_EQ(combo2Count(), 1);
    EXPECT_EQ(browser().Combo2->itemText(0), QStringLiteral("Only a description"));
    EXPECT_EQ(browser().lists().LinkAddresses, QStringList{QStringLiteral("news.example")});

    // "http://" alone saves an empty link that never shows; a long one is cut to 200.
    dialog = add(QString());
    dialog->WebSite->setText(QStringLiteral("http://"));
    dialog->saveButton->click();
    EXPECT_EQ(combo2Count(), 1);
    dialog = add(QString());
    dialog->WebDesc->setText(QString(60, QLatin1Char('d')));
    dialog->WebSite->setText(QString(300, QLatin1Char('s')));
    EXPECT_EQ(dialog->WebDesc->text().size(), 40);
    EXPECT_EQ(dialog->WebSite->text().size(), 169);
    dialog->saveButton->click();
    bool cut = false;
    for (const QString &link : savedLinks())
        cut = cut || (link.size() == 200 && link.startsWith(QString(40, QLatin1Char('d')) + QStringLiteral("||")));
    EXPECT_TRUE(cut);
}

TEST_F(SavedLinks, ALinkOpensInABlankTabElseInANewOne)
{
    server.addHtml(QStringLiteral("/linked.html"), QStringLiteral("Linked"));
    const QString host = QStringLiteral("%1:%2").arg(server.host()).arg(server.port());
    ASSERT_TRUE(
        addSavedLink(QStringLiteral("Linked Page"), QStringLiteral("HTTP://") + host + QStringLiteral("/Linked.html")));
    browser().LoadFavoritesList();
    ASSERT_EQ(browser().lists().LinkAddresses, QStringList{host + QStringLiteral("/linked.html")});
    // The server serves the lower-case path the link keeps.
    browser().Combo2->setCurrentIndex(0);
    browser().Combo2_Click();
    EXPECT_EQ(browser().tabs().TabCount(), 1) << "the first tab is Blank";
    EXPECT_EQ(browser().Combo1->Text().left(host.size()), host);
    ASSERT_TRUE(WaitFor([&] { return finished(1, address("/linked.html")); }, LoadMs));
    EXPECT_TRUE(browser().removeButton->isEnabled());
    EXPECT_FALSE(browser().tabs().Entry(1).TabInUse);

    browser().Combo2->setCurrentIndex(0);
    browser().Combo2_Click();
    EXPECT_EQ(browser().tabs().TabCount(), 2);
    EXPECT_TRUE(WaitFor([&] { return finished(2, address("/linked.html")); }, LoadMs));
}

TEST_F(SavedLinks, RemoveTakesExactlyTheChosenRow)
{
    for (int i = 0; i < 2; ++i)
        ASSERT_TRUE(addSavedLink(QStringLiteral("Twin"), QStringLiteral("twin.example")));
    ASSERT_TRUE(addSavedLink(QStringLiteral("x"), QStringLiteral("x")));
    browser().LoadFavoritesList();
    ASSERT_EQ(combo2Count(), 3);
    EXPECT_FALSE(browser().removeButton->isEnabled());

    browser().Combo2->setCurrentIndex(0);
    browser().removeButton->setEnabled(true);
    browser().removeButton_Click();
    EXPECT_EQ(combo2Count(), 2);
    EXPECT_EQ(browser().Combo2->currentIndex(), -1);
    EXPECT_FALSE(browser().removeButton->isEnabled());
    EXPECT_EQ(savedLinks(), (QStringList{QStringLiteral("Twin||twin.example"), QStringLiteral("x||x")}));

    // "x||x" really goes.
    browser().Combo2->setCurrentIndex(1);
    browser().removeButton_Click();
    EXPECT_EQ(savedLinks(), QStringList{QStringLiteral("Twin||twin.example")});
    browser().LoadFavoritesList();
    EXPECT_EQ(combo2Count(), 1);

    // After a reload nothing is chosen: Remove is off and does nothing.
    EXPECT_FALSE(browser().removeButton->isEnabled());
    browser().removeButton_Click();
    EXPECT_EQ(savedLinks().size(), 1);
    EXPECT_EQ(combo2Count(), 1);
}

TEST_F(SavedLinks, EnterOpensAWebAddressAndAddsItToTheListOnce)
{
    AutoComplete *box = browser().Combo1;
    const int entries = box->MasterListCount();
    box->setText(address("/a.html"));
    browser().Combo1_Enter();
    EXPECT_TRUE(browser().tabs().Entry(1).TabInUse);
    ASSERT_TRUE(WaitFor([&] { return finished(1, address("/a.html")); }, LoadMs));
    box->setText(address("/a.html"));
    browser().Combo1_Enter();
    EXPECT_EQ(box->MasterListCount(), entries + 1);
    ASSERT_TRUE(WaitFor([&] { return server.requestCount(QStringLiteral("/a.html")) == 2; }, LoadMs));
    ASSERT_TRUE(WaitFor([&] { return finished(1, address("/a.html")); }, LoadMs));
    support::Settle(300);

    // What is no web page's loads nothing, and stays in the box.
    const int requests = int(server.requests().size());
    for (const QString &typed :
         {QStringLiteral("javascript:alert(1)"), QStringLiteral("data:text/html,x"),
          QStringLiteral("file:///etc/passwd"), QStringLiteral("view-source:") + address("/a.html"),
          QString(64 * 1024, QLatin1Char('a'))}) {
        box->setText(typed);
        browser().Combo1_Enter();
        EXPECT_TRUE(box->Text() == typed) << typed.left(40).toStdString();
    }
    support::Settle(300);
    EXPECT_EQ(server.requests().size(), requests);
    EXPECT_EQ(browser().tabs().Entry(1).TabURL, address("/a.html"));
    EXPECT_EQ(box->MasterListCount(), entries + 1);
}

TEST_F(SavedLinks, TypedAddressesComeBackInTheNextWindowAndTypingOneAgainMakesItTheLatest)
{
    const QString a = address("/a.html"), b = address("/b.html");
    for (const QString &typed : {a, b, a}) {
        browser().Combo1->setText(typed);
        browser().Combo1_Enter();
        ASSERT_TRUE(WaitFor([&] { return finished(1, typed); }, LoadMs));
    }
    // What is no web page's is not kept.
    browser().Combo1->setText(QStringLiteral("javascript:alert(1)"));
    browser().Combo1_Enter();
    const QString file = TypedAddressesFile(BrowserProfileFolder());
    EXPECT_EQ(ReadTypedAddresses(file), (QStringList{a, b}));
    EXPECT_EQ(QFileInfo(file).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup), 0);

    // The next window (the next run's) holds them, the latest last.
    closeBrowser();
    AutoComplete *box = browser().Combo1;
    QStringList listed;
    for (int i = 0; i < box->MasterListCount(); ++i)
        if (!box->MasterListValue(i).isEmpty())
            listed << box->MasterListValue(i);
    EXPECT_EQ(listed, (QStringList{b, a}));
}

} // namespace
