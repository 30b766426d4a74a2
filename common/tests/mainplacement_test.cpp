// The main windows' shared placement arithmetic: the centred start and what
// the closing stores.
#include "common/MainPlacement.h"

#include <gtest/gtest.h>

using namespace mainplacement;

namespace {

TEST(MainPlacement, AWindowIsCentredOnHalfOfWhatTheWorkAreaLeaves)
{
    EXPECT_EQ(Centred(19200, 9600), 4800);
    EXPECT_EQ(Centred(14400, 6780), 3810);
    EXPECT_EQ(Centred(9601, 9600), 0.5) << "an odd difference leaves a half twip";
    EXPECT_EQ(Centred(9000, 9600), -300) << "a larger window starts left of the work area";
}

TEST(MainPlacement, TheClosingStoresByTheLastStateTheResizeSaw)
{
    const QString yes = QStringLiteral("Yes"), no = QStringLiteral("No");
    ClosingState normal;
    normal.left = -60;
    normal.top = 300;
    normal.width = 12000;
    normal.height = 9000;
    normal.workAreaWidth = 19200;
    normal.workAreaHeight = 14400;

    ClosingState maximised = normal;
    maximised.lastStateMaximised = true;
    ClosingState maximisedAndMinimised = maximised; // minimised from the maximised state
    maximisedAndMinimised.positionKept = false;
    ClosingState minimised = normal;
    minimised.positionKept = false;
    minimised.left = -32000;
    ClosingState narrow = normal;
    narrow.workAreaWidth = 10000;
    narrow.workAreaHeight = 8000;
    ClosingState fractional = normal; // a position between two twips
    fractional.left = -120.4;
    fractional.top = 150.5;
    ClosingState roundedUp = normal;
    roundedUp.left = 151.5;
    roundedUp.top = 300.6;

    const struct {
        const char *name;
        ClosingState state;
        SavedPlacement saved;
    } cases[] = {
        {"maximised: only that", maximised, {yes, {}, {}, {}, {}}},
        {"minimised after maximised", maximisedAndMinimised, {yes, {}, {}, {}, {}}},
        {"minimised: no position", minimised, {no, {}, {}, 12000, 9000}},
        {"off the left: stored at 0", normal, {no, 0, 300, 12000, 9000}},
        {"bounded by the work area", narrow, {no, 0, 300, 10000, 8000}},
        {"halves to even", fractional, {no, 0, 150, 12000, 9000}},
        {"halves to even, upwards", roundedUp, {no, 152, 301, 12000, 9000}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ClosingPlacement(c.state), c.saved) << c.name;
}

} // namespace
