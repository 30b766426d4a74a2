// The selection and sort dialog's rules without the window: boxes from the
// masks, the "all" boxes, the changed state, the checks and the masks saved.
#include "quorvane/core/SelectionSortModel.h"

#include <gtest/gtest.h>

using namespace quorvane;

using selection::Group;
using selection::SelectionSortModel;

namespace {

const QString DefaultPictures = QStringLiteral("11111111000000000001");
const QString DefaultVideos = QStringLiteral("11110000000000000000");
const QString DefaultAudios = QStringLiteral("11111100000000000000");

SelectionSortModel loaded(const QString &pictures = DefaultPictures, const QString &videos = DefaultVideos,
                          const QString &audios = DefaultAudios, int order = 1)
{
    SelectionSortModel m;
    m.Load(pictures, videos, audios, order, false);
    return m;
}

// Every box of a group as "1"/"0", the streaming ones included.
QString boxes(const SelectionSortModel &m, Group group)
{
    QString out;
    for (int box = 1; box <= SelectionSortModel::BoxCount(group); ++box)
        out += m.Type(group, box) ? QLatin1Char('1') : QLatin1Char('0');
    return out;
}

} // namespace

TEST(SelectionSortModel, TheMasksTickExactlyTheirOnes)
{
    const struct {
        const char *name;
        QString pictures, videos, audios;
        QString picBoxes, vidBoxes, audBoxes;
        bool allPictures, allVideos, allAudios, allTypes;
    } cases[] = {
        {"defaults", DefaultPictures, DefaultVideos, DefaultAudios, "111111111", "1110", "111110", true, true, true,
         true},
        {"no icons", "11111111000000000000", DefaultVideos, DefaultAudios, "111111110", "1110", "111110", false, true,
         true, false},
        {"short masks", "101", "1", "", "101000000", "1000", "000000", false, false, false, false},
        {"letters and a long mask", "1x1Y1111000000000001000000000", "1a1", "11111", "101011111", "1010", "111110",
         false, false, true, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const SelectionSortModel m = loaded(c.pictures, c.videos, c.audios);
        EXPECT_EQ(boxes(m, Group::Pictures), c.picBoxes);
        EXPECT_EQ(boxes(m, Group::Videos), c.vidBoxes);
        EXPECT_EQ(boxes(m, Group::Audios), c.audBoxes);
        EXPECT_EQ(m.All(Group::Pictures), c.allPictures);
        EXPECT_EQ(m.All(Group::Videos), c.allVideos);
        EXPECT_EQ(m.All(Group::Audios), c.allAudios);
        EXPECT_EQ(m.AllTypes(), c.allTypes);
        EXPECT_FALSE(m.Changed());
    }
}

TEST(SelectionSortModel, AllTypesSwitchesEveryUsableBoxAndTheStreamingOnesStayOff)
{
    SelectionSortModel m = loaded();
    m.ClickAllTypes(false);
    EXPECT_EQ(boxes(m, Group::Pictures), QStringLiteral("000000000"));
    EXPECT_EQ(boxes(m, Group::Videos), QStringLiteral("0000"));
    EXPECT_EQ(boxes(m, Group::Audios), QStringLiteral("000000"));
    EXPECT_FALSE(m.All(Group::Pictures) || m.All(Group::Videos) || m.All(Group::Audios) || m.AllTypes());
    EXPECT_TRUE(m.Changed());
    m.ClickAllTypes(true);
    EXPECT_EQ(boxes(m, Group::Pictures), QStringLiteral("111111111"));
    EXPECT_EQ(boxes(m, Group::Videos), QStringLiteral("1110"));
    EXPECT_EQ(boxes(m, Group::Audios), QStringLiteral("111110"));
    EXPECT_TRUE(m.All(Group::Pictures) && m.All(Group::Videos) && m.All(Group::Audios) && m.AllTypes());
    // The streaming boxes cannot be ticked.
    m.ClickType(Group::Videos, 4, true);
    m.ClickType(Group::Audios, 6, true);
    EXPECT_FALSE(m.Type(Group::Videos, 4) || m.Type(Group::Audios, 6));
}

TEST(SelectionSortModel, TheLastTypeBoxTicksItsGroupAndAllTypesOnlyWhenTheOthersAreTicked)
{
    SelectionSortModel m = loaded(QStringLiteral("11111110000000000001"));
    EXPECT_FALSE(m.All(Group::Pictures));
    m.ClickType(Group::Pictures, 8, true);
    EXPECT_TRUE(m.All(Group::Pictures));
    EXPECT_TRUE(m.AllTypes());

    m = loaded(QStringLiteral("11111110000000000001"), QStringLiteral("1100"));
    m.ClickType(Group::Pictures, 8, true);
    EXPECT_TRUE(m.All(Group::Pictures));
    EXPECT_FALSE(m.AllTypes());
    m.ClickType(Group::Pictures, 2, false);
    EXPECT_FALSE(m.All(Group::Pictures));
    EXPECT_TRUE(m.Changed());
}

TEST(SelectionSortModel, TheChecksRefuseNoTypeAndNoSortOrder)
{
    SelectionSortModel m = loaded();
    EXPECT_EQ(m.Validate(), selection::Refusal::None);
    m.ClickAllTypes(false);
    EXPECT_EQ(m.Validate(), selection::Refusal::NoFileType);
    m.ClickType(Group::Audios, 4, true);
    EXPECT_EQ(m.Validate(), selection::Refusal::None);
    for (int order : {0, 5, -1}) {
        SelectionSortModel outside = loaded(DefaultPictures, DefaultVideos, DefaultAudios, order);
        EXPECT_EQ(outside.SortOrder(), 0);
        EXPECT_EQ(outside.Validate(), selection::Refusal::NoSortOrder);
        outside.ClickSortOrder(3);
        EXPECT_EQ(outside.Validate(), selection::Refusal::None);
    }
}

TEST(SelectionSortModel, SavedMasksAreTwentyCleanCharacters)
{
    SelectionSortModel m = loaded(QStringLiteral("1x1Y1111000000000001000000000"), QStringLiteral("1111111"),
                                  QStringLiteral("11111111111111111111111"));
    EXPECT_EQ(m.PictureMask(), QStringLiteral("10101111000000000001"));
    EXPECT_EQ(m.VideoMask(), QStringLiteral("11100000000000000000"));
    EXPECT_EQ(m.AudioMask(), QStringLiteral("11111000000000000000"));
    m.ClickAllTypes(true);
    EXPECT_EQ(m.PictureMask(), DefaultPictures);
    EXPECT_EQ(m.VideoMask(), QStringLiteral("11100000000000000000"));
    EXPECT_EQ(m.AudioMask(), QStringLiteral("11111000000000000000"));
    m.ClickType(Group::Pictures, 9, false);
    EXPECT_EQ(m.PictureMask(), QStringLiteral("11111111000000000000"));
}
