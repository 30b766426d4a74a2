#pragma once
// The CD player window under test: the real window among fake windows
// (tests/support/FakePlayerWindows.h), a copy of the data file, CUE/BIN
// images as CD drives with fake doors, the CD device playing to a private
// sound server, the CD-title test server on 127.0.0.1, and the messages
// written to a log. Link tessivo_windows to use it.
#include "common/CDAudio.h"
#include "common/CdTitleTables.h"
#include "common/DataFile.h"
#include "common/Mixer.h"
#include "common/Paths.h"
#include "common/ProgramVariables.h"
#include "platform/cdtitles/CdTitleLookup.h"
#include "platform/settings/Settings.h"
#include "tessivo/PlayCD.h"
#include "tessivo/core/TessivoModule.h"
#include "tests/support/CdImages.h"
#include "tests/support/CddbTestServer.h"
#include "tests/support/FakePlayerWindows.h"
#include "tests/support/MessageLogFile.h"
#include "tests/support/SessionBus.h"
#include "tests/support/SoundServer.h"
#include "tests/support/TempProgramFolder.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/Waiting.h"
#include "tests/support/WorkArea.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <gtest/gtest.h>

namespace support {

// The fakes, with the real CD player among them.
class CdPlayerWindows : public FakePlayerWindows {
public:
    tessivo::PlayCDWindow cd;
    tessivo::CDTitleFace *editor = nullptr; // another title editor, when set
    tessivo::PlayCDFace &PlayCD() override { return cd; }
    tessivo::CDTitleFace &CDTitle() override { return editor ? *editor : FakePlayerWindows::CDTitle(); }
};

class CdPlayerFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        bus = new PrivateSessionBus;
        server = new PrivateSoundServer;
        images = new CdImageFolder;
    }
    static void TearDownTestSuite()
    {
        delete images;
        delete server;
        delete bus;
    }

    void SetUp() override
    {
        ASSERT_TRUE(server->isRunning()) << server->error().toStdString();
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(OpenDataFile());
        ASSERT_TRUE(cddb.isListening());
        LoadGenreList();
        cddb.useForCdTitles();
        SaveSetting(keys::CddbAccess, QStringLiteral("0"));
        SaveSetting(keys::ShowSongChangePopup, QStringLiteral("0"));
        DeleteSetting(keys::CDTop);
        DeleteSetting(keys::CDLeft);
        SetWorkArea(QRect(0, 0, 1280, 1000));
        source = std::make_shared<FakeDriveSource>();
        source->list.push_back(FakeDriveSource::drive(QStringLiteral("/"), drivetype::Fixed));
        FileSystem = std::make_shared<FileSystemObject>(source);
        ASSERT_TRUE(OpenMixer(0));
    }
    void TearDown() override
    {
        if (ui::Form *window = windows.cd.loadedForm())
            window->Unload();
        QCoreApplication::processEvents();
        CloseAllMCIDevices();
        CloseMixer();
        CdLookup.reset();
        DriveEntry = nullptr;
        FileSystem = nullptr;
        MediaCommand.clear();
        CloseDataFile();
        SetWorkArea(QGuiApplication::primaryScreen()->geometry());
    }

    // An image made once for the suite (by its name), listed as a CD drive.
    CdImage disc(const QString &name, const CdImageSpec &spec)
    {
        const CdImage image = images->make(name, spec);
        image.addTo(*source);
        return image;
    }
    CdImage disc(const QString &name, int tracks, double seconds = 2.0)
    {
        return disc(name, CdImageSpec{std::vector<double>(std::size_t(tracks), seconds)});
    }
    std::shared_ptr<Drive> driveOf(const CdImage &image) const
    {
        for (const std::shared_ptr<Drive> &drive : FileSystem->Drives())
            if (drive->Path() == image.cuePath)
                return drive;
        return nullptr;
    }
    static QString identityOf(const CdImage &image) { return QString::fromStdString(image.toc().identity()); }
    static QString discIdOf(const CdImage &image) { return identityOf(image).left(8); }
    // The address of a track of the image's drive ("cdda://five.cue/Track03.cda").
    QString trackAddress(const CdImage &image, int track) const { return CdTrackAddress(*driveOf(image), track); }

    // LoadAudio through the face, as the shell calls it.
    tessivo::PlayCD *load(const QString &command)
    {
        MediaCommand = command;
        windows.cd.LoadAudio();
        return windows.cd.window();
    }
    tessivo::PlayCD *load(const CdImage &image, int track = 0)
    {
        return load(track ? trackAddress(image, track) : image.cuePath);
    }
    tessivo::PlayCD *window() const { return windows.cd.window(); }

    // The titles server knows the disc.
    void serve(const CdImage &image, const QStringList &tracks, const QString &artist = QStringLiteral("Artist"),
               const QString &title = QStringLiteral("Album"), const QString &year = QStringLiteral("1999"),
               const QString &genre = QStringLiteral("Rock"))
    {
        const QString id = discIdOf(image);
        cddb.addEntry(id, QStringLiteral("rock"), XmcdEntry(id, artist, title, year, genre, tracks));
    }

    int titleRows()
    {
        Statement count = DataConnection.prepare(QStringLiteral("SELECT COUNT(*) FROM CD_Titles"));
        return count.next() ? count.columnInt(0) : -1;
    }
    bool playsTrack(int track, int timeoutMs = 8000)
    {
        MonitorRecorder recorder(*server);
        return recorder.waitForTone(CdImageToneHz(track), timeoutMs);
    }

    static inline PrivateSessionBus *bus = nullptr;
    static inline PrivateSoundServer *server = nullptr;
    static inline CdImageFolder *images = nullptr;
    ScopedConfigHome home;
    TempProgramFolder folder;
    MessageLogFile messages;
    CddbTestServer cddb;
    FakeDoors doors;
    std::shared_ptr<FakeDriveSource> source;
    CdPlayerWindows windows;
};

} // namespace support
