#include "controls/WorkAreaInfo.h"
#include "tests/support/WorkArea.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

TEST(WorkAreaInfo, IsTheScreensAvailableGeometryInTwips)
{
    QWidget window;
    WorkAreaInfo info(&window);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(info.WorkAreaLeft(), area.x() * 15);
    EXPECT_EQ(info.WorkAreaTop(), area.y() * 15);
    EXPECT_EQ(info.WorkAreaWidth(), area.width() * 15);
    EXPECT_EQ(info.WorkAreaHeight(), area.height() * 15);
}

TEST(WorkAreaInfo, AChangedWorkAreaRaisesOneSettingChange)
{
    QWidget window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    WorkAreaInfo info(&window);
    QList<int> changes;
    info.SettingChanged.connect([&](int what) { changes << what; });

    QScreen *screen = window.screen();
    const QRect full = screen->geometry();
    const QRect before = screen->availableGeometry();
    const QRect narrower(full.x(), full.y() + 30, full.width() - 100, full.height() - 30);
    ASSERT_TRUE(support::SetWorkArea(narrower));
    QCoreApplication::processEvents();
    EXPECT_EQ(changes, QList<int>{WorkAreaInfo::WorkAreaChange});
    EXPECT_EQ(info.WorkAreaTop(), narrower.y() * 15);
    EXPECT_EQ(info.WorkAreaWidth(), narrower.width() * 15);

    ASSERT_TRUE(support::SetWorkArea(before));
    QCoreApplication::processEvents();
    EXPECT_EQ(changes.size(), 2);
    EXPECT_EQ(info.WorkAreaWidth(), before.width() * 15);
}

} // namespace
