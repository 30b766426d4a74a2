#include "common/ProgramVariables.h"
#include "platform/files/FileSystemObject.h"
#include "tessivo/core/CdDriveTest.h"
#include "tests/support/FakeDrives.h"

#include <gtest/gtest.h>

using namespace tessivo;
using support::FakeDriveSource;

namespace {

struct Drives {
    std::shared_ptr<FakeDriveSource> source = std::make_shared<FakeDriveSource>();
    Drives()
    {
        source->list.push_back(FakeDriveSource::drive(QStringLiteral("/"), drivetype::Fixed));
        // A disc mounted, a drive with nothing in it (its device node is its path).
        DriveRecord mounted = FakeDriveSource::drive(QStringLiteral("/media/ana/DISC"), drivetype::CdRom);
        mounted.device = QStringLiteral("/dev/sr0");
        source->list.push_back(mounted);
        source->list.push_back(FakeDriveSource::drive(QStringLiteral("/dev/sr1"), drivetype::CdRom, false));
        source->list.push_back(FakeDriveSource::drive(QStringLiteral("/media/usb/"), drivetype::Removable));
        FileSystem = std::make_shared<FileSystemObject>(source);
    }
    ~Drives() { FileSystem.reset(); }
};

} // namespace

TEST(CdDriveTest, ADriveIsNamedByItsNodeItsRootOrItsAddressExactly)
{
    Drives drives;
    const std::pair<const char *, bool> cases[] = {
        {"/dev/sr0", true},
        {"/media/ana/DISC", true},
        {"/media/ana/DISC/", true},
        {"cdda://sr0", true},
        {"/dev/sr1", true},
        {"/dev/sr1/", true},
        {"cdda://sr1", true},
        // No upper-casing, no other spelling, no other drive.
        {"/media/ana/disc", false},
        {"/DEV/SR0", false},
        {"/dev/sr0/x", false},
        {"cdda://sr0/", false},
        {"cdda://sr0/Track01.cda", false},
        {"sr0", false},
        {"/", false},
        {"/media/usb", false},
        {"", false},
    };
    for (const auto &[text, named] : cases)
        EXPECT_EQ(IsCDDrive(QString::fromUtf8(text)), named) << text;
    EXPECT_EQ(CdDriveCount, 2);

    const std::shared_ptr<Drive> found = FindNamedCdDrive(QStringLiteral("/dev/sr0"));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->Path(), QStringLiteral("/media/ana/DISC"));
    EXPECT_EQ(DriveEntry, found);
    EXPECT_FALSE(FindNamedCdDrive(QStringLiteral("/media/usb")));
    EXPECT_FALSE(DriveEntry);
}

TEST(CdDriveTest, WithoutACdDriveNothingIsOne)
{
    Drives drives;
    drives.source->list.erase(drives.source->list.begin() + 1, drives.source->list.begin() + 3);
    EXPECT_FALSE(IsCDDrive(QStringLiteral("/dev/sr0")));
    EXPECT_EQ(CdDriveCount, 0);
    FileSystem.reset();
    EXPECT_FALSE(IsCDDrive(QStringLiteral("/dev/sr0")));
}
