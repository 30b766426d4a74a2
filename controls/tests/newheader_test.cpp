// The caption bar of the skinned windows: its parts, its areas and the
// events they raise, its fixed height, its stored properties, and its
// colour following the program's active window.
#include "controls/NewHeader.h"
#include "platform/ui/Form.h"
#include "tests/support/Pixels.h"
#include "tests/support/Snapshot.h"
#include "tests/support/Waiting.h"
#include "tests/support/WorkArea.h"

#include <QApplication>
#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A window with a bar 4200 twips wide across its top, noting the bar's events.
class Host : public ui::Form {
public:
    Host()
    {
        setBorderStyle(ui::border::None);
        Move(0, 0, 4500, 1500);
        Header = new NewHeader(this);
        Header->initNew();
        Header->moveUnits(0, 0, 4200, 375);
        Header->FormClose.connect([this] {
            events << QStringLiteral("FormClose");
            if (closeOnFormClose)
                Unload();
        });
        Header->FormMinimize.connect([this] { events << QStringLiteral("FormMinimize"); });
        Header->MouseDown.connect([this](int &button, int &, double &x, double &y) {
            events << QStringLiteral("MouseDown %1 %2,%3").arg(button).arg(x).arg(y);
        });
        Header->MouseUp.connect([this](int &, int &, double &, double &) { events << QStringLiteral("MouseUp"); });
    }
    NewHeader *Header;
    QStringList events;
    bool closeOnFormClose = false;
};

void pressAt(QWidget *widget, QPoint pixel, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mousePress(widget, button, Qt::NoModifier, pixel);
    QTest::mouseRelease(widget, button, Qt::NoModifier, pixel);
}

// Activates the window as the window system does, or with none another
// program's window.
void activate(QWidget *window)
{
    static support::OtherProgramWindow otherProgram;
    if (!window)
        ASSERT_TRUE(otherProgram.takeFocus());
    else
        ASSERT_TRUE(otherProgram.giveFocusTo(window));
    QCoreApplication::processEvents();
}

} // namespace

TEST(NewHeader, TheCloseAndMinimiseAreasOfA4200TwipBar)
{
    Host host;
    host.Load();
    const NewHeader &bar = *host.Header;
    EXPECT_EQ(bar.Shape1().left(), 4050);
    EXPECT_EQ(bar.Shape1().left() + bar.Shape1().width(), 4170);
    EXPECT_EQ(bar.Shape2().left(), 3900);
    EXPECT_EQ(bar.Shape2().left() + bar.Shape2().width(), 4020);
    using Area = NewHeader::Area;
    const struct {
        double x, y;
        Area area;
    } cases[] = {
        {4050, 30, Area::Close},    {4170, 150, Area::Close},    {4110, 90, Area::Close},
        {3900, 30, Area::Minimize}, {4020, 150, Area::Minimize}, {4035, 100, Area::Bar},
        {4100, 151, Area::Bar},     {3950, 29, Area::Bar},       {2000, 100, Area::Bar},
    };
    for (const auto &c : cases)
        EXPECT_EQ(bar.AreaAt(c.x, c.y), c.area) << c.x << "," << c.y;
}

TEST(NewHeader, APressRaisesItsAreasEventAndThenMouseDown)
{
    Host host;
    host.Load();
    pressAt(host.Header, QPoint(270, 2)); // (4050, 30)
    EXPECT_EQ(host.events, (QStringList{QStringLiteral("FormClose"), QStringLiteral("MouseDown 1 4050,30"),
                                        QStringLiteral("MouseUp")}));
    host.events.clear();
    pressAt(host.Header, QPoint(262, 5), Qt::RightButton); // (3930, 75)
    EXPECT_EQ(host.events, (QStringList{QStringLiteral("FormMinimize"), QStringLiteral("MouseDown 2 3930,75"),
                                        QStringLiteral("MouseUp")}));
    host.events.clear();
    pressAt(host.Header, QPoint(269, 7)); // between the areas
    EXPECT_EQ(host.events, (QStringList{QStringLiteral("MouseDown 1 4035,105"), QStringLiteral("MouseUp")}));
    host.events.clear();
    // On the caption: its own position, and no area.
    pressAt(host.Header, QPoint(40, 10));
    EXPECT_EQ(host.events, (QStringList{QStringLiteral("MouseDown 1 150,105"), QStringLiteral("MouseUp")}));

    // A host that closes in FormClose hears no more of the press.
    host.events.clear();
    host.closeOnFormClose = true;
    QTest::mousePress(host.Header, Qt::LeftButton, Qt::NoModifier, QPoint(275, 5));
    EXPECT_EQ(host.events, QStringList{QStringLiteral("FormClose")});
    EXPECT_FALSE(host.isLoaded());
}

TEST(NewHeader, TheHeightStaysAt375AndOddSizesAndPicturesBreakNothing)
{
    Host host;
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    host.Header->moveUnits(0, 0, 4200, 600);
    QCoreApplication::processEvents();
    EXPECT_EQ(host.Header->heightUnits(), 375);
    host.Header->moveUnits(0, 0, 600, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(host.Header->heightUnits(), 375);
    EXPECT_EQ(host.Header->CaptionLabel().width(), 0) << "narrower than 900 twips";
    host.Header->setIcon(QImage());
    EXPECT_TRUE(host.Header->Icon().isNull());
    host.Header->setIcon(QImage(0, 5, QImage::Format_ARGB32));
    EXPECT_TRUE(host.Header->Icon().isNull());
    QImage icon(16, 16, QImage::Format_ARGB32);
    icon.fill(Qt::green);
    host.Header->setIcon(icon);
    EXPECT_FALSE(host.Header->Icon().isNull());
    EXPECT_EQ(host.Header->Image1().width(), 240) << "stretched";
}

TEST(NewHeader, CaptionAndIconAreStoredProperties)
{
    NewHeader fresh;
    fresh.initNew();
    EXPECT_EQ(fresh.Caption(), QStringLiteral("NewHeader"));
    PropertyBag bag;
    fresh.save(bag);
    EXPECT_TRUE(bag.keys().isEmpty()) << "defaults are not written";

    QImage icon(8, 8, QImage::Format_ARGB32);
    icon.fill(Qt::red);
    bag.WriteProperty(QStringLiteral("Caption"), QStringLiteral("Audio Player"));
    bag.WriteProperty(QStringLiteral("Icon"), StoredPicture(icon));
    NewHeader placed;
    placed.load(bag);
    EXPECT_EQ(placed.Caption(), QStringLiteral("Audio Player"));
    EXPECT_EQ(placed.CaptionLabel().caption(), QStringLiteral("Audio Player"));
    EXPECT_EQ(placed.Icon().pixel(0, 0), icon.pixel(0, 0));
    QStringList changed;
    placed.PropertyChangedNotice.connect([&](const QString &key) { changed << key; });
    placed.setCaption(QStringLiteral("CD Player"));
    EXPECT_EQ(changed, QStringList{QStringLiteral("Caption")});
    placed.setBackColor(RGB(1, 2, 3));
    EXPECT_EQ(changed.size(), 1) << "the colour is not stored";
}

TEST(NewHeader, TheBarIsDarkWhileItsWindowIsActive)
{
    Host host;
    host.Load();
    host.Header->setCaption(QStringLiteral("Audio Player"));
    ui::Form other;
    other.Move(6000, 0, 3000, 2000);
    host.show();
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));

    host.Header->setBackColor(Colour(-1));
    EXPECT_EQ(host.Header->BackColor(), RGB(90, 90, 90));
    activate(&other);
    EXPECT_EQ(host.Header->BackColor(), RGB(90, 90, 90)) << "without FormHandle the bar keeps its colour";

    host.Header->setFormHandle(qint64(host.windowId()));
    EXPECT_EQ(host.Header->BackColor(), NewHeader::InactiveColour);
    activate(&host);
    EXPECT_EQ(host.Header->BackColor(), NewHeader::ActiveColour);
    QImage active = host.Header->grab().toImage();
    support::SaveSnapshot(active, QStringLiteral("newheader_active"));
    activate(&other);
    EXPECT_EQ(host.Header->BackColor(), NewHeader::InactiveColour);
    const QImage inactive = host.Header->grab().toImage();
    support::SaveSnapshot(inactive, QStringLiteral("newheader_inactive"));
    activate(nullptr);
    EXPECT_EQ(host.Header->BackColor(), NewHeader::InactiveColour) << "another program is active";
    activate(&host);
    EXPECT_EQ(host.Header->BackColor(), NewHeader::ActiveColour);

    using support::PixelAt;
    // The caption's tab in the bar colour, the outline's grey shoulder, the
    // red close area and the yellow minimise area.
    EXPECT_EQ(PixelAt(active, 40, 5), RGB(90, 90, 90));
    EXPECT_EQ(PixelAt(inactive, 40, 5), RGB(150, 150, 150));
    EXPECT_EQ(PixelAt(active, 10, 19), RGB(192, 192, 192));
    EXPECT_EQ(PixelAt(active, 274, 6), RGB(255, 0, 0));
    EXPECT_EQ(PixelAt(active, 264, 6), RGB(255, 255, 0));
    EXPECT_EQ(PixelAt(active, 0, 17), RGB(192, 192, 192)) << "Line3, light";
    EXPECT_EQ(PixelAt(active, 5, 18), RGB(128, 128, 128)) << "Line4, dark";
}
