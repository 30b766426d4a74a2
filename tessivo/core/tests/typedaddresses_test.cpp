// The browser's typed-address history in its file: the order, each address
// once, the length of the list, what a line may not hold, the file's mode,
// and its end at a clean-up.
#include "tessivo/core/TypedAddresses.h"
#include "tests/support/Files.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace tessivo;

namespace {

mode_t ModeOf(const QString &path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}

TEST(TypedAddresses, TheMostRecentComesFirstEachOnceAndTheOldestGoBeyondTheListsLength)
{
    support::ScratchFolder profile;
    const QString file = TypedAddressesFile(profile.path(QStringLiteral("Browser")));
    EXPECT_TRUE(ReadTypedAddresses(file).isEmpty());
    for (const char *address : {"a.example", "b.example", "c.example"})
        ASSERT_TRUE(RecordTypedAddress(file, QString::fromLatin1(address)));
    EXPECT_EQ(ReadTypedAddresses(file), (QStringList{"c.example", "b.example", "a.example"}));
    // Typed again: first, and only once.
    ASSERT_TRUE(RecordTypedAddress(file, QStringLiteral("a.example")));
    EXPECT_EQ(ReadTypedAddresses(file), (QStringList{"a.example", "c.example", "b.example"}));
    // Made with the folder, both the user's alone.
    EXPECT_EQ(ModeOf(file), 0600U);
    EXPECT_EQ(ModeOf(profile.path(QStringLiteral("Browser"))), 0700U);

    for (int i = 1; i <= MaxTypedAddresses; ++i)
        ASSERT_TRUE(RecordTypedAddress(file, QStringLiteral("site%1.example").arg(i)));
    const QStringList kept = ReadTypedAddresses(file);
    ASSERT_EQ(kept.size(), MaxTypedAddresses);
    EXPECT_EQ(kept.first(), QStringLiteral("site%1.example").arg(MaxTypedAddresses));
    EXPECT_EQ(kept.last(), QStringLiteral("site1.example"));
    EXPECT_FALSE(kept.contains(QStringLiteral("a.example")));

    // A file made wider by someone else is the user's alone again after a change.
    ASSERT_TRUE(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther));
    ASSERT_TRUE(RecordTypedAddress(file, QStringLiteral("d.example")));
    EXPECT_EQ(ModeOf(file), 0600U);

    ASSERT_TRUE(ClearTypedAddresses(file));
    EXPECT_FALSE(QFileInfo::exists(file));
    EXPECT_TRUE(ReadTypedAddresses(file).isEmpty());
    EXPECT_TRUE(ClearTypedAddresses(file)) << "nothing there is cleared too";
}

TEST(TypedAddresses, WhatIsNoLineOfTheListIsNeitherKeptNorRead)
{
    support::ScratchFolder profile;
    const QString file = TypedAddressesFile(profile.root());
    for (const QString &odd : {QString(), QStringLiteral("   "), QStringLiteral("a\nb"), QStringLiteral("a\rb"),
                               QStringLiteral("tab\there")})
        EXPECT_FALSE(RecordTypedAddress(file, odd));
    EXPECT_FALSE(QFileInfo::exists(file));

    // A file written by hand: blank and doubled lines, more than the list holds.
    QByteArray text = "first.example\n\n  \nfirst.example\nsecond.example\r\n";
    for (int i = 0; i < 200; ++i)
        text += "more" + QByteArray::number(i) + ".example\n";
    profile.write(QStringLiteral("TypedAddresses"), text);
    const QStringList read = ReadTypedAddresses(file);
    ASSERT_EQ(read.size(), MaxTypedAddresses);
    EXPECT_EQ(read.mid(0, 2), (QStringList{"first.example", "more0.example"}));
}

} // namespace
