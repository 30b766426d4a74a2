#include "controls/NewLabel.h"
#include "controls/NewLabel2.h"
#include "platform/ui/Form.h"
#include "tests/support/Pixels.h"
#include "tests/support/Snapshot.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace {

constexpr Colour White = RGB(255, 255, 255);
constexpr Colour Red = RGB(255, 0, 0);
const Colour WindowText = ResolveColour(SystemColour::WindowText);
const Colour Face = ResolveColour(SystemColour::ButtonFace);

// The pixels inside `area` that are not `background`.
QRect inkOf(const QImage &image, Colour background, QRect area)
{
    QRect bounds;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (support::PixelAt(image, x, y) != background)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

struct Host : ui::Form {
    Host()
    {
        resize(300, 200);
        setBackColor(RGB(0, 0, 160));
    }
    void showExposed()
    {
        show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(this));
    }
};

// Both labels relay the same events: the label's clicks and mouse, the control's keys.
template <typename Control>
void expectRelayedEvents(Control &control, const ui::LabelControl &label)
{
    QStringList heard;
    control.Click.connect([&] { heard << QStringLiteral("Click"); });
    control.DblClick.connect([&] { heard << QStringLiteral("DblClick"); });
    control.MouseDown.connect([&](int &b, int &s, double &x, double &y) {
        heard << QStringLiteral("Down %1 %2 %3 %4").arg(b).arg(s).arg(x).arg(y);
    });
    control.MouseMove.connect(
        [&](int &, int &, double &x, double &y) { heard << QStringLiteral("Move %1 %2").arg(x).arg(y); });
    control.MouseUp.connect([&](int &b, int &, double &, double &) { heard << QStringLiteral("Up %1").arg(b); });
    control.KeyDown.connect(
        [&](int &code, int &shift) { heard << QStringLiteral("KeyDown %1 %2").arg(code).arg(shift); });
    control.KeyPress.connect([&](int &ascii) { heard << QStringLiteral("KeyPress %1").arg(ascii); });
    control.KeyUp.connect([&](int &code, int &) { heard << QStringLiteral("KeyUp %1").arg(code); });

    // Three pixels right of and one below the label's corner: relative to the label.
    const QPoint onLabel(qRound(label.left() / 15) + 3, qRound(label.top() / 15) + 1);
    const double x = onLabel.x() * 15.0 - label.left(), y = onLabel.y() * 15.0 - label.top();
    QTest::mouseClick(&control, Qt::RightButton, Qt::ShiftModifier, onLabel);
    QTest::mouseClick(&control, Qt::LeftButton, {}, onLabel);
    QMouseEvent move(QEvent::MouseMove, QPointF(onLabel), control.mapToGlobal(QPointF(onLabel)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&control, &move);
    EXPECT_EQ(heard, (QStringList{QStringLiteral("Down 2 1 %1 %2").arg(x).arg(y), "Up 2",
                                  QStringLiteral("Down 1 0 %1 %2").arg(x).arg(y), "Up 1", "Click",
                                  QStringLiteral("Move %1 %2").arg(x).arg(y)}));

    // Outside the label the control's own mouse raises nothing.
    heard.clear();
    const QPoint outside(control.width() - 2, control.height() - 2);
    ASSERT_FALSE(label.pixelBounds().contains(outside));
    QTest::mouseClick(&control, Qt::LeftButton, {}, outside);
    EXPECT_TRUE(heard.isEmpty()) << heard.join(',').toStdString();

    QTest::keyClick(&control, Qt::Key_B);
    EXPECT_EQ(heard, (QStringList{"KeyDown 66 0", "KeyPress 98", "KeyUp 66"}));
}

} // namespace

TEST(NewLabel, KeepsItsSizeUntilResizeTakesTheLabels)
{
    Host host;
    NewLabel label(&host);
    label.initNew();
    label.setGeometry(10, 10, 60, 20);
    host.showExposed();
    EXPECT_EQ(label.Caption(), QString());
    EXPECT_EQ(label.Label1().left(), 0);
    EXPECT_EQ(label.Label1().top(), 0);

    label.setCaption(QStringLiteral("holiday/beach at sunset.jpg - 1024 x 768"));
    const QSize before = label.size();
    EXPECT_GT(label.Label1().width(), before.width() * 15.0);
    EXPECT_EQ(label.size(), before);
    support::SaveSnapshot(&label, QStringLiteral("newlabel_before_resize"));

    label.Resize();
    EXPECT_EQ(label.width() * 15.0, label.Label1().width());
    EXPECT_EQ(label.height() * 15.0, label.Label1().height());
    support::SaveSnapshot(&label, QStringLiteral("newlabel_resized"));
}

TEST(NewLabel, BackColorAndStoredProperties)
{
    Host host;
    NewLabel label(&host);
    label.initNew();
    label.setGeometry(10, 10, 120, 20);
    label.setCaption(QStringLiteral("Hi"));
    host.showExposed();
    EXPECT_EQ(label.BackColor(), SystemColour::ButtonFace);
    label.setBackColor(RGB(150, 150, 150));
    QImage image = label.grab().toImage();
    EXPECT_EQ(support::PixelAt(image, 1, 1), RGB(150, 150, 150));    // behind the text
    EXPECT_EQ(support::PixelAt(image, 118, 18), RGB(150, 150, 150)); // around it

    PropertyBag bag;
    NewLabel fresh(&host);
    fresh.initNew();
    fresh.save(bag);
    EXPECT_TRUE(bag.keys().isEmpty());
    label.save(bag);
    EXPECT_EQ(bag.ReadProperty(QStringLiteral("Caption")).toString(), QStringLiteral("Hi"));
    EXPECT_EQ(bag.ReadProperty(QStringLiteral("BackColor")).toUInt(), RGB(150, 150, 150));

    // Loading gives the colour to the label alone; the control keeps its own.
    NewLabel placed(&host);
    placed.load(bag);
    placed.setGeometry(10, 40, 120, 20);
    placed.show();
    EXPECT_EQ(placed.Caption(), QStringLiteral("Hi"));
    EXPECT_EQ(placed.BackColor(), RGB(150, 150, 150));
    image = placed.grab().toImage();
    EXPECT_EQ(support::PixelAt(image, 1, 1), RGB(150, 150, 150));
    EXPECT_EQ(support::PixelAt(image, 118, 18), Face);

    EXPECT_EQ(static_cast<quint64>(placed.hwnd()), placed.windowId());
}

TEST(NewLabel, RelaysTheLabelsMouseAndItsOwnKeys)
{
    Host host;
    NewLabel label(&host);
    label.initNew();
    label.setGeometry(10, 10, 150, 30);
    label.setCaption(QStringLiteral("Description"));
    host.showExposed();
    expectRelayedEvents(label, label.Label1());
}

TEST(NewLabel2, FrameLiesOnTheOutermostPixelsAroundTheText)
{
    Host host;
    NewLabel2 label(&host);
    label.initNew();
    label.moveUnits(150, 150, 1200, 255);
    label.setBackColor(White);
    label.setCaption(QStringLiteral("/home/user/Pictures"));
    host.showExposed();
    EXPECT_EQ(label.Label1().left(), 15);
    EXPECT_EQ(label.Label1().top(), 30);
    EXPECT_EQ(label.Label1().width(), 1200 - 60);
    EXPECT_EQ(label.Label1().height(), 255);

    QImage image = label.grab().toImage();
    support::SaveSnapshot(image, QStringLiteral("newlabel2_left"));
    ASSERT_EQ(image.size(), QSize(80, 17));
    for (int x = 0; x < 80; ++x) {
        EXPECT_EQ(support::PixelAt(image, x, 0), WindowText) << "top " << x;
        EXPECT_EQ(support::PixelAt(image, x, 16), WindowText) << "bottom " << x; // over the label
    }
    for (int y = 0; y < 17; ++y) {
        EXPECT_EQ(support::PixelAt(image, 0, y), WindowText) << "left " << y;
        EXPECT_EQ(support::PixelAt(image, 79, y), WindowText) << "right " << y;
    }
    const QRect inside(1, 1, 78, 15);
    QRect ink = inkOf(image, White, inside);
    ASSERT_TRUE(ink.isValid());
    EXPECT_GE(ink.left(), 1);
    EXPECT_LE(ink.left(), 3);
    EXPECT_GE(ink.top(), 2);

    label.setRightAdjust(true);
    EXPECT_TRUE(label.RightAdjust());
    image = label.grab().toImage();
    support::SaveSnapshot(image, QStringLiteral("newlabel2_right"));
    ink = inkOf(image, White, inside);
    ASSERT_TRUE(ink.isValid());
    EXPECT_LE(ink.right(), 76); // the label ends 45 twips before the right edge
    EXPECT_GE(ink.right(), 73);
    label.setRightAdjust(false);
    EXPECT_FALSE(label.RightAdjust());
}

TEST(NewLabel2, BackColorShowsBehindAndAroundTheText)
{
    Host host;
    NewLabel2 label(&host);
    label.initNew();
    label.moveUnits(150, 150, 1200, 255);
    label.setBackColor(Red);
    host.showExposed();
    EXPECT_EQ(label.BackColor(), Red);
    const QImage image = label.grab().toImage();
    support::SaveSnapshot(image, QStringLiteral("newlabel2_red"));
    EXPECT_EQ(support::PixelAt(image, 5, 1), Red);  // above the label
    EXPECT_EQ(support::PixelAt(image, 78, 8), Red); // right of it
    EXPECT_EQ(support::PixelAt(image, 5, 8), Red);  // behind the text
}

TEST(NewLabel2, StoredPropertiesAlwaysWriteRightAdjust)
{
    Host host;
    NewLabel2 fresh(&host);
    fresh.initNew();
    PropertyBag bag;
    fresh.save(bag);
    EXPECT_EQ(bag.keys(), QStringList{"RightAdjust"});
    EXPECT_EQ(bag.ReadProperty(QStringLiteral("RightAdjust")).toBool(), false);

    QStringList changed;
    fresh.PropertyChangedNotice.connect([&](const QString &key) { changed << key; });
    fresh.setCaption(QStringLiteral("10"));
    fresh.setRightAdjust(true);
    fresh.setBackColor(White);
    EXPECT_EQ(changed, (QStringList{"Caption", "RightAdjust", "BackColor"}));
    fresh.save(bag);

    NewLabel2 placed(&host);
    placed.load(bag);
    placed.moveUnits(150, 600, 1200, 255);
    host.showExposed();
    placed.show();
    EXPECT_EQ(placed.Caption(), QStringLiteral("10"));
    EXPECT_TRUE(placed.RightAdjust());
    EXPECT_EQ(placed.BackColor(), White);
    // Loading gives the colour to the control's own background too.
    EXPECT_EQ(support::PixelAt(placed.grab().toImage(), 78, 8), White);

    NewLabel2 plain(&host);
    plain.load(PropertyBag());
    EXPECT_FALSE(plain.RightAdjust());
    EXPECT_EQ(plain.Caption(), QString());
}

TEST(NewLabel2, RelaysTheLabelsMouseAndItsOwnKeys)
{
    Host host;
    NewLabel2 label(&host);
    label.initNew();
    label.moveUnits(150, 150, 1200, 255);
    label.setCaption(QStringLiteral("5"));
    host.showExposed();
    expectRelayedEvents(label, label.Label1());
}
