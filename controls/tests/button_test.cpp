#include "controls/Button.h"
#include "platform/core/KeyCodes.h"
#include "platform/ui/Form.h"
#include "platform/ui/Input.h"
#include "tests/support/Pixels.h"
#include "tests/support/Snapshot.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace {

constexpr Colour HostBack = RGB(0, 0, 160);
constexpr Colour Face = RGB(40, 200, 90);
constexpr Colour White = RGB(255, 255, 255);
constexpr Colour Black = RGB(0, 0, 0);
constexpr Colour Grey50 = RGB(50, 50, 50);
constexpr Colour Grey64 = RGB(64, 64, 64);
constexpr Colour Grey120 = RGB(120, 120, 120);
constexpr Colour Grey128 = RGB(128, 128, 128);
const Colour Light3D = ResolveColour(SystemColour::Light3D);

struct Probe {
    int x, y;
    Colour colour;
};

void expectProbes(const QImage &image, const std::vector<Probe> &probes, const char *what)
{
    for (const Probe &p : probes)
        EXPECT_EQ(support::PixelAt(image, p.x, p.y), p.colour) << what << " at " << p.x << "," << p.y;
}

// A host window with one button of the given size in twips, face colours set as the hosts set them.
struct Host {
    ui::Form form;
    Button *button;
    explicit Host(double width = 360, double height = 360)
    {
        form.resize(200, 120);
        form.setBackColor(HostBack);
        button = new Button(&form);
        button->initNew();
        button->moveUnits(150, 150, width, height);
        button->setBackColor(Face);
        button->setCaption(QString());
        form.show();
        render(); // the paints asked for so far are done before the user acts
    }
    QImage render() { return button->grab().toImage(); }
};

class ButtonTest : public ::testing::Test {};

} // namespace

TEST_F(ButtonTest, RaisedFaceHasLightTopLeftAndDarkBottomRightEdges)
{
    Host host;
    const QImage image = host.render();
    support::SaveSnapshot(image, QStringLiteral("button_raised"));
    ASSERT_EQ(image.size(), QSize(24, 24));
    EXPECT_EQ(host.button->FaceWidth(), 350);
    EXPECT_EQ(host.button->FaceHeight(), 350);
    expectProbes(image,
                 {
                     {0, 0, White},
                     {22, 0, White},
                     {0, 22, White}, // twips 0: white
                     {1, 1, Light3D},
                     {21, 1, Light3D},
                     {1, 21, Light3D}, // twips 15: 3-D light
                     {23, 0, Grey50},
                     {23, 22, Grey50},
                     {0, 23, Grey50},
                     {23, 23, Grey50}, // twips 350
                     {22, 1, Grey120},
                     {22, 22, Grey120},
                     {1, 22, Grey120}, // twips 335
                     {2, 2, Face},
                     {12, 12, Face},
                     {21, 21, Face},
                 },
                 "raised");
}

TEST_F(ButtonTest, SunkenFaceHasDarkTopLeftAndWhiteBottomRightEdges)
{
    Host host;
    QTest::mousePress(host.button, Qt::LeftButton, {}, QPoint(12, 12));
    EXPECT_TRUE(host.button->Pressed());
    const QImage image = host.render();
    support::SaveSnapshot(image, QStringLiteral("button_sunken"));
    // The press also draws the dashes of the focus mark (on even pixels); the gaps show the face.
    expectProbes(image,
                 {
                     {0, 0, Grey64},   {22, 0, Grey64},  {0, 22, Grey64}, {1, 1, Grey128},
                     {21, 1, Grey128}, {1, 21, Grey128}, {3, 2, Grey128}, {19, 2, Grey128},
                     {2, 3, Grey128},  {2, 19, Grey128}, // the third dark line
                     {23, 0, White},   {23, 23, White},  {0, 23, White},  {22, 1, White},
                     {1, 22, White},   {21, 3, White},   {3, 21, White},  {21, 21, White},
                     {3, 3, Face},     {20, 20, Face},   {2, 2, Black},
                 },
                 "sunken");
    QTest::mouseRelease(host.button, Qt::LeftButton, {}, QPoint(12, 12));
    EXPECT_FALSE(host.button->Pressed());
    EXPECT_EQ(support::PixelAt(host.render(), 1, 1), Light3D);
}

TEST_F(ButtonTest, FocusMarkHasDashesAndABlackFrameThatPressingRemoves)
{
    Host host;
    host.form.show();
    QApplication::setActiveWindow(&host.form);
    host.button->setFocus();
    ASSERT_TRUE(host.button->HasFocus());
    QImage image = host.render();
    support::SaveSnapshot(image, QStringLiteral("button_focused"));

    // Dashes of one pixel with one-pixel gaps, two pixels inside the face:
    // ten along the top, the bottom and the left, eleven along the right.
    for (int i = 2; i <= 20; ++i) {
        const bool dash = i % 2 == 0;
        EXPECT_EQ(support::PixelAt(image, i, 2) == Black, dash) << "top " << i;
        EXPECT_EQ(support::PixelAt(image, i, 21) == Black, dash) << "bottom " << i;
        EXPECT_EQ(support::PixelAt(image, 2, i) == Black, dash) << "left " << i;
    }
    for (int i = 2; i <= 22; ++i)
        EXPECT_EQ(support::PixelAt(image, 21, i) == Black, i % 2 == 0) << "right " << i;
    EXPECT_EQ(support::PixelAt(image, 3, 2), Face); // the gaps
    EXPECT_EQ(support::PixelAt(image, 2, 3), Face);

    // The frame: the width-2 pen leaves its extra pixel above and to the left,
    // so the top and left keep one pixel inside and the bottom and right two.
    expectProbes(image,
                 {
                     {0, 0, Black},
                     {23, 0, Black},
                     {0, 23, Black},
                     {12, 0, Black},
                     {0, 12, Black},
                     {12, 22, Black},
                     {12, 23, Black},
                     {22, 12, Black},
                     {23, 12, Black},
                     {1, 1, Light3D},
                     {23, 23, Grey50},
                 },
                 "focused frame");

    QTest::mousePress(host.button, Qt::LeftButton, {}, QPoint(12, 12));
    image = host.render();
    support::SaveSnapshot(image, QStringLiteral("button_focused_pressed"));
    expectProbes(image,
                 {
                     {0, 0, Grey64},
                     {12, 0, Grey64},
                     {23, 12, White},
                     {12, 23, White}, // no frame
                     {4, 2, Black},
                     {2, 4, Black},
                     {4, 21, Black},
                     {21, 22, Black}, // the dashes stay
                 },
                 "focused pressed");
    QTest::mouseRelease(host.button, Qt::LeftButton, {}, QPoint(12, 12));
    EXPECT_EQ(support::PixelAt(host.render(), 12, 0), Black);

    host.button->clearFocus();
    EXPECT_FALSE(host.button->HasFocus());
    image = host.render();
    EXPECT_EQ(support::PixelAt(image, 4, 2), Face);
    EXPECT_EQ(support::PixelAt(image, 12, 0), White);
}

TEST_F(ButtonTest, APressDrawsTheFocusMarkEvenWithoutFocus)
{
    Host host;
    ASSERT_FALSE(host.button->HasFocus());
    QTest::mousePress(host.button, Qt::RightButton, {}, QPoint(12, 12));
    const QImage image = host.render();
    EXPECT_EQ(support::PixelAt(image, 4, 2), Black);
    EXPECT_EQ(support::PixelAt(image, 0, 0), Grey64);
    QTest::mouseRelease(host.button, Qt::RightButton, {}, QPoint(12, 12));
}

TEST_F(ButtonTest, CaptionIsCentredAndGreyOnlyWhileTheWindowIsDisabled)
{
    Host host(1500, 450);
    const Colour red = RGB(255, 0, 0);
    host.button->setForeColor(red);
    QFont font = host.button->Font();
    font.setStyleStrategy(QFont::NoAntialias); // text pixels in the pure caption colour
    host.button->setFont(font);
    host.button->setCaption(QStringLiteral("Play"));
    EXPECT_EQ(host.button->ForeColor(), red);
    QImage image = host.render();
    support::SaveSnapshot(image, QStringLiteral("button_caption"));

    int minX = image.width(), maxX = -1, minY = image.height(), maxY = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (support::PixelAt(image, x, y) == red) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
    ASSERT_GE(maxX, 0);
    EXPECT_NEAR((minX + maxX) / 2.0, image.width() / 2.0, 3);
    EXPECT_NEAR((minY + maxY) / 2.0, image.height() / 2.0, 4);

    // The Enabled field alone leaves the caption in its colour.
    host.button->setEnabled(false);
    EXPECT_GT(support::CountColour(host.render(), red), 0);

    host.button->setWindowEnabled(false);
    image = host.render();
    support::SaveSnapshot(image, QStringLiteral("button_window_disabled"));
    EXPECT_EQ(support::CountColour(image, red), 0);
    EXPECT_GT(support::CountColour(image, Grey128), 0);
    EXPECT_EQ(host.button->ForeColor(), red); // the pen returns to the caption colour
}

TEST_F(ButtonTest, EllipticalFaceFillsTheEllipseAndShowsNoFocusMark)
{
    struct Case {
        double width, height;
        QRect bounds; // pixels of the outer ellipse, within a pixel
    };
    const Case cases[] = {
        {360, 360, QRect(0, 0, 24, 24)},
        {1210, 610, QRect(0, 0, 81, 41)}, // wider than high: radius W / 2 across, times H / W down
        {610, 1210, QRect(0, 0, 41, 81)},
    };
    for (const Case &c : cases) {
        Host host(c.width, c.height);
        host.button->setShape(Button::EllipseShape);
        QImage image = host.render();
        support::SaveSnapshot(image, QStringLiteral("button_ellipse_%1x%2").arg(c.width).arg(c.height));
        int minX = image.width(), maxX = -1, minY = image.height(), maxY = -1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (support::PixelAt(image, x, y) != HostBack) {
                    minX = std::min(minX, x);
                    maxX = std::max(maxX, x);
                    minY = std::min(minY, y);
                    maxY = std::max(maxY, y);
                }
        const QRect drawn(QPoint(minX, minY), QPoint(maxX, maxY));
        EXPECT_LE(std::abs(drawn.left() - c.bounds.left()), 1) << c.width;
        EXPECT_LE(std::abs(drawn.top() - c.bounds.top()), 1) << c.width;
        EXPECT_LE(std::abs(drawn.right() - c.bounds.right()), 1) << c.width;
        EXPECT_LE(std::abs(drawn.bottom() - c.bounds.bottom()), 1) << c.width;
        EXPECT_EQ(support::PixelAt(image, 0, 0), HostBack) << c.width;
        EXPECT_EQ(support::PixelAt(image, image.width() / 2, image.height() / 2), Face) << c.width;

        // Along the axes through the centre: the outer arc is light at the left and
        // the top (the upper-left arc) and dark at the right and the bottom. Only
        // the ends of the larger radius are probed: along the smaller one the inner
        // arcs shrink in proportion and cover the outer one.
        struct Edge {
            Colour raised, sunken;
        };
        auto firstFrom = [&](int side) {
            const int cx = image.width() / 2, cy = image.height() / 2;
            for (int i = 0; i < std::max(image.width(), image.height()); ++i) {
                const QPoint p = side == 0   ? QPoint(i, cy)
                                 : side == 1 ? QPoint(cx, i)
                                 : side == 2 ? QPoint(image.width() - 1 - i, cy)
                                             : QPoint(cx, image.height() - 1 - i);
                if (!image.valid(p))
                    break;
                if (support::PixelAt(image, p.x(), p.y()) != HostBack)
                    return support::PixelAt(image, p.x(), p.y());
            }
            return HostBack;
        };
        const Edge edges[] = {{White, Grey64}, {White, Grey64}, {Grey64, White}, {Grey64, White}};
        const std::vector<int> sides = c.width > c.height   ? std::vector<int>{0, 2}
                                       : c.width < c.height ? std::vector<int>{1, 3}
                                                            : std::vector<int>{0, 1, 2, 3};
        for (int side : sides)
            EXPECT_EQ(firstFrom(side), edges[side].raised) << c.width << " side " << side;
        QTest::mousePress(host.button, Qt::LeftButton, {}, QPoint(image.width() / 2, image.height() / 2));
        image = host.render();
        support::SaveSnapshot(image, QStringLiteral("button_ellipse_%1x%2_sunken").arg(c.width).arg(c.height));
        for (int side : sides)
            EXPECT_EQ(firstFrom(side), edges[side].sunken) << c.width << " sunken side " << side;
        QTest::mouseRelease(host.button, Qt::LeftButton, {}, QPoint(image.width() / 2, image.height() / 2));
    }

    Host host;
    host.button->setShape(Button::EllipseShape);
    const QImage unfocused = host.render();
    host.form.show();
    QApplication::setActiveWindow(&host.form);
    host.button->setFocus();
    ASSERT_TRUE(host.button->HasFocus());
    EXPECT_EQ(host.render(), unfocused);
}

TEST_F(ButtonTest, OtherShapesPaintNoFaceOnlyThePicture)
{
    Host host;
    host.button->setCaption(QStringLiteral("X"));
    host.button->setShape(7);
    host.form.show();
    QApplication::setActiveWindow(&host.form);
    host.button->setFocus();
    QImage image = host.render();
    EXPECT_EQ(support::CountColour(image, HostBack), 24 * 24);

    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(QColor(255, 0, 0));
    host.button->setPicture(picture);
    image = host.render();
    support::SaveSnapshot(image, QStringLiteral("button_no_face_picture"));
    EXPECT_EQ(support::CountColour(image, RGB(255, 0, 0)), 17 * 17);
    EXPECT_EQ(support::CountColour(image, HostBack), 24 * 24 - 17 * 17);
}

TEST_F(ButtonTest, PictureIsStretchedOverTheFaceLeavingItsEdges)
{
    struct Case {
        double width, height;
        QRect picture; // pixels
    };
    const Case cases[] = {
        {360, 360, QRect(QPoint(3, 3), QPoint(19, 19))},
        {405, 405, QRect(QPoint(3, 3), QPoint(22, 22))},
        {330, 285, QRect(QPoint(3, 3), QPoint(17, 14))},
    };
    QImage picture(5, 5, QImage::Format_RGB32);
    picture.fill(QColor(255, 0, 0));
    for (const Case &c : cases) {
        Host host(c.width, c.height);
        host.button->setPicture(picture);
        const QImage image = host.render();
        support::SaveSnapshot(image, QStringLiteral("button_picture_%1x%2").arg(c.width).arg(c.height));
        EXPECT_EQ(support::PixelAt(image, c.picture.left(), c.picture.top()), RGB(255, 0, 0)) << c.width;
        EXPECT_EQ(support::PixelAt(image, c.picture.right(), c.picture.bottom()), RGB(255, 0, 0)) << c.width;
        EXPECT_NE(support::PixelAt(image, c.picture.left() - 1, c.picture.top() - 1), RGB(255, 0, 0)) << c.width;
        EXPECT_NE(support::PixelAt(image, c.picture.right() + 1, c.picture.bottom() + 1), RGB(255, 0, 0)) << c.width;
        EXPECT_EQ(support::CountColour(image, RGB(255, 0, 0)), c.picture.width() * c.picture.height()) << c.width;
    }

    Host host;
    host.button->setPicture(picture);
    host.button->setPicture(QImage()); // a picture that cannot be taken leaves it empty
    EXPECT_TRUE(host.button->Picture().isNull());
    EXPECT_EQ(support::CountColour(host.render(), RGB(255, 0, 0)), 0);
}

TEST_F(ButtonTest, MouseRaisesDownUpAndClickOnlyForTheLeftButton)
{
    Host host;
    QStringList heard;
    host.button->Click.connect([&] { heard << QStringLiteral("Click"); });
    host.button->MouseDown.connect([&](int &b, int &s, double &x, double &y) {
        heard << QStringLiteral("Down %1 %2 %3 %4").arg(b).arg(s).arg(x).arg(y);
    });
    host.button->MouseUp.connect([&](int &b, int &, double &, double &) { heard << QStringLiteral("Up %1").arg(b); });
    host.button->MouseMove.connect(
        [&](int &, int &, double &x, double &y) { heard << QStringLiteral("Move %1 %2").arg(x).arg(y); });

    struct Case {
        Qt::MouseButton button;
        Qt::KeyboardModifiers modifiers;
        QPoint at;
        QStringList expected;
    };
    const Case cases[] = {
        // On the edge of the face: relative to the control.
        {Qt::LeftButton, {}, QPoint(1, 2), {"Down 1 0 15 30", "Up 1", "Click"}},
        {Qt::RightButton, {}, QPoint(1, 2), {"Down 2 0 15 30", "Up 2"}},
        {Qt::MiddleButton, Qt::ShiftModifier, QPoint(1, 2), {"Down 4 1 15 30", "Up 4"}},
        // On the picture area: relative to it, 45 twips less.
        {Qt::LeftButton, {}, QPoint(10, 10), {"Down 1 0 105 105", "Up 1", "Click"}},
        {Qt::RightButton, {}, QPoint(10, 10), {"Down 2 0 105 105", "Up 2"}},
    };
    for (const Case &c : cases) {
        heard.clear();
        QTest::mouseClick(host.button, c.button, c.modifiers, c.at);
        EXPECT_EQ(heard, c.expected) << c.at.x() << " button " << c.button;
        EXPECT_FALSE(host.button->Pressed());
    }

    heard.clear();
    for (QPoint at : {QPoint(1, 2), QPoint(10, 10)}) {
        QMouseEvent move(QEvent::MouseMove, QPointF(at), host.button->mapToGlobal(QPointF(at)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(host.button, &move);
    }
    EXPECT_EQ(heard, (QStringList{"Move 15 30", "Move 105 105"}));

    // A press that is released away from the button raises no click and leaves it raised.
    heard.clear();
    QTest::mousePress(host.button, Qt::LeftButton, {}, QPoint(1, 2));
    QTest::mouseRelease(host.button, Qt::LeftButton, {}, QPoint(60, 60));
    EXPECT_EQ(heard.size(), 2);
    EXPECT_FALSE(heard.contains(QStringLiteral("Click")));
    EXPECT_FALSE(host.button->Pressed());
    EXPECT_EQ(support::PixelAt(host.render(), 1, 1), Light3D); // raised again
}

TEST_F(ButtonTest, EnabledFieldBlocksEventsButPaintingAndFocusGoOn)
{
    Host host;
    host.form.show();
    QApplication::setActiveWindow(&host.form);
    host.button->setEnabled(false);
    int events = 0;
    host.button->Click.connect([&] { ++events; });
    host.button->MouseDown.connect([&](int &, int &, double &, double &) { ++events; });
    host.button->MouseUp.connect([&](int &, int &, double &, double &) { ++events; });
    host.button->MouseMove.connect([&](int &, int &, double &, double &) { ++events; });

    QTest::mousePress(host.button, Qt::LeftButton, {}, QPoint(12, 12));
    EXPECT_FALSE(host.button->Pressed());
    EXPECT_TRUE(host.button->HasFocus()); // the window still takes the focus
    const QImage image = host.render();
    support::SaveSnapshot(image, QStringLiteral("button_field_disabled_focused"));
    EXPECT_EQ(support::PixelAt(image, 0, 0), Black); // raised and focused, not sunken
    EXPECT_EQ(support::PixelAt(image, 4, 2), Black);
    QTest::mouseRelease(host.button, Qt::LeftButton, {}, QPoint(12, 12));
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), host.button->mapToGlobal(QPointF(5, 5)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(host.button, &move);
    QTest::mouseClick(host.button, Qt::LeftButton, {}, QPoint(1, 1));
    QTest::keyClick(host.button, Qt::Key_Return);
    EXPECT_EQ(events, 0);

    host.button->setEnabled(true);
    QTest::keyClick(host.button, Qt::Key_Return);
    EXPECT_EQ(events, 1);
}

TEST_F(ButtonTest, EnterClicksOnceAndArrowsMoveTheFocus)
{
    ui::Form form;
    form.resize(300, 100);
    Button first(&form), second(&form), third(&form);
    int x = 0;
    for (Button *b : {&first, &second, &third}) {
        b->initNew();
        b->setGeometry(x, 0, 24, 24);
        x += 30;
    }
    int clicks = 0;
    second.Click.connect([&] { ++clicks; });
    form.show();
    QApplication::setActiveWindow(&form);

    struct Case {
        Qt::Key key;
        Button *expected;
    };
    const Case cases[] = {
        {Qt::Key_Right, &third},  {Qt::Key_Down, &third},    {Qt::Key_Left, &first},   {Qt::Key_Up, &first},
        {Qt::Key_Space, &second}, {Qt::Key_Return, &second}, {Qt::Key_Enter, &second},
    };
    for (const Case &c : cases) {
        second.setFocus();
        ASSERT_TRUE(second.hasFocus());
        QTest::keyClick(&second, c.key);
        ui::DoEvents();
        EXPECT_TRUE(c.expected->hasFocus()) << "key " << c.key;
    }
    EXPECT_EQ(clicks, 2); // Return and the keypad's Enter; Space does nothing

    second.setEnabled(false);
    second.setFocus();
    QTest::keyClick(&second, Qt::Key_Right);
    ui::DoEvents();
    EXPECT_TRUE(second.hasFocus());
}

TEST_F(ButtonTest, StoredPropertiesKeepTheirDefaultsAndRoundTrip)
{
    ui::Form form;
    Button fresh(&form);
    fresh.initNew();
    EXPECT_EQ(fresh.Caption(), QStringLiteral("Button"));
    EXPECT_EQ(fresh.ForeColor(), SystemColour::ButtonText);
    EXPECT_EQ(fresh.BackColor(), SystemColour::ButtonFace);
    EXPECT_EQ(fresh.Shape(), 0);
    EXPECT_TRUE(fresh.Enabled());
    EXPECT_EQ(fresh.Font().family(), form.font().family());
    PropertyBag bag;
    fresh.save(bag);
    EXPECT_TRUE(bag.keys().isEmpty()) << bag.keys().join(',').toStdString();

    // Each setter tells the host which property changed.
    QStringList changed;
    fresh.PropertyChangedNotice.connect([&](const QString &key) { changed << key; });
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(QColor(1, 2, 3));
    QFont font = fresh.Font();
    font.setPointSizeF(14);
    fresh.setCaption(QStringLiteral("Go"));
    fresh.setEnabled(false);
    fresh.setForeColor(RGB(1, 2, 3));
    fresh.setBackColor(RGB(4, 5, 6));
    fresh.setShape(1);
    fresh.setFont(font);
    fresh.setPicture(picture);
    EXPECT_EQ(changed, (QStringList{"Caption", "Enabled", "ForeColor", "BackColor", "Shape", "Font", "Picture"}));
    EXPECT_TRUE(fresh.windowEnabled()); // the property changes only the field

    fresh.save(bag);
    EXPECT_EQ(bag.keys().size(), 7);
    Button placed(&form);
    placed.load(bag);
    EXPECT_EQ(placed.Caption(), QStringLiteral("Go"));
    EXPECT_FALSE(placed.Enabled());
    EXPECT_FALSE(placed.windowEnabled()); // a stored disabled button has a disabled window
    EXPECT_EQ(placed.ForeColor(), RGB(1, 2, 3));
    EXPECT_EQ(placed.BackColor(), RGB(4, 5, 6));
    EXPECT_EQ(placed.Shape(), 1);
    EXPECT_EQ(placed.Font().pointSizeF(), 14);
    EXPECT_EQ(placed.Picture().pixel(0, 0), picture.pixel(0, 0));
    placed.setEnabled(true);
    EXPECT_FALSE(placed.windowEnabled());

    PropertyBag empty;
    Button defaults(&form);
    defaults.load(empty);
    EXPECT_EQ(defaults.Caption(), QStringLiteral("Button"));
    EXPECT_TRUE(defaults.windowEnabled());
    EXPECT_EQ(defaults.ForeColor(), SystemColour::ButtonText);
    EXPECT_EQ(defaults.Font(), form.font());

    bool ok = false;
    fresh.hwnd().toULongLong(&ok);
    EXPECT_TRUE(ok);
}

TEST_F(ButtonTest, HostBackgroundFollowsTheAmbientBackColor)
{
    Host host;
    host.button->setShape(5);
    EXPECT_EQ(support::CountColour(host.render(), HostBack), 24 * 24);
    host.form.setBackColor(RGB(250, 240, 0));
    EXPECT_EQ(support::CountColour(host.render(), RGB(250, 240, 0)), 24 * 24);
    host.button->setShape(0);
    const QImage image = host.render();
    EXPECT_EQ(support::PixelAt(image, 0, 0), White); // the face is drawn again over the new background
    EXPECT_EQ(support::PixelAt(image, 12, 12), Face);
}
