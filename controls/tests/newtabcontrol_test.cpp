#include "controls/NewTabControl.h"

#include "platform/core/FontMap.h"
#include "platform/ui/Form.h"
#include "tests/support/Pixels.h"
#include "tests/support/Snapshot.h"

#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

constexpr QRgb HostBlue = 0x2040C0;

// A hidden widget hears of its size only when shown: show the host so the
// control lays itself out as it does in a program.
void showHost(QWidget &host)
{
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
}

// A host window with a blue background and a tab control of 300 x 100
// pixels (4500 x 1500 twips: tabs of 1500 twips = 100 pixels) at (10, 10).
struct TabHost {
    ui::Form form;
    NewTabControl *tabs;
    QStringList clicks;

    TabHost()
    {
        form.resize(320, 120);
        form.setBackColor(RGB(0x20, 0x40, 0xC0));
        tabs = new NewTabControl(&form);
        tabs->initNew();
        tabs->setGeometry(10, 10, 300, 100);
        showHost(form);
        tabs->Click.connect([this](qint16 &previous, qint16 &current) {
            clicks << QStringLiteral("%1>%2").arg(previous).arg(current);
        });
    }

    // A pixel of the control as the host window shows it.
    QRgb hostPixel(int x, int y) { return form.grab().toImage().pixel(x + 10, y + 10) & 0xFFFFFF; }
    QRgb pixel(int x, int y) const { return tabs->surface().image().pixel(x, y) & 0xFFFFFF; }
};

TEST(NewTabControl, WindowIsCutToTheOutline)
{
    TabHost host;
    host.tabs->setCurrentTab(1);
    EXPECT_EQ(host.tabs->RegionPointCount(), 12);
    EXPECT_EQ(host.tabs->RegionPoints()[4], QPoint(100, 96));
    EXPECT_EQ(host.tabs->RegionPoints()[12], QPoint(0, 0));
    support::SaveSnapshot(&host.form, QStringLiteral("newtabcontrol_outline"));

    struct Probe {
        QPoint at;
        bool inside;
        const char *where;
    };
    const Probe probes[] = {
        {{100, 99}, false, "notch between tabs 1 and 2, bottom"},
        {{100, 97}, false, "notch between tabs 1 and 2, its point"},
        {{200, 99}, false, "notch between tabs 2 and 3"},
        {{0, 99}, false, "bottom left chamfer"},
        {{2, 98}, false, "bottom left chamfer, inner"},
        {{299, 99}, false, "bottom right chamfer"},
        {{299, 97}, false, "bottom right chamfer, upper end"},
        {{100, 94}, true, "above the notch"},
        {{95, 99}, true, "beside the notch"},
        {{150, 50}, true, "panel"},
        {{0, 0}, true, "top left corner"},
        {{299, 0}, true, "top right corner"},
        {{6, 99}, true, "right of the left chamfer"},
    };
    const QRegion mask = host.tabs->mask();
    for (const Probe &p : probes) {
        SCOPED_TRACE(p.where);
        EXPECT_EQ(mask.contains(p.at), p.inside);
        if (p.inside)
            EXPECT_NE(host.hostPixel(p.at.x(), p.at.y()), HostBlue);
        else
            EXPECT_EQ(host.hostPixel(p.at.x(), p.at.y()), HostBlue);
    }
}

TEST(NewTabControl, ClicksOutsideTheOutlineReachTheHost)
{
    TabHost host;
    int controlPresses = 0, hostPresses = 0;
    host.tabs->MouseDown.connect([&](int &, int &, double &, double &) { ++controlPresses; });
    host.form.MouseDown.connect([&](int &, int &, double &, double &) { ++hostPresses; });
    QWindow *window = host.form.windowHandle();

    QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(10 + 200, 10 + 99)); // in the notch
    EXPECT_EQ(controlPresses, 0);
    EXPECT_EQ(hostPresses, 1);
    EXPECT_TRUE(host.clicks.isEmpty());

    QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(10 + 195, 10 + 99)); // beside it, on tab 2
    EXPECT_EQ(controlPresses, 1);
    EXPECT_EQ(hostPresses, 1);
    EXPECT_EQ(host.clicks, QStringList{QStringLiteral("0>2")});
}

TEST(NewTabControl, BandTopIsOpenAboveTheCurrentTab)
{
    // The band top lies at H - 300 twips = pixel row 80; its edges at rows 79 and 78.
    struct Case {
        qint16 current;
        bool closed[3]; // tabs 1, 2, 3
    };
    const Case cases[] = {
        {1, {false, true, true}},   {2, {true, false, true}},   {3, {true, true, false}},
        {0, {false, false, false}}, {4, {false, false, false}}, {-1, {false, false, false}},
    };
    const int middle[3] = {50, 150, 250};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.current);
        TabHost host;
        host.tabs->setCurrentTab(c.current);
        support::SaveSnapshot(host.tabs, QStringLiteral("newtabcontrol_tab%1").arg(c.current));
        for (int tab = 0; tab < 3; ++tab) {
            SCOPED_TRACE(tab + 1);
            const int x = middle[tab];
            if (c.closed[tab]) {
                EXPECT_EQ(host.pixel(x, 80), 0u);
                EXPECT_EQ(host.pixel(x, 79), support::RgbOf(NewTabControl::EdgeDark));
                EXPECT_EQ(host.pixel(x, 78), support::RgbOf(NewTabControl::EdgeMid));
            } else {
                EXPECT_EQ(host.pixel(x, 80), support::RgbOf(NewTabControl::PanelColour));
                EXPECT_EQ(host.pixel(x, 79), support::RgbOf(NewTabControl::PanelColour));
                EXPECT_EQ(host.pixel(x, 78), support::RgbOf(NewTabControl::PanelColour));
            }
        }
    }
}

TEST(NewTabControl, PaintsFrameSeparatorsAndOutline)
{
    TabHost host;
    host.tabs->setCurrentTab(2);
    const Colour white = RGB(255, 255, 255), black = 0, pale = RGB(200, 200, 200);
    struct Probe {
        QPoint at;
        Colour colour;
        const char *what;
    };
    const Probe probes[] = {
        {{150, 0}, black, "outline, top"},
        {{0, 50}, black, "outline, left"},
        {{299, 50}, black, "outline, right (W - 15)"},
        {{150, 99}, black, "outline, bottom (H - 15)"},
        {{150, 1}, white, "frame top, outer"},
        {{150, 2}, NewTabControl::EdgeLight, "frame top, inner"},
        {{1, 50}, white, "frame left, outer"},
        {{2, 50}, NewTabControl::EdgeLight, "frame left, inner"},
        {{150, 98}, NewTabControl::EdgeDark, "frame bottom, outer"},
        {{150, 97}, NewTabControl::EdgeMid, "frame bottom, inner"},
        {{298, 50}, NewTabControl::EdgeDark, "frame right, outer"},
        {{297, 50}, NewTabControl::EdgeMid, "frame right, inner"},
        {{100, 85}, black, "separator at T"},
        {{200, 85}, black, "separator at T2"},
        {{99, 85}, NewTabControl::EdgeDark, "dark edge left of T"},
        {{98, 85}, NewTabControl::EdgeMid, "mid edge left of T"},
        {{101, 85}, pale, "pale edge right of T"},
        {{102, 85}, NewTabControl::EdgeLight, "light edge right of T"},
        {{150, 50}, NewTabControl::PanelColour, "panel"},
    };
    for (const Probe &p : probes) {
        SCOPED_TRACE(p.what);
        EXPECT_EQ(host.pixel(p.at.x(), p.at.y()), support::RgbOf(p.colour));
    }
    // Nothing drawn above the band's separators.
    EXPECT_EQ(host.pixel(100, 70), support::RgbOf(NewTabControl::PanelColour));
}

TEST(NewTabControl, GradientRunsFromDarkGreyDownToThePanelGrey)
{
    TabHost host;
    host.tabs->setGradient(true);
    host.tabs->setCurrentTab(1);
    support::SaveSnapshot(host.tabs, QStringLiteral("newtabcontrol_gradient"));
    // y starts at 45 twips (row 3) with grey 80.
    EXPECT_EQ(host.pixel(150, 3), support::RgbOf(RGB(80, 80, 80)));
    int previous = 79;
    for (int row = 3; row < 75; row += 6) {
        const QRgb p = host.pixel(150, row);
        EXPECT_EQ(qRed(p), qGreen(p));
        EXPECT_EQ(qRed(p), qBlue(p));
        EXPECT_GT(qRed(p), previous) << row;
        previous = qRed(p);
    }
    EXPECT_LE(previous, 238);
    // The frame is drawn over the bands.
    EXPECT_EQ(host.pixel(150, 1), support::RgbOf(RGB(255, 255, 255)));

    host.tabs->setGradient(false);
    EXPECT_EQ(host.pixel(150, 3), support::RgbOf(NewTabControl::PanelColour));
}

TEST(NewTabControl, BackColorHasNoVisibleEffect)
{
    TabHost host;
    host.tabs->setCurrentTab(1);
    const QImage before = host.tabs->surface().image();
    host.tabs->setBackColor(RGB(255, 0, 0));
    EXPECT_EQ(host.tabs->BackColor(), RGB(255, 0, 0));
    EXPECT_EQ(host.tabs->surface().image(), before);

    host.tabs->setGradient(true);
    host.tabs->setBackColor(RGB(0, 255, 0)); // dropped while the gradient is on
    EXPECT_EQ(host.tabs->BackColor(), RGB(255, 0, 0));
}

TEST(NewTabControl, ShortControlsPaintTheirGradientWithoutFault)
{
    for (int pixelsHigh : {20, 10, 4, 1}) {
        SCOPED_TRACE(pixelsHigh);
        TabHost host;
        host.tabs->setGradient(true);
        host.tabs->resize(300, pixelsHigh);
        host.tabs->setCurrentTab(2);
        EXPECT_EQ(host.tabs->surface().image().height(), pixelsHigh);
    }
}

TEST(NewTabControl, ClickCarriesThePreviousTab)
{
    TabHost host;
    host.tabs->setCurrentTab(2);
    host.tabs->setCurrentTab(3);
    host.tabs->setCurrentTab(3); // already current: still raised
    host.tabs->setCurrentTab(7); // out of range: stored and raised
    EXPECT_EQ(host.clicks, (QStringList{"0>2", "2>3", "3>3", "3>7"}));
    EXPECT_EQ(host.tabs->CurrentTab(), 7);
    EXPECT_EQ(host.tabs->PreviousTab(), 7);

    // The arguments are the control's own fields.
    TabHost other;
    other.tabs->Click.connect([](qint16 &, qint16 &current) { current = 1; });
    other.tabs->setCurrentTab(3);
    EXPECT_EQ(other.tabs->CurrentTab(), 1);
    EXPECT_EQ(other.tabs->PreviousTab(), 1);
}

TEST(NewTabControl, PressOnTheBandSelectsTheTabUnderIt)
{
    // Tabs are 1500 twips = 100 pixels wide; the band begins at row 80 (H - 300).
    struct Case {
        QPoint at;
        qint16 tab; // 0: no tab selected
    };
    const Case cases[] = {
        {{99, 80}, 1},  {{100, 80}, 2},                // X = TabWidth belongs to tab 2
        {{200, 80}, 2},                                // X = DoubleTabWidth too
        {{201, 80}, 3}, {{299, 90}, 3}, {{50, 79}, 0}, // above the band
        {{6, 99}, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1,%2").arg(c.at.x()).arg(c.at.y()).toStdString());
        TabHost host;
        QStringList downs;
        host.tabs->MouseDown.connect(
            [&](int &b, int &, double &x, double &y) { downs << QStringLiteral("%1 %2 %3").arg(b).arg(x).arg(y); });
        QTest::mousePress(host.tabs, Qt::LeftButton, {}, c.at);
        EXPECT_EQ(host.tabs->CurrentTab(), c.tab);
        EXPECT_EQ(host.clicks.size(), c.tab ? 1 : 0);
        EXPECT_EQ(downs, QStringList{QStringLiteral("1 %1 %2").arg(c.at.x() * 15).arg(c.at.y() * 15)});
        QTest::mouseRelease(host.tabs, Qt::LeftButton, {}, c.at);
    }
}

TEST(NewTabControl, CaptionLabelsSelectTheirTabEvenWhenCurrent)
{
    TabHost host;
    const ui::LabelControl &label2 = host.tabs->CaptionLabel(2);
    EXPECT_EQ(label2.left(), 1575);
    EXPECT_EQ(label2.top(), 1500 - 285);
    EXPECT_EQ(label2.width(), 1500 - 120);
    EXPECT_EQ(label2.height(), 240);
    EXPECT_EQ(host.tabs->CaptionLabel(3).left(), 3075);

    QStringList downs;
    host.tabs->MouseDown.connect(
        [&](int &, int &, double &x, double &y) { downs << QStringLiteral("%1 %2").arg(x).arg(y); });
    const QPoint onLabel2(150, 90);
    QTest::mousePress(host.tabs, Qt::LeftButton, {}, onLabel2);
    EXPECT_TRUE(host.clicks.isEmpty()); // the press alone selects nothing
    EXPECT_EQ(downs,
              QStringList{QStringLiteral("%1 %2").arg(150 * 15 - 1575).arg(90 * 15 - 1215)}); // label coordinates
    QTest::mouseRelease(host.tabs, Qt::LeftButton, {}, onLabel2);
    QTest::mouseClick(host.tabs, Qt::LeftButton, {}, onLabel2);
    EXPECT_EQ(host.clicks, (QStringList{"0>2", "2>2"}));

    // On the band of the current tab but off its label: no Click.
    QTest::mouseClick(host.tabs, Qt::LeftButton, {}, QPoint(198, 82));
    EXPECT_EQ(host.clicks.size(), 2);
}

TEST(NewTabControl, HoverMovesAreRelayedWhileEnabled)
{
    TabHost host;
    QStringList moves;
    host.tabs->MouseMove.connect(
        [&](int &b, int &, double &x, double &y) { moves << QStringLiteral("%1 %2 %3").arg(b).arg(x).arg(y); });
    QWindow *window = host.form.windowHandle();
    QTest::mouseMove(window, QPoint(10 + 40, 10 + 20));
    QTest::mouseMove(window, QPoint(10 + 150, 10 + 90)); // over caption label 2
    EXPECT_EQ(moves, (QStringList{"0 600 300", QStringLiteral("0 %1 %2").arg(2250 - 1575).arg(1350 - 1215)}));
    host.tabs->setEnabled(false);
    QTest::mouseMove(window, QPoint(10 + 50, 10 + 20));
    EXPECT_EQ(moves.size(), 2);
}

TEST(NewTabControl, DisabledControlAnswersNothingAndIgnoresInput)
{
    TabHost host;
    host.tabs->setCurrentTab(2);
    host.tabs->setCaption(1, QStringLiteral("Pictures"));
    host.clicks.clear();
    QStringList changed;
    host.tabs->PropertyChangedNotice.connect([&](const QString &key) { changed << key; });
    int mouseEvents = 0;
    host.tabs->MouseDown.connect([&](int &, int &, double &, double &) { ++mouseEvents; });
    host.tabs->MouseUp.connect([&](int &, int &, double &, double &) { ++mouseEvents; });

    host.tabs->setEnabled(false);
    EXPECT_FALSE(host.tabs->Enabled());
    EXPECT_TRUE(host.tabs->windowEnabled()); // the window itself stays enabled
    EXPECT_EQ(host.tabs->CurrentTab(), 0);
    EXPECT_EQ(host.tabs->Tabs(), 0);
    EXPECT_EQ(host.tabs->ForeColor(), 0u);
    EXPECT_EQ(host.tabs->BackColor(), 0u);
    EXPECT_EQ(host.tabs->Caption(1), QString());
    EXPECT_FALSE(host.tabs->Font().has_value());
    EXPECT_FALSE(host.tabs->CaptionLabel(1).enabled());

    host.tabs->setCurrentTab(3);
    host.tabs->setForeColor(RGB(255, 0, 0));
    host.tabs->setBackColor(RGB(255, 0, 0));
    host.tabs->setCaption(1, QStringLiteral("Videos"));
    host.tabs->setFont(OriginalFont(QStringLiteral("Arial"), 20));
    QTest::mouseClick(host.tabs, Qt::LeftButton, {}, QPoint(298, 85)); // band of tab 3, off its label
    QTest::mouseClick(host.tabs, Qt::LeftButton, {}, QPoint(50, 90));  // caption label 1
    EXPECT_TRUE(host.clicks.isEmpty());
    EXPECT_EQ(mouseEvents, 0);
    support::SaveSnapshot(host.tabs, QStringLiteral("newtabcontrol_disabled"));

    // Gradient still works while disabled.
    host.tabs->setGradient(true);
    EXPECT_TRUE(host.tabs->Gradient());
    EXPECT_EQ(changed, (QStringList{"Enabled", "Gradient"}));

    host.tabs->setEnabled(true);
    EXPECT_EQ(host.tabs->CurrentTab(), 2);
    EXPECT_EQ(host.tabs->ForeColor(), SystemColour::ButtonText);
    EXPECT_EQ(host.tabs->Caption(1), QStringLiteral("Pictures"));
    EXPECT_TRUE(host.tabs->CaptionLabel(1).enabled());
}

TEST(NewTabControl, CaptionsChangeOnlyWhenTheTextDiffers)
{
    TabHost host;
    QStringList changed;
    host.tabs->PropertyChangedNotice.connect([&](const QString &key) { changed << key; });
    EXPECT_EQ(host.tabs->Caption(2), QStringLiteral("Tab2"));
    EXPECT_TRUE(host.tabs->setCaption(2, QString())); // same as the last caption given: none yet
    EXPECT_EQ(host.tabs->Caption(2), QStringLiteral("Tab2"));
    EXPECT_TRUE(host.tabs->setCaption(2, QStringLiteral("Videos (1,234)")));
    EXPECT_TRUE(host.tabs->setCaption(2, QStringLiteral("Videos (1,234)")));
    EXPECT_EQ(host.tabs->Caption(2), QStringLiteral("Videos (1,234)"));
    EXPECT_EQ(changed, QStringList{"Caption"});

    for (int bad : {0, 4, -1}) {
        SCOPED_TRACE(bad);
        bool ok = true;
        EXPECT_EQ(host.tabs->Caption(bad, &ok), QString());
        EXPECT_FALSE(ok);
        EXPECT_FALSE(host.tabs->setCaption(bad, QStringLiteral("x")));
    }
    EXPECT_EQ(changed.size(), 1);
}

TEST(NewTabControl, ForeColorAndFontReachTheCaptionLabels)
{
    TabHost host;
    const QFont arial = OriginalFont(QStringLiteral("Arial"), 9.75);
    host.tabs->setForeColor(RGB(0, 0, 255));
    host.tabs->setFont(arial);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(host.tabs->CaptionLabel(i).foreColor(), RGB(0, 0, 255));
        EXPECT_EQ(host.tabs->CaptionLabel(i).font(), arial);
    }
    EXPECT_EQ(host.tabs->Font().value().family(), arial.family());
}

TEST(NewTabControl, StoresItsPropertiesAndStartsWithoutACurrentTab)
{
    TabHost host;
    host.tabs->setGradient(true);
    host.tabs->setCurrentTab(2);
    PropertyBag bag;
    host.tabs->save(bag);
    EXPECT_EQ(bag.ReadProperty(QStringLiteral("Gradient")), QVariant(true));
    EXPECT_EQ(bag.ReadProperty(QStringLiteral("Tab")).toInt(), 2);
    EXPECT_FALSE(bag.contains(QStringLiteral("Caption")));

    ui::Form form;
    NewTabControl loaded(&form);
    loaded.load(bag);
    loaded.resize(300, 100);
    showHost(form);
    EXPECT_TRUE(loaded.Gradient());
    EXPECT_EQ(loaded.CurrentTab(), 0); // "Tab" is not read
    EXPECT_EQ(loaded.Tabs(), 3);
    EXPECT_EQ(loaded.TabLocation(), 1);
}

TEST(NewTabControl, LoadingAppliesStoredValuesInOrder)
{
    struct Case {
        const char *name;
        QVariantMap stored;
        bool enabled;
        Colour backColor; // the field, as written back
        Colour foreColor;
        qint16 tabs;
    };
    const Case cases[] = {
        {"defaults", {}, true, SystemColour::ButtonFace, SystemColour::ButtonText, 3},
        {"colours", {{"BackColor", 0x123456u}, {"ForeColor", 0xFFu}}, true, 0x123456u, 0xFFu, 3},
        // Gradient is read before BackColor, whose let it then drops.
        {"gradient on", {{"Gradient", true}, {"BackColor", 0x123456u}}, true, 0, SystemColour::ButtonText, 3},
        // Disabled: the colour and font lets do nothing, the fields keep their first values.
        {"disabled", {{"Enabled", false}, {"BackColor", 0x123456u}, {"ForeColor", 0xFFu}}, false, 0, 0, 3},
        {"two tabs", {{"Tabs", 2}}, true, SystemColour::ButtonFace, SystemColour::ButtonText, 2},
        {"no tabs", {{"Tabs", 0}}, true, SystemColour::ButtonFace, SystemColour::ButtonText, 3},
        {"negative tabs", {{"Tabs", -4}}, true, SystemColour::ButtonFace, SystemColour::ButtonText, 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        PropertyBag bag;
        for (auto it = c.stored.begin(); it != c.stored.end(); ++it)
            bag.WriteProperty(it.key(), it.value());
        ui::Form form;
        form.resize(320, 120);
        NewTabControl tabs(&form);
        tabs.load(bag);
        tabs.setGeometry(0, 0, 300, 100);
        showHost(form);
        EXPECT_EQ(tabs.Enabled(), c.enabled);
        EXPECT_EQ(tabs.windowEnabled(), c.enabled);
        if (c.enabled) {
            EXPECT_EQ(tabs.Tabs(), c.tabs);
        }
        EXPECT_EQ(tabs.TabWidth(), 4500 / c.tabs);
        PropertyBag out;
        tabs.save(out);
        EXPECT_EQ(out.ReadProperty(QStringLiteral("BackColor"), SystemColour::ButtonFace).toUInt(), c.backColor);
        EXPECT_EQ(out.ReadProperty(QStringLiteral("ForeColor"), SystemColour::ButtonText).toUInt(), c.foreColor);
    }
}

TEST(NewTabControl, OtherTabCountsStillMarkThreeTabs)
{
    PropertyBag bag;
    bag.WriteProperty(QStringLiteral("Tabs"), 4);
    ui::Form form;
    form.resize(320, 120);
    NewTabControl tabs(&form);
    tabs.load(bag);
    tabs.setGeometry(0, 0, 300, 100);
    showHost(form);
    // Tabs of 75 pixels, the third reaching to the right edge.
    EXPECT_EQ(tabs.TabWidth(), 1125);
    EXPECT_EQ(tabs.DoubleTabWidth(), 2250);
    const QImage image = tabs.surface().image();
    EXPECT_EQ(image.pixel(75, 85) & 0xFFFFFF, 0u);
    EXPECT_EQ(image.pixel(150, 85) & 0xFFFFFF, 0u);
    EXPECT_EQ(image.pixel(225, 85) & 0xFFFFFF, support::RgbOf(NewTabControl::PanelColour));
    tabs.setCurrentTab(1);
    QTest::mouseClick(&tabs, Qt::LeftButton, {}, QPoint(260, 80));
    EXPECT_EQ(tabs.CurrentTab(), 3);
    support::SaveSnapshot(&tabs, QStringLiteral("newtabcontrol_four_tabs"));
}

TEST(NewTabControl, OtherTabLocationsPaintNothing)
{
    for (int location : {0, 2, 3, 9}) {
        SCOPED_TRACE(location);
        PropertyBag bag;
        bag.WriteProperty(QStringLiteral("TabLocation"), location);
        ui::Form form;
        NewTabControl tabs(&form);
        tabs.load(bag);
        tabs.setGeometry(0, 0, 300, 100);
        showHost(form);
        tabs.setCurrentTab(1);
        EXPECT_TRUE(tabs.mask().isEmpty());
        EXPECT_EQ(tabs.RegionPointCount(), 0);
        EXPECT_EQ(tabs.surface().image().pixel(150, 0) & 0xFFFFFF, support::RgbOf(NewTabControl::PanelColour));
    }
}

TEST(NewTabControl, NewControlTakesTheContainersFontName)
{
    ui::Form form;
    form.setSurfaceFont(OriginalFont(QStringLiteral("Times New Roman"), 14));
    NewTabControl tabs(&form);
    tabs.initNew();
    EXPECT_EQ(tabs.Font().value().family(), form.font().family());
    EXPECT_EQ(tabs.ForeColor(), SystemColour::ButtonText);
    EXPECT_EQ(tabs.BackColor(), SystemColour::ButtonFace);
    EXPECT_EQ(tabs.CurrentTab(), 0);
    EXPECT_EQ(tabs.PreviousTab(), 0);
}

} // namespace
