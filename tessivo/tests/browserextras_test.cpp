// The browser's extras for real in the test's process: the connection test
// button against the local server (the window keeps working while it
// waits), the indicator over a fake connection state, and the clean-up of
// the browser's traces on real pages, with a removal of the site data that
// stays inside the profile folder.
#include "common/CleaningMessage.h"
#include "controls/AutoComplete.h"
#include "controls/Button.h"
#include "tessivo/BrowserExtraWindows.h"
#include "tessivo/BrowserProfile.h"
#include "tessivo/CleanUp.h"
#include "tessivo/core/ConnectionReport.h"
#include "tessivo/core/TypedAddresses.h"
#include "tests/support/BrowserWindowFixture.h"

#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/stat.h>
#include <unistd.h>

using namespace tessivo;

namespace {

class FakeConnection : public ConnectionState {
public:
    ConnectionInfo info;
    int queries = 0;
    ConnectionInfo Query() override
    {
        ++queries;
        return info;
    }
};

class Extras : public support::BrowserWindowTest {
protected:
    void SetUp() override
    {
        support::BrowserWindowTest::SetUp();
        SetBrowserExtras(&real);
        SetConnectionState(&connection);
    }
    void TearDown() override
    {
        SetConnectionState(nullptr);
        support::BrowserWindowTest::TearDown();
    }

    // Typed into the address box and loaded in the selected tab.
    bool type(const char *path)
    {
        browser().Combo1->setText(address(path));
        browser().Combo1_Enter();
        return support::WaitFor([&] { return finished(browser().tabs().SelectedTab(), address(path)); }, LoadMs);
    }
    int typedAddresses()
    {
        int count = 0;
        for (int i = 0; i < browser().Combo1->MasterListCount(); ++i)
            count += !browser().Combo1->MasterListValue(i).isEmpty();
        return count;
    }
    // The messages shown, each whole (the log has a line for each line of a text).
    QStringList shownMessages() const
    {
        QStringList out;
        for (QString line : messageLog.messages()) {
            if (line.endsWith(QLatin1Char('\r')))
                line.chop(1);
            if (line.startsWith(QLatin1String("Web Browser\t")) || out.isEmpty())
                out << line;
            else
                out.last() += QLatin1Char('\n') + line;
        }
        return out;
    }

    BrowserExtraWindows real;
    FakeConnection connection;
};

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

} // namespace

TEST_F(Extras, TheTestButtonReportsWithoutHoldingTheWindow)
{
    connection.info = {true, connection::Lan | connection::Configured, QStringLiteral("Wired")};
    SaveSetting(keys::ConnectionTestAddress, address("/a.html"));
    browser().testButton_Click();
    EXPECT_FALSE(browser().testButton->Enabled());
    ASSERT_TRUE(support::WaitFor([&] { return !messageLog.messages().isEmpty(); }, 6000));
    support::Settle(100);
    const QString shown = shownMessages().first();
    EXPECT_TRUE(shown.startsWith(QStringLiteral("Web Browser\tYour computer is connected to the Internet")))
        << shown.toStdString();
    for (const char *line : {"\nConnection is by LAN", "\nConnection Name: Wired", "\nIP Address: ", "\nDomain Name: "})
        EXPECT_TRUE(shown.contains(QString::fromLatin1(line))) << line << shown.toStdString();
    EXPECT_TRUE(browser().testButton->Enabled());

    // A page that never answers: the window's timers keep running, the
    // answer is NOT within six seconds, and the button works again.
    support::LocalWebServer silent;
    silent.setSilent(true);
    SaveSetting(keys::ConnectionTestAddress, silent.url(QStringLiteral("/")).toString());
    int ticks = 0;
    QTimer other;
    QObject::connect(&other, &QTimer::timeout, [&] { ++ticks; });
    other.start(100);
    QElapsedTimer clock;
    clock.start();
    browser().testButton_Click();
    browser().testButton_Click(); // a second press while it waits does nothing more
    ASSERT_TRUE(support::WaitFor([&] { return shownMessages().size() == 2; }, 6000));
    EXPECT_LT(clock.elapsed(), 6000);
    EXPECT_GE(ticks, 30);
    support::Settle(100);
    EXPECT_TRUE(shownMessages().last().startsWith(
        QStringLiteral("Web Browser\tYour computer is NOT connected to the Internet\nIP Address: ")))
        << shownMessages().last().toStdString();
    EXPECT_TRUE(browser().testButton->Enabled());
    EXPECT_FALSE(real.testing());
}

TEST_F(Extras, TheIndicatorFollowsTheStateWhileTheWindowIsShown)
{
    connection.info = {true, connection::Lan, QString()};
    browser();
    ASSERT_TRUE(support::WaitFor([&] { return connection.queries >= 1; }, 2000));
    EXPECT_EQ(browser().Timer1->interval(), 5000);
    EXPECT_EQ(browser().ConnectStatus->toolTip(), ConnectedTip());
    EXPECT_EQ(browser().ConnectStatus->pixmap().toImage(), browser().ConnectedImage);

    connection.info = {false, connection::Offline, QString()};
    real.Timer1_Timer(browser());
    EXPECT_EQ(browser().ConnectStatus->toolTip(), DisconnectedTip());
    EXPECT_EQ(browser().ConnectStatus->pixmap().toImage(), browser().DisconnectedImage);

    // Hidden: no ticks.
    browser().Unload();
    ASSERT_FALSE(browser().isVisible());
    const int seen = connection.queries;
    support::Settle(300);
    EXPECT_FALSE(browser().Timer1->isActive());
    EXPECT_EQ(connection.queries, seen);
}

TEST_F(Extras, TheCleanUpClearsCookiesCacheHistoryAndTypedAddresses)
{
    server.addHtml(QStringLiteral("/cookie.html"), QStringLiteral("Cookie"), QStringLiteral("<p>c</p>"),
                   "Set-Cookie: visit=1; Max-Age=3600\r\n");
    support::LocalWebServer::Page picture;
    picture.body = "not really a picture";
    picture.contentType = "image/png";
    picture.headers = "Cache-Control: max-age=3600\r\n";
    server.addPage(QStringLiteral("/picture.png"), picture);
    for (const char *path : {"/p1.html", "/p2.html", "/p3.html"})
        server.addHtml(QString::fromLatin1(path), QStringLiteral("Picture"),
                       QStringLiteral("<img src='/picture.png'>"));
    server.addHtml(QStringLiteral("/storage.html"), QStringLiteral("Storage"),
                   QStringLiteral("<script>localStorage.setItem('kept', 'yes');</script>"));

    ASSERT_TRUE(open("/cookie.html"));
    ASSERT_TRUE(type("/p1.html"));
    ASSERT_TRUE(type("/p2.html"));
    ASSERT_TRUE(type("/storage.html"));
    EXPECT_EQ(server.requestCount(QStringLiteral("/picture.png")), 1);
    browser().newpageButton_Click();
    ASSERT_TRUE(type("/b.html"));
    ASSERT_TRUE(type("/a.html"));
    ASSERT_GE(browser().tabs().TabCount(), 2);
    EXPECT_TRUE(browser().backButton->isEnabled());
    ASSERT_GT(typedAddresses(), 0);

    // No: nothing changes.
    browser().cleanButton_Click();
    EXPECT_EQ(messageLog.messages(),
              QStringList{QStringLiteral("Web Browser\tAre you sure you wish to clear all browser history?")});
    EXPECT_GT(typedAddresses(), 0);
    EXPECT_TRUE(browser().backButton->isEnabled());
    EXPECT_FALSE(QFile::exists(BrowserProfileFolder() + QStringLiteral("/ClearSiteData")));

    // Yes.
    real.CleanUpTraces(browser());
    for (QWidget *window : QApplication::topLevelWidgets())
        EXPECT_FALSE(qobject_cast<CleaningMessage *>(window) && window->isVisible());
    EXPECT_EQ(typedAddresses(), 0);
    EXPECT_FALSE(QFile::exists(TypedAddressesFile(BrowserProfileFolder())));
    const int selected = browser().tabs().SelectedTab();
    EXPECT_EQ(browser().Combo1->Text(), browser().tabs().Entry(selected).TabURL);
    EXPECT_EQ(browser().Combo2->currentIndex(), -1);
    EXPECT_FALSE(browser().removeButton->isEnabled());
    for (int position = 1; position <= browser().tabs().TabCount(); ++position) {
        EXPECT_FALSE(browser().tabs().Entry(position).TabBack) << position;
        EXPECT_FALSE(browser().tabs().Entry(position).TabForward) << position;
    }
    EXPECT_FALSE(browser().backButton->isEnabled());
    EXPECT_FALSE(browser().forwardButton->isEnabled());
    // The site data waits for the next start.
    EXPECT_TRUE(QFile::exists(BrowserProfileFolder() + QStringLiteral("/ClearSiteData")));

    support::Settle(1000);
    ASSERT_TRUE(open("/p3.html"));
    EXPECT_EQ(server.requestCount(QStringLiteral("/picture.png")), 2);
    EXPECT_EQ(server.cookiesSent(QStringLiteral("/p3.html")).value(0), QByteArray());

    // The next window's address box starts empty too.
    closeBrowser();
    EXPECT_EQ(typedAddresses(), 0);
}

TEST(SiteData, TheMarkedFoldersGoAtTheNextStartAndNothingOutsideIsTouched)
{
    QTemporaryDir root;
    const QString profile = root.filePath(QStringLiteral("Browser"));
    const QString outside = root.filePath(QStringLiteral("outside"));
    ASSERT_TRUE(QDir().mkpath(profile + QStringLiteral("/Local Storage/leveldb")));
    ASSERT_TRUE(QDir().mkpath(profile + QStringLiteral("/IndexedDB/http_127.0.0.1_80.indexeddb.leveldb")));
    ASSERT_TRUE(QDir().mkpath(profile + QStringLiteral("/Cache")));
    ASSERT_TRUE(QDir().mkpath(outside + QStringLiteral("/deep")));
    ASSERT_TRUE(writeFile(profile + QStringLiteral("/Local Storage/leveldb/000003.log"), "kept=yes"));
    ASSERT_TRUE(writeFile(profile + QStringLiteral("/Cookies"), "cookies"));
    ASSERT_TRUE(writeFile(root.filePath(QStringLiteral("sentinel")), "beside"));
    ASSERT_TRUE(writeFile(outside + QStringLiteral("/deep/file"), "outside"));
    // Links inside to folders and files outside, a FIFO, an unreadable folder.
    ASSERT_EQ(symlink(QFile::encodeName(outside).constData(),
                      QFile::encodeName(profile + QStringLiteral("/IndexedDB/link")).constData()),
              0);
    ASSERT_EQ(symlink(QFile::encodeName(root.filePath(QStringLiteral("sentinel"))).constData(),
                      QFile::encodeName(profile + QStringLiteral("/Local Storage/file-link")).constData()),
              0);
    ASSERT_EQ(symlink(QFile::encodeName(outside).constData(),
                      QFile::encodeName(profile + QStringLiteral("/Session Storage")).constData()),
              0);
    ASSERT_EQ(mkfifo(QFile::encodeName(profile + QStringLiteral("/Local Storage/fifo")).constData(), 0600), 0);
    const QString locked = profile + QStringLiteral("/IndexedDB/locked");
    ASSERT_TRUE(QDir().mkpath(locked + QStringLiteral("/inner")));
    ASSERT_EQ(chmod(QFile::encodeName(locked).constData(), 0), 0);
    // 2,000 levels below "Service Worker".
    {
        QString deep = profile + QStringLiteral("/Service Worker");
        ASSERT_TRUE(QDir().mkpath(deep));
        QDir walk(deep);
        for (int level = 0; level < 2000; ++level) {
            ASSERT_TRUE(walk.mkdir(QStringLiteral("d")));
            ASSERT_TRUE(walk.cd(QStringLiteral("d")));
        }
    }

    // Not marked: nothing goes.
    RemoveMarkedSiteData(profile);
    EXPECT_TRUE(QFileInfo::exists(profile + QStringLiteral("/Local Storage/leveldb/000003.log")));

    ASSERT_TRUE(MarkSiteDataForRemoval(profile));
    RemoveMarkedSiteData(profile);
    chmod(QFile::encodeName(locked).constData(), 0700);
    EXPECT_FALSE(QFileInfo::exists(profile + QStringLiteral("/Local Storage")));
    EXPECT_FALSE(QFileInfo::exists(profile + QStringLiteral("/Service Worker")));
    EXPECT_FALSE(QFileInfo(profile + QStringLiteral("/Session Storage")).isSymLink());
    EXPECT_FALSE(QFileInfo::exists(profile + QStringLiteral("/IndexedDB/link")));
    EXPECT_FALSE(QFileInfo::exists(profile + QStringLiteral("/ClearSiteData")));
    // The engine's other files stay; so does everything outside.
    EXPECT_EQ(readFile(profile + QStringLiteral("/Cookies")), QByteArray("cookies"));
    EXPECT_TRUE(QFileInfo(profile + QStringLiteral("/Cache")).isDir());
    EXPECT_EQ(readFile(root.filePath(QStringLiteral("sentinel"))), QByteArray("beside"));
    EXPECT_EQ(readFile(outside + QStringLiteral("/deep/file")), QByteArray("outside"));

    // A profile folder that is a link: nothing below it is touched.
    const QString linked = root.filePath(QStringLiteral("linked"));
    ASSERT_TRUE(QDir().mkpath(outside + QStringLiteral("/Local Storage")));
    ASSERT_TRUE(writeFile(outside + QStringLiteral("/ClearSiteData"), ""));
    ASSERT_EQ(symlink(QFile::encodeName(outside).constData(), QFile::encodeName(linked).constData()), 0);
    RemoveMarkedSiteData(linked);
    EXPECT_TRUE(QFileInfo(outside + QStringLiteral("/Local Storage")).isDir());
    EXPECT_FALSE(MarkSiteDataForRemoval(linked));
    // No profile folder: nothing to clear.
    EXPECT_FALSE(MarkSiteDataForRemoval(root.filePath(QStringLiteral("missing"))));
    RemoveMarkedSiteData(root.filePath(QStringLiteral("missing")));
}
