// The browser's lists on a copy of the delivered data file: the saved links
// split into descriptions and addresses, the blocked sites and the pop-up
// switch from its setting.
#include "common/DataFile.h"
#include "common/WebBrowserTable.h"
#include "platform/settings/Settings.h"
#include "tessivo/core/BrowserLists.h"
#include "tests/support/BrowserFakes.h"
#include "tests/support/TempProgramFolder.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

using namespace tessivo;

namespace {

class Lists : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        ASSERT_TRUE(OpenDataFile());
    }
    void TearDown() override { CloseDataFile(); }

    void addRow(const QString &type, const QString &text)
    {
        Statement insert =
            DataConnection.prepare(QStringLiteral("INSERT INTO WebBrowser (WebType, WebString) VALUES (?, ?)"));
        ASSERT_TRUE(insert.bind(1, type).bind(2, text).run());
    }

    support::ScopedConfigHome m_home;
    support::TempProgramFolder m_folder;
    support::RecordingChrome chrome;
    BrowserLists lists{chrome};
};

TEST_F(Lists, SavedLinksSplitAtTheFirstBars)
{
    const QString longLink = QStringLiteral("Long||") + QString(300, QLatin1Char('L'));
    for (const QString &text : {QStringLiteral("a||B||c"), QStringLiteral("d||"), QStringLiteral("No Bars.Example"),
                                QStringLiteral("\"Quoted\" it's||q.example"), QStringLiteral("Twin||t.example"),
                                QStringLiteral("Twin||t.example"), QString(), longLink})
        addRow(QStringLiteral("F"), text);
    addRow(QStringLiteral("X"), QStringLiteral("other kind"));
    addRow(QStringLiteral("B"), QStringLiteral("blocked"));

    lists.LoadFavoritesList();
    const QStringList descriptions{
        QStringLiteral("\"Quoted\" it's"), QStringLiteral("a"),    QStringLiteral("d"),   QStringLiteral("Long"),
        QStringLiteral("No Bars.Example"), QStringLiteral("Twin"), QStringLiteral("Twin")};
    EXPECT_EQ(chrome.savedLinks, descriptions);
    EXPECT_EQ(lists.LinkAddresses, (QStringList{QStringLiteral("q.example"), QStringLiteral("b||c"), QString(),
                                                QString(300, QLatin1Char('l')), QStringLiteral("no bars.example"),
                                                QStringLiteral("t.example"), QStringLiteral("t.example")}));
    EXPECT_EQ(lists.LinkCount, 7);
    ASSERT_EQ(lists.LinkRows.size(), 7);
    EXPECT_NE(lists.LinkRows[5], lists.LinkRows[6]);

    // Loading again rebuilds the same box.
    lists.LoadFavoritesList();
    EXPECT_EQ(chrome.savedLinks, descriptions);
    EXPECT_EQ(lists.LinkCount, 7);
    EXPECT_EQ(lists.LinkAddresses.size(), 7);
}

TEST_F(Lists, AddToFavoritesAppendsInItsStoredForm)
{
    lists.AddToFavorites(QStringLiteral("Home||WWW.Example.ORG/Path"));
    lists.AddToFavorites(QStringLiteral("Example.net"));
    EXPECT_EQ(chrome.savedLinks, (QStringList{QStringLiteral("Home"), QStringLiteral("Example.net")}));
    EXPECT_EQ(lists.LinkAddresses,
              (QStringList{QStringLiteral("www.example.org/path"), QStringLiteral("example.net")}));
    EXPECT_EQ(lists.LinkRows, (QList<qint64>{0, 0}));
}

TEST_F(Lists, BlockedSitesAndTheSwitchComeFromTheFileAndTheSetting)
{
    ASSERT_TRUE(saveBlockedSites({QStringLiteral("zeta"), QStringLiteral("Alpha"), QStringLiteral("beta")}));
    addRow(QStringLiteral("B"), QString());

    const struct {
        const char *stored; // nullptr: no setting
        int before;
        int after;
        const char *storedAfter;
    } cases[] = {
        {nullptr, 0, 0, nullptr}, {"1", 0, 1, "1"},         {"2", 0, 1, "1"},  {"0", 1, 0, "0"},
        {"abc", 1, 1, "abc"},     {"70000", 0, 0, "70000"}, {"-1", 0, 1, "1"}, {"1", 1, 1, "1"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "none");
        if (c.stored)
            SaveSetting(keys::BlockPopups, QString::fromUtf8(c.stored));
        else
            DeleteSetting(keys::BlockPopups);
        chrome.check = c.before;
        lists.LoadBlockedList();
        EXPECT_EQ(chrome.check, c.after);
        EXPECT_EQ(lists.BlockPopupsOn, c.after != 0);
        if (c.storedAfter) {
            EXPECT_EQ(GetSetting(keys::BlockPopups), QString::fromUtf8(c.storedAfter));
        }
        EXPECT_EQ(lists.BlockedSites(),
                  (QStringList{QStringLiteral("Alpha"), QStringLiteral("beta"), QStringLiteral("zeta")}));
        EXPECT_EQ(lists.BlockedSiteCount(), 3);
    }

    // The box clicked by the user stores its value at once.
    chrome.check = 0;
    lists.Check1_Click();
    EXPECT_EQ(GetSetting(keys::BlockPopups), QStringLiteral("0"));
    EXPECT_FALSE(lists.BlockPopupsOn);
}

TEST_F(Lists, NoBlockedRowsBlockNothing)
{
    SaveSetting(keys::BlockPopups, QStringLiteral("1"));
    lists.LoadBlockedList();
    EXPECT_EQ(lists.BlockedSiteCount(), 0);
    EXPECT_FALSE(lists.Blocks(QStringLiteral("http://anything.example/")));
}

} // namespace
