// The browser's tabs over fake pages: the strip, the eight lists, the
// instances, closing and moving, the context menu and the page events.
#include "tessivo/core/AddressRules.h"
#include "tessivo/core/BrowserLists.h"
#include "tessivo/core/BrowserTabs.h"
#include "tests/support/BrowserFakes.h"

#include <QCoreApplication>
#include <QEvent>
#include <QRandomGenerator>
#include <functional>
#include <gtest/gtest.h>
#include <set>

using namespace tessivo;
using support::FakePage;

namespace {

const QUrl Blank(QStringLiteral("about:blank"));

QUrl Site(const QString &name)
{
    return QUrl(QStringLiteral("http://%1.example/").arg(name.toLower()));
}

// A browser's tabs over fake pages, loaded.
struct World {
    World() : tabs(chrome, chrome.factory), lists(chrome), rules(tabs, lists)
    {
        tabs.setPopupGuard(&rules);
        tabs.Load();
    }

    FakePage *page(int position) const { return chrome.factory.page(tabs.BrowserOfTab(position)); }

    // Tabs with these captions, each loaded with its page, then one selected.
    void makeTabs(const QStringList &names, int selected)
    {
        for (qsizetype i = 0; i < names.size(); ++i) {
            if (i > 0)
                tabs.NewBlankPage();
            page(tabs.SelectedTab())->load(Site(names[i]), names[i]);
        }
        tabs.SelectTab(selected);
    }

    QStringList captions() const
    {
        QStringList list;
        for (int p = 1; p <= tabs.TabCount(); ++p)
            list << tabs.Tab(p).Caption;
        return list;
    }
    QStringList urls() const
    {
        QStringList list;
        for (int p = 1; p <= tabs.TabCount(); ++p)
            list << tabs.Entry(p).TabURL;
        return list;
    }
    QList<int> images() const
    {
        QList<int> list;
        for (int p = 1; p <= tabs.TabCount(); ++p)
            list << tabs.Tab(p).Image;
        return list;
    }

    // After every step: N >= 1 tabs, one selected, eight lists of N, the
    // look-ups inverse, each live instance held by exactly one tab.
    void checkInvariants(const std::string &where) const
    {
        SCOPED_TRACE(where);
        const int count = tabs.TabCount();
        ASSERT_GE(count, 1);
        ASSERT_GE(tabs.SelectedTab(), 1);
        ASSERT_LE(tabs.SelectedTab(), count);
        ASSERT_EQ(int(tabs.Entries().size()), count);
        std::multiset<int> held;
        for (int p = 1; p <= count; ++p) {
            const int b = tabs.BrowserOfTab(p);
            EXPECT_GE(b, 1);
            EXPECT_LE(b, tabs.BrowserCount);
            EXPECT_EQ(tabs.TabOfBrowser(b), p);
            EXPECT_NE(tabs.Instance(b), nullptr);
            held.insert(b);
        }
        const std::vector<int> live = tabs.Instances();
        EXPECT_EQ(std::multiset<int>(live.begin(), live.end()), held);
        const PageView *active = tabs.ActivePage();
        ASSERT_NE(active, nullptr);
        EXPECT_TRUE(active->isVisible());
        for (int b : live)
            EXPECT_TRUE(tabs.Instance(b) == active || !tabs.Instance(b)->isVisible()) << "instance " << b;
    }

    support::RecordingChrome chrome;
    BrowserTabs tabs;
    BrowserLists lists;
    AddressRules rules;
};

class Tabs : public ::testing::Test, protected World {};

TEST_F(Tabs, LoadTakesOverTheDesignTabWithInstanceOne)
{
    EXPECT_EQ(tabs.TabCount(), 1);
    EXPECT_EQ(tabs.Tab(1).Caption, QStringLiteral("Blank"));
    EXPECT_EQ(tabs.BrowserOfTab(1), 1);
    EXPECT_EQ(tabs.BrowserCount, 1);
    EXPECT_FALSE(tabs.ReuseFirstTab);
    EXPECT_EQ(tabs.Instances(), std::vector<int>{1});
    EXPECT_EQ(tabs.Entry(1), (TabEntry{QString(), 1, 0, false, false, false, false, false}));
    // No template instance 0: one page, one renderer.
    EXPECT_EQ(chrome.factory.created, 1);
    checkInvariants("load");
}

// The edge cases of the tabs, each from tabs A, B, C (or fewer).
TEST_F(Tabs, EdgeCases)
{
    struct Case {
        const char *name;
        QStringList start;
        int selected;
        std::function<void(World &)> act;
        std::function<void(World &)> check;
    };
    const QStringList abc{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
    const Case cases[] = {
        {"a new page after a selected middle tab moves the right one with everything", abc, 2,
         [](World &t) {
             // C loads in the background: its marker, caption, tool tip and entries move.
             t.page(3)->progress(50);
             ASSERT_EQ(t.tabs.Tab(3).Image, 2);
             t.tabs.Entry(3).TabForward = true;
             t.tabs.NewBlankPage();
         },
         [](World &t) {
             EXPECT_EQ(t.captions(), (QStringList{"A", "B", "Blank", "C"}));
             EXPECT_EQ(t.tabs.SelectedTab(), 3);
             EXPECT_EQ(t.tabs.Tab(4).Image, 2);
             EXPECT_EQ(t.tabs.Tab(4).ToolTipText, Site("C").toString());
             EXPECT_EQ(t.tabs.Entry(4).TabURL, Site("C").toString());
             EXPECT_TRUE(t.tabs.Entry(4).TabForward);
             EXPECT_EQ(t.tabs.BrowserOfTab(4), 3);
             EXPECT_EQ(t.tabs.BrowserOfTab(3), 4);
             EXPECT_EQ(t.page(3)->navigations.value(0), QUrl(QStringLiteral("about:blank")));
         }},
        {"a new page after the last tab is appended", abc, 3, [](World &t) { t.tabs.NewBlankPage(); },
         [](World &t) {
             EXPECT_EQ(t.captions(), (QStringList{"A", "B", "C", "Blank"}));
             EXPECT_EQ(t.tabs.SelectedTab(), 4);
             EXPECT_EQ(t.urls().mid(0, 3),
                       (QStringList{Site("A").toString(), Site("B").toString(), Site("C").toString()}));
         }},
        {"closing tab 1 of three selects the new first tab", abc, 1, [](World &t) { t.tabs.deleteButton_Click(); },
         [](World &t) {
             EXPECT_EQ(t.captions(), (QStringList{"B", "C"}));
             EXPECT_EQ(t.tabs.SelectedTab(), 1);
             EXPECT_EQ(t.chrome.address, Site("B").toString());
         }},
        {"closing tab 3 of three selects tab 2", abc, 3, [](World &t) { t.tabs.deleteButton_Click(); },
         [](World &t) {
             EXPECT_EQ(t.captions(), (QStringList{"A", "B"}));
             EXPECT_EQ(t.tabs.SelectedTab(), 2);
         }},
        {"closing the only tab leaves one blank tab on instance 1",
         {QStringLiteral("A")},
         1,
         [](World &t) {
             t.page(1)->commandState(true, true);
             t.chrome.progress = 7000;
             t.tabs.deleteButton_Click();
         },
         [](World &t) {
             EXPECT_EQ(t.captions(), QStringList{"Blank"});
             EXPECT_EQ(t.tabs.BrowserOfTab(1), 1);
             EXPECT_EQ(t.page(1)->navigations.last(), QUrl(QStringLiteral("about:blank")));
             EXPECT_FALSE(t.chrome.backEnabled);
             EXPECT_FALSE(t.chrome.forwardEnabled);
             EXPECT_EQ(t.chrome.progress, 0);
             EXPECT_GE(t.chrome.savedLinkSelections, 1);
             EXPECT_EQ(t.chrome.focused, QStringLiteral("address"));
         }},
        {"close all with one tab asks nothing",
         {QStringLiteral("A")},
         1,
         [](World &t) { t.tabs.deleteallButton_Click(); },
         [](World &t) {
             EXPECT_EQ(t.chrome.closeAllAsked, 0);
             EXPECT_EQ(t.captions(), QStringList{"Blank"});
         }},
        {"close all answered No keeps the tabs", abc, 2,
         [](World &t) {
             t.chrome.closeAllAnswer = 7;
             t.tabs.deleteallButton_Click();
         },
         [](World &t) {
             EXPECT_EQ(t.chrome.closeAllAsked, 1);
             EXPECT_EQ(t.captions(), (QStringList{"A", "B", "C"}));
             EXPECT_EQ(t.tabs.SelectedTab(), 2);
         }},
        {"close all answered Yes leaves one blank tab and one page", abc, 2,
         [](World &t) { t.tabs.deleteallButton_Click(); },
         [](World &t) {
             EXPECT_EQ(t.chrome.closeAllAsked, 1);
             EXPECT_EQ(t.captions(), QStringList{"Blank"});
             EXPECT_EQ(t.tabs.Instances(), std::vector<int>{1});
             EXPECT_EQ(t.chrome.address, QString());
             EXPECT_EQ(t.chrome.focused, QStringLiteral("address"));
         }},
        {"the highest index comes back after closing the last tab", abc, 3,
         [](World &t) {
             t.tabs.deleteButton_Click();
             t.tabs.SelectTab(2);
             t.tabs.NewBlankPage();
         },
         [](World &t) {
             EXPECT_EQ(t.tabs.BrowserOfTab(3), 3);
             EXPECT_EQ(t.tabs.BrowserCount, 3);
         }},
        {"closing another tab leaves a gap", abc, 2,
         [](World &t) {
             t.tabs.deleteButton_Click();
             t.tabs.SelectTab(2);
             t.tabs.NewBlankPage();
         },
         [](World &t) {
             EXPECT_EQ(t.tabs.BrowserOfTab(3), 4);
             EXPECT_EQ(t.tabs.Instance(2), nullptr);
             EXPECT_EQ(t.tabs.BrowserCount, 4);
         }},
        {"a blank tab takes the focus to the address box, another to its page", abc, 1,
         [](World &t) {
             t.tabs.NewBlankPage();
             ASSERT_EQ(t.chrome.focused, QStringLiteral("address"));
             t.tabs.SelectTab(3);
         },
         [](World &t) { EXPECT_EQ(t.chrome.focused, QStringLiteral("page %1").arg(t.tabs.BrowserOfTab(3))); }},
        {"the bar's text is white at 10000 and red below", abc, 1,
         [](World &t) {
             t.tabs.Entry(2).TabProgress = 9999;
             t.tabs.SelectTab(2);
             EXPECT_EQ(t.chrome.progressColour, ProgressLoading);
             t.tabs.SelectTab(3);
         },
         [](World &t) {
             EXPECT_EQ(t.chrome.progress, 10000);
             EXPECT_EQ(t.chrome.progressColour, ProgressFinished);
         }},
        {"a right press between tabs or beyond the last shows no menu", abc, 1,
         [](World &t) {
             t.tabs.StripMouseDown(2, 1200); // the edge between A and B
             EXPECT_EQ(t.tabs.MenuTab, 0);
             t.tabs.StripMouseDown(2, 5000);
             t.tabs.StripDragDrop(100);
         },
         [](World &t) {
             EXPECT_EQ(t.chrome.menusShown, 0);
             EXPECT_EQ(t.tabs.DragTab, 0);
             EXPECT_EQ(t.captions(), (QStringList{"A", "B", "C"}));
         }},
        {"with one tab the menu has Close All and Move off",
         {QStringLiteral("A")},
         1,
         [](World &t) { t.tabs.StripMouseDown(2, 600); },
         [](World &t) {
             EXPECT_EQ(t.chrome.menusShown, 1);
             EXPECT_FALSE(t.chrome.menuSeveralTabs);
             EXPECT_EQ(t.tabs.MenuCursor, t.chrome.cursor);
         }},
        {"A moved onto C gives B, C, A with A selected", abc, 2,
         [](World &t) {
             t.tabs.StripMouseDown(2, 600);
             ASSERT_TRUE(t.chrome.menuSeveralTabs);
             t.tabs.mnuMove_Click();
             ASSERT_EQ(t.chrome.movesBegun.value(0), t.chrome.cursor);
             t.tabs.StripDragDrop(3000);
         },
         [](World &t) {
             EXPECT_EQ(t.captions(), (QStringList{"B", "C", "A"}));
             EXPECT_EQ(t.urls(), (QStringList{Site("B").toString(), Site("C").toString(), Site("A").toString()}));
             EXPECT_EQ(t.tabs.SelectedTab(), 3);
             EXPECT_EQ(t.tabs.BrowserOfTab(3), 1);
             EXPECT_EQ(t.chrome.address, Site("A").toString());
         }},
        {"C moved onto A gives C, A, B", abc, 1,
         [](World &t) {
             t.tabs.StripMouseDown(1, 3000);
             t.tabs.StripDragDrop(100);
         },
         [](World &t) {
             EXPECT_EQ(t.captions(), (QStringList{"C", "A", "B"}));
             EXPECT_EQ(t.tabs.SelectedTab(), 1);
             EXPECT_EQ(t.tabs.BrowserOfTab(1), 3);
         }},
        {"drops on the tab itself, left of the first, right of the last change nothing", abc, 2,
         [](World &t) {
             t.tabs.StripMouseDown(1, 1800);
             t.tabs.StripDragDrop(2000); // B on itself
             t.tabs.StripMouseDown(1, 600);
             t.tabs.StripDragDrop(-100); // A left of itself
             t.tabs.StripMouseDown(1, 3000);
             t.tabs.StripDragDrop(4000); // C right of itself
         },
         [](World &t) {
             EXPECT_EQ(t.captions(), (QStringList{"A", "B", "C"}));
             EXPECT_EQ(t.tabs.SelectedTab(), 2);
         }},
        {"a drop within 45 twips of a right edge counts for the next tab", abc, 1,
         [](World &t) {
             t.tabs.StripMouseDown(1, 600);
             t.tabs.StripDragDrop(2400 - 45); // in B, but the test point is in C
         },
         [](World &t) {
             EXPECT_EQ(t.captions(), (QStringList{"B", "C", "A"}));
         }},
        {"a moved tab's tool tip is its stored address, its marker stays behind", abc, 1,
         [](World &t) {
             t.tabs.SetToolTip(3, QStringLiteral("something else"));
             t.tabs.SetImage(3, 3);
             t.tabs.StripMouseDown(1, 3000);
             t.tabs.StripDragDrop(1300);
         },
         [](World &t) {
             EXPECT_EQ(t.captions(), (QStringList{"A", "C", "B"}));
             EXPECT_EQ(t.tabs.Tab(2).ToolTipText, Site("C").toString());
             EXPECT_EQ(t.tabs.Tab(3).Image, 3);
         }},
        {"closing from the menu a tab left of the selected one keeps its page", abc, 3,
         [](World &t) {
             t.tabs.StripMouseDown(2, 600);
             t.tabs.mnuDelete_Click();
         },
         [](World &t) {
             EXPECT_EQ(t.captions(), (QStringList{"B", "C"}));
             EXPECT_EQ(t.tabs.SelectedTab(), 2);
         }},
        {"Alt+C closes the selected tab as the menu does", abc, 3, [](World &t) { t.tabs.CloseSelectedFromKeys(); },
         [](World &t) {
             EXPECT_EQ(t.captions(), (QStringList{"A", "B"}));
             EXPECT_EQ(t.tabs.SelectedTab(), 2);
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        World t;
        t.makeTabs(c.start, c.selected);
        t.checkInvariants("start");
        c.act(t);
        c.check(t);
        t.checkInvariants("end");
    }
}

TEST_F(Tabs, SelectingFromCodeRunsTheRoutineAlsoOnTheSelectedTab)
{
    makeTabs({QStringLiteral("A"), QStringLiteral("B")}, 2);
    chrome.address = QStringLiteral("typed");
    tabs.TabClicked(2);
    EXPECT_EQ(chrome.address, QStringLiteral("typed"));
    tabs.SelectTab(2);
    EXPECT_EQ(chrome.address, Site("B").toString());
}

TEST_F(Tabs, AClosedPageIsStoppedHiddenThenDeletedAndReportsNothing)
{
    makeTabs({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}, 2);
    QPointer<FakePage> closed = page(2);
    tabs.deleteButton_Click();
    ASSERT_TRUE(closed);
    EXPECT_TRUE(closed->isClosed());
    EXPECT_EQ(closed->stops, 1);
    EXPECT_FALSE(closed->visible);
    closed->title(QStringLiteral("late"));
    closed->complete(Site("late"));
    EXPECT_EQ(captions(), (QStringList{"A", "C"}));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(closed);
}

TEST_F(Tabs, ResetKeepsInstanceOneAndDestroysAnyOtherLeftOver)
{
    makeTabs({QStringLiteral("A"), QStringLiteral("B")}, 1);
    tabs.deleteButton_Click(); // tab 1 (instance 1) goes; instance 2 is now the only tab
    ASSERT_EQ(tabs.BrowserOfTab(1), 2);
    tabs.deleteButton_Click(); // the only tab: reset
    EXPECT_EQ(tabs.Instances(), std::vector<int>{1});
    EXPECT_EQ(tabs.BrowserOfTab(1), 1);
    EXPECT_EQ(tabs.BrowserCount, 1);
    checkInvariants("after reset");
}

TEST_F(Tabs, PageEventsDriveTheStripTheListsAndTheControls)
{
    makeTabs({QStringLiteral("A"), QStringLiteral("B")}, 1);
    FakePage *front = page(1);
    FakePage *back = page(2);

    // Progress: the selected tab shows it on the bar, a background tab by markers.
    front->progress(42);
    EXPECT_EQ(chrome.progress, 4200);
    EXPECT_EQ(chrome.progressColour, ProgressLoading);
    EXPECT_EQ(tabs.Tab(1).Image, 0);
    for (const auto &[percent, marker] : {std::pair{0, 1}, {35, 1}, {36, 2}, {89, 2}, {90, 3}, {100, 3}}) {
        back->progress(percent);
        EXPECT_EQ(tabs.Tab(2).Image, marker) << percent;
        EXPECT_EQ(tabs.Entry(2).TabProgress, percent * 100);
    }
    // The end-of-download report and a quotient beyond 16 bits change nothing.
    back->progress(-1, 100);
    back->progress(33, 0);
    back->progress(32768, 10000);
    EXPECT_EQ(tabs.Entry(2).TabProgress, 10000);
    back->progress(32767, 10000);
    EXPECT_EQ(tabs.Entry(2).TabProgress, 32767);

    // Titles: cut to 35; about:blank is "Blank" and zeroes the progress.
    const QString forty(40, QLatin1Char('t'));
    back->title(forty);
    EXPECT_EQ(tabs.Tab(2).Caption, forty.left(35));
    chrome.progress = 5000;
    back->title(QStringLiteral("about:blank"));
    EXPECT_EQ(tabs.Tab(2).Caption, QStringLiteral("Blank"));
    EXPECT_EQ(tabs.Entry(2).TabProgress, 0);
    EXPECT_EQ(chrome.progress, 0);

    // Back and forward follow the selected tab only.
    back->commandState(true, false);
    EXPECT_FALSE(chrome.backEnabled);
    EXPECT_TRUE(tabs.Entry(2).TabBack);
    front->commandState(false, true);
    EXPECT_TRUE(chrome.forwardEnabled);

    // Status text of the tab in view only, after a blank.
    back->statusText(QStringLiteral("http://hidden.example/"));
    EXPECT_EQ(chrome.status, QString());
    front->statusText(QStringLiteral("http://link.example/"));
    EXPECT_EQ(chrome.status, QStringLiteral(" http://link.example/"));

    // A navigation start: the empty address box takes the address, the
    // background tab's empty address is filled.
    chrome.address.clear();
    EXPECT_TRUE(front->requestNavigation(Site("next")));
    EXPECT_EQ(chrome.address, Site("next").toString());
    EXPECT_EQ(chrome.progress, 0);
    tabs.Entry(2).TabURL.clear();
    EXPECT_TRUE(back->requestNavigation(Site("other")));
    EXPECT_EQ(tabs.Entry(2).TabURL, Site("other").toString());

    // A background about:blank completes: its tab leaves the tab order and
    // the address box of the tab in view is emptied.
    chrome.address = Site("A").toString();
    back->complete(Blank);
    EXPECT_EQ(chrome.address, QString());
    EXPECT_FALSE(back->tabStop);
    EXPECT_EQ(tabs.Tab(2).Image, 3);
    front->complete(Site("A"));
    EXPECT_TRUE(front->tabStop);
    EXPECT_EQ(chrome.progress, 10000);
    EXPECT_EQ(chrome.progressColour, ProgressFinished);
    checkInvariants("events");
}

TEST_F(Tabs, AScriptClosesOnlyAWindowAScriptOpened)
{
    makeTabs({QStringLiteral("A"), QStringLiteral("B")}, 2);
    page(2)->closeWindow();
    EXPECT_EQ(captions(), (QStringList{"A", "B"}));
    auto *popup = static_cast<FakePage *>(page(2)->newWindow(Site("P")));
    ASSERT_NE(popup, nullptr);
    popup->load(Site("P"), QStringLiteral("P"));
    ASSERT_EQ(captions(), (QStringList{"A", "B", "P"}));
    popup->closeWindow();
    EXPECT_EQ(captions(), (QStringList{"A", "B"}));
    EXPECT_EQ(tabs.SelectedTab(), 2);
    checkInvariants("closed by scripts");
}

// Every operation and page event in random order (fixed seeds): the
// invariants hold after each step.
TEST_F(Tabs, RandomRunsKeepTheInvariants)
{
    for (quint32 seed : {1u, 7u, 42u, 1234u, 99991u}) {
        SCOPED_TRACE(seed);
        QRandomGenerator random(seed);
        World w;
        w.chrome.check = 1;
        w.lists.BlockPopupsOn = true;
        w.lists.SetBlockedSites({QStringLiteral("blocked")});
        BrowserTabs &run = w.tabs;
        AddressRules &runRules = w.rules;
        support::RecordingChrome &runChrome = w.chrome;
        auto anyPage = [&]() -> FakePage * {
            const std::vector<int> live = run.Instances();
            return runChrome.factory.page(live[random.bounded(int(live.size()))]);
        };
        auto position = [&] { return 1 + int(random.bounded(run.TabCount())); };
        for (int step = 0; step < 400; ++step) {
            const int op = int(random.bounded(16));
            switch (op) {
            case 0: run.NewBlankPage(); break;
            case 1: runRules.OpenURL(QStringLiteral("http://s%1.example/").arg(step)); break;
            case 2: run.SelectTab(position()); break;
            case 3: run.TabClicked(position()); break;
            case 4: run.deleteButton_Click(); break;
            case 5:
                runChrome.closeAllAnswer = random.bounded(2) ? 6 : 7;
                run.deleteallButton_Click();
                break;
            case 6:
                run.StripMouseDown(int(1 + random.bounded(2)), random.bounded(run.TabCount() * 1200 + 600));
                run.mnuDelete_Click();
                break;
            case 7:
                run.StripMouseDown(1, random.bounded(run.TabCount() * 1200));
                run.StripDragDrop(random.bounded(run.TabCount() * 1200 + 1200) - 600.0);
                break;
            case 8: anyPage()->progress(int(random.bounded(101))); break;
            case 9: anyPage()->title(QStringLiteral("title %1").arg(step)); break;
            case 10: anyPage()->commandState(random.bounded(2), random.bounded(2)); break;
            case 11:
                anyPage()->newWindow(random.bounded(3) ? Site(QStringLiteral("p%1").arg(step))
                                                       : QUrl(QStringLiteral("http://blocked.example/")));
                break;
            case 12:
                anyPage()->requestNavigation(random.bounded(4) ? Site(QStringLiteral("n%1").arg(step))
                                                               : QUrl(QStringLiteral("http://blocked.example/")));
                break;
            case 13: anyPage()->complete(random.bounded(4) ? Site(QStringLiteral("c%1").arg(step)) : Blank); break;
            case 14: anyPage()->closeWindow(); break;
            case 15: run.CloseSelectedFromKeys(); break;
            }
            w.checkInvariants("step " + std::to_string(step) + " op " + std::to_string(op));
            if (::testing::Test::HasFailure())
                return;
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
}

} // namespace
