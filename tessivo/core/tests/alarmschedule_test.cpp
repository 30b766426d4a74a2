// The alarm clock's schedule without a window, in Europe/Berlin across the
// summer-time changes: the next alarm, the check's decisions (late ticks
// still ring, long gaps do not), the snooze text, the minimised caption and
// the stored settings read back.
#include "tessivo/core/AlarmSchedule.h"

#include <QTimeZone>
#include <gtest/gtest.h>

using namespace tessivo::alarm;

namespace {

const QTimeZone Berlin("Europe/Berlin");
QDateTime at(int y, int m, int d, int h, int min, int s = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, min, s), Berlin);
}
// Monday to Friday, as stored by default.
const std::array<bool, 7> Weekdays = DaysFromSetting(QStringLiteral("0111110"));

} // namespace

TEST(AlarmSchedule, TheNextAlarmIsTodayOrTheSameTimeOnTheNextCalendarDay)
{
    const QTime seven(7, 0);
    EXPECT_EQ(NextAlarmAfter(at(2026, 3, 2, 6, 59, 59), seven), at(2026, 3, 2, 7, 0));
    EXPECT_EQ(NextAlarmAfter(at(2026, 3, 2, 7, 0, 30), seven), at(2026, 3, 3, 7, 0)) << "its own minute: tomorrow";
    EXPECT_EQ(NextAlarmAfter(at(2026, 3, 2, 7, 30), seven), at(2026, 3, 3, 7, 0));
    // The time set to the current minute or the next.
    EXPECT_EQ(NextAlarmAfter(at(2026, 3, 2, 12, 34, 10), QTime(12, 34)), at(2026, 3, 3, 12, 34));
    EXPECT_EQ(NextAlarmAfter(at(2026, 3, 2, 12, 34, 10), QTime(12, 35)), at(2026, 3, 2, 12, 35));
    // Saturday 28 March 2026 to Sunday: 23 hours, the clock goes forward.
    const QDateTime saturday = at(2026, 3, 28, 7, 0, 1);
    const QDateTime sunday = NextAlarmAfter(saturday, seven);
    EXPECT_EQ(sunday, at(2026, 3, 29, 7, 0));
    EXPECT_EQ(at(2026, 3, 28, 7, 0).secsTo(sunday), 23 * 3600);
    // A time the spring change skips rings where the zone puts it, after the gap.
    const QDateTime skipped = NextAlarmAfter(at(2026, 3, 28, 23, 0), QTime(2, 30));
    EXPECT_EQ(skipped.date(), QDate(2026, 3, 29));
    EXPECT_EQ(skipped.time(), QTime(3, 30));
    // One the autumn change repeats rings once: one instant.
    const QDateTime repeated = NextAlarmAfter(at(2026, 10, 24, 23, 0), QTime(2, 30));
    EXPECT_EQ(repeated.date(), QDate(2026, 10, 25));
    EXPECT_EQ(NextAlarmAfter(repeated.addSecs(1), QTime(2, 30)).date(), QDate(2026, 10, 26));
}

TEST(AlarmSchedule, TheCheckRingsFromItsSecondUpToAnHourLateOnTickedDaysOnly)
{
    const QDateTime monday = at(2026, 3, 2, 7, 0);
    EXPECT_EQ(Check(at(2026, 3, 2, 6, 59, 59), monday, Weekdays), Decision::Wait);
    EXPECT_EQ(Check(monday, monday, Weekdays), Decision::Ring);
    EXPECT_EQ(Check(at(2026, 3, 2, 7, 0, 2), monday, Weekdays), Decision::Ring) << "07:00:00 skipped by the ticks";
    EXPECT_EQ(Check(at(2026, 3, 2, 8, 0), monday, Weekdays), Decision::Ring) << "an hour late";
    EXPECT_EQ(Check(at(2026, 3, 2, 8, 5), monday, Weekdays), Decision::Missed);
    EXPECT_EQ(NextAlarmAfter(at(2026, 3, 2, 8, 5), QTime(7, 0)), at(2026, 3, 3, 7, 0));
    const QDateTime saturday = at(2026, 3, 7, 7, 0);
    EXPECT_EQ(Check(saturday, saturday, Weekdays), Decision::Skip);
    EXPECT_EQ(NextAlarmAfter(saturday, QTime(7, 0)), at(2026, 3, 8, 7, 0));
    // Friday's ring snoozed past midnight: Saturday is not ticked.
    const QDateTime snoozed = at(2026, 3, 7, 0, 5);
    EXPECT_EQ(Check(snoozed, snoozed, Weekdays), Decision::Skip);

    // A week of ticks 0.2 to 1.9 s apart with a 40-minute gap over one 07:00:
    // each ticked day rings once.
    QDateTime now = at(2026, 3, 1, 6, 50);
    QDateTime next = NextAlarmAfter(now, QTime(7, 0));
    QList<QDate> rang;
    const int steps[] = {200, 1900, 700, 1300, 450};
    int i = 0;
    while (now < at(2026, 3, 8, 8, 0)) {
        now = now.addMSecs(steps[i++ % 5]);
        if (now.date() == QDate(2026, 3, 4) && now.time() > QTime(6, 40) && now.time() < QTime(6, 41))
            now = now.addSecs(40 * 60); // the machine slept over Wednesday's 07:00
        if (now.time().hour() == 7 && now.time().minute() == 30)
            now = now.addSecs(20 * 3600); // skip the quiet hours
        const Decision d = Check(now, next, Weekdays);
        if (d == Decision::Wait)
            continue;
        if (d == Decision::Ring)
            rang << now.date();
        next = NextAlarmAfter(now, QTime(7, 0));
    }
    EXPECT_EQ(rang, (QList<QDate>{QDate(2026, 3, 2), QDate(2026, 3, 3), QDate(2026, 3, 4), QDate(2026, 3, 5),
                                  QDate(2026, 3, 6)}));
}

TEST(AlarmSchedule, TheSnoozeTextCountsTheLastHour)
{
    const QDateTime ring = at(2026, 3, 2, 7, 0);
    EXPECT_EQ(SnoozeText(ring, ring.addSecs(600)), QStringLiteral("Snooze (10:00)"));
    EXPECT_EQ(SnoozeText(ring.addSecs(1), ring.addSecs(600)), QStringLiteral("Snooze (9:59)"));
    const QDateTime start = at(2026, 3, 2, 7, 0, 5);
    const QDateTime end = start.addSecs(150 * 60);
    EXPECT_EQ(SnoozeText(start, end), QStringLiteral("Snooze"));
    EXPECT_EQ(SnoozeText(at(2026, 3, 2, 7, 59, 59), end), QStringLiteral("Snooze"));
    EXPECT_EQ(SnoozeText(at(2026, 3, 2, 8, 0), end), QStringLiteral("Snooze (90:05)"));
    EXPECT_EQ(MinimisedCaption(true, QTime(0, 5)), QStringLiteral("12:05 AM"));
    EXPECT_EQ(MinimisedCaption(true, QTime(12, 0)), QStringLiteral("12:00 PM"));
    EXPECT_EQ(MinimisedCaption(true, QTime(13, 30)), QStringLiteral("01:30 PM"));
    EXPECT_EQ(MinimisedCaption(false, QTime(13, 30)), QStringLiteral(" Alarm Clock"));
}

TEST(AlarmSchedule, StoredSettingsReadBackSafely)
{
    EXPECT_EQ(TimeFromSetting(QStringLiteral("07:05:00")), QTime(7, 5));
    for (const char *text : {"7:5", "abc", "25:61:00", "", "07-05-00", "23:60:00"})
        EXPECT_EQ(TimeFromSetting(QString::fromLatin1(text)), QTime(8, 0)) << text;
    EXPECT_EQ(TimeFromSetting(QStringLiteral("23:59:59")), QTime(23, 59));
    EXPECT_EQ(TimeSettingText(QTime(7, 5)), QStringLiteral("07:05:00"));
    const struct {
        const char *text;
        const char *days;
    } masks[] = {{"01", "0100000"}, {"0111110111", "0111110"}, {"x1y", "0100000"}, {"", "0000000"}};
    for (const auto &c : masks)
        EXPECT_EQ(DaysSettingText(DaysFromSetting(QString::fromLatin1(c.text))), QString::fromLatin1(c.days)) << c.text;
    EXPECT_FALSE(StatusIsOn(QStringLiteral("Off")));
    for (const char *text : {"off", "ON", "On", ""})
        EXPECT_TRUE(StatusIsOn(QString::fromLatin1(text))) << text;
    EXPECT_EQ(PlayOptionFromSetting(QStringLiteral("5")), -1);
    EXPECT_EQ(PlayOptionFromSetting(QStringLiteral("9")), -1);
    EXPECT_EQ(PlayOptionFromSetting(QStringLiteral("x")), 0);
    EXPECT_EQ(PlayOptionFromSetting(QStringLiteral("3")), 3);
    EXPECT_EQ(VolumeFromSetting(QStringLiteral("150")), 100);
    EXPECT_EQ(VolumeFromSetting(QStringLiteral("-5")), 0);
    EXPECT_EQ(VolumeFromSetting(QStringLiteral("x")), 100);
    EXPECT_EQ(VolumeFromSetting(QStringLiteral("40")), 40);
    EXPECT_EQ(SnoozeMinutesFromSetting(QStringLiteral("0")), 10);
    EXPECT_EQ(SnoozeMinutesFromSetting(QStringLiteral("x")), 10);
    EXPECT_EQ(SnoozeMinutesFromSetting(QStringLiteral("100000")), 1440);
    EXPECT_EQ(SnoozeMinutesFromSetting(QStringLiteral("15")), 15);
}
