#include "controls/hTooltip.h"

#include "platform/ui/Form.h"
#include "platform/ui/PictureBox.h"
#include "tests/support/Pixels.h"
#include "tests/support/Snapshot.h"
#include "tests/support/Waiting.h"

#include <QElapsedTimer>
#include <QTest>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A shown host window with two controls side by side.
struct TipHost {
    ui::Form form;
    ui::PictureBox *left;
    ui::PictureBox *right;
    hTooltip tips;

    TipHost()
    {
        form.setGeometry(100, 100, 300, 200);
        left = new ui::PictureBox(&form);
        left->setGeometry(20, 20, 80, 40);
        right = new ui::PictureBox(&form);
        right->setGeometry(150, 20, 80, 40);
        form.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
        moveTo(QPoint(290, 190)); // off the controls, wherever the last test left the mouse
    }

    // Moves the mouse to a point of the host window, as the user does.
    void moveTo(QPoint at) { QTest::mouseMove(form.windowHandle(), at); }
    ToolTipWindow *tip() const { return tips.tipWindow(); }
    bool up() const { return tip() && tip()->isVisible(); }
};

TEST(hTooltip, DoesNothingBeforeCreate)
{
    hTooltip tips;
    QWidget control;
    EXPECT_FALSE(tips.AddTool(&control, QStringLiteral("text")));
    EXPECT_EQ(tips.ToolCount(), 0);
    EXPECT_EQ(tips.ToolText(&control), QString());
    EXPECT_EQ(tips.MaxTipWidth(), 0);
    EXPECT_EQ(tips.Margin(0), 0);
    EXPECT_EQ(tips.SetDelayTime(3), 0);
    EXPECT_EQ(tips.BackColor(), 0u);
    EXPECT_EQ(tips.hwnd(), QStringLiteral("0"));
    tips.setBackColor(RGB(1, 2, 3));
    tips.setMaxTipWidth(100);
    EXPECT_EQ(tips.tipWindow(), nullptr);
}

TEST(hTooltip, KeepsOneToolPerControl)
{
    ui::Form form;
    QWidget a(&form), b(&form), c(&form);
    hTooltip tips;
    ASSERT_TRUE(tips.Create(&form, false));
    const QString handle = tips.hwnd();
    EXPECT_NE(handle, QStringLiteral("0"));

    EXPECT_TRUE(tips.AddTool(&a, QString()));
    EXPECT_EQ(tips.ToolText(&a), QStringLiteral("Tool1")); // numbered on an empty window
    EXPECT_FALSE(tips.AddTool(&a, QStringLiteral("again")));
    EXPECT_EQ(tips.ToolText(&a), QStringLiteral("Tool1"));
    EXPECT_TRUE(tips.AddTool(&b, QStringLiteral("Holiday.jpg"), true));
    EXPECT_TRUE(tips.AddTool(&c, QString()));
    EXPECT_EQ(tips.ToolText(&c), QStringLiteral("Tool3"));
    EXPECT_EQ(tips.ToolCount(), 3);
    EXPECT_FALSE(tips.AddTool(nullptr, QStringLiteral("none")));

    const auto record = tips.tipWindow()->tool(1);
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->flags, 0x13u);
    EXPECT_EQ(record->holder, &form);
    EXPECT_EQ(tips.tipWindow()->tool(0)->flags, 0x11u);

    tips.RemoveTool(&a);
    EXPECT_EQ(tips.ToolCount(), 2);
    EXPECT_EQ(tips.ToolText(&a), QString());
    tips.setToolText(&a, QStringLiteral("ignored")); // no tool: nothing happens
    EXPECT_EQ(tips.ToolCount(), 2);
    tips.RemoveTool(&a);
    EXPECT_EQ(tips.ToolCount(), 2);

    tips.setToolText(&b, QStringLiteral("Renamed.jpg"));
    EXPECT_EQ(tips.ToolText(&b), QStringLiteral("Renamed.jpg"));
    tips.setToolText(&c, QStringLiteral("before") + QChar(0) + QStringLiteral("after"));
    EXPECT_EQ(tips.ToolText(&c), QStringLiteral("before"));

    // A second Create keeps the window and only changes the look.
    EXPECT_TRUE(tips.Create(&form, true));
    EXPECT_EQ(tips.hwnd(), handle);
    EXPECT_TRUE(tips.tipWindow()->balloon());
    EXPECT_EQ(tips.ToolCount(), 2);
}

TEST(hTooltip, ForgetsControlsThatAreDestroyed)
{
    ui::Form form;
    hTooltip tips;
    ASSERT_TRUE(tips.Create(&form, false));
    auto *cell = new QWidget(&form);
    QWidget other(&form);
    tips.AddTool(cell, QStringLiteral("cell"));
    tips.AddTool(&other, QStringLiteral("other"));
    delete cell;
    EXPECT_EQ(tips.ToolCount(), 1);
    EXPECT_EQ(tips.ToolText(&other), QStringLiteral("other"));
}

TEST(hTooltip, TheWindowGoesWithItsOwner)
{
    hTooltip tips;
    {
        ui::Form form;
        ASSERT_TRUE(tips.Create(&form, false));
    }
    EXPECT_EQ(tips.tipWindow(), nullptr);
    EXPECT_EQ(tips.ToolCount(), 0);
}

TEST(hTooltip, ControlsOutliveTheTipObject)
{
    TipHost host;
    {
        hTooltip tips;
        ASSERT_TRUE(tips.Create(&host.form, false));
        tips.setDelayTime(0);
        tips.AddTool(host.left, QStringLiteral("gone soon"));
    }
    host.moveTo(QPoint(30, 30));
    QTest::qWait(20);
    host.moveTo(QPoint(290, 190));
    SUCCEED();
}

TEST(hTooltip, MaximumWidthBelowOneMeansNone)
{
    ui::Form form;
    hTooltip tips;
    ASSERT_TRUE(tips.Create(&form, false));
    EXPECT_EQ(tips.MaxTipWidth(), -1);
    const std::pair<qint16, qint16> cases[] = {{0, -1}, {250, 250}, {1, 1}, {-7, -1}, {32767, 32767}};
    for (auto [set, read] : cases) {
        tips.setMaxTipWidth(set);
        EXPECT_EQ(tips.MaxTipWidth(), read) << set;
    }
}

TEST(hTooltip, MarginsAreSetOneSideAtATime)
{
    ui::Form form;
    hTooltip tips;
    ASSERT_TRUE(tips.Create(&form, false));
    for (int side = 0; side < 4; ++side)
        EXPECT_EQ(tips.Margin(side), 0);
    tips.setMargin(1, 5);
    tips.setMargin(2, 7);
    tips.setMargin(9, 3); // no such side: nothing changes
    EXPECT_EQ(tips.tipWindow()->margin(), QMargins(0, 5, 7, 0));
    EXPECT_EQ(tips.Margin(1), 5);
    EXPECT_EQ(tips.Margin(2), 7);
    EXPECT_EQ(tips.Margin(5), 0);
    EXPECT_EQ(tips.Margin(-1), 0);
}

TEST(hTooltip, DelaysByKind)
{
    ui::Form form;
    hTooltip tips;
    ASSERT_TRUE(tips.Create(&form, false));
    const int initial = tips.SetDelayTime(3);
    EXPECT_GT(initial, 0);
    EXPECT_EQ(tips.SetDelayTime(2), initial * 10);
    EXPECT_EQ(tips.SetDelayTime(1), initial / 5);

    tips.setDelayTime(300);
    tips.setVisibleTime(2000);
    EXPECT_EQ(tips.SetDelayTime(3), 300);
    EXPECT_EQ(tips.SetDelayTime(7), 300); // only the low two bits choose the kind
    EXPECT_EQ(tips.SetDelayTime(0), 300);
    EXPECT_EQ(tips.SetDelayTime(2), 2000);

    tips.setSetDelayTime(0, 100); // automatic: the others follow the initial delay
    EXPECT_EQ(tips.SetDelayTime(3), 100);
    EXPECT_EQ(tips.SetDelayTime(2), 1000);
    EXPECT_EQ(tips.SetDelayTime(1), 20);
    tips.setSetDelayTime(1, 0);
    EXPECT_EQ(tips.SetDelayTime(1), 0);
    tips.setSetDelayTime(3, -1); // back to the default
    EXPECT_EQ(tips.SetDelayTime(3), initial);
    tips.setSetDelayTime(0, -1);
    EXPECT_EQ(tips.SetDelayTime(2), initial * 10);
}

TEST(hTooltip, TipAppearsAfterTheInitialDelayAndGoesAfterTheAutoPopTime)
{
    TipHost host;
    ASSERT_TRUE(host.tips.Create(&host.form, false));
    host.tips.setBackColor(0x80C0FF);
    host.tips.setDelayTime(150);
    host.tips.setVisibleTime(400);
    ASSERT_TRUE(host.tips.AddTool(host.left, QStringLiteral("Holiday.jpg")));

    QElapsedTimer clock;
    host.moveTo(QPoint(30, 30));
    clock.start();
    QTest::qWait(40);
    EXPECT_FALSE(host.up());
    ASSERT_TRUE(support::WaitFor([&] { return host.up(); }, 5000));
    EXPECT_GE(clock.elapsed(), 148);
    EXPECT_EQ(host.tip()->shownTool(), host.left);
    EXPECT_EQ(host.tip()->shownText(), QStringLiteral("Holiday.jpg"));
    // Below the mouse pointer.
    EXPECT_EQ(host.tip()->pos(), host.form.mapToGlobal(QPoint(30, 30)) + QPoint(0, 20));

    const QImage image = host.tip()->surface().image();
    support::SaveSnapshot(image, QStringLiteral("htooltip_bordered"));
    EXPECT_EQ(image.pixel(0, 0) & 0xFFFFFF, 0u); // the border
    EXPECT_EQ(image.pixel(image.width() - 1, image.height() - 1) & 0xFFFFFF, 0u);
    EXPECT_EQ(image.pixel(2, 2) & 0xFFFFFF, support::RgbOf(RGB(255, 192, 128)));
    int textPixels = 0;
    for (int y = 1; y < image.height() - 1; ++y)
        for (int x = 1; x < image.width() - 1; ++x)
            textPixels += (image.pixel(x, y) & 0xFFFFFF) == support::RgbOf(SystemColour::InfoText);
    EXPECT_GT(textPixels, 20);

    ASSERT_TRUE(support::WaitFor([&] { return !host.up(); }, 5000));
    EXPECT_GE(clock.elapsed(), 148 + 398);
    // Resting on the same control does not bring it back.
    QTest::qWait(250);
    EXPECT_FALSE(host.up());
}

TEST(hTooltip, LeavingOrPressingTheControlHidesTheTip)
{
    TipHost host;
    ASSERT_TRUE(host.tips.Create(&host.form, false));
    host.tips.setDelayTime(20);
    host.tips.setVisibleTime(10000);
    host.tips.AddTool(host.left, QStringLiteral("left"));

    host.moveTo(QPoint(30, 30));
    ASSERT_TRUE(support::WaitFor([&] { return host.up(); }, 5000));
    host.moveTo(QPoint(120, 150)); // onto the window itself
    EXPECT_FALSE(host.up());

    host.moveTo(QPoint(40, 30));
    ASSERT_TRUE(support::WaitFor([&] { return host.up(); }, 5000));
    QTest::mouseClick(host.form.windowHandle(), Qt::LeftButton, {}, QPoint(40, 30));
    EXPECT_FALSE(host.up());
    QTest::qWait(100);
    EXPECT_FALSE(host.up()); // not again until the mouse leaves

    // Removing the tool of the shown tip takes the tip away.
    host.moveTo(QPoint(120, 150));
    host.moveTo(QPoint(40, 30));
    ASSERT_TRUE(support::WaitFor([&] { return host.up(); }, 5000));
    host.tips.RemoveTool(host.left);
    EXPECT_FALSE(host.up());

    // A control without a tool shows nothing.
    host.moveTo(QPoint(160, 30));
    QTest::qWait(100);
    EXPECT_FALSE(host.up());
}

TEST(hTooltip, NextControlsTipComesAfterTheReshowDelay)
{
    TipHost host;
    ASSERT_TRUE(host.tips.Create(&host.form, false));
    host.tips.setDelayTime(20);
    host.tips.AddTool(host.left, QStringLiteral("left"));
    host.tips.AddTool(host.right, QStringLiteral("right"));
    host.moveTo(QPoint(30, 30));
    ASSERT_TRUE(support::WaitFor([&] { return host.up(); }, 5000));

    host.tips.setDelayTime(3000);
    host.tips.setSetDelayTime(1, 10);
    host.moveTo(QPoint(160, 30));
    ASSERT_TRUE(support::WaitFor([&] { return host.up(); }, 2500));
    EXPECT_EQ(host.tip()->shownText(), QStringLiteral("right"));
}

TEST(hTooltip, ChangingTheTextOfTheShownTipShowsTheNewText)
{
    TipHost host;
    ASSERT_TRUE(host.tips.Create(&host.form, false));
    host.tips.setDelayTime(10);
    host.tips.AddTool(host.left, QStringLiteral("short"));
    host.moveTo(QPoint(30, 30));
    ASSERT_TRUE(support::WaitFor([&] { return host.up(); }, 5000));
    const int before = host.tip()->width();
    host.tips.setToolText(host.left, QStringLiteral("a good deal longer than before"));
    EXPECT_EQ(host.tip()->shownText(), QStringLiteral("a good deal longer than before"));
    EXPECT_GT(host.tip()->width(), before);
}

TEST(hTooltip, CentredTipSitsBelowTheControl)
{
    TipHost host;
    ASSERT_TRUE(host.tips.Create(&host.form, false));
    host.tips.setDelayTime(10);
    host.tips.AddTool(host.right, QStringLiteral("Centred"), true);
    host.moveTo(QPoint(155, 25));
    ASSERT_TRUE(support::WaitFor([&] { return host.up(); }, 5000));
    const QRect tool(host.right->mapToGlobal(QPoint(0, 0)), host.right->size());
    const QRect tip = host.tip()->geometry();
    EXPECT_LE(std::abs((tip.left() + tip.width() / 2) - (tool.left() + tool.width() / 2)), 1);
    EXPECT_EQ(tip.top(), tool.bottom() + 1 + 2);
}

TEST(hTooltip, LongTextsWrapAtTheMaximumWidth)
{
    TipHost host;
    ASSERT_TRUE(host.tips.Create(&host.form, false));
    host.tips.setDelayTime(10);
    const QString text =
        QStringLiteral("Folder: /home/user/Pictures\nSize: 1,234 KB\nTaken on a long summer holiday by the sea");
    host.tips.AddTool(host.left, text);
    host.moveTo(QPoint(30, 30));
    ASSERT_TRUE(support::WaitFor([&] { return host.up(); }, 5000));
    const QSize unlimited = host.tip()->size();

    host.moveTo(QPoint(120, 150));
    host.tips.setMaxTipWidth(120);
    host.tips.setMargin(0, 6);
    host.moveTo(QPoint(30, 30));
    ASSERT_TRUE(support::WaitFor([&] { return host.up(); }, 5000));
    const QSize wrapped = host.tip()->size();
    support::SaveSnapshot(host.tip()->surface().image(), QStringLiteral("htooltip_wrapped"));
    EXPECT_LE(wrapped.width(), 120 + 6 + 2 * 3);
    EXPECT_LT(wrapped.width(), unlimited.width());
    EXPECT_GT(wrapped.height(), unlimited.height());
}

TEST(hTooltip, BalloonIsCutToItsShapeWithAStemToTheMouse)
{
    TipHost host;
    ASSERT_TRUE(host.tips.Create(&host.form, true));
    host.tips.setDelayTime(10);
    host.tips.setBackColor(0x80C0FF);
    host.tips.setTxtColor(RGB(0, 0, 160));
    host.tips.AddTool(host.left, QStringLiteral("Balloon tip"));
    host.moveTo(QPoint(50, 40));
    ASSERT_TRUE(support::WaitFor([&] { return host.up(); }, 5000));

    ToolTipWindow *tip = host.tip();
    const QPoint mouse = host.form.mapToGlobal(QPoint(50, 40));
    const QPoint stemPoint = mouse - tip->pos();
    EXPECT_EQ(stemPoint.y(), 0); // the stem points up at the mouse
    const QRegion shape = tip->mask();
    ASSERT_FALSE(shape.isEmpty());
    EXPECT_FALSE(shape.contains(QPoint(0, 0)));
    EXPECT_FALSE(shape.contains(QPoint(tip->width() - 1, 14))); // a rounded corner
    EXPECT_FALSE(shape.contains(QPoint(0, tip->height() - 1)));
    EXPECT_TRUE(shape.contains(QPoint(tip->width() / 2, tip->height() / 2)));
    EXPECT_TRUE(shape.contains(stemPoint + QPoint(1, 6))); // inside the stem
    EXPECT_FALSE(shape.contains(QPoint(std::min(tip->width() - 1, stemPoint.x() + 20), 3)));

    const QImage image = tip->surface().image();
    QImage cut = image; // as the screen shows it: the host shows through outside the balloon
    for (int y = 0; y < cut.height(); ++y)
        for (int x = 0; x < cut.width(); ++x)
            if (!shape.contains(QPoint(x, y)))
                cut.setPixel(x, y, qRgb(255, 255, 255));
    support::SaveSnapshot(cut, QStringLiteral("htooltip_balloon"));
    EXPECT_EQ(image.pixel(tip->width() / 2, tip->height() - 1) & 0xFFFFFF, support::RgbOf(RGB(0, 0, 160))); // its frame
    EXPECT_EQ(image.pixel(tip->width() - 8, 20) & 0xFFFFFF, support::RgbOf(RGB(255, 192, 128)));
}

} // namespace
