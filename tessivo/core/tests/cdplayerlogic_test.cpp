// The CD player's rules without its window: commands, the first track, the
// caption and label texts, and the sequencing table of the playing half.
#include "common/ProgramVariables.h"
#include "tessivo/core/CdPlayerLogic.h"
#include "tests/support/FakeDrives.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace tessivo;
using namespace tessivo::cdplayer;

namespace {

class CdCommands : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto source = std::make_shared<support::FakeDriveSource>();
        source->list = {support::FakeDriveSource::drive(QStringLiteral("/"), drivetype::Fixed),
                        support::FakeDriveSource::drive(QStringLiteral("/dev/sr0"), drivetype::CdRom),
                        support::FakeDriveSource::drive(QStringLiteral("/media/disc"), drivetype::CdRom)};
        source->list.back().device = QStringLiteral("/dev/sr1");
        FileSystem = std::make_shared<FileSystemObject>(source);
    }
    void TearDown() override { FileSystem = nullptr; }
};

QList<int> Identity(int low, int high)
{
    QList<int> out;
    for (int n = low; n <= high; ++n)
        out << n;
    return out;
}

} // namespace

TEST_F(CdCommands, NameADriveOfTheListAndPerhapsATrack)
{
    const struct {
        const char *command;
        const char *drive; // "" for none
        int track;
    } cases[] = {
        {"/dev/sr0", "/dev/sr0", 0},
        {"/dev/sr0/", "/dev/sr0", 0},
        {"  /dev/sr0  ", "/dev/sr0", 0},
        {"/media/disc/", "/media/disc", 0},
        {"/dev/sr1", "/media/disc", 0}, // by its device node
        {"cdda://sr0", "/dev/sr0", 0},
        {"cdda://sr0/Track07.cda", "/dev/sr0", 7},
        {"cdda://sr0/TRACK07.CDA", "/dev/sr0", 7},
        {"cdda://sr0/Track99.cda", "/dev/sr0", 99}, // the disc decides whether it has it
        {"cdda://sr1/Track02.cda", "/media/disc", 2},
        {"/", "/", 0}, // the fixed disk: a drive, but no CD drive
        {"cdda://sr0/Track00.cda", "", 0},
        {"cdda://sr0/TrackAB.cda", "", 0},
        {"cdda://sr0/Track7.cda", "", 0},
        {"cdda://sr9/Track01.cda", "", 0},
        {"/dev/sr9", "", 0},
        {"/dev/sr0\n/dev/sr1", "", 0},
        {"D:\\Track05.cda", "", 0},
    };
    for (const auto &c : cases) {
        const CommandTarget target = ReadCommand(QString::fromLatin1(c.command), FileSystem.get());
        EXPECT_FALSE(target.empty) << c.command;
        EXPECT_EQ(target.drive ? target.drive->Path() : QString(), QString::fromLatin1(c.drive)) << c.command;
        EXPECT_EQ(target.track, c.track) << c.command;
    }
    EXPECT_FALSE(ReadCommand(QString(10000, QLatin1Char('x')), FileSystem.get()).drive);
    EXPECT_TRUE(ReadCommand(QStringLiteral("   "), FileSystem.get()).empty);
    EXPECT_FALSE(ReadCommand(QStringLiteral("/dev/sr0"), nullptr).drive);
}

TEST(CdPlayerLogic, TheFirstTrackOfALoad)
{
    const QSet<int> ticks{2, 5};
    const auto ticked = [&ticks](int n) { return ticks.contains(n); };
    const auto none = [](int) { return false; };
    // The pass takes from the end of its order: 5, 4, 3, 2, 1, then a new pass.
    audioplaylist::RandomPass pass(Identity);
    EXPECT_EQ(StartTrack(7, 10, 0, false, none, pass), 7);
    EXPECT_EQ(StartTrack(11, 10, 0, false, none, pass), 1) << "a track the disc does not have counts as none";
    EXPECT_EQ(StartTrack(0, 10, 0, false, none, pass), 1);
    EXPECT_EQ(StartTrack(0, 10, 3, true, ticked, pass), 2);
    EXPECT_EQ(StartTrack(0, 10, 3, false, ticked, pass), 1) << "the option cannot be chosen";
    EXPECT_EQ(StartTrack(0, 10, 3, true, none, pass), 1);
    pass.start(5);
    QList<int> order;
    for (int i = 0; i < 6; ++i)
        order << StartTrack(0, 5, 2, false, none, pass);
    EXPECT_EQ(order, (QList<int>{5, 4, 3, 2, 1, 5})) << "the pass's last track does not come twice";
    EXPECT_EQ(StartTrack(3, 5, 2, false, none, pass), 3) << "a named track wins over the pass";
}

TEST(CdPlayerLogic, CaptionAndLabelTexts)
{
    const struct {
        bool minimised;
        const char *song, *discTitle, *titleLabel;
        int drives;
        const char *caption;
    } captions[] = {
        {false, "Rain", "", "Track 03", 1, " CD Player"},    {false, "Rain", "", "Track 03", 2, " CD Player (sr1)"},
        {true, "Rain", "Album", "Track 03", 2, " Rain"},     {true, "Unknown", "Album", "Track 03", 1, " Unknown"},
        {true, "Track03", "Album", "Track 03", 1, " Album"}, {true, "Track03", "", "Track 03", 1, "Track 03"},
    };
    for (const auto &c : captions)
        EXPECT_EQ(WindowCaption(c.minimised, QString::fromLatin1(c.song), QString::fromLatin1(c.discTitle),
                                QString::fromLatin1(c.titleLabel), c.drives, QStringLiteral("sr1")),
                  QString::fromLatin1(c.caption));

    EXPECT_EQ(LabelText(QString()), QStringLiteral("Unknown"));
    EXPECT_EQ(LabelText(QStringLiteral("<b>x</b>")), QStringLiteral("<b>x</b>"));
    EXPECT_EQ(YearText(0), QStringLiteral("Unknown"));
    EXPECT_EQ(YearText(1999), QStringLiteral("1999"));
    EXPECT_EQ(DefaultTrackTitle(7), QStringLiteral("Track07"));
    EXPECT_EQ(DefaultTrackTitle(12), QStringLiteral("Track12"));
    EXPECT_EQ(SongLabelText(QStringLiteral("Track03"), 3), QStringLiteral("Unknown"));
    EXPECT_EQ(SongLabelText(QStringLiteral("Track03"), 4), QStringLiteral("Track03"));
    EXPECT_EQ(SongLabelText(QStringLiteral("Rain"), 3), QStringLiteral("Rain"));
    EXPECT_EQ(TrackLabelText(5), QStringLiteral("Track 05"));
    EXPECT_EQ(TracksStatus(5), QStringLiteral("5 tracks"));
    EXPECT_EQ(TracksStatus(12), QStringLiteral("12 tracks"));
    const QString blanks(8, QLatin1Char(' '));
    EXPECT_EQ(TotalTimeStatus(QStringLiteral("04:05:10") + QString(3, QChar(0))),
              QStringLiteral("Total time:  04:05") + blanks);
    EXPECT_EQ(TotalTimeStatus(QStringLiteral("100:05:10")), QStringLiteral("Total time:  100:05") + blanks);
    EXPECT_EQ(TotalTimeStatus(QString(11, QChar(0))), QStringLiteral("Total time:  ") + blanks);
}

TEST(CdPlayerLogic, PositionLengthStepAndNoticeTexts)
{
    const std::optional<Position> p = ReadPosition(QStringLiteral("03:01:27"));
    ASSERT_TRUE(p);
    EXPECT_EQ(p->track, 3);
    EXPECT_EQ(p->seconds, 87);
    EXPECT_EQ(p->clock, QStringLiteral("01:27"));
    for (const QString &bad : {QString(), QStringLiteral("03:01"), QStringLiteral("ab:01:27"),
                               QStringLiteral("03-01-27"), QString(8, QChar(0))})
        EXPECT_FALSE(ReadPosition(bad)) << bad.toStdString();
    EXPECT_EQ(LengthSeconds(QStringLiteral("04:05:10")), 245);
    EXPECT_EQ(LengthSeconds(QString(8, QChar(0))), 0);

    const struct {
        int max, step;
    } steps[] = {{25, 2}, {35, 4}, {2, 0}, {5, 0}, {15, 2}, {120, 12}, {245, 24}};
    for (const auto &c : steps)
        EXPECT_EQ(LargeChange(c.max), c.step) << c.max;

    const QString line = QStringLiteral("\r\n(Length - ");
    EXPECT_EQ(NoticeText(QStringLiteral("Unknown"), QStringLiteral("Unknown"), QStringLiteral("Track 03"),
                         QStringLiteral("/ 00:02")),
              QStringLiteral("Track 03") + line + QStringLiteral("0:02)"));
    EXPECT_EQ(NoticeText(QStringLiteral("Ana"), QStringLiteral("Rain"), QStringLiteral("Track 03"),
                         QStringLiteral("/ 04:05")),
              QStringLiteral("Ana - Rain") + line + QStringLiteral("4:05)"));
    EXPECT_EQ(NoticeText(QStringLiteral("Ana"), QStringLiteral("Unknown"), QStringLiteral("Track 03"),
                         QStringLiteral("/ 14:05")),
              QStringLiteral("Ana - Track 03") + line + QStringLiteral("14:05)"));
}

TEST(CdPlayerLogic, WhatFollowsATrackByOptionAndContinuousPlay)
{
    const struct {
        const char *situation;
        TickState state;
        TickStep step;
    } cases[] = {
        // stopped, ready, position track, current, count, option, Check1
        {"0: the last track ends", {true, true, 5, 5, 5, 0, false}, TickStep::StopAtEnd},
        {"1: the last of 3 ends", {true, true, 3, 3, 3, 1, false}, TickStep::FirstTrack},
        {"2: the last ends", {true, true, 5, 5, 5, 2, false}, TickStep::RandomTrack},
        {"3: the last ends", {true, true, 5, 5, 5, 3, false}, TickStep::SelectedTrack},
        {"ticked: the last ends", {true, true, 5, 5, 5, 1, true}, TickStep::Restart},
        {"no position read yet counts as the last", {true, true, 0, 5, 5, 0, false}, TickStep::StopAtEnd},
        {"stopped at another track", {true, true, 2, 2, 5, 0, false}, TickStep::Nothing},
        {"stopped without a disc", {true, false, 5, 5, 5, 0, false}, TickStep::Close},
        {"0: the disc moves on by itself", {false, true, 3, 2, 5, 0, false}, TickStep::FollowDisc},
        {"1: the disc moves on by itself", {false, true, 3, 2, 5, 1, false}, TickStep::FollowDisc},
        {"2: a track ends while playing on", {false, true, 3, 2, 5, 2, false}, TickStep::RandomTrack},
        {"3: a track ends while playing on", {false, true, 3, 2, 5, 3, false}, TickStep::SelectedTrack},
        {"ticked: a track ends", {false, true, 3, 2, 5, 0, true}, TickStep::Restart},
        {"playing in the track", {false, true, 2, 2, 5, 0, false}, TickStep::Nothing},
        {"an empty position", {false, true, 0, 2, 5, 1, false}, TickStep::Nothing},
        {"a position past the disc", {false, true, 9, 2, 5, 1, false}, TickStep::Nothing},
        {"paused or open: not stopped, never closes", {false, false, 0, 2, 5, 0, false}, TickStep::Nothing},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TickRule(c.state), c.step) << c.situation;
}

TEST(CdPlayerLogic, TheNextTrackTheRestartAndTheSlidersMoves)
{
    const struct {
        int sequence, current, count;
        NextStep::Kind kind;
        int row;
    } next[] = {
        {0, 2, 5, NextStep::Row, 3},     {0, 5, 5, NextStep::Nothing, 0},     {1, 2, 5, NextStep::Row, 3},
        {1, 3, 3, NextStep::Row, 1},     {2, 5, 5, NextStep::RandomTrack, 0}, {3, 5, 5, NextStep::SelectedTrack, 0},
        {7, 2, 5, NextStep::Nothing, 0}, {1, 0, 0, NextStep::Nothing, 0},
    };
    for (const auto &c : next) {
        const NextStep step = NextTrackRule(c.sequence, c.current, c.count);
        EXPECT_EQ(step.kind, c.kind) << c.sequence << " at " << c.current << " of " << c.count;
        EXPECT_EQ(step.row, c.row) << c.sequence << " at " << c.current << " of " << c.count;
    }

    EXPECT_EQ(RestartRow(QStringLiteral("00:01"), 1, 1, 10), 10) << "the first seconds of track 1: the last track";
    EXPECT_EQ(RestartRow(QStringLiteral("00:00"), 5, 4, 10), 3);
    EXPECT_EQ(RestartRow(QStringLiteral("00:05"), 5, 4, 10), std::nullopt) << "later: the track's start";

    const struct {
        int value, max, offset;
        PositionMove::Kind kind;
        int step;
    } moves[] = {
        {0, 60, 12000, PositionMove::Back, 12000}, // to the start, once
        {0, 60, 0, PositionMove::Stay, 0},         {30, 60, 12000, PositionMove::Forward, 18000},
        {10, 60, 12500, PositionMove::Back, 2500}, {60, 60, 12000, PositionMove::NextTrack, 0},
        {12, 60, 12000, PositionMove::Stay, 0},
    };
    for (const auto &c : moves) {
        const PositionMove m = PositionRule(c.value, c.max, c.offset);
        EXPECT_EQ(m.kind, c.kind) << c.value << " from " << c.offset;
        EXPECT_EQ(m.stepMs, c.step) << c.value << " from " << c.offset;
    }
}
