// The album chooser's list without its window: names and keys in pairs,
// empty names left out, the stored album preselected, removal keeping the
// pairs together.
#include "quorvane/core/AlbumChoices.h"

#include <gtest/gtest.h>

using namespace quorvane;

namespace {

QList<PlaylistChoice> Albums()
{
    return {{40000, QStringLiteral("Autumn")},
            {3, QString()},
            {7, QStringLiteral("beach")},
            {9, QStringLiteral("beach")},
            {70000, QStringLiteral("Zoo")}};
}

} // namespace

TEST(AlbumChoices, EmptyNamesAreLeftOutAndTheStoredAlbumPreselected)
{
    const struct {
        int stored;
        int preselect;
    } cases[] = {{9, 2}, {70000, 3}, {40000, 0}, {3, 0}, {0, 0}, {123456, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stored);
        const AlbumChoices choices = ChooseAlbums(Albums(), c.stored);
        EXPECT_EQ(choices.names, (QStringList{"Autumn", "beach", "beach", "Zoo"}));
        EXPECT_EQ(choices.ids, (QList<int>{40000, 7, 9, 70000}));
        EXPECT_EQ(choices.preselect, c.preselect);
    }
    EXPECT_TRUE(ChooseAlbums({{5, QString()}}, 5).isEmpty());
}

TEST(AlbumChoices, RemovalKeepsNamesAndKeysTogether)
{
    AlbumChoices choices = ChooseAlbums(Albums(), 9);
    ASSERT_TRUE(RemoveAlbumChoice(choices, 1));
    EXPECT_EQ(choices.names, (QStringList{"Autumn", "beach", "Zoo"}));
    EXPECT_EQ(choices.ids, (QList<int>{40000, 9, 70000}));
    EXPECT_FALSE(RemoveAlbumChoice(choices, 3));
    EXPECT_FALSE(RemoveAlbumChoice(choices, -1));
    EXPECT_EQ(choices.count(), 3);
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(RemoveAlbumChoice(choices, 0));
    EXPECT_TRUE(choices.isEmpty());
    EXPECT_TRUE(choices.ids.isEmpty());
}
