// The tab strip over the tabs' model, with fake pages: what it shows, and
// the clicks, right presses and drops it hands back.
#include "tessivo/WebTabStrip.h"
#include "tessivo/core/BrowserTabs.h"
#include "tests/support/BrowserFakes.h"
#include "tests/support/Pixels.h"
#include "tests/support/Snapshot.h"

#include <QTest>
#include <gtest/gtest.h>

using namespace tessivo;

namespace {

// The chrome of these tests takes the strip's own geometry.
class StripChrome : public support::RecordingChrome {
public:
    WebTabStrip *strip = nullptr;
    TabBounds tabBounds(int position) const override { return strip->bounds(position); }
};

class Strip : public ::testing::Test {
protected:
    Strip() : tabs(chrome, chrome.factory)
    {
        chrome.strip = &strip;
        tabs.Load();
        strip.setTabs(&tabs);
        strip.resize(900, 30);
        strip.show();
    }
    void named(int position, const QString &caption)
    {
        tabs.SetCaption(position, caption);
        tabs.SetToolTip(position, QStringLiteral("http://%1/").arg(position));
    }
    QPoint centre(int position) const { return strip.tabRect(position - 1).center(); }

    StripChrome chrome;
    BrowserTabs tabs;
    WebTabStrip strip;
};

TEST_F(Strip, ShowsCaptionsToolTipsMarkersAndTheSelection)
{
    tabs.NewBlankPage();
    tabs.NewBlankPage();
    const QString longCaption = QStringLiteral("http://long.example/") + QString(500, QLatin1Char('x'));
    named(1, QStringLiteral("Fish & Chips"));
    named(2, longCaption);
    tabs.SetImage(1, 1);
    tabs.SetImage(2, 2);
    tabs.SelectTab(3);
    ASSERT_EQ(strip.count(), 3);
    EXPECT_EQ(strip.currentIndex(), 2);
    EXPECT_EQ(strip.tabText(0), QStringLiteral("Fish && Chips"));
    EXPECT_EQ(strip.tabText(1), longCaption);
    EXPECT_EQ(tabs.Tab(2).Caption, longCaption);
    EXPECT_LE(strip.tabRect(1).width(), 3600 / 15);
    EXPECT_EQ(strip.tabToolTip(1), QStringLiteral("http://2/"));
    EXPECT_FALSE(strip.tabIcon(0).isNull());
    EXPECT_TRUE(strip.tabIcon(2).isNull());

    const QImage picture = strip.grab().toImage();
    support::SaveSnapshot(picture, QStringLiteral("browser_tab_strip"));
    const QRect red = support::BoundsOf(picture, RGB(255, 0, 0), strip.tabRect(0));
    const QRect yellow = support::BoundsOf(picture, RGB(255, 255, 0), strip.tabRect(1));
    EXPECT_EQ(red.size(), QSize(8, 8));
    EXPECT_EQ(yellow.size(), QSize(8, 8));

    // Removing a tab takes its strip tab; the model's selection shows.
    tabs.deleteButton_Click();
    EXPECT_EQ(strip.count(), 2);
    EXPECT_EQ(strip.currentIndex(), 1);
}

TEST_F(Strip, AClickSelectsARightPressAsksForTheMenuAMoveDrops)
{
    tabs.NewBlankPage();
    tabs.NewBlankPage();
    named(1, QStringLiteral("A"));
    named(2, QStringLiteral("B"));
    named(3, QStringLiteral("C"));
    QTest::mouseClick(&strip, Qt::LeftButton, {}, centre(1));
    EXPECT_EQ(tabs.SelectedTab(), 1);

    QTest::mousePress(&strip, Qt::RightButton, {}, centre(2));
    EXPECT_EQ(tabs.MenuTab, 2);
    EXPECT_EQ(chrome.menusShown, 1);
    EXPECT_TRUE(chrome.menuSeveralTabs);
    EXPECT_EQ(tabs.SelectedTab(), 1);
    QTest::mouseRelease(&strip, Qt::RightButton, {}, centre(2));

    // Move B onto C: the next click over the strip drops it.
    strip.beginMove(strip.mapToGlobal(centre(2)));
    EXPECT_TRUE(strip.moving());
    QTest::mouseClick(&strip, Qt::LeftButton, {}, centre(3));
    EXPECT_FALSE(strip.moving());
    EXPECT_EQ(tabs.Tab(2).Caption, QStringLiteral("C"));
    EXPECT_EQ(tabs.Tab(3).Caption, QStringLiteral("B"));
    EXPECT_EQ(strip.tabText(2), QStringLiteral("B"));
    EXPECT_EQ(strip.currentIndex(), 2);

    // A move that ends off the strip changes nothing.
    QTest::mousePress(&strip, Qt::RightButton, {}, centre(1));
    strip.beginMove(strip.mapToGlobal(centre(1)));
    QTest::mouseClick(&strip, Qt::LeftButton, {}, QPoint(centre(3).x(), strip.height() + 20));
    EXPECT_EQ(tabs.Tab(1).Caption, QStringLiteral("A"));
    EXPECT_EQ(tabs.SelectedTab(), 3);
}

} // namespace
