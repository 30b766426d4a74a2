#include "controls/FolderListing.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

TEST(FolderListing, ListsTheSubfoldersByName)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString top = dir.path();
    for (const char *name : {"banana", "Apple", "apple", "Banana", "cherry/pit", ".hidden", "Été", "zeta  (2003)"})
        ASSERT_TRUE(QDir().mkpath(top + QLatin1Char('/') + QString::fromUtf8(name)));
    QFile file(top + QStringLiteral("/file.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    ASSERT_TRUE(QFile::link(top + QStringLiteral("/cherry"), top + QStringLiteral("/link to cherry")));
    ASSERT_TRUE(QFile::link(top + QStringLiteral("/file.txt"), top + QStringLiteral("/link to file")));
    ASSERT_TRUE(QFile::link(top + QStringLiteral("/gone"), top + QStringLiteral("/broken link")));

    const std::optional<QStringList> names = ListSubfolders(top);
    ASSERT_TRUE(names);
    EXPECT_EQ(*names, (QStringList{QStringLiteral("Apple"), QStringLiteral("apple"), QStringLiteral("Banana"),
                                   QStringLiteral("banana"), QStringLiteral("cherry"), QStringLiteral("link to cherry"),
                                   QStringLiteral("zeta  (2003)"), QString::fromUtf8("Été")}));
    EXPECT_EQ(ListSubfolders(top + QStringLiteral("/cherry/pit")), QStringList());
}

TEST(FolderListing, AFolderThatCannotBeReadListsNothing)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir().mkpath(dir.path() + QStringLiteral("/locked/inner")));
    for (const QString &missing :
         {QString(), dir.path() + QStringLiteral("/missing"), dir.path() + QStringLiteral("/x\n")})
        EXPECT_FALSE(ListSubfolders(missing)) << missing.toStdString();
    QFile file(dir.path() + QStringLiteral("/plain"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_FALSE(ListSubfolders(file.fileName()));
    if (geteuid() != 0) { // the superuser reads any folder
        ASSERT_TRUE(QFile::setPermissions(dir.path() + QStringLiteral("/locked"), QFile::Permissions()));
        EXPECT_FALSE(ListSubfolders(dir.path() + QStringLiteral("/locked")));
        QFile::setPermissions(dir.path() + QStringLiteral("/locked"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
}

} // namespace
