// The search windows' file types, patterns, name check, result order and
// placement, without any window.
#include "common/MediaSearchTypes.h"
#include "common/SearchPlacement.h"

#include <gtest/gtest.h>

using namespace mediasearch;

namespace {
QStringList split(const QString &patterns)
{
    EXPECT_TRUE(patterns.isEmpty() || patterns.endsWith(QLatin1Char(';'))) << patterns.toStdString();
    QStringList parts = patterns.split(QLatin1Char(';'));
    parts.removeLast();
    return parts;
}
} // namespace

TEST(MediaSearchTypes, TypePatternsOfTheTypeList)
{
    struct Case {
        int type;
        const char *name;
        int count;
        const char *first;
        const char *last;
    };
    const Case cases[] = {
        {0, "", 35, "*.bmp", "*.rmi"},
        {1, "", 17, "*.bmp", "*.cur"},
        {11, "", 8, "*.avi", "*.wmv"},
        {15, "", 10, "*.mp3", "*.rmi"},
        {3, "", 1, "*.gif", "*.gif"},
        {12, "beach*", 2, "beach*.avi", "beach*.ivf"},
        {20, "song", 2, "song.mid", "song.rmi"},
        {13, "", 5, "*.mpg", "*.mps"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.type);
        const QStringList patterns = split(TypePatterns(c.type, NamePrefix(QLatin1String(c.name))));
        ASSERT_EQ(patterns.size(), c.count);
        EXPECT_EQ(patterns.first(), QLatin1String(c.first));
        EXPECT_EQ(patterns.last(), QLatin1String(c.last));
    }
    EXPECT_EQ(TypePatterns(12, QStringLiteral("beach*")), QStringLiteral("beach*.avi;beach*.ivf;"));
    EXPECT_EQ(TypePatterns(3, QStringLiteral("*")), QStringLiteral("*.gif;"));
    // CD audio comes before MIDI in the combined entries.
    const QStringList all = split(TypePatterns(0, QStringLiteral("*")));
    EXPECT_EQ(all.indexOf(QStringLiteral("*.cda")) + 1, all.indexOf(QStringLiteral("*.mid")));
    for (int none : {-1, SearchTypeCount})
        EXPECT_EQ(TypePatterns(none, QStringLiteral("*")), QString());
}

TEST(MediaSearchTypes, CaptionsAndTheLongExtensionsTheyName)
{
    const QStringList captions = SearchTypeCaptions();
    ASSERT_EQ(captions.size(), SearchTypeCount);
    EXPECT_EQ(captions.first(), QStringLiteral("All supported media types"));
    EXPECT_EQ(captions.at(8), QStringLiteral("PCX images (*.pcx)"));
    EXPECT_EQ(captions.at(14), QStringLiteral("WMV video files (*.wmv)"));
    EXPECT_EQ(captions.at(18), QStringLiteral("WMA audio files (*.wma;*.asf)"));
    EXPECT_EQ(captions.last(), QStringLiteral("MIDI files (*.mid;*.midi;*.rmi)"));

    // Every extension a caption names is searched for, the long ones after the type's own patterns.
    for (int type = 0; type < SearchTypeCount; ++type) {
        SCOPED_TRACE(captions.at(type).toStdString());
        const QStringList searched = split(SearchPatternList(type, QStringLiteral("*")));
        const QStringList own = split(TypePatterns(type, QStringLiteral("*")));
        EXPECT_EQ(searched.mid(0, own.size()), own);
        const qsizetype open = captions.at(type).indexOf(QLatin1Char('('));
        if (open < 0)
            continue;
        const QString named = captions.at(type).mid(open + 1).chopped(1);
        for (QString pattern : named.split(QLatin1Char(';'))) {
            pattern = pattern.trimmed();
            EXPECT_TRUE(searched.contains(pattern)) << pattern.toStdString();
        }
    }
    EXPECT_EQ(SearchPatternList(4, QStringLiteral("x")), QStringLiteral("x.jpe;x.jpg;x.jpeg;"));
    EXPECT_TRUE(SearchTypeHasGroup(0, PatternGroup::CdAudio));
    EXPECT_TRUE(SearchTypeHasGroup(19, PatternGroup::CdAudio));
    EXPECT_FALSE(SearchTypeHasGroup(1, PatternGroup::CdAudio));
}

TEST(MediaSearchTypes, TheNameBoxKeepsNoPathNoExtensionNoQuestionMark)
{
    struct Case {
        QString pasted;
        QString kept;
    };
    const Case cases[] = {
        {QStringLiteral("../x"), QStringLiteral("x")},
        {QStringLiteral("a/b"), QStringLiteral("ab")},
        {QStringLiteral("**"), QStringLiteral("**")},
        {QStringLiteral("beach*"), QStringLiteral("beach*")},
        {QStringLiteral("a\"b.c/d:e<f>g?h\\i|j"), QStringLiteral("abcdefghij")},
        {QStringLiteral("tab\there\nnew\x7f"), QStringLiteral("tabherenew")},
        {QStringLiteral("-rf été"), QStringLiteral("-rf été")},
        {QString(255, QLatin1Char('n')), QString(255, QLatin1Char('n'))},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FilteredSearchName(c.pasted), c.kept) << c.pasted.toStdString();
    EXPECT_EQ(NamePrefix(QString()), QStringLiteral("*"));
    EXPECT_EQ(NamePrefix(QStringLiteral("x")), QStringLiteral("x"));
}

TEST(MediaSearchTypes, ResultsSortByPathIgnoringCaseAndTrackLines)
{
    QStringList paths{QStringLiteral("/m/b.jpg"), QStringLiteral("/M/a.jpg"),     QStringLiteral("/m/A.jpg"),
                      QStringLiteral("/m/a.jpg"), QStringLiteral("/m/sub/c.png"), QStringLiteral("/m/B.gif")};
    SortSearchResults(paths);
    EXPECT_EQ(paths,
              (QStringList{QStringLiteral("/M/a.jpg"), QStringLiteral("/m/A.jpg"), QStringLiteral("/m/a.jpg"),
                           QStringLiteral("/m/B.gif"), QStringLiteral("/m/b.jpg"), QStringLiteral("/m/sub/c.png")}));
    EXPECT_EQ(TrackLine(1, QString()), QStringLiteral("Track01"));
    EXPECT_EQ(TrackLine(12, QString()), QStringLiteral("Track12"));
    EXPECT_EQ(TrackLine(3, QStringLiteral("Song")), QStringLiteral("Song"));
}

TEST(SearchPlacement, PositionFormCentresAboveTheMiddleNeverAboveTheArea)
{
    using searchplacement::Position;
    using searchplacement::PositionForm;
    const QSizeF own(5670, 6120);
    EXPECT_EQ(PositionForm({9600, 8000}, own), (Position{1965, 640}));
    // A small main window: Top 0, Left negative.
    EXPECT_EQ(PositionForm({3000, 4000}, own), (Position{-1335, 0}));
    // Halves to even: (7001 - 6000) / 2 - 300 = 200.5.
    EXPECT_EQ(PositionForm({9000, 7001}, {5000, 6000}).top, 200);
    EXPECT_EQ(PositionForm({9000, 7003}, {5000, 6000}).top, 202);
    EXPECT_EQ(PositionForm({9001, 7000}, {5000, 6000}).left, 2000.5);
}

TEST(SearchPlacement, MoveAsideOnceForAWindowAtTheCornerReachingIn)
{
    using searchplacement::MoveAsideFor;
    using searchplacement::Position;
    using searchplacement::Rect;
    const Rect own{2000, 1500, 5670, 6120};
    const QSizeF thumbnails(12000, 9000);
    struct Case {
        const char *what;
        bool moved;
        Rect opened;
        std::optional<Position> expected;
    };
    const Case cases[] = {
        {"at 0,0 reaching past the left", false, {0, 0, 2500, 1000}, Position{6330, 2880}},
        {"at 0,0 reaching past the top only", false, {0, 0, 1000, 1600}, Position{6330, 2880}},
        {"at 0,0 ending at the edges", false, {0, 0, 2000, 1500}, std::nullopt},
        {"elsewhere", false, {15, 0, 9000, 9000}, std::nullopt},
        {"lower down", false, {0, 30, 9000, 9000}, std::nullopt},
        {"moved once already", true, {0, 0, 9000, 9000}, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(MoveAsideFor(c.moved, c.opened, own, thumbnails), c.expected);
    }
    // A thumbnail window lower than the search window: Top 0; Left may be negative.
    EXPECT_EQ(MoveAsideFor(false, {0, 0, 9000, 9000}, own, {4000, 3000}), (Position{-1670, 0}));
}
