// The sleep timer's and the clock frame's rules without a window: the count
// of minutes, the steps of the minutes box, the stored values read back, the
// shut-down modes, the moving strip and the default place.
#include "tessivo/core/ClockFrameLogic.h"
#include "tessivo/core/SleepTimerLogic.h"

#include <QTimeZone>
#include <gtest/gtest.h>

using namespace tessivo;
using namespace tessivo::sleeptimer;

TEST(SleepTimerLogic, TheCountIsOfMinuteBoundariesAndHandsOverAtOneOrLess)
{
    const QTimeZone berlin("Europe/Berlin");
    const QDateTime on(QDate(2026, 3, 2), QTime(21, 0, 30), berlin);
    const QDateTime end = on.addSecs(5 * 60);
    EXPECT_EQ(RemainingMinutes(on, end), 5);
    EXPECT_EQ(RemainingMinutes(on.addSecs(29), end), 5) << "21:00:59 is still minute 21:00";
    EXPECT_EQ(RemainingMinutes(on.addSecs(30), end), 4);
    EXPECT_EQ(RemainingMinutes(on.addSecs(4 * 60), end), 1);
    EXPECT_EQ(RemainingMinutes(on.addSecs(20 * 60), end), -15);
    // Across the change to summer time the minutes are real minutes.
    const QDateTime night(QDate(2026, 3, 29), QTime(1, 58), berlin);
    EXPECT_EQ(RemainingMinutes(night, night.addSecs(5 * 60)), 5);
    for (int n : {1, 0, -3})
        EXPECT_TRUE(HandsOver(n)) << n;
    for (int n : {2, 12})
        EXPECT_FALSE(HandsOver(n)) << n;
    EXPECT_EQ(CountCaption(5), QStringLiteral("Sleep in 5 minutes"));
    EXPECT_EQ(CountMessage(-2), QStringLiteral("-2 minutes remaining"));
}

TEST(SleepTimerLogic, UpAndDownStepByQuartersWithinTheBounds)
{
    const struct {
        int from, up, down;
    } cases[] = {{30, 45, 15}, {15, 30, 5}, {7, 15, 5}, {890, 900, 885}, {900, 900, 885}, {5, 15, 5}, {20, 30, 15}};
    for (const auto &c : cases) {
        EXPECT_EQ(StepUp(c.from), c.up) << c.from;
        EXPECT_EQ(StepDown(c.from), c.down) << c.from;
    }
}

TEST(SleepTimerLogic, StoredValuesReadBackSafely)
{
    EXPECT_EQ(MinutesFromSetting(QStringLiteral("abc")), 30);
    EXPECT_EQ(MinutesFromSetting(QStringLiteral("3")), 5);
    EXPECT_EQ(MinutesFromSetting(QStringLiteral("9999")), 900);
    EXPECT_EQ(MinutesFromSetting(QStringLiteral("45")), 45);
    EXPECT_EQ(MinutesFromSetting(QString()), 30);
    for (const char *text : {"0", "4", "x", "", "1.5"})
        EXPECT_EQ(PlayOptionFromSetting(QString::fromLatin1(text)), 0) << text;
    EXPECT_EQ(PlayOptionFromSetting(QStringLiteral("2")), 2);
    EXPECT_TRUE(ShutdownFromSetting(QStringLiteral("1")));
    for (const char *text : {"0", "2", "True", ""})
        EXPECT_FALSE(ShutdownFromSetting(QString::fromLatin1(text))) << text;
    const struct {
        const char *text;
        int id;
    } ids[] = {{"1", 1},
               {"42", 42},
               {"x", 0},
               {"-3", 0},
               {"0", 0},
               {"99999999999", 0},
               {"", 0},
               {"2147483647", 2147483647},
               {"1; DROP TABLE x", 0}};
    for (const auto &c : ids)
        EXPECT_EQ(CheckedPlaylistId(QString::fromLatin1(c.text)), c.id) << c.text;
}

TEST(SleepTimerLogic, ShutDownModesNeverForceAndOutOfRangeIsInvalid)
{
    EXPECT_EQ(ActionOfMode(13), ShutdownAction::PowerOff);
    EXPECT_EQ(ActionOfMode(1), ShutdownAction::PowerOff);
    EXPECT_EQ(ActionOfMode(8), ShutdownAction::PowerOff);
    EXPECT_EQ(ActionOfMode(2), ShutdownAction::Reboot);
    EXPECT_EQ(ActionOfMode(6), ShutdownAction::Reboot);
    EXPECT_EQ(ActionOfMode(0), ShutdownAction::TerminateSession);
    EXPECT_EQ(ActionOfMode(4), ShutdownAction::TerminateSession);
    EXPECT_EQ(ActionOfMode(16), ShutdownAction::TerminateSession);
    EXPECT_EQ(ActionOfMode(31), ShutdownAction::Reboot);
    EXPECT_EQ(ActionOfMode(32), ShutdownAction::Invalid);
    EXPECT_EQ(ActionOfMode(-1), ShutdownAction::Invalid);
}

TEST(ClockFrameLogic, TheStripMovesByTimeAndALongTextLeavesWhollyBeforeReEntering)
{
    using clockframe::StripLeft;
    // 320 twips a second, whatever the ticks.
    EXPECT_DOUBLE_EQ(StripLeft(1000, 500, 2000, 1000), 680);
    // Sixty ticks of whole milliseconds, as a timer delivers them.
    const qint64 tickMs = 1000 / 60;
    double left = 1000;
    for (int i = 0; i < 60; ++i)
        left = StripLeft(left, 500, 2000, tickMs);
    EXPECT_NEAR(left, 1000 - 320 * (60 * tickMs) / 1000.0, 1e-9);
    EXPECT_DOUBLE_EQ(StripLeft(1000, 500, 2000, 0), 1000) << "no time, no move";
    // A text longer than the strip: still in while any of it shows.
    const double width = 5000;
    EXPECT_DOUBLE_EQ(StripLeft(-4000, width, 2000, 1000), -4320);
    EXPECT_GE(StripLeft(-4990, width, 2000, 10), -5000 + 0.0);
    // Out: in again at the right edge, moved on by what was left of the step.
    EXPECT_DOUBLE_EQ(StripLeft(-4990, width, 2000, 100), 1999 - 22);
    // The default place: centred, 600 twips above the middle.
    const QPointF place = clockframe::DefaultPlace(0, 0, 19200, 15360, 3480, 3660);
    EXPECT_DOUBLE_EQ(place.x(), (19200 - 3480) / 2.0);
    EXPECT_DOUBLE_EQ(place.y(), (15360 - 3660) / 2.0 - 600);
    const QPointF stored = clockframe::StoredPlace(QStringLiteral("abc"), QStringLiteral("300"), place);
    EXPECT_DOUBLE_EQ(stored.x(), 300);
    EXPECT_DOUBLE_EQ(stored.y(), place.y());
}
