#include "controls/Label3D.h"
#include "platform/ui/Form.h"
#include "tests/support/Pixels.h"
#include "tests/support/Snapshot.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

constexpr Colour HostBack = RGB(0, 0, 160);
constexpr Colour Red = RGB(255, 0, 0);
constexpr Colour Black = RGB(0, 0, 0);

void sendMove(QWidget *w, QPoint at)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(w, &move);
}

class Label3DTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        form.resize(300, 200);
        form.setBackColor(HostBack);
        label = new Label3D(&form);
        label->initNew();
        label->move(10, 10);
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }
    // The control as it shows over its host (a transparent control shows the host through it).
    QImage render() { return form.grab(label->geometry()).toImage(); }
    double sizeTwipsX() const { return label->width() * 15.0; }
    double sizeTwipsY() const { return label->height() * 15.0; }
    const ui::LabelControl &text() const { return label->Label(Label3D::TextLabel); }
    const ui::LabelControl &shadow() const { return label->Label(Label3D::ShadowLabel); }
    void expectCentred() const
    {
        const double innerW = label->surface().scaleWidth(), innerH = label->surface().scaleHeight();
        EXPECT_DOUBLE_EQ(text().left(), (innerW - (label->ShadowLeft() + text().width())) / 2);
        EXPECT_DOUBLE_EQ(text().top(), (innerH - (label->ShadowTop() + text().height())) / 2);
        EXPECT_DOUBLE_EQ(shadow().left(), text().left() + label->ShadowLeft());
        EXPECT_DOUBLE_EQ(shadow().top(), text().top() + label->ShadowTop());
    }

    ui::Form form;
    Label3D *label = nullptr;
};

} // namespace

TEST_F(Label3DTest, NewControlShowsRedTextOverABlackShadowCentred)
{
    EXPECT_EQ(label->Caption(), QStringLiteral("3D Label"));
    EXPECT_EQ(label->Color1(), 255u);
    EXPECT_EQ(label->Color2(), 0u);
    EXPECT_EQ(label->ShadowLeft(), 25);
    EXPECT_EQ(label->ShadowTop(), 25);
    EXPECT_EQ(label->AutoSize(), 1);
    EXPECT_EQ(label->BackStyle(), 0);
    EXPECT_EQ(sizeTwipsX(), 1470);
    EXPECT_EQ(sizeTwipsY(), 1080);
    expectCentred();

    const QImage image = render();
    support::SaveSnapshot(image, QStringLiteral("label3d_new"));
    EXPECT_EQ(support::PixelAt(image, 0, 0), HostBack); // transparent: the host shows through
    const QRect red = support::BoundsOf(image, Red), black = support::BoundsOf(image, Black);
    ASSERT_TRUE(red.isValid());
    ASSERT_TRUE(black.isValid());
    // The shadow lies behind, about two pixels down and to the right.
    EXPECT_NEAR(black.left() - red.left(), 25 / 15.0, 1);
    EXPECT_NEAR(black.top() - red.top(), 25 / 15.0, 1);
    EXPECT_NEAR(red.united(black).center().x(), image.width() / 2.0, 3);
    EXPECT_NEAR(red.united(black).center().y(), image.height() / 2.0, 4);
}

TEST_F(Label3DTest, OpaqueBackAndBorderShowTheControlsOwn)
{
    ASSERT_TRUE(label->setBackStyle(1));
    label->setBackColor(RGB(120, 120, 120));
    ASSERT_TRUE(label->setBorderStyle(1));
    const QImage image = render();
    support::SaveSnapshot(image, QStringLiteral("label3d_opaque_bordered"));
    EXPECT_EQ(support::PixelAt(image, 0, 0), Black);
    EXPECT_EQ(support::PixelAt(image, image.width() - 1, image.height() - 1), Black);
    EXPECT_EQ(support::PixelAt(image, 1, 1), RGB(120, 120, 120));
    // The text is centred in the area inside the border.
    EXPECT_EQ(label->surface().scaleWidth(), 1470 - 30);
    expectCentred();
}

TEST_F(Label3DTest, AutoSizeDecidesWhetherResizingFitsTheText)
{
    // 1: the host sizes it freely and the text stays centred.
    label->resize(200, 100);
    EXPECT_EQ(label->size(), QSize(200, 100));
    expectCentred();

    // 0: setting it fits once, and every resize snaps back to the text and shadow.
    ASSERT_TRUE(label->setAutoSize(0));
    const QSize fitted(qRound((text().width() + 25) / 15), qRound((text().height() + 25) / 15));
    EXPECT_NEAR(sizeTwipsX(), text().width() + 25, 8);
    EXPECT_NEAR(sizeTwipsY(), text().height() + 25, 8);
    label->resize(250, 150);
    EXPECT_EQ(label->size(), fitted);
    expectCentred();
    label->setCaption(QStringLiteral("A much longer caption"));
    EXPECT_NEAR(sizeTwipsX(), text().width() + 25, 8);
    support::SaveSnapshot(render(), QStringLiteral("label3d_fitted"));

    // Back to 1: fitted once more, then the host's size stays.
    ASSERT_TRUE(label->setAutoSize(1));
    EXPECT_NEAR(sizeTwipsX(), text().width() + 25, 8);
    label->resize(280, 120);
    EXPECT_EQ(label->size(), QSize(280, 120));
    expectCentred();

    // A negative offset puts the shadow to the left; fitting still makes room for it.
    label->setShadowLeft(-40);
    EXPECT_DOUBLE_EQ(shadow().left(), text().left() - 40);
    expectCentred();
    ASSERT_TRUE(label->setAutoSize(0));
    EXPECT_NEAR(sizeTwipsX(), text().width() + 40, 8);
    const QImage image = render();
    support::SaveSnapshot(image, QStringLiteral("label3d_shadow_left"));
    EXPECT_LT(support::BoundsOf(image, Black).left(), support::BoundsOf(image, Red).left());
}

TEST_F(Label3DTest, InvalidValuesAreRefusedWithTheirErrors)
{
    struct Case {
        const char *what;
        std::function<bool(int)> set;
        std::function<int()> get;
        int number;
        const char *description;
    };
    const Case cases[] = {
        {"BackStyle", [&](int v) { return label->setBackStyle(v); }, [&] { return label->BackStyle(); },
         static_cast<int>(0x800403E9u), "Invalid BackStyle value (0 or 1 Only)"},
        {"BorderStyle", [&](int v) { return label->setBorderStyle(v); }, [&] { return label->BorderStyle(); },
         static_cast<int>(0x800403EAu), "Invalid BorderStyle value (0 or 1 Only)"},
        {"AutoSize", [&](int v) { return label->setAutoSize(v); }, [&] { return label->AutoSize(); },
         static_cast<int>(0x800403EBu), "Invalid AutoSize value (0 or 1 Only)"},
    };
    QList<QPair<int, QString>> errors;
    QStringList changed;
    label->ErrorRaised.connect([&](int number, const QString &text) { errors.append({number, text}); });
    label->PropertyChangedNotice.connect([&](const QString &key) { changed << key; });
    for (const Case &c : cases) {
        for (int bad : {2, -1, 99}) {
            errors.clear();
            changed.clear();
            const int before = c.get();
            const QSize size = label->size();
            EXPECT_FALSE(c.set(bad)) << c.what << " " << bad;
            ASSERT_EQ(errors.size(), 1) << c.what;
            EXPECT_EQ(errors[0].first, c.number) << c.what;
            EXPECT_EQ(errors[0].second, QString::fromLatin1(c.description));
            EXPECT_EQ(c.get(), before) << c.what;
            EXPECT_EQ(label->size(), size) << c.what;
            EXPECT_TRUE(changed.isEmpty()) << c.what;
        }
        errors.clear();
        EXPECT_TRUE(c.set(1)) << c.what;
        EXPECT_TRUE(errors.isEmpty());
        EXPECT_EQ(changed, QStringList{QString::fromLatin1(c.what)});
        changed.clear();
    }
    EXPECT_EQ(Label3D::InvalidBackStyle, -2147220503);
}

TEST_F(Label3DTest, RelaysClicksKeysAndMouseOfItsSurfaceAndLabels)
{
    QStringList heard;
    label->Click.connect([&] { heard << QStringLiteral("Click"); });
    label->DblClick.connect([&] { heard << QStringLiteral("DblClick"); });
    label->MouseDown.connect([&](int &b, int &, double &, double &) { heard << QStringLiteral("Down %1").arg(b); });
    label->MouseUp.connect([&](int &b, int &, double &, double &) { heard << QStringLiteral("Up %1").arg(b); });
    label->MouseMove.connect(
        [&](int &, int &, double &x, double &y) { heard << QStringLiteral("Move %1 %2").arg(x).arg(y); });
    label->KeyDown.connect([&](int &code, int &) { heard << QStringLiteral("KeyDown %1").arg(code); });
    label->KeyPress.connect([&](int &ascii) { heard << QStringLiteral("KeyPress %1").arg(ascii); });
    label->KeyUp.connect([&](int &code, int &) { heard << QStringLiteral("KeyUp %1").arg(code); });

    const QPoint onText(qRound(text().left() / 15) + 2, qRound(text().top() / 15) + 2);
    const QPoint onSurface(1, 1);

    QTest::mouseClick(label, Qt::LeftButton, {}, onSurface);
    EXPECT_EQ(heard, (QStringList{"Down 1", "Up 1", "Click"}));
    heard.clear();
    QTest::mouseClick(label, Qt::LeftButton, {}, onText);
    EXPECT_EQ(heard, QStringList{"Click"}); // pressing and releasing over a label raises nothing else
    heard.clear();
    // A double click as the window system delivers it: press, release, double click, release.
    QTest::mouseClick(label, Qt::LeftButton, {}, onText);
    QTest::mouseDClick(label, Qt::LeftButton, {}, onText);
    QTest::mouseRelease(label, Qt::LeftButton, {}, onText);
    EXPECT_EQ(heard, (QStringList{"Click", "DblClick"}));
    heard.clear();
    sendMove(label, onText);
    const double relX = onText.x() * 15.0 - text().left(), relY = onText.y() * 15.0 - text().top();
    EXPECT_EQ(heard, QStringList{QStringLiteral("Move %1 %2").arg(relX).arg(relY)});
    heard.clear();
    sendMove(label, onSurface);
    EXPECT_EQ(heard, QStringList{"Move 15 15"});
    heard.clear();
    QTest::keyClick(label, Qt::Key_A);
    EXPECT_EQ(heard, (QStringList{"KeyDown 65", "KeyPress 97", "KeyUp 65"}));
}

TEST_F(Label3DTest, LoadedPointerReachesTheSurfaceOnly)
{
    PropertyBag bag;
    bag.WriteProperty(QStringLiteral("MousePointer"), 2, 0);
    Label3D placed(&form);
    placed.load(bag);
    placed.show();
    EXPECT_EQ(placed.MousePointer(), 2);
    const ui::LabelControl &t = placed.Label(Label3D::TextLabel);
    const QPoint onText(qRound(t.left() / 15) + 2, qRound(t.top() / 15) + 2);
    sendMove(&placed, QPoint(1, 1));
    EXPECT_EQ(placed.cursor().shape(), Qt::CrossCursor);
    sendMove(&placed, onText);
    EXPECT_NE(placed.cursor().shape(), Qt::CrossCursor);

    placed.setMousePointer(3);
    sendMove(&placed, onText);
    EXPECT_EQ(placed.cursor().shape(), Qt::IBeamCursor);
    sendMove(&placed, QPoint(1, 1));
    EXPECT_EQ(placed.cursor().shape(), Qt::IBeamCursor);
}

TEST(Label3DProperties, DefaultsAreNotStoredAndChangesRoundTrip)
{
    ui::Form form;
    Label3D fresh(&form);
    fresh.initNew();
    PropertyBag bag;
    fresh.save(bag);
    // The design font differs from the host's: it is the one stored setting of a new control.
    EXPECT_EQ(bag.keys(), QStringList{"Font"});

    QImage icon(16, 16, QImage::Format_ARGB32);
    icon.fill(Qt::red);
    QFont arial = fresh.Font();
    arial.setFamily(form.font().family());
    arial.setPointSizeF(9.75);
    fresh.setBackColor(RGB(120, 120, 120));
    fresh.setFont(arial);
    fresh.setBackStyle(1);
    fresh.setBorderStyle(1);
    fresh.setCaption(QStringLiteral("From file:"));
    fresh.setColor1(RGB(255, 255, 255));
    fresh.setColor2(RGB(10, 10, 10));
    fresh.setShadowLeft(15);
    fresh.setShadowTop(-30);
    fresh.setAutoSize(0);
    fresh.setMouseIcon(icon);
    fresh.setMousePointer(99);
    bag.clear();
    fresh.save(bag);
    EXPECT_EQ(bag.keys().size(), 12);

    Label3D placed(&form);
    QStringList changed;
    placed.PropertyChangedNotice.connect([&](const QString &key) { changed << key; });
    placed.load(bag);
    EXPECT_TRUE(changed.isEmpty()) << changed.join(',').toStdString(); // loading changes nothing stored
    EXPECT_EQ(placed.BackColor(), RGB(120, 120, 120));
    EXPECT_EQ(placed.Font().pointSizeF(), 9.75);
    EXPECT_EQ(placed.Label(Label3D::ShadowLabel).font().pointSizeF(), 9.75);
    EXPECT_EQ(placed.BackStyle(), 1);
    EXPECT_EQ(placed.BorderStyle(), 1);
    EXPECT_EQ(placed.Caption(), QStringLiteral("From file:"));
    EXPECT_EQ(placed.Label(Label3D::ShadowLabel).caption(), QStringLiteral("From file:"));
    EXPECT_EQ(placed.Color1(), RGB(255, 255, 255));
    EXPECT_EQ(placed.Color2(), RGB(10, 10, 10));
    EXPECT_EQ(placed.ShadowLeft(), 15);
    EXPECT_EQ(placed.ShadowTop(), -30);
    EXPECT_EQ(placed.AutoSize(), 0);
    EXPECT_EQ(placed.MouseIcon().size(), QSize(16, 16));
    EXPECT_EQ(placed.MousePointer(), 99);

    // A control placed without settings takes the host's font.
    Label3D plain(&form);
    plain.load(PropertyBag());
    EXPECT_EQ(plain.Font(), form.font());
    EXPECT_EQ(plain.Caption(), QStringLiteral("3D Label"));
    EXPECT_EQ(plain.BackColor(), SystemColour::ButtonFace);
}
