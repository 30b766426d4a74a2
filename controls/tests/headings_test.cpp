#include "common/ProgramVariables.h"
#include "controls/Button.h"
#include "controls/Headings.h"
#include "platform/ui/Form.h"
#include "tests/support/Pixels.h"
#include "tests/support/Snapshot.h"

#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

constexpr Colour HostBack = RGB(0, 100, 0);
constexpr Colour Face = RGB(50, 50, 50);
constexpr Colour White = RGB(255, 255, 255);
constexpr Colour Black = RGB(0, 0, 0);
constexpr Colour Grey128 = RGB(128, 128, 128);
constexpr Colour Red = RGB(255, 0, 0);
const Colour Light3D = ResolveColour(SystemColour::Light3D);

QFont plainFont(QFont font)
{
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

class HeadingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        form.resize(200, 100);
        form.setBackColor(HostBack);
        heading = new Headings(&form);
        heading->initNew();
        heading->moveUnits(0, 0, 1500, 300);
        heading->setBackColor(Face);
        heading->setForeColor(White);
        heading->setFont(plainFont(heading->Font()));
        heading->setCaption(QStringLiteral("File Search"));
        form.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
    }
    QImage render() { return heading->grab().toImage(); }

    ui::Form form;
    Headings *heading = nullptr;
};

} // namespace

TEST_F(HeadingsTest, BarHasRaisedEdgesWithTheTopAndLeftWinningTheCorners)
{
    const QImage image = render();
    support::SaveSnapshot(image, QStringLiteral("headings_file_search"));
    ASSERT_EQ(image.size(), QSize(100, 20));
    struct Probe {
        int x, y;
        Colour colour;
    };
    const Probe probes[] = {
        // Outer bottom line y = 290 from x = 0 to 1505 (end left out), outer right x = 1490.
        {0, 19, Black},
        {50, 19, Black},
        {99, 19, Black},
        {99, 0, Black},
        {99, 10, Black},
        // Second line in grey at 275 and 1475.
        {1, 18, Grey128},
        {50, 18, Grey128},
        {98, 18, Grey128},
        {98, 1, Grey128},
        {98, 10, Grey128},
        // Third line in the light grey at 260 and 1460.
        {2, 17, LightGrey},
        {50, 17, LightGrey},
        {97, 17, LightGrey},
        {97, 2, LightGrey},
        {97, 10, LightGrey},
        // White at 0 and the 3-D light at 15, drawn last.
        {0, 0, White},
        {98, 0, White},
        {0, 18, White},
        {0, 10, White},
        {1, 1, Light3D},
        {97, 1, Light3D},
        {1, 17, Light3D},
        {1, 10, Light3D},
        // The face.
        {2, 2, Face},
        {96, 16, Face},
        {3, 10, Face},
    };
    for (const Probe &p : probes)
        EXPECT_EQ(support::PixelAt(image, p.x, p.y), p.colour) << p.x << "," << p.y;

    const QRect caption = support::BoundsOf(image, White, QRect(3, 2, 94, 15));
    ASSERT_TRUE(caption.isValid());
    EXPECT_NEAR(caption.center().x(), 50, 2);
    EXPECT_NEAR(caption.center().y(), 10, 3);
    EXPECT_EQ(heading->ForeColor(), White);
}

TEST_F(HeadingsTest, EverySetterRepaintsAtOnce)
{
    const std::vector<std::pair<const char *, std::function<void()>>> changes = {
        {"Caption", [&] { heading->setCaption(QStringLiteral("Album")); }},
        {"ForeColor", [&] { heading->setForeColor(Red); }},
        {"BackColor", [&] { heading->setBackColor(RGB(0, 0, 128)); }},
        {"Font",
         [&] {
             QFont f = heading->Font();
             f.setPointSizeF(14);
             heading->setFont(f);
         }},
    };
    QStringList changed;
    heading->PropertyChangedNotice.connect([&](const QString &key) { changed << key; });
    render();
    for (const auto &[key, change] : changes) {
        const QImage before = heading->surface().image();
        change();
        // No event is processed in between: the surface shows the change already.
        EXPECT_NE(heading->surface().image(), before) << key;
        EXPECT_EQ(changed.last(), QString::fromLatin1(key));
    }
    support::SaveSnapshot(render(), QStringLiteral("headings_album"));

    // Refresh repaints without a change.
    QImage scribbled = heading->surface().image();
    heading->surface().line(0, 150, 1500, 150, RGB(255, 255, 0));
    heading->Refresh();
    EXPECT_EQ(heading->surface().image(), scribbled);
}

TEST(Captions, CaptionWiderThanTheControlStartsAtFiveTwips)
{
    ui::Form form;
    form.resize(200, 100);
    form.show();
    // Only the first character has ink: centring would put it left of the control.
    const QString caption = QStringLiteral("I") + QString(200, QLatin1Char(' '));
    Headings heading(&form);
    heading.initNew();
    heading.setGeometry(0, 0, 100, 20);
    heading.setForeColor(Red);
    heading.setFont(plainFont(heading.Font()));
    heading.setCaption(caption);
    Button button(&form);
    button.initNew();
    button.setGeometry(0, 30, 24, 24);
    button.setForeColor(Red);
    button.setFont(plainFont(button.Font()));
    button.setCaption(caption);
    for (QWidget *w : {static_cast<QWidget *>(&heading), static_cast<QWidget *>(&button)}) {
        const QImage image = w->grab().toImage();
        const QRect ink = support::BoundsOf(image, Red, image.rect());
        ASSERT_TRUE(ink.isValid()) << w->metaObject()->className();
        EXPECT_LE(ink.left(), 3) << w->metaObject()->className();
        EXPECT_LE(ink.right(), 6) << w->metaObject()->className();
    }
}

TEST(HeadingsProperties, DefaultsAreNotStoredAndChangesRoundTrip)
{
    ui::Form form;
    Headings fresh(&form);
    fresh.initNew();
    EXPECT_EQ(fresh.Caption(), QStringLiteral("Headings"));
    EXPECT_EQ(fresh.ForeColor(), SystemColour::ButtonText);
    EXPECT_EQ(fresh.BackColor(), SystemColour::ButtonFace);
    EXPECT_EQ(fresh.Font().family(), form.font().family());
    PropertyBag bag;
    fresh.save(bag);
    EXPECT_TRUE(bag.keys().isEmpty());

    QFont font = fresh.Font();
    font.setBold(true);
    fresh.setCaption(QStringLiteral("Playlist"));
    fresh.setForeColor(White);
    fresh.setBackColor(RGB(0, 0, 128));
    fresh.setFont(font);
    fresh.save(bag);
    EXPECT_EQ(bag.keys().size(), 4);

    Headings placed(&form);
    placed.load(bag);
    EXPECT_EQ(placed.Caption(), QStringLiteral("Playlist"));
    EXPECT_EQ(placed.ForeColor(), White);
    EXPECT_EQ(placed.BackColor(), RGB(0, 0, 128));
    EXPECT_TRUE(placed.Font().bold());

    bool ok = false;
    placed.hwnd().toULongLong(&ok);
    EXPECT_TRUE(ok);
}
