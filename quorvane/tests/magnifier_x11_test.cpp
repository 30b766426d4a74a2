// The magnifier on a real X server: the screen round the pointer doubled
// pixel for pixel, clamped at the screen's corner, and the last picture
// kept while the pointer is over the magnifier.
#include "platform/ui/PictureBox.h"
#include "quorvane/Magnifier.h"
#include "tests/support/Snapshot.h"

#include <QCursor>
#include <QPainter>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

using namespace quorvane;

namespace {

// A window of one-pixel black and white columns over the screen's top left.
class Stripes : public QWidget {
protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        for (int x = 0; x < width(); ++x) {
            p.setPen(x % 2 ? Qt::white : Qt::black);
            p.drawLine(x, 0, x, height());
        }
    }
};

} // namespace

TEST(MagnifierX11, TheScreenRoundThePointerIsShownDoubled)
{
    ASSERT_TRUE(quorvane::Magnifier::ScreenGrabAvailable());
    Stripes stripes;
    stripes.setWindowFlags(Qt::FramelessWindowHint);
    stripes.setGeometry(0, 0, 400, 300);
    stripes.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&stripes));
    QTest::qWait(100);

    quorvane::Magnifier magnifier;
    magnifier.Load();
    magnifier.move(700, 500);
    magnifier.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&magnifier));
    QCursor::setPos(100, 100);
    magnifier.Timer1_Timer();
    const QImage shown = magnifier.Picture1->picture();
    ASSERT_FALSE(shown.isNull());
    support::SaveSnapshot(shown, QStringLiteral("quorvane_magnifier"));
    // 2 x 2 blocks: columns 0 and 1 alike, 2 and 3 the other colour, rows alike.
    EXPECT_EQ(shown.pixel(0, 0), shown.pixel(1, 0));
    EXPECT_EQ(shown.pixel(0, 0), shown.pixel(0, 1));
    EXPECT_EQ(shown.pixel(2, 0), shown.pixel(3, 1));
    EXPECT_NE(shown.pixel(0, 0), shown.pixel(2, 0));

    // In the corner the part stays on the screen: the stripes start at its edge.
    magnifier.Magnify(QPoint(0, 0));
    const QImage corner = magnifier.Picture1->picture();
    EXPECT_EQ(QColor(corner.pixel(0, 0)), QColor(Qt::black));
    EXPECT_EQ(QColor(corner.pixel(2, 0)), QColor(Qt::white));

    // Over the magnifier the picture stays.
    const QImage before = magnifier.Picture1->picture();
    QCursor::setPos(magnifier.frameGeometry().center());
    magnifier.Timer1_Timer();
    EXPECT_EQ(magnifier.Picture1->picture(), before);
    magnifier.Unload();
}
