#include "common/FormUtilities.h"
#include "common/Mixer.h"
#include "platform/ui/Form.h"
#include "platform/ui/PictureBox.h"
#include "tests/support/FakeMixer.h"
#include "tests/support/Snapshot.h"

#include <QLineEdit>
#include <QListWidget>
#include <algorithm>
#include <gtest/gtest.h>

namespace {
QRgb row(const ui::PictureBox &box, int y)
{
    return box.surface().image().pixel(5, y) & 0xFFFFFF;
}

QRgb grey(int v)
{
    return static_cast<QRgb>((v << 16) | (v << 8) | v);
}

// A picture box of 20 x `heightTwips` on a form in twips.
std::unique_ptr<ui::PictureBox> target(ui::Form &form, int heightTwips)
{
    auto box = std::make_unique<ui::PictureBox>(&form);
    box->moveUnits(0, 0, 300, heightTwips);
    box->surface().setBackColor(RGB(0, 0, 255));
    return box;
}

} // namespace

using support::FakeMixer;

TEST(PaintGradient, DarkensEachBandAndStopsShortOfTheFarEdge)
{
    ui::Form form;
    auto box = target(form, 85 * 30); // bands of 30 twips, two pixels
    PaintGradient(box.get(), 255, 255, 255, 1);
    support::SaveSnapshot(box->surface().image(), QStringLiteral("gradient_dialog"));
    EXPECT_EQ(row(*box, 0), grey(252)); // lowered before the first band is filled
    EXPECT_EQ(row(*box, 1), grey(252));
    EXPECT_EQ(row(*box, 3), grey(249));
    EXPECT_EQ(row(*box, 2 * 42 - 1), grey(255 - 3 * 42));
    EXPECT_EQ(row(*box, 169), grey(0)); // the 85th band is black

    // 720 twips high: bands of 8 twips end at 680, the last rows keep their colour.
    auto shortBox = target(form, 720);
    PaintGradient(shortBox.get(), 255, 255, 255, 1);
    EXPECT_EQ(row(*shortBox, 45), grey(0));
    EXPECT_EQ(row(*shortBox, 47), 0x0000FFu);
}

TEST(PaintGradient, FromTheFarEdgeTheLastBandReachesTheStart)
{
    ui::Form form;
    auto box = target(form, 85 * 30);
    PaintGradient(box.get(), 255, 255, 255, 2);
    EXPECT_EQ(row(*box, 169), grey(252));
    EXPECT_EQ(row(*box, 167), grey(249));
    EXPECT_EQ(row(*box, 0), grey(0));

    // 720 twips high: the 85th band is stretched to the top edge.
    auto shortBox = target(form, 720);
    PaintGradient(shortBox.get(), 255, 255, 255, 2);
    EXPECT_EQ(row(*shortBox, 0), grey(0));
    EXPECT_EQ(row(*shortBox, 2), grey(0));

    // Directions outside 1 to 4 paint as 1; the command bar's grey start.
    for (int direction : {0, 5}) {
        auto other = target(form, 85 * 30);
        PaintGradient(other.get(), 238, 238, 238, direction);
        EXPECT_EQ(row(*other, 0), grey(235)) << direction;
        EXPECT_EQ(row(*other, 169), grey(0)) << direction;
    }

    // Direction 3: vertical bands from the left.
    ui::PictureBox wide(&form);
    wide.moveUnits(0, 0, 85 * 30, 300);
    PaintGradient(&wide, 255, 0, 0, 3);
    EXPECT_EQ(wide.surface().image().pixel(1, 5) & 0xFFFFFF, 0xFC0000u);
    EXPECT_EQ(wide.surface().image().pixel(169, 5) & 0xFFFFFF, 0u);
}

TEST(ShuffledOrder, IsAPermutationOrNothing)
{
    const auto order = ShuffledOrder(1, 1000);
    ASSERT_TRUE(order.has_value());
    QList<int> sorted = *order;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < 1000; ++i)
        ASSERT_EQ(sorted[i], i + 1);
    EXPECT_NE(*order, sorted); // one chance in 1000! of a false alarm

    EXPECT_FALSE(ShuffledOrder(5, 4).has_value());
    EXPECT_EQ(ShuffledOrder(3, 3).value(), QList<int>{3});
    QList<int> negative = ShuffledOrder(-2, 2).value();
    std::sort(negative.begin(), negative.end());
    EXPECT_EQ(negative, (QList<int>{-2, -1, 0, 1, 2}));
}

TEST(SortKeyedList, SortsByLowerCasedTextAndCutsTheKeys)
{
    const struct {
        QStringList input;
        int descending;
        QStringList entries; // elements 0 .. n-1 afterwards
    } cases[] = {
        {{QString()}, 0, {}},
        {{QString()}, 1, {}},
        {{"b;x.jpg", "a;y.jpg", "c.jpg", ""}, 0, {"y.jpg", "x.jpg", "c.jpg"}},
        {{"b;x.jpg", "a;y.jpg", "c.jpg", ""}, 1, {"c.jpg", "x.jpg", "y.jpg"}},
        {{"b", "A", "C", ""}, 0, {"A", "b", "C"}},
        // by character code: "_" before letters, digits before both
        {{"b", "_x", "9", ""}, 0, {"9", "_x", "b"}},
        // equal texts end in reverse order of their input, both ways
        {{"x;Pic.JPG", "x;pic.jpg", ""}, 0, {"pic.jpg", "Pic.JPG"}},
        {{"x;Pic.JPG", "x;pic.jpg", ""}, 1, {"pic.jpg", "Pic.JPG"}},
        // only the first ";" ends the key
        {{"2003;a;b.jpg", "1999;c.jpg", ""}, 0, {"c.jpg", "a;b.jpg"}},
    };
    for (const auto &c : cases) {
        const QStringList result = SortKeyedList(c.input, c.descending);
        ASSERT_EQ(result.size(), c.input.size());
        EXPECT_EQ(result.mid(0, c.entries.size()), c.entries) << c.input.join('|').toStdString();
    }
    EXPECT_EQ(SortKeyedList({QString()}, 0), QStringList{QString()});
    EXPECT_EQ(SortKeyedList({"b", "a", ""}, 1).last(), QString()); // descending keeps the empty one last
}

TEST(SortKeyedList, HandlesLargeLists)
{
    QStringList list;
    for (int i = 0; i < 20000; ++i)
        list << QStringLiteral("%1;f%2.jpg").arg((i * 7919) % 20000, 5, 10, QLatin1Char('0')).arg(i);
    list << QString();
    const QStringList sorted = SortKeyedList(list, 0);
    EXPECT_EQ(sorted.first(), QStringLiteral("f0.jpg"));
    for (int i = 0; i < 20000; ++i) {
        if ((i * 7919) % 20000 == 1) {
            EXPECT_EQ(sorted[1], QStringLiteral("f%1.jpg").arg(i));
        }
        if ((i * 7919) % 20000 == 19999) {
            EXPECT_EQ(sorted[19999], QStringLiteral("f%1.jpg").arg(i));
        }
    }
}

TEST(ListItemAtPoint, FindsTheItemUnderThePoint)
{
    ui::Form form;
    QListWidget list(&form);
    list.setGeometry(0, 0, 150, 200);
    form.show();
    for (int i = 0; i < 5; ++i)
        list.addItem(QStringLiteral("Item %1").arg(i));
    const QRect third = list.visualItemRect(list.item(2));
    EXPECT_EQ(ListItemAtPoint(&list, third.center().x() * 15.0, third.center().y() * 15.0), 2);
    EXPECT_EQ(ListItemAtPoint(&list, 15, 7), 0);
    const QRect last = list.visualItemRect(list.item(4));
    EXPECT_EQ(ListItemAtPoint(&list, 15, (last.bottom() + 20) * 15.0), -1);
    QLineEdit notAList(&form);
    EXPECT_EQ(ListItemAtPoint(&notAList, 15, 15), -1);
    list.clear();
    EXPECT_EQ(ListItemAtPoint(&list, 15, 15), -1);
}

TEST(Volume, StepsTheSpeakersKeepsCdAndWaveAtFullAndStopsAtTheEnds)
{
    FakeMixer fake;
    SetMixerBackend(&fake);
    fake.volumes[0] = 50;
    StepVolume(1);
    EXPECT_EQ(fake.calls, (QStringList{"0=51", "4=100", "5=100"}));
    fake.calls.clear();
    StepVolume(0);
    StepVolume(-3);
    EXPECT_EQ(fake.volumes[0], 49);
    fake.calls.clear();
    fake.volumes[0] = 100;
    StepVolume(1);
    fake.volumes[0] = 0;
    StepVolume(-1);
    EXPECT_TRUE(fake.calls.isEmpty());

    ToggleMute();
    EXPECT_TRUE(fake.mutes[7]);
    ToggleMute();
    EXPECT_FALSE(fake.mutes[7]);
    SetMixerBackend(nullptr);
    StepVolume(1); // no mixer: nothing happens
    ToggleMute();
}

TEST(FormUtilities, SelectsTextAndMeasuresWindows)
{
    QLineEdit edit(QStringLiteral("holiday.jpg"));
    SelectAllText(&edit);
    EXPECT_EQ(edit.selectedText(), QStringLiteral("holiday.jpg"));

    ui::Form form;
    form.setGeometry(50, 50, 200, 100);
    EXPECT_EQ(MeasureClientHeight(&form), 1500);
    EXPECT_GE(MeasureTitleHeight(&form), 0);
    EXPECT_GE(MeasureBorderWidth(&form), 0);
    EXPECT_EQ(MeasureTitleHeight(nullptr), 0);

    SetFormOnTop(&form, true);
    EXPECT_TRUE(form.onTop());
    SetFormOnTop(&form, false);
    EXPECT_FALSE(form.onTop());
}
