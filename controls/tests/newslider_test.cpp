#include "controls/NewSlider.h"

#include "platform/core/KeyCodes.h"
#include "platform/ui/Form.h"
#include "tests/support/Snapshot.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace {

constexpr QRgb orange = 0xFF8000, grey = 0x808080;

struct Host {
    ui::Form form;
    NewSlider *slider;
    QStringList heard;

    explicit Host(int widthTwips = 1680)
    {
        form.resize(300, 60);
        form.setBackColor(RGB(255, 255, 255));
        slider = new NewSlider(&form);
        slider->initNew();
        slider->moveUnits(150, 150, widthTwips, 285);
        slider->Scroll.connect([this](int v) { heard << QStringLiteral("Scroll %1").arg(v); });
        slider->Changed.connect([this](int v) { heard << QStringLiteral("Changed %1").arg(v); });
        slider->ValueSet.connect([this](int v) { heard << QStringLiteral("ValueSet %1").arg(v); });
        form.show();
        QApplication::setActiveWindow(&form);
    }

    // Mouse events at a place in the slider's twips.
    void mouse(QEvent::Type type, double x, double y, Qt::MouseButton button, Qt::MouseButtons held)
    {
        const QPointF local(x / 15, y / 15);
        QMouseEvent e(type, local, slider->mapToGlobal(local), button, held, Qt::NoModifier);
        QApplication::sendEvent(slider, &e);
    }
    void press(double x, Qt::MouseButton b = Qt::LeftButton) { mouse(QEvent::MouseButtonPress, x, 100, b, b); }
    void drag(double x, double y = 100) { mouse(QEvent::MouseMove, x, y, Qt::NoButton, Qt::LeftButton); }
    void release(double x, Qt::MouseButton b = Qt::LeftButton) { mouse(QEvent::MouseButtonRelease, x, 100, b, {}); }

    QRgb pixel(int x, int y) const { return slider->grab().toImage().pixel(x, y) & 0xFFFFFF; }
};

} // namespace

TEST(NewSlider, LaysTheGrooveOutForItsWidth)
{
    struct Case {
        int width, max;
        float perUnit;
        double end;
    };
    const Case cases[] = {
        {1680, 100, 15, 1590},        {150, 100, 1, 60},        {2505, 100, 23.25f, 2415}, {2535, 100, 23.55f, 2444},
        {1080, 255, 3.5294118f, 990}, {3600, 100, 34.2f, 3510},
    };
    for (const Case &c : cases) {
        Host h(c.width);
        h.slider->setMax(c.max);
        EXPECT_FLOAT_EQ(h.slider->TwipsPerUnit(), c.perUnit) << c.width;
        EXPECT_EQ(h.slider->GrooveEnd(), c.end) << c.width;
        EXPECT_EQ(h.slider->heightUnits(), 285);
    }
}

TEST(NewSlider, AMaxOfZeroOrBelowKeepsTheLayout)
{
    for (int max : {0, -5}) {
        Host h;
        h.slider->setMax(max);
        EXPECT_EQ(h.slider->Max(), max);
        EXPECT_FLOAT_EQ(h.slider->TwipsPerUnit(), 15);
        EXPECT_EQ(h.slider->GrooveEnd(), 1590);
        h.slider->resize(200, 19);
        EXPECT_FLOAT_EQ(h.slider->TwipsPerUnit(), 15);
        h.press(500);
        EXPECT_EQ(h.slider->value(), 0); // limited on the press
        h.drag(600);
        EXPECT_EQ(h.slider->value(), 34); // not limited while dragging
    }
}

TEST(NewSlider, TheValueIsTakenUncheckedAndMovesTheThumb)
{
    Host h;
    QStringList notices;
    h.slider->PropertyChangedNotice.connect([&](const QString &k) { notices << k; });
    h.slider->setValue(40);
    EXPECT_EQ(h.slider->ThumbLeft(), 645);
    h.slider->setValue(150);
    EXPECT_EQ(h.slider->value(), 150);
    EXPECT_EQ(h.slider->ThumbLeft(), 2295); // beyond the groove's end
    EXPECT_EQ(h.heard, (QStringList{QStringLiteral("ValueSet 40"), QStringLiteral("ValueSet 150")}));
    EXPECT_EQ(notices, (QStringList{QStringLiteral("Value"), QStringLiteral("Value")}));

    // A new scale leaves the thumb where it is.
    h.slider->setValue(50);
    h.slider->setMax(50);
    EXPECT_EQ(h.slider->ThumbLeft(), 795);
    EXPECT_FLOAT_EQ(h.slider->TwipsPerUnit(), 30);
}

TEST(NewSlider, AHostSizesItAndSetsTheValueBeforeShowingIt)
{
    ui::Form form;
    NewSlider slider(&form);
    slider.initNew();
    slider.moveUnits(0, 0, 2505, 285);
    slider.setValue(10);
    EXPECT_FLOAT_EQ(slider.TwipsPerUnit(), 23.25f);
    EXPECT_DOUBLE_EQ(slider.ThumbLeft(), 45 + 232.5);
}

TEST(NewSlider, PressDragAndReleaseFollowTheMouse)
{
    Host h;
    // Press: the thumb jumps, the value is limited, nothing is raised.
    struct Press {
        double x;
        int value;
        double left;
    };
    const Press presses[] = {
        {0, 0, 45}, {105, 0, 45}, {750, 44, 705}, {1575, 100, 1545}, {1680, 100, 1545},
    };
    for (const Press &p : presses) {
        h.press(p.x);
        EXPECT_TRUE(h.slider->Scrolling());
        EXPECT_EQ(h.slider->value(), p.value) << p.x;
        EXPECT_EQ(h.slider->ThumbLeft(), p.left) << p.x;
        h.release(p.x, Qt::RightButton);
        EXPECT_FALSE(h.slider->Scrolling());
    }
    EXPECT_TRUE(h.heard.isEmpty());

    h.press(750);
    h.drag(900);
    h.drag(900);  // every move is told, also without a change
    h.drag(2000); // outside the control: ignored
    h.drag(900, 400);
    EXPECT_EQ(h.slider->ThumbLeft(), 855);
    h.release(2000); // released outside: still told
    EXPECT_FALSE(h.slider->Scrolling());
    h.drag(300);
    EXPECT_EQ(h.heard,
              (QStringList{QStringLiteral("Scroll 54"), QStringLiteral("Scroll 54"), QStringLiteral("Changed 54")}));

    // Only the left button drags.
    h.heard.clear();
    h.press(300, Qt::RightButton);
    EXPECT_FALSE(h.slider->Scrolling());
    h.release(300, Qt::RightButton);
    EXPECT_TRUE(h.heard.isEmpty());
}

TEST(NewSlider, ArrowKeysStepWithinTheRange)
{
    Host h;
    h.slider->setFocus();
    h.slider->setValue(100);
    h.heard.clear();
    QTest::keyClick(h.slider, Qt::Key_Right);
    EXPECT_EQ(h.slider->value(), 100);
    QTest::keyClick(h.slider, Qt::Key_Left);
    EXPECT_EQ(h.slider->value(), 99);
    EXPECT_EQ(h.slider->ThumbLeft(), 45 + 15 * 99);
    h.slider->setValue(0);
    QTest::keyClick(h.slider, Qt::Key_Left);
    QTest::keyClick(h.slider, Qt::Key_Right);
    QTest::keyClick(h.slider, Qt::Key_Up);
    EXPECT_EQ(h.slider->value(), 1);
    EXPECT_EQ(h.heard,
              (QStringList{QStringLiteral("Scroll 99"), QStringLiteral("ValueSet 0"), QStringLiteral("Scroll 1")}));
}

TEST(NewSlider, DrawsItsGrooveThumbBorderAndFocus)
{
    Host h;
    h.slider->clearFocus();
    h.slider->setValue(0);
    // The groove rows 7 .. 11 from x 6, the thumb over x 3 .. 8.
    EXPECT_EQ(h.pixel(20, 7), 0x808080u);
    EXPECT_EQ(h.pixel(20, 8), 0x404040u);
    EXPECT_EQ(h.pixel(20, 9), 0x000000u);
    EXPECT_EQ(h.pixel(20, 10), 0xC0C0C0u);
    EXPECT_EQ(h.pixel(20, 11), 0xE0E0E0u);
    EXPECT_EQ(h.pixel(105, 9), 0x000000u); // the groove ends before 1590 twips (pixel 106)
    EXPECT_NE(h.pixel(106, 9), 0x000000u);
    EXPECT_EQ(h.pixel(5, 5), orange);
    EXPECT_EQ(h.pixel(20, 0), 0x808080u); // the border
    EXPECT_EQ(h.pixel(20, 2), 0xC0C0C0u); // the button face inside: no focus yet
    support::SaveSnapshot(&h.form, QStringLiteral("newslider"));

    h.slider->setFocus();
    EXPECT_EQ(h.pixel(2, 2), 0x000000u);
    EXPECT_EQ(h.pixel(3, 2), 0xC0C0C0u);
    EXPECT_EQ(h.pixel(4, 2), 0x000000u);
    h.slider->setSliderShape(1);
    h.slider->setValue(50);
    support::SaveSnapshot(&h.form, QStringLiteral("newslider_focus_oval"));

    h.slider->setEnabled(false);
    EXPECT_FALSE(h.slider->isEnabled());
    EXPECT_EQ(h.pixel(50 + 5, 9), grey);
    h.slider->setShowBorder(false);
    h.slider->setBackColor(RGB(128, 128, 128));
    EXPECT_EQ(h.pixel(20, 0), 0x808080u);
    EXPECT_EQ(h.pixel(111, 5), 0x808080u);
    support::SaveSnapshot(&h.form, QStringLiteral("newslider_disabled"));
}

TEST(NewSlider, StoredPropertiesAreReadWithoutMovingTheThumb)
{
    Host h;
    PropertyBag bag;
    h.slider->save(bag);
    EXPECT_TRUE(bag.keys().isEmpty());

    h.slider->setEnabled(false);
    h.slider->setBackColor(RGB(128, 128, 128));
    h.slider->setShowBorder(false);
    h.slider->setValue(50);
    h.slider->setMax(200);
    h.slider->setLargeChange(10);
    h.slider->setSliderShape(1);
    h.slider->save(bag);
    EXPECT_EQ(bag.keys().size(), 7);
    EXPECT_EQ(bag.ReadProperty(QStringLiteral("Shape")).toInt(), 1);

    ui::Form form;
    NewSlider placed(&form);
    placed.moveUnits(0, 0, 1680, 285);
    int told = 0;
    placed.ValueSet.connect([&](int) { ++told; });
    placed.load(bag);
    EXPECT_EQ(placed.value(), 50);
    EXPECT_EQ(placed.Max(), 200);
    EXPECT_EQ(placed.LargeChange(), 10);
    EXPECT_EQ(placed.SliderShape(), 1);
    EXPECT_FALSE(placed.Enabled());
    EXPECT_FALSE(placed.isEnabled());
    EXPECT_FALSE(placed.ShowBorder());
    EXPECT_EQ(placed.BackColor(), RGB(128, 128, 128));
    EXPECT_EQ(placed.ThumbLeft(), 45);
    EXPECT_EQ(told, 0);
    placed.setValue(100);
    EXPECT_FLOAT_EQ(placed.TwipsPerUnit(), 7.5f); // laid out for the stored Max
}
