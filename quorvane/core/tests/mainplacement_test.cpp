#include "quorvane/core/MainPlacement.h"

#include <gtest/gtest.h>

using namespace quorvane;

namespace {

using namespace mainform;

TEST(MainPlacement, RestoresTheStoredPlacementWithinItsBounds)
{
    const int workW = 19200, workH = 14400; // 1280 x 960 pixels
    const struct {
        StoredPlacement stored;
        Placement expected;
    } cases[] = {
        {{}, {4800, 3810, 9600, 6780}},                   // nothing stored: centred, default size
        {{-500, -1, 12000, 8000}, {0, 0, 12000, 8000}},   // negative position: 0
        {{100, 200, 5000, 3000}, {100, 200, 9600, 6780}}, // too small: the minimum
        {{std::nullopt, 50, std::nullopt, 9000}, {4800, 50, 9600, 9000}},
        {{30000, 30000, 40000, 40000}, {30000, 30000, 40000, 40000}}, // no upper bound here
    };
    for (const auto &c : cases)
        EXPECT_EQ(RestoredPlacement(c.stored, workW, workH), c.expected);
    // A work area narrower than the window: the centre lies left of 0.
    EXPECT_EQ(RestoredPlacement({}, 9000, 6000).left, 0);
    // Halves of an odd difference round to even.
    EXPECT_EQ(RestoredPlacement({}, 9601, 6783).left, 0);
    EXPECT_EQ(RestoredPlacement({}, 9603, 6785).top, 2);
}

TEST(MainPlacement, FirstRunOffersTheTourTheOptionsOrNothing)
{
    const QString yes = QStringLiteral("Yes"), no = QStringLiteral("No"), none;
    const struct {
        bool character, engine, first;
        QString defined, shown;
        FirstRunStep expected;
    } cases[] = {
        // No character: button off; options on the first run until they were saved.
        {false, true, true, no, none, {false, FirstRunOffer::Options}},
        {false, true, true, yes, none, {false, FirstRunOffer::Nothing}},
        {false, true, false, no, none, {false, FirstRunOffer::Nothing}},
        // No speech engine: the same.
        {true, false, true, no, none, {false, FirstRunOffer::Options}},
        {true, false, true, QStringLiteral("yes"), none, {false, FirstRunOffer::Options}},
        // Both there: button on; the tour until it ran, then the options until saved.
        {true, true, true, no, none, {true, FirstRunOffer::Tour}},
        {true, true, true, yes, QStringLiteral("No"), {true, FirstRunOffer::Tour}},
        {true, true, true, no, yes, {true, FirstRunOffer::Options}},
        {true, true, true, yes, yes, {true, FirstRunOffer::Nothing}},
        {true, true, false, no, none, {true, FirstRunOffer::Nothing}},
    };
    for (const auto &c : cases) {
        const FirstRunStep step = FirstRunDecision({c.character, c.engine, c.first, c.defined, c.shown});
        EXPECT_EQ(step, c.expected) << c.character << c.engine << c.first << c.defined.toStdString() << "/"
                                    << c.shown.toStdString();
    }
}

} // namespace
