#include "controls/ButtonFlat.h"

#include "platform/ui/Form.h"
#include "tests/support/Snapshot.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace {

constexpr QRgb red = 0xFF0000, green = 0x00FF00, blue = 0x0000FF;

QImage solid(QRgb colour, int w = 15, int h = 15)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// A pointer the test puts where it likes.
struct FakeCursor : CursorSource {
    QPoint at;
    QPoint globalPosition() const override { return at; }
};

struct Host {
    ui::Form form;
    ButtonFlat *button;
    std::shared_ptr<FakeCursor> cursor = std::make_shared<FakeCursor>();
    QStringList heard;

    Host()
    {
        form.resize(100, 60);
        form.move(200, 200);
        button = new ButtonFlat(&form);
        button->setCursorSource(cursor);
        button->initNew();
        button->moveUnits(300, 300, 225, 225); // 15 x 15 pixels at (20, 20)
        button->setPicture(solid(red));
        button->setHoverPicture(solid(green));
        button->setClickPicture(solid(blue));
        button->Click.connect([this] { heard << QStringLiteral("Click"); });
        button->MouseOut.connect([this] { heard << QStringLiteral("MouseOut"); });
        button->MouseDown.connect([this](int &b, int &, double &x, double &y) {
            heard << QStringLiteral("MouseDown %1 %2 %3").arg(b).arg(x).arg(y);
        });
        button->MouseMove.connect(
            [this](int &b, int &, double &, double &) { heard << QStringLiteral("MouseMove %1").arg(b); });
        button->MouseUp.connect(
            [this](int &b, int &, double &, double &) { heard << QStringLiteral("MouseUp %1").arg(b); });
        form.show();
        pointAt(QPoint(7, 7));
    }

    void pointAt(QPoint local) { cursor->at = button->mapToGlobal(local); }

    void mouse(QEvent::Type type, QPoint local, Qt::MouseButton b, Qt::MouseButtons held)
    {
        pointAt(local);
        QMouseEvent e(type, QPointF(local), QPointF(button->mapToGlobal(local)), b, held, Qt::NoModifier);
        QApplication::sendEvent(button, &e);
    }
    void hover(QPoint at) { mouse(QEvent::MouseMove, at, Qt::NoButton, {}); }
    void press(QPoint at, Qt::MouseButton b = Qt::LeftButton) { mouse(QEvent::MouseButtonPress, at, b, b); }
    void release(QPoint at, Qt::MouseButton b = Qt::LeftButton) { mouse(QEvent::MouseButtonRelease, at, b, {}); }

    QRgb shown() const { return button->grab().toImage().pixel(7, 7) & 0xFFFFFF; }
    // Waits for the polling to restore the normal picture.
    bool waitForMouseOut()
    {
        return QTest::qWaitFor([this] { return heard.contains(QStringLiteral("MouseOut")); }, 3000);
    }
};

} // namespace

TEST(ButtonFlat, HoverPressAndOutChangeThePicture)
{
    Host h;
    EXPECT_EQ(h.shown(), red);
    h.hover(QPoint(3, 4));
    EXPECT_EQ(h.shown(), green);
    support::SaveSnapshot(&h.form, QStringLiteral("buttonflat_hover"));
    QTest::qWait(250); // the pointer stays over it: the hover picture stays
    EXPECT_EQ(h.shown(), green);
    EXPECT_FALSE(h.heard.contains(QStringLiteral("MouseOut")));

    h.press(QPoint(3, 4));
    EXPECT_EQ(h.shown(), blue);
    h.release(QPoint(3, 4));
    EXPECT_EQ(h.shown(), green);
    EXPECT_EQ(h.heard, (QStringList{QStringLiteral("MouseMove 0"), QStringLiteral("MouseDown 1 45 60"),
                                    QStringLiteral("MouseUp 1"), QStringLiteral("Click")}));

    h.heard.clear();
    h.pointAt(QPoint(40, 4)); // left without a notice
    ASSERT_TRUE(h.waitForMouseOut());
    EXPECT_EQ(h.shown(), red);
    QTest::qWait(250); // the timer stopped: once only
    EXPECT_EQ(h.heard.count(QStringLiteral("MouseOut")), 1);
}

TEST(ButtonFlat, TheFirstPollAfterCreationFindsThePointerOutside)
{
    Host h;
    h.pointAt(QPoint(-30, -30)); // the timer has run since creation
    ASSERT_TRUE(h.waitForMouseOut());
    QTest::qWait(250);
    EXPECT_EQ(h.heard.count(QStringLiteral("MouseOut")), 1);
}

TEST(ButtonFlat, TheRightAndBottomEdgesCountAsInside)
{
    Host h;
    h.hover(QPoint(3, 3));
    h.pointAt(QPoint(15, 15));
    QTest::qWait(250);
    EXPECT_EQ(h.shown(), green);
    h.pointAt(QPoint(16, 3));
    ASSERT_TRUE(h.waitForMouseOut());
    EXPECT_EQ(h.shown(), red);
}

TEST(ButtonFlat, DraggingOffTheButtonCancelsTheClick)
{
    Host h;
    h.press(QPoint(5, 5));
    h.mouse(QEvent::MouseMove, QPoint(30, 5), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(h.shown(), blue); // pressed, the click picture stays
    h.release(QPoint(30, 5));
    EXPECT_EQ(h.shown(), blue); // until the polling sees the pointer outside
    EXPECT_TRUE(h.heard.contains(QStringLiteral("MouseUp 1")));
    EXPECT_FALSE(h.heard.contains(QStringLiteral("Click")));
    ASSERT_TRUE(h.waitForMouseOut());
    EXPECT_EQ(h.shown(), red);
}

TEST(ButtonFlat, TheRightButtonPressesButDoesNotClick)
{
    Host h;
    h.press(QPoint(5, 5), Qt::RightButton);
    EXPECT_EQ(h.shown(), blue);
    h.release(QPoint(5, 5), Qt::RightButton);
    EXPECT_EQ(h.shown(), green);
    EXPECT_EQ(h.heard, (QStringList{QStringLiteral("MouseDown 2 75 75"), QStringLiteral("MouseUp 2")}));
}

TEST(ButtonFlat, WhenNotEnabledTheMouseChangesNothing)
{
    Host h;
    h.hover(QPoint(5, 5));
    h.heard.clear();
    h.button->setEnabled(false);
    EXPECT_TRUE(h.button->isEnabled()); // the window keeps its state
    h.press(QPoint(5, 5));
    h.hover(QPoint(6, 6));
    h.release(QPoint(5, 5));
    EXPECT_EQ(h.shown(), green);
    EXPECT_TRUE(h.heard.isEmpty());
    h.pointAt(QPoint(-5, 5));
    ASSERT_TRUE(h.waitForMouseOut()); // the running timer still restores the picture
    EXPECT_EQ(h.shown(), red);
}

TEST(ButtonFlat, StoredPicturesAndEnabledState)
{
    Host h;
    bool ok = false;
    h.button->hwnd().toULongLong(&ok);
    EXPECT_TRUE(ok);

    ButtonFlat fresh(&h.form);
    fresh.initNew();
    PropertyBag bag;
    fresh.save(bag);
    EXPECT_TRUE(bag.keys().isEmpty());

    h.button->setEnabled(false);
    h.button->save(bag);
    EXPECT_EQ(bag.keys().size(), 4);
    ButtonFlat placed(&h.form);
    placed.load(bag);
    EXPECT_FALSE(placed.Enabled());
    EXPECT_FALSE(placed.isEnabled()); // a stored state disables the window too
    EXPECT_EQ(placed.Picture().pixel(0, 0) & 0xFFFFFF, red);
    EXPECT_EQ(placed.HoverPicture().pixel(0, 0) & 0xFFFFFF, green);
    EXPECT_EQ(placed.ClickPicture().pixel(0, 0) & 0xFFFFFF, blue);

    QStringList notices;
    placed.PropertyChangedNotice.connect([&](const QString &k) { notices << k; });
    placed.setPicture(solid(blue));
    placed.setHoverPicture(QImage());
    EXPECT_TRUE(placed.HoverPicture().isNull());
    EXPECT_EQ(notices, (QStringList{QStringLiteral("Picture"), QStringLiteral("HoverPicture")}));
}
