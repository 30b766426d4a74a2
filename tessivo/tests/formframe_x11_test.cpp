// The skinned window's region on a real X server: outside it the desktop
// shows through.
#include "platform/ui/Form.h"
#include "tessivo/FormFrame.h"
#include "tests/support/Snapshot.h"
#include "tests/support/Waiting.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

TEST(FormFrameX11, OutsideTheRegionTheDesktopShows)
{
    QScreen *screen = QGuiApplication::primaryScreen();
    const QImage before = screen->grabWindow(0).toImage();

    ui::Form form;
    form.setBorderStyle(ui::border::None);
    form.setAutoRedraw(true);
    form.Load();
    form.Move(1500, 1500, 4215, 3480);
    form.surface().setBackColor(RGB(255, 0, 0));
    tessivo::DrawFormFrame(&form);
    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    support::Settle(300);
    const QImage after = screen->grabWindow(0).toImage();
    support::SaveSnapshot(after.copy(80, 80, 320, 280), QStringLiteral("tessivo_form_frame_x11"));

    const QPoint origin = form.geometry().topLeft();
    auto same = [&](int x, int y) { return after.pixel(origin + QPoint(x, y)) == before.pixel(origin + QPoint(x, y)); };
    // Columns 0 and 1, the last three columns and rows are cut away.
    for (const QPoint outside :
         {QPoint(0, 50), QPoint(1, 120), QPoint(278, 50), QPoint(280, 100), QPoint(100, 229), QPoint(150, 231)})
        EXPECT_TRUE(same(outside.x(), outside.y())) << outside.x() << "," << outside.y();
    EXPECT_EQ(after.pixel(origin + QPoint(100, 100)) & 0xFFFFFF, 0xFF0000u) << "inside, the window";
    EXPECT_EQ(after.pixel(origin + QPoint(2, 50)) & 0xFFFFFF, 0xE5E5E5u)
        << "the third light line, the first left visible";
}
