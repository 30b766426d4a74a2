#include "common/UserFolders.h"

#include "platform/settings/Settings.h"
#include "tests/support/Files.h"
#include "tests/support/TestEnvironment.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

struct UserFoldersTest : ::testing::Test {
    support::ScratchFolder scratch;
    support::ScopedConfigHome config; // no user-dirs.dirs: the desktop's defaults
    support::ScopedEnvironment home{"HOME", scratch.root()};
    QString inHome(const QString &name) const { return scratch.path(name); }
};

TEST_F(UserFoldersTest, EachKindHasTheUsersFolderWhileItIsThereElseTheHome)
{
    const std::pair<MediaFolderKind, QString> kinds[] = {{MediaFolderKind::Pictures, QStringLiteral("Pictures")},
                                                         {MediaFolderKind::Music, QStringLiteral("Music")},
                                                         {MediaFolderKind::Videos, QStringLiteral("Videos")}};
    for (const auto &[kind, name] : kinds)
        EXPECT_EQ(UserMediaFolder(kind), scratch.root()) << name.toStdString() << " is not there: the home";
    for (const auto &[kind, name] : kinds) {
        ASSERT_TRUE(QDir().mkpath(inHome(name)));
        EXPECT_EQ(UserMediaFolder(kind), inHome(name)) << name.toStdString();
    }
    // A file of that name is no folder.
    ASSERT_TRUE(QDir(inHome(QStringLiteral("Music"))).removeRecursively());
    support::WriteFile(inHome(QStringLiteral("Music")), "not a folder");
    EXPECT_EQ(UserMediaFolder(MediaFolderKind::Music), scratch.root());
}

TEST_F(UserFoldersTest, TheFoldersTheDesktopNamesCount)
{
    ASSERT_TRUE(QDir().mkpath(inHome(QStringLiteral("Bilder"))));
    ASSERT_TRUE(QDir().mkpath(inHome(QStringLiteral("Pictures"))));
    support::WriteFile(config.path() + QStringLiteral("/user-dirs.dirs"),
                       "XDG_PICTURES_DIR=\"$HOME/Bilder\"\nXDG_MUSIC_DIR=\"$HOME/Musik\"\n");
    EXPECT_EQ(UserMediaFolder(MediaFolderKind::Pictures), inHome(QStringLiteral("Bilder")));
    EXPECT_EQ(UserMediaFolder(MediaFolderKind::Music), scratch.root()) << "named, but not there";
}

TEST_F(UserFoldersTest, TheDefaultFolderCountsWhileItIsAFolderThatIsThere)
{
    ASSERT_TRUE(QDir().mkpath(inHome(QStringLiteral("Music"))));
    ASSERT_TRUE(QDir().mkpath(inHome(QStringLiteral("Chosen"))));
    support::WriteFile(inHome(QStringLiteral("a file")), "x");
    const std::pair<QString, QString> cases[] = {
        {QString(), inHome(QStringLiteral("Music"))},
        {inHome(QStringLiteral("Chosen")), inHome(QStringLiteral("Chosen"))},
        {inHome(QStringLiteral("Gone")), inHome(QStringLiteral("Music"))},
        {inHome(QStringLiteral("a file")), inHome(QStringLiteral("Music"))},
        {QStringLiteral("Chosen"), inHome(QStringLiteral("Music"))}, // relative: not a place
    };
    for (const auto &[stored, expected] : cases) {
        ASSERT_TRUE(SaveSetting(keys::DefaultFolder, stored));
        EXPECT_EQ(DefaultFolderOr(MediaFolderKind::Music), expected) << stored.toStdString();
    }
}

} // namespace
