#include "common/ProgramVariables.h"
#include "controls/MouseHook.h"
#include "controls/ThumbnailScroll.h"
#include "platform/ui/Form.h"
#include "tests/support/Snapshot.h"
#include "tests/support/Waiting.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QWheelEvent>
#include <functional>
#include <gtest/gtest.h>

namespace {

constexpr int TwipsPerPixel = 15;

int px(double twips)
{
    return int(twips / TwipsPerPixel);
}

class Scroll : public ::testing::Test {
protected:
    void SetUp() override
    {
        form.resize(300, 400);
        bar = new ThumbnailScroll(&form);
        bar->initNew();
        bar->moveUnits(0, 0, 300, 3000);
        bar->Scrolled.connect([this](int v) {
            scrolled << v;
            colourWhileScrolled = bar->thumbColour();
        });
        bar->PropertyChangedNotice.connect([this](const QString &key) { changes << key; });
        form.show();
    }

    void setUp(int max, int value)
    {
        bar->setMax(max);
        bar->setValue(value);
        scrolled.clear();
        changes.clear();
    }

    QPoint at(double yTwips, double xTwips = 150) const { return QPoint(px(xTwips), px(yTwips)); }
    void press(double y, double x = 150) { QTest::mousePress(bar, Qt::LeftButton, {}, at(y, x)); }
    void release(double y, double x = 150) { QTest::mouseRelease(bar, Qt::LeftButton, {}, at(y, x)); }
    void dragTo(double y) { QTest::mouseMove(bar, at(y)); }
    QTimer *timer(const char *name) const { return bar->findChild<QTimer *>(QLatin1String(name)); }
    QColor pixel(int x, int y) const { return bar->grab().toImage().pixelColor(x, y); }

    void turnWheel(int delta)
    {
        QWheelEvent e(QPointF(5, 5), form.mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&form, &e);
    }

    ui::Form form;
    ThumbnailScroll *bar = nullptr;
    QList<int> scrolled;
    QStringList changes;
    Colour colourWhileScrolled = 0;
};

const QColor Rest(150, 150, 150);
const QColor Active(255, 128, 128);

} // namespace

TEST_F(Scroll, KeepsItsWidthAndAMinimumHeight)
{
    struct Case {
        double width, height;
        int wantWidth, wantHeight;
    };
    const Case cases[] = {{450, 600, 300, 855}, {300, 3000, 300, 3000}, {150, 855, 300, 855}, {300, 900, 300, 900}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.height);
        bar->moveUnits(0, 0, c.width, c.height);
        EXPECT_EQ(bar->widthUnits(), c.wantWidth);
        EXPECT_EQ(bar->heightUnits(), c.wantHeight);
        EXPECT_EQ(bar->TrackLength(), c.wantHeight - 450);
        // With Max 0 the thumb fills the whole track.
        EXPECT_EQ(bar->thumbHeight(), bar->TrackLength());
        // The down arrow's picture follows the bottom: its grey shows 6 rows into the box.
        EXPECT_EQ(pixel(2, px(c.wantHeight - 225) + 6), QColor(150, 150, 150));
        EXPECT_EQ(pixel(2, 6), QColor(160, 160, 160));
    }
}

TEST_F(Scroll, MaxSizesTheThumbAndStaysWithinItsRange)
{
    struct Case {
        int max, storedMax, thumb;
    };
    // Track 2550 twips; a thumb under 120 is drawn 120 high.
    const Case cases[] = {{0, 0, 2550},  {4, 4, 510},   {9, 9, 255},         {99, 99, 120},
                          {-1, 0, 2550}, {-7, 0, 2550}, {40000, 32766, 120}, {32767, 32766, 120}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.max);
        changes.clear();
        bar->setMax(c.max);
        EXPECT_EQ(bar->Max(), c.storedMax);
        EXPECT_EQ(bar->thumbHeight(), c.thumb);
        EXPECT_EQ(changes, QStringList{QStringLiteral("Max")});
        EXPECT_EQ(bar->value(), 0);
    }
    // No pages: nothing any gesture does moves the value.
    bar->setMax(-1);
    press(1500);
    release(1500);
    turnWheel(-120);
    EXPECT_EQ(bar->value(), 0);
    EXPECT_TRUE(scrolled.isEmpty());
}

TEST_F(Scroll, ValueIsClampedAndRaisesScrolledOnlyWhenItChanges)
{
    setUp(10, 0);
    bar->setValue(50);
    EXPECT_EQ(bar->value(), 10);
    EXPECT_EQ(scrolled, QList<int>{10});
    EXPECT_EQ(colourWhileScrolled, ThumbnailScroll::ActiveThumb);
    EXPECT_EQ(bar->thumbColour(), MediumGrey);
    EXPECT_EQ(changes, QStringList{QStringLiteral("Value")});

    bar->setValue(50);
    bar->setValue(10);
    EXPECT_EQ(scrolled, QList<int>{10});

    bar->setValue(-3);
    EXPECT_EQ(bar->value(), 0);
    EXPECT_EQ(scrolled, (QList<int>{10, 0}));
    EXPECT_EQ(bar->thumbTop(), 225);
}

TEST_F(Scroll, TheThumbAtMaxLiesFlushAgainstTheDownBox)
{
    // Track 2550 over 7 values: slots of 364 twips, 2548 in all.
    bar->setMax(6);
    struct Case {
        int value, top;
    };
    const Case cases[] = {{1, 589}, {3, 1317}, {5, 2045}, {6, 2411}, {0, 225}};
    for (const Case &c : cases) {
        bar->setValue(c.value);
        EXPECT_EQ(bar->thumbTop(), c.top) << c.value;
        EXPECT_EQ(bar->thumbHeight(), 364);
    }
    bar->setValue(6);
    EXPECT_EQ(bar->thumbTop() + bar->thumbHeight(), 3000 - 225);
}

TEST_F(Scroll, HoldingTheUpArrowRepeatsEvery400msAndReportsOnceAtTheRelease)
{
    setUp(10, 3);
    QElapsedTimer clock;
    QList<qint64> ticks;
    QList<int> values;
    QObject::connect(timer("TimerUp"), &QTimer::timeout, [&] {
        ticks << clock.elapsed();
        values << bar->value();
    });
    QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(8, 5)); // on the arrow's picture
    clock.start();
    EXPECT_EQ(bar->value(), 2);
    EXPECT_TRUE(bar->upArrowPressed());
    EXPECT_EQ(bar->thumbColour(), ThumbnailScroll::ActiveThumb);
    EXPECT_EQ(timer("TimerUp")->interval(), 400);

    ASSERT_TRUE(support::WaitFor([&] { return bar->value() == 0; }, 3000));
    ASSERT_EQ(values, (QList<int>{1, 0}));
    EXPECT_GE(ticks[0], 350);
    EXPECT_GE(ticks[1] - ticks[0], 350);
    EXPECT_TRUE(support::WaitFor([&] { return !timer("TimerUp")->isActive(); }, 1000));
    QTest::qWait(50);
    EXPECT_EQ(bar->value(), 0);
    EXPECT_TRUE(scrolled.isEmpty());

    QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(8, 5));
    EXPECT_EQ(scrolled, QList<int>{0});
    EXPECT_FALSE(bar->upArrowPressed());
    EXPECT_EQ(bar->thumbColour(), MediumGrey);
}

TEST_F(Scroll, ArrowsStepOnceAtPressAndNotPastTheirEnd)
{
    struct Case {
        const char *what;
        int start;
        QPoint point; // pixels
        int afterPress;
        QList<int> reported;
    };
    const int downY = px(3000 - 225) + 5;
    const Case cases[] = {
        {"up arrow at 0", 0, {8, 5}, 0, {}},
        {"down arrow at Max", 10, {8, downY}, 10, {}},
        {"down arrow", 4, {8, downY}, 5, {5}},
        {"the up box beside the picture", 3, {0, 13}, 2, {2}},
        {"the down box beside the picture", 3, {19, downY + 8}, 4, {4}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        setUp(10, c.start);
        QTest::mousePress(bar, Qt::LeftButton, {}, c.point);
        EXPECT_EQ(bar->value(), c.afterPress);
        QTest::mouseRelease(bar, Qt::LeftButton, {}, c.point);
        EXPECT_EQ(scrolled, c.reported);
        EXPECT_FALSE(timer("TimerUp")->isActive());
        EXPECT_FALSE(timer("TimerDown")->isActive());
        EXPECT_FALSE(bar->upArrowPressed());
        EXPECT_FALSE(bar->downArrowPressed());
        QTest::qWait(20);
    }
    // The right button does nothing.
    setUp(10, 3);
    QTest::mouseClick(bar, Qt::RightButton, {}, QPoint(8, 5));
    EXPECT_EQ(bar->value(), 3);
}

TEST_F(Scroll, ThreeWheelNotchesMoveAtOnceAndReportOnce500msAfterTheLast)
{
    setUp(10, 4);
    ASSERT_TRUE(bar->setMouseWheel(true));
    EXPECT_TRUE(bar->wheelSource()->attached());
    EXPECT_EQ(changes, QStringList{QStringLiteral("MouseWheel")});
    QElapsedTimer clock;
    for (int i = 0; i < 3; ++i)
        turnWheel(-120);
    clock.start();
    EXPECT_EQ(bar->value(), 7);
    EXPECT_EQ(bar->thumbColour(), ThumbnailScroll::ActiveThumb);
    QTest::qWait(300);
    EXPECT_TRUE(scrolled.isEmpty());
    ASSERT_TRUE(support::WaitFor([&] { return !scrolled.isEmpty(); }, 3000));
    EXPECT_GE(clock.elapsed(), 450);
    EXPECT_EQ(scrolled, QList<int>{7});
    EXPECT_EQ(bar->thumbColour(), MediumGrey);

    // A gesture that ends where it began reports nothing; the value stays within 0..Max.
    scrolled.clear();
    turnWheel(120);
    turnWheel(-120);
    QTest::qWait(600);
    EXPECT_TRUE(scrolled.isEmpty());
    EXPECT_FALSE(timer("TimerWheel")->isActive());
    bar->setValue(10);
    scrolled.clear();
    turnWheel(-120);
    turnWheel(-240);
    EXPECT_EQ(bar->value(), 10);
    QTest::qWait(600);
    EXPECT_TRUE(scrolled.isEmpty());

    bar->setMouseWheel(false);
    EXPECT_FALSE(bar->wheelSource()->attached());
    turnWheel(120);
    EXPECT_EQ(bar->value(), 10);
}

TEST_F(Scroll, ClickingTheTrackJumpsToTheValueThereAndTheReleaseSnaps)
{
    // Max 4 over a track of 2550: slots and thumb of 510 twips from 225.
    struct Case {
        const char *what;
        int start;
        double y;
        int afterPress;
        QList<int> reported;
    };
    const Case cases[] = {
        {"a slot below the thumb", 0, 1500, 2, {2}},
        {"a slot above the thumb", 3, 300, 0, {0}},
        {"inside the current thumb", 2, 1500, 2, {}},
        {"below the lowest thumb top", 0, 2400, 4, {4}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        setUp(4, c.start);
        press(c.y);
        EXPECT_EQ(bar->value(), c.afterPress);
        EXPECT_EQ(bar->thumbColour(), ThumbnailScroll::ActiveThumb);
        EXPECT_TRUE(scrolled.isEmpty());
        release(c.y);
        EXPECT_EQ(bar->value(), c.afterPress);
        EXPECT_EQ(scrolled, c.reported);
        EXPECT_EQ(bar->thumbColour(), MediumGrey);
        QTest::qWait(20);
    }
}

TEST_F(Scroll, DraggingMovesOnlyTheThumbUntilTheRelease)
{
    setUp(4, 0);
    press(450); // inside the thumb: no other slot holds the point
    EXPECT_EQ(bar->value(), 0);
    dragTo(1650);
    EXPECT_EQ(bar->thumbTop(), 225 + 1200);
    EXPECT_EQ(bar->value(), 0);
    dragTo(2850); // the thumb stops at its lowest top
    EXPECT_EQ(bar->thumbTop(), 3000 - 225 - 510);
    support::SaveSnapshot(bar, QStringLiteral("thumbnailscroll_dragging"));
    EXPECT_EQ(pixel(10, px(bar->thumbTop()) + 10), Active);
    dragTo(1650);
    EXPECT_EQ(bar->thumbTop(), 2265 - 1200);
    EXPECT_TRUE(scrolled.isEmpty());
    release(1650);
    EXPECT_EQ(bar->value(), 2);
    EXPECT_EQ(bar->thumbTop(), 2 * 510 + 225);
    EXPECT_EQ(scrolled, QList<int>{2});
}

TEST_F(Scroll, AThumbDrawnTallerThanItsSlotCanSendAClickToTheNeighbour)
{
    // 100 values: slots of 25 twips, the thumb drawn 120 high over 475..595.
    struct Case {
        double y;
        int afterPress, afterRelease;
        QList<int> reported;
    };
    const Case cases[] = {
        {555, 9, 9, {9}},  // slot 9 (450..570) is the first to hold the point
        {570, 11, 10, {}}, // the press skips the current slot, the release does not
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.y);
        setUp(99, 10);
        EXPECT_EQ(bar->thumbTop(), 475);
        EXPECT_EQ(bar->thumbHeight(), 120);
        press(c.y);
        EXPECT_EQ(bar->value(), c.afterPress);
        release(c.y);
        EXPECT_EQ(bar->value(), c.afterRelease);
        EXPECT_EQ(scrolled, c.reported);
    }
}

TEST_F(Scroll, StoresMaxAndValueAndTakesTheWheelWhenTheHostRuns)
{
    PropertyBag bag;
    bar->save(bag);
    EXPECT_TRUE(bag.keys().isEmpty());
    setUp(5, 3);
    bar->save(bag);
    EXPECT_EQ(bag.ReadProperty(QStringLiteral("Max")), QVariant(5));
    EXPECT_EQ(bag.ReadProperty(QStringLiteral("Value")), QVariant(3));
    EXPECT_FALSE(bag.contains(QStringLiteral("MouseWheel")));

    ui::Form other;
    other.resize(300, 400);
    ThumbnailScroll *loaded = new ThumbnailScroll(&other);
    loaded->moveUnits(0, 0, 300, 3000);
    QList<int> reported;
    loaded->Scrolled.connect([&](int v) { reported << v; });
    PropertyBag stored;
    stored.WriteProperty(QStringLiteral("Max"), 8, 0);
    stored.WriteProperty(QStringLiteral("Value"), 8, 0);
    loaded->load(stored);
    EXPECT_EQ(loaded->Max(), 8);
    EXPECT_EQ(loaded->value(), 8);
    EXPECT_EQ(loaded->thumbTop() + loaded->thumbHeight(), 3000 - 225);
    EXPECT_TRUE(reported.isEmpty());
    EXPECT_TRUE(loaded->MouseWheel());
    EXPECT_TRUE(loaded->wheelSource()->attached());
    delete loaded;
    EXPECT_EQ(MouseHook::HookHandle(MouseHook::WH_MOUSE), 0u);
}

TEST_F(Scroll, PaintsTheTrackTheThumbAndTheArrowFrames)
{
    setUp(4, 2);
    support::SaveSnapshot(bar, QStringLiteral("thumbnailscroll_rest"));
    const int thumbTop = px(bar->thumbTop());
    EXPECT_EQ(pixel(10, thumbTop + 10), Rest);            // the thumb
    EXPECT_EQ(pixel(10, px(600)), QColor(192, 192, 192)); // the track
    EXPECT_EQ(pixel(0, px(600)), Rest);                   // the control's own background beside it
    EXPECT_EQ(pixel(5, thumbTop), QColor(224, 224, 224)); // the thumb's frame
    EXPECT_EQ(pixel(19, thumbTop + 5), QColor(64, 64, 64));
    EXPECT_EQ(pixel(9, 3), QColor(0, 0, 0)); // the tip of the up arrow
    EXPECT_EQ(pixel(9, px(3000 - 225) + 8), QColor(0, 0, 0));

    struct Probe {
        QPoint at;
        QColor rest, pressed;
    };
    const Probe probes[] = {
        {{5, 0}, {224, 224, 224}, {128, 128, 128}},  // Top1
        {{5, 1}, {255, 255, 255}, {64, 64, 64}},     // Top2
        {{5, 14}, {64, 64, 64}, {255, 255, 255}},    // Bottom1
        {{5, 13}, {128, 128, 128}, {224, 224, 224}}, // Bottom2
        {{5, 12}, {128, 128, 128}, {192, 192, 192}}, // Bottom3, hidden: the track shows
        {{17, 5}, {128, 128, 128}, {160, 160, 160}}, // Right3, hidden: the picture shows
    };
    QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(8, 5));
    support::SaveSnapshot(bar, QStringLiteral("thumbnailscroll_up_pressed"));
    const QImage pressed = bar->grab().toImage();
    EXPECT_EQ(pressed.pixelColor(10, px(bar->thumbTop()) + 10), Active);
    QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(8, 5));
    const QImage rest = bar->grab().toImage();
    for (const Probe &p : probes) {
        SCOPED_TRACE(QStringLiteral("%1,%2").arg(p.at.x()).arg(p.at.y()).toStdString());
        EXPECT_EQ(rest.pixelColor(p.at), p.rest);
        EXPECT_EQ(pressed.pixelColor(p.at), p.pressed);
    }
}
