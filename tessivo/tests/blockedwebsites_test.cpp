// The blocked-sites editor over the browser in the test's process, on a
// copy of the data file: the default button as the entries change, adding,
// removing, the list's pop-up menu, saving whole or not at all, the check
// box acting at once and the browser taking the saved list.
#include "common/WebBrowserTable.h"
#include "tessivo/BlockedWebSites.h"
#include "tessivo/BrowserExtraWindows.h"
#include "tests/support/BrowserWindowFixture.h"
#include "tests/support/Snapshot.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>

using namespace tessivo;

namespace {

class BlockedSites : public support::BrowserWindowTest {
protected:
    void SetUp() override
    {
        support::BrowserWindowTest::SetUp();
        SetBrowserExtras(&real);
    }
    void TearDown() override
    {
        real.UnloadBlockedWebSites();
        support::BrowserWindowTest::TearDown();
    }

    BlockedWebSites &editor(const QString &address = QString())
    {
        real.ShowBlockedWebSites(browser(), address);
        BlockedWebSites *window = real.editor();
        EXPECT_TRUE(window);
        return *window;
    }
    static QStringList rows()
    {
        QStringList out;
        Statement query = DataConnection.prepare(
            QStringLiteral("SELECT WebString FROM WebBrowser WHERE WebType = 'B' ORDER BY rowid"));
        while (query.next())
            out << query.columnText(0);
        return out;
    }
    static void focus(QWidget *control)
    {
        control->setFocus();
        QApplication::processEvents();
    }
    static QString name(const QPushButton *button) { return button ? button->objectName() : QStringLiteral("none"); }

    BrowserExtraWindows real;
};

} // namespace

TEST_F(BlockedSites, TheDefaultButtonFollowsTheEntries)
{
    ASSERT_TRUE(saveBlockedSites({QStringLiteral("ads.example")}));
    BlockedWebSites &w = editor();
    QApplication::setActiveWindow(&w);
    EXPECT_EQ(w.caption(), QStringLiteral(" Web-Site Blocking"));
    EXPECT_EQ(name(w.defaultButton()), QStringLiteral("closeButton"));
    EXPECT_FALSE(w.addButton->isEnabled());
    EXPECT_FALSE(w.removeButton->isEnabled());
    EXPECT_FALSE(w.saveButton->isEnabled());

    struct Step {
        const char *what;
        std::function<void()> act;
        const char *defaultButton;
        bool add, remove, save;
    };
    const Step steps[] = {
        {"the entry box entered", [&] { focus(w.WebSite); }, "closeButton", false, false, false},
        {"text typed", [&] { QTest::keyClicks(w.WebSite, QStringLiteral("pop")); }, "addButton", true, false, false},
        {"the list entered", [&] { focus(w.SiteList); }, "removeButton", true, true, false},
        {"Check1 entered", [&] { focus(w.Check1); }, "closeButton", true, false, false},
        {"the entry box emptied", [&] { w.WebSite->clear(); }, "closeButton", false, false, false},
        {"the list entered again", [&] { focus(w.SiteList); }, "removeButton", false, true, false},
        {"Remove", [&] { w.removeButton->click(); }, "saveButton", false, false, true},
        {"the emptied list entered", [&] { focus(w.SiteList); }, "saveButton", false, false, true},
        {"the entry box entered", [&] { focus(w.WebSite); }, "saveButton", false, false, true},
        // Save makes Close the default and gives it the focus, whose entry resets the selection.
        {"Save", [&] { w.saveButton->click(); }, "none", false, false, false},
        {"the Add button entered", [&] { focus(w.addButton); }, "none", false, false, false},
    };
    for (const Step &step : steps) {
        step.act();
        EXPECT_EQ(name(w.defaultButton()), QString::fromLatin1(step.defaultButton)) << step.what;
        EXPECT_EQ(w.addButton->isEnabled(), step.add) << step.what;
        EXPECT_EQ(w.removeButton->isEnabled(), step.remove) << step.what;
        EXPECT_EQ(w.saveButton->isEnabled(), step.save) << step.what;
    }
    EXPECT_EQ(rows(), QStringList());
    support::SaveSnapshot(w.grab().toImage(), QStringLiteral("tessivo_blockedwebsites"));
    // Without a default, Enter presses the button that has the focus.
    focus(w.closeButton);
    QTest::keyClick(w.closeButton, Qt::Key_Return);
    EXPECT_FALSE(real.editor());
}

TEST_F(BlockedSites, AddKeepsTheListSortedWithoutRegardToCaseAndAddsNoEqualEntry)
{
    ASSERT_TRUE(saveBlockedSites({QStringLiteral("beta"), QStringLiteral("Delta")}));
    BlockedWebSites &w = editor(QStringLiteral("http://127.0.0.1/popup.html"));
    EXPECT_EQ(w.WebSite->text(), QStringLiteral("http://127.0.0.1/popup.html"));
    EXPECT_EQ(w.entries(), (QStringList{QStringLiteral("beta"), QStringLiteral("Delta")}));
    const QString big(10240, QLatin1Char('x'));
    for (const QString &entry :
         {QStringLiteral("alpha"), QStringLiteral("Charlie"), QStringLiteral("beta"), QStringLiteral("BETA"),
          QStringLiteral(" "), QStringLiteral("["), QStringLiteral("ä"), big}) {
        w.WebSite->setText(entry);
        w.addButton->click();
        EXPECT_TRUE(w.WebSite->text().isEmpty());
        EXPECT_TRUE(w.SiteList->selectedItems().isEmpty());
    }
    EXPECT_EQ(w.entries(), (QStringList{QStringLiteral(" "), QStringLiteral("["), QStringLiteral("alpha"),
                                        QStringLiteral("beta"), QStringLiteral("BETA"), QStringLiteral("Charlie"),
                                        QStringLiteral("Delta"), big, QStringLiteral("ä")}));
    EXPECT_TRUE(w.saveButton->isEnabled());
    w.saveButton->click();
    EXPECT_EQ(rows(), w.entries());
    EXPECT_TRUE(w.ListSaved);
    // Saving again writes the same rows.
    w.saveButton->setEnabled(true);
    w.saveButton->click();
    EXPECT_EQ(rows(), w.entries());
}

TEST_F(BlockedSites, RemoveAndTheListsPopUpMenu)
{
    ASSERT_TRUE(saveBlockedSites({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
    BlockedWebSites &w = editor();
    w.SiteList->setCurrentRow(1);
    w.removeButton->setEnabled(true);
    w.removeButton->click();
    EXPECT_EQ(w.entries(), (QStringList{QStringLiteral("a"), QStringLiteral("c")}));
    EXPECT_EQ(w.SiteList->currentRow(), 0); // the entry before
    w.removeButton->click();
    EXPECT_EQ(w.entries(), QStringList{QStringLiteral("c")});
    EXPECT_EQ(w.SiteList->currentRow(), 0); // the first, when the first went

    // A right press over the entry selects it and offers "Remove".
    const QRect item = w.SiteList->visualItemRect(w.SiteList->item(0));
    w.SiteList->clearSelection();
    QTest::mousePress(w.SiteList->viewport(), Qt::RightButton, {}, item.center());
    EXPECT_EQ(w.SiteList->currentRow(), 0);
    EXPECT_TRUE(w.MenuFile->isVisible());
    EXPECT_EQ(w.mnuDelete->text(), QStringLiteral("Remove"));
    w.MenuFile->hide();
    // Over empty space: Remove removes nothing but Save comes on.
    w.saveButton_Click();
    ASSERT_FALSE(w.saveButton->isEnabled());
    QTest::mousePress(w.SiteList->viewport(), Qt::RightButton, {}, QPoint(5, w.SiteList->viewport()->height() - 5));
    w.MenuFile->hide();
    w.mnuDelete->trigger();
    EXPECT_EQ(w.entries(), QStringList{QStringLiteral("c")});
    EXPECT_TRUE(w.saveButton->isEnabled());

    // The last one: Remove goes off; the default follows the entry box.
    w.SiteList->setCurrentRow(0);
    w.WebSite->setText(QStringLiteral("d"));
    w.removeButton->click();
    EXPECT_TRUE(w.entries().isEmpty());
    EXPECT_FALSE(w.removeButton->isEnabled());
    EXPECT_EQ(name(w.defaultButton()), QStringLiteral("addButton"));
    // Saving the empty list deletes every "B" row.
    w.saveButton->click();
    EXPECT_EQ(rows(), QStringList());
}

TEST_F(BlockedSites, AFailedSaveKeepsTheOldRowsAndSaysSo)
{
    ASSERT_TRUE(saveBlockedSites({QStringLiteral("old")}));
    ASSERT_TRUE(DataConnection.execute(
        QStringLiteral("CREATE TEMP TRIGGER RefuseSite BEFORE INSERT ON WebBrowser WHEN NEW.WebString = 'refused' "
                       "BEGIN SELECT RAISE(ABORT, 'refused'); END")));
    BlockedWebSites &w = editor();
    for (const char *entry : {"new", "refused"}) {
        w.WebSite->setText(QString::fromLatin1(entry));
        w.addButton->click();
    }
    w.saveButton->click();
    EXPECT_EQ(rows(), QStringList{QStringLiteral("old")});
    EXPECT_TRUE(w.saveButton->isEnabled());
    EXPECT_FALSE(w.ListSaved);
    EXPECT_EQ(messageLog.messages(),
              QStringList{QStringLiteral("Web-Site Blocking\tThe list of blocked sites could not be saved.")});
    EXPECT_EQ(w.entries().size(), 3);
}

TEST_F(BlockedSites, TheCheckBoxActsAtOnceAndTheBrowserTakesASavedListAtClosing)
{
    ASSERT_TRUE(saveBlockedSites({QStringLiteral("old")}));
    browser();
    ASSERT_EQ(browser().lists().BlockedSites(), QStringList{QStringLiteral("old")});
    BlockedWebSites &w = editor();
    EXPECT_EQ(w.Check1->isChecked(), browser().Check1->isChecked());
    w.Check1->click();
    EXPECT_EQ(browser().Check1->isChecked(), w.Check1->isChecked());
    EXPECT_EQ(GetSetting(keys::BlockPopups), w.Check1->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));

    // Closed without saving: the file and the browser's list stay.
    w.WebSite->setText(QStringLiteral("unsaved"));
    w.addButton->click();
    w.closeButton->click();
    EXPECT_FALSE(real.editor());
    EXPECT_EQ(rows(), QStringList{QStringLiteral("old")});
    EXPECT_EQ(browser().lists().BlockedSites(), QStringList{QStringLiteral("old")});

    // Saved and closed while the browser is open: the browser reads it.
    BlockedWebSites &again = editor();
    EXPECT_EQ(again.entries(), QStringList{QStringLiteral("old")});
    again.WebSite->setText(QStringLiteral("127.0.0.1"));
    again.addButton->click();
    again.saveButton->click();
    again.closeButton->click();
    EXPECT_EQ(browser().lists().BlockedSites(), (QStringList{QStringLiteral("127.0.0.1"), QStringLiteral("old")}));
}
