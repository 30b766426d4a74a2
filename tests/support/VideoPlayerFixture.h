#pragma once
// The video window under test: the real window among fake windows
// (tests/support/FakePlayerWindows.h), a video playlist window played by a
// list of paths, a copy of the data file, the real player on a private
// sound server, movies made by ffmpeg, and the messages written to a log.
// Link tessivo_windows to use it.
#include "common/DataFile.h"
#include "common/Mixer.h"
#include "common/ProgramVariables.h"
#include "controls/AudioVideoPlayer.h"
#include "platform/settings/Settings.h"
#include "tessivo/Menu.h"
#include "tessivo/SingleVideo.h"
#include "tessivo/core/TessivoModule.h"
#include "tests/support/FakePlayerWindows.h"
#include "tests/support/Files.h"
#include "tests/support/MediaFiles.h"
#include "tests/support/MessageLogFile.h"
#include "tests/support/SoundServer.h"
#include "tests/support/TempProgramFolder.h"
#include "tests/support/Waiting.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace support {

// The video playlist window as the video window sees it: its rows are
// paths; each GetNextItem hands the next one (from the first again after
// the last, when `wrap`) to the video window, as the real window does.
class ListPlayList1 : public FakeFace<tessivo::PlayList1Face> {
public:
    ListPlayList1(QStringList &calls, tessivo::SingleVideoFace &video) : FakeFace(calls), m_video(video) {}
    QStringList rows;
    bool wrap = false;
    int next = 0;
    // The paths handed to the video window, in order.
    QStringList handed;
    void GetNextItem() override
    {
        record(QStringLiteral("GetNextItem"));
        if (next >= rows.size()) {
            if (!wrap || rows.isEmpty())
                return;
            next = 0;
        }
        MediaCommand = rows[next++];
        handed << MediaCommand;
        m_video.LoadVideo();
    }
    int rowCount() const override { return int(rows.size()); }

private:
    tessivo::SingleVideoFace &m_video;
};

// The fakes, with the real video window and the list above among them.
class VideoWindows : public FakePlayerWindows {
public:
    tessivo::SingleVideoWindow video;
    ListPlayList1 list{calls, video};
    tessivo::SingleVideoFace &SingleVideo() override { return video; }
    tessivo::PlayList1Face &PlayList1() override { return list; }
};

class VideoPlayerFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        server = new PrivateSoundServer;
        media = new QTemporaryDir;
    }
    static void TearDownTestSuite()
    {
        delete media;
        delete server;
    }

    void SetUp() override
    {
        ASSERT_TRUE(server->isRunning()) << server->error().toStdString();
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(OpenDataFile());
        for (const SettingKey &key : {keys::VideoTop, keys::VideoLeft, keys::ContinuousPlayVideo})
            DeleteSetting(key);
        ASSERT_TRUE(OpenMixer(0));
    }
    void TearDown() override
    {
        if (ui::Form *window = windows.video.loadedForm())
            window->Unload();
        QCoreApplication::processEvents();
        CloseMixer();
        CloseDataFile();
        MediaCommand.clear();
    }

    // A movie of its own name, made once for the suite.
    static QString movie(const QString &name, double seconds = 3, QSize size = QSize(160, 120), bool sound = true)
    {
        const QString path = media->filePath(name);
        QString error;
        if (!QFile::exists(path)) {
            EXPECT_TRUE(MakeMovie(path, seconds, size, sound, &error)) << error.toStdString();
        }
        return path;
    }
    // A file of the given bytes in the media folder.
    static QString file(const QString &name, const QByteArray &bytes)
    {
        const QString path = media->filePath(name);
        WriteFile(path, bytes);
        return path;
    }
    static QString missing(const QString &name) { return media->filePath(QStringLiteral("gone/") + name); }

    // The single file of the command line, as the dispatch plays it.
    tessivo::SingleVideo *play(const QString &path)
    {
        MediaCommand = path;
        windows.video.LoadVideo();
        return windows.video.window();
    }
    // A playlist of the video playlist window, its first entry asked for.
    void playList(const QStringList &rows, bool wrap = false)
    {
        windows.list.rows = rows;
        windows.list.wrap = wrap;
        windows.list.next = 0;
        tessivo::VideoPlaylistOpen = true;
        windows.list.GetNextItem();
    }
    static bool playing(tessivo::SingleVideo *w, int timeoutMs = 8000)
    {
        return WaitFor([&] { return w && w->VideoPlayer1->PlayState() == 2; }, timeoutMs);
    }

    QStringList messages() const { return messageLog.messages(); }

    static inline PrivateSoundServer *server = nullptr;
    static inline QTemporaryDir *media = nullptr;
    MessageLogFile messageLog;
    TempProgramFolder folder;
    VideoWindows windows;
    tessivo::Menu menu;
};

} // namespace support
