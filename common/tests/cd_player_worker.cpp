// A second program playing a CD image: it opens the image named by its
// argument as the drive, plays from track 1, says "playing" and runs until killed.
#include "common/CDAudio.h"
#include "common/ProgramVariables.h"
#include "tests/support/FakeDrives.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    auto source = std::make_shared<support::FakeDriveSource>();
    DriveRecord record = support::FakeDriveSource::drive(QString::fromLocal8Bit(argv[1]), drivetype::CdRom);
    record.device = record.path;
    source->list.push_back(record);
    FileSystem = std::make_shared<FileSystemObject>(source);
    DriveEntry = FileSystem->Drives().front();
    InitCDDevice();
    PlayCDFrom(1);
    std::puts(IsCDPlaying() ? "playing" : "not playing");
    std::fflush(stdout);
    return app.exec();
}
