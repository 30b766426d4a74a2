#include "controls/BalloonTips.h"

#include "platform/ui/Form.h"
#include "platform/ui/GraphicControls.h"
#include "platform/ui/PictureBox.h"
#include "tests/support/Snapshot.h"

#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

// A shown window with a windowed control and a windowless label on it,
// tips attached as the windows attach theirs (1, title, 1, 65535, 0).
struct BalloonHost {
    ui::Form form;
    ui::PictureBox *box;
    ui::LabelControl label{&form};
    BalloonTips tips{&form};

    BalloonHost()
    {
        form.setGeometry(100, 100, 400, 200);
        box = new ui::PictureBox(&form);
        box->setGeometry(20, 20, 80, 40);
        label.move(200 * 15, 20 * 15, 100 * 15, 30 * 15);
        label.setCaption(QStringLiteral("Position"));
        form.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
        moveTo(QPoint(390, 190));
        tips.AddTip(box, QStringLiteral("Shows the folder's pictures.\r\nClick to open one."), 1,
                    QStringLiteral("Picture cell"), 1, 65535, 0);
        tips.AddTip(&label, QStringLiteral("The page shown."), 1, QStringLiteral("Position"), 1, 65535, 0);
        tips.tipWindow()->setDelayTime(ToolTipWindow::Initial, 50);
    }
    void moveTo(QPoint at) { QTest::mouseMove(form.windowHandle(), at); }
    ToolTipWindow *tip() const { return tips.tipWindow(); }
    bool up() const { return tip() && tip()->isVisible(); }
};

TEST(BalloonTips, HoverShowsTheTitleAndTheLinesInABalloon)
{
    BalloonHost host;
    host.moveTo(QPoint(40, 40));
    ASSERT_TRUE(QTest::qWaitFor([&] { return host.up(); }, 5000));
    EXPECT_EQ(host.tip()->shownTool(), host.box);
    EXPECT_EQ(host.tip()->shownTitle(), QStringLiteral("Picture cell"));
    EXPECT_EQ(host.tip()->shownText(), QStringLiteral("Shows the folder's pictures.\nClick to open one."));
    const QImage image = host.tip()->surface().image();
    support::SaveSnapshot(image, QStringLiteral("balloontips_title_and_lines"));
    // Balloon look: the window is cut round, so its corner is off.
    EXPECT_FALSE(host.tip()->mask().contains(QPoint(0, 0)));
    // Title line and two text lines: taller than three lines of the plain font.
    EXPECT_GT(image.height(), 3 * QFontMetrics(host.tip()->font()).height());
    const auto info = host.tips.Tip(host.box);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->style, BalloonTips::BalloonStyle);
    EXPECT_EQ(info->icon, BalloonTips::InformationIcon);
    EXPECT_EQ(info->visibleMs, 65535);
    EXPECT_FALSE(info->centred);
}

TEST(BalloonTips, AWindowlessLabelShowsItsTipAndLeavingItHidesIt)
{
    BalloonHost host;
    host.moveTo(QPoint(250, 30));
    ASSERT_TRUE(QTest::qWaitFor([&] { return host.up(); }, 5000));
    EXPECT_EQ(host.tip()->shownGraphic(), &host.label);
    EXPECT_EQ(host.tip()->shownTitle(), QStringLiteral("Position"));
    EXPECT_EQ(host.tip()->shownText(), QStringLiteral("The page shown."));

    host.moveTo(QPoint(250, 150)); // the bare window below the label
    ASSERT_TRUE(QTest::qWaitFor([&] { return !host.up(); }, 5000));
    host.label.setVisible(false); // a hidden label shows nothing
    host.moveTo(QPoint(250, 31));
    QTest::qWait(200);
    EXPECT_FALSE(host.up());
}

TEST(BalloonTips, ASecondTipReplacesTheFirstAndRemoveAllLeavesNone)
{
    BalloonHost host;
    EXPECT_EQ(host.tips.TipCount(), 2);
    host.tips.AddTip(host.box, QStringLiteral("Other text"), 1, QStringLiteral("Other"), 1, 65535, 0);
    host.tips.AddTip(&host.label, QStringLiteral("Other label"), 0, QString(), 0, 1000, 1);
    EXPECT_EQ(host.tips.TipCount(), 2);
    EXPECT_EQ(host.tips.Tip(host.box)->title, QStringLiteral("Other"));
    EXPECT_EQ(host.tips.Tip(&host.label)->text, QStringLiteral("Other label"));
    EXPECT_EQ(host.tips.Tip(&host.label)->style, BalloonTips::PlainStyle);
    EXPECT_TRUE(host.tips.Tip(&host.label)->centred);

    host.moveTo(QPoint(40, 40));
    ASSERT_TRUE(QTest::qWaitFor([&] { return host.up(); }, 5000));
    host.tips.RemoveAllTips();
    EXPECT_EQ(host.tips.TipCount(), 0);
    EXPECT_FALSE(host.up());
    EXPECT_FALSE(host.tips.Tip(host.box));
    host.tips.RemoveAllTips(); // nothing attached: nothing happens

    host.moveTo(QPoint(390, 190));
    host.moveTo(QPoint(41, 41));
    QTest::qWait(200);
    EXPECT_FALSE(host.up());
}

TEST(BalloonTips, ADestroyedControlTakesItsTipAlong)
{
    BalloonHost host;
    auto *other = new ui::LabelControl(&host.form);
    host.tips.AddTip(other, QStringLiteral("x"), 1, QStringLiteral("y"), 1, 65535, 0);
    EXPECT_EQ(host.tips.TipCount(), 3);
    delete other;
    EXPECT_EQ(host.tips.TipCount(), 2);
    delete host.box;
    host.box = nullptr;
    EXPECT_EQ(host.tips.TipCount(), 1);
}

} // namespace
