// The video and audio windows on a private sound server with files made by
// the test helpers: a movie plays as the window opens, the window wraps
// round it within the child area and LoadVideo switches to the next; sound
// plays on while the window is minimised; MIDI files are heard through the
// synthesiser; a file that cannot be played leaves the status saying so; a
// file deleted from either window shows deleted in its thumbnail row at once.
#include "controls/AudioVideoPlayer.h"
#include "controls/NewSlider.h"
#include "platform/core/Twips.h"
#include "platform/settings/Settings.h"
#include "platform/ui/GraphicControls.h"
#include "quorvane/SingleAudio.h"
#include "quorvane/SingleVideo.h"
#include "tests/support/MediaFiles.h"
#include "tests/support/Snapshot.h"
#include "tests/support/SoundServer.h"
#include "tests/support/ThumbnailsFixture.h"
#include "tests/support/Waiting.h"

#include <QPushButton>
#include <QTest>
#include <sys/stat.h>

using namespace quorvane;

namespace {

using quorvane::SingleAudio;
using quorvane::SingleVideo;

class DisplayPlayersTest : public support::ThumbnailsFixture {
protected:
    static inline support::PrivateSoundServer *server = nullptr;
    static inline QTemporaryDir *files = nullptr;

    static void SetUpTestSuite()
    {
        server = new support::PrivateSoundServer;
        files = new QTemporaryDir;
    }
    static void TearDownTestSuite()
    {
        delete files;
        delete server;
    }

    void SetUp() override
    {
        ASSERT_TRUE(server->isRunning()) << server->error().toStdString();
        ThumbnailsFixture::SetUp();
        windows.RegisterWindow(AlbumWindow::SingleVideo, [] { return std::make_unique<SingleVideo>(); });
        windows.RegisterWindow(AlbumWindow::SingleAudio, [] { return std::make_unique<SingleAudio>(); });
        CurrentFolder = files->path();
        MdiClientWidth = 12000;
        MdiClientHeight = 9000;
    }

    static QString movie(const QString &name, QSize size, double seconds = 4)
    {
        const QString path = files->filePath(name);
        QString error;
        if (!QFile::exists(path)) {
            EXPECT_TRUE(support::MakeMovie(path, seconds, size, true, &error)) << error.toStdString();
        }
        return name;
    }
    static QString tone(const QString &name, double seconds = 6)
    {
        QString error;
        if (!QFile::exists(files->filePath(name))) {
            EXPECT_TRUE(support::MakeTone(files->filePath(name), seconds, &error)) << error.toStdString();
        }
        return name;
    }

    template <typename W>
    W *open(AlbumWindow id, int &selected, int index)
    {
        selected = index;
        auto *w = static_cast<W *>(windows.LoadWindow(id));
        if (w)
            w->Show();
        return w;
    }
    static bool playing(AudioVideoPlayer *p, int ms = 8000)
    {
        return support::WaitFor([p] { return p->PlayState() == 2 && p->CurrentPosition() >= 0; }, ms);
    }
};

} // namespace

TEST_F(DisplayPlayersTest, AVideoPlaysAsItOpensTheWindowWrapsRoundItAndLoadVideoSwitches)
{
    VideoFiles = {movie(QStringLiteral("small.avi"), {320, 240}), QString(),
                  movie(QStringLiteral("wide.avi"), {1280, 360}), QString()};
    auto *w = open<SingleVideo>(AlbumWindow::SingleVideo, SelectedVideo, 0);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(SingleVideoOpen);
    ASSERT_TRUE(playing(w->VideoPlayer1));
    EXPECT_EQ(w->VideoPlayer1->size(), QSize(320, 240)) << "the movie at its own size";
    EXPECT_EQ(w->VideoPlayer1->statusText(), QStringLiteral("Playing"));
    EXPECT_TRUE(support::WaitFor([] { return !server->list(QStringLiteral("sink-inputs")).isEmpty(); }));
    EXPECT_GE(twips::fromPixelsY(w->height()), SingleVideo::PlayerTop + 240 * 15);
    QTest::qWait(300);
    support::SaveSnapshot(w, QStringLiteral("quorvane_singlevideo"));

    // The next video in the open window; too wide for the child area, it is shown smaller.
    SelectedVideo = 2;
    w->LoadVideo();
    EXPECT_EQ(w->FileName, JoinPath(files->path(), QStringLiteral("wide.avi")));
    ASSERT_TRUE(playing(w->VideoPlayer1));
    EXPECT_LE(w->Left() + w->Width(), MdiClientWidth - 120);
    EXPECT_LT(w->VideoPlayer1->width(), 1280);
    EXPECT_NEAR(double(w->VideoPlayer1->width()) / w->VideoPlayer1->height(), 1280.0 / 360, 0.05);

    w->stopButton->click();
    EXPECT_EQ(w->VideoPlayer1->PlayState(), 0);
    w->playButton->click();
    EXPECT_TRUE(playing(w->VideoPlayer1));
    w->Unload();
    EXPECT_FALSE(SingleVideoOpen);
    EXPECT_TRUE(support::WaitFor([] { return server->list(QStringLiteral("sink-inputs")).isEmpty(); }));
}

TEST_F(DisplayPlayersTest, SoundPlaysOnWhileTheWindowIsMinimised)
{
    AudioFiles = {tone(QStringLiteral("tone.wav")), QString()};
    auto *w = open<SingleAudio>(AlbumWindow::SingleAudio, SelectedAudio, 0);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(SingleAudioOpen);
    ASSERT_TRUE(playing(w->AudioPlayer1));
    support::SaveSnapshot(w, QStringLiteral("quorvane_singleaudio"));
    w->setWindowStateCode(ui::state::Minimized);
    const int before = w->AudioPlayer1->CurrentPosition();
    QTest::qWait(2000);
    EXPECT_EQ(w->AudioPlayer1->PlayState(), 2);
    EXPECT_GE(w->AudioPlayer1->CurrentPosition(), before + 1);
    EXPECT_FALSE(server->list(QStringLiteral("sink-inputs")).isEmpty());
    w->Unload();
    EXPECT_FALSE(SingleAudioOpen);
}

TEST_F(DisplayPlayersTest, MidiFilesAreHeardThroughTheSynthesiser)
{
    for (const auto &[name, riff] : {std::pair{"tune.mid", false}, std::pair{"tune.rmi", true}}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(support::MakeMidi(files->filePath(QString::fromLatin1(name)), 6, riff));
        AudioFiles = {QString::fromLatin1(name), QString()};
        support::MonitorRecorder monitor(*server);
        ASSERT_TRUE(monitor.isRecording());
        auto *w = open<SingleAudio>(AlbumWindow::SingleAudio, SelectedAudio, 0);
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(playing(w->AudioPlayer1, 15000)) << w->AudioPlayer1->statusText().toStdString();
        EXPECT_TRUE(support::WaitFor([&] { return monitor.level(200) > 0.01; }, 10000)) << "the monitor stays silent";
        w->Unload();
    }
}

TEST_F(DisplayPlayersTest, FilesThatCannotBePlayedSaySoAndTheWindowStays)
{
    support::WriteFile(files->filePath(QStringLiteral("noise.mp3")), QByteArray(4096, '\x5a'));
    support::WriteFile(files->filePath(QStringLiteral("empty.avi")), QByteArray());
    support::WriteFile(files->filePath(QStringLiteral("bad.mid")), "MThd garbage");
    ::mkfifo(QFile::encodeName(files->filePath(QStringLiteral("pipe.wav"))).constData(), 0600);
    AudioFiles = {QStringLiteral("noise.mp3"), QStringLiteral("bad.mid"), QStringLiteral("pipe.wav"),
                  QStringLiteral("gone.wav"), QString()};
    auto *w = open<SingleAudio>(AlbumWindow::SingleAudio, SelectedAudio, 0);
    ASSERT_NE(w, nullptr);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(AudioFiles[i].toStdString());
        EXPECT_EQ(SelectedAudio, i);
        EXPECT_EQ(w->AudioPlayer1->statusText(), QStringLiteral("File not loaded"));
        EXPECT_FALSE(w->playButton->isEnabled());
        EXPECT_TRUE(w->isLoaded());
        w->nextButton->click();
    }
    w->Unload();

    VideoFiles = {QStringLiteral("empty.avi"), QString()};
    auto *v = open<SingleVideo>(AlbumWindow::SingleVideo, SelectedVideo, 0);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->VideoPlayer1->statusText(), QStringLiteral("File not loaded"));
    EXPECT_TRUE(v->isLoaded());
    v->Unload();
}

TEST_F(DisplayPlayersTest, AFileDeletedFromTheVideoOrAudioWindowShowsDeletedInItsRowAtOnce)
{
    windows.RegisterWindow(AlbumWindow::DeleteVerify, [] { return std::make_unique<support::FakeConfirmation>(6); });
    SaveSetting(keys::DeleteOption, QStringLiteral("1"));
    const QString rows = files->filePath(QStringLiteral("rows"));
    ASSERT_TRUE(QDir().mkpath(rows));
    for (const char *name : {"a.avi", "b.avi"}) {
        QString error;
        ASSERT_TRUE(support::MakeMovie(JoinPath(rows, QString::fromLatin1(name)), 1, {160, 120}, true, &error))
            << error.toStdString();
    }
    for (const char *name : {"a.wav", "b.wav"})
        ASSERT_TRUE(support::MakeTone(JoinPath(rows, QString::fromLatin1(name)), 2));
    load();
    CurrentFolder = rows;
    window->ChangePattern();
    ASSERT_EQ(VideoFiles.mid(0, 2), (QStringList{QStringLiteral("a.avi"), QStringLiteral("b.avi")}));
    ASSERT_EQ(AudioFiles.mid(0, 2), (QStringList{QStringLiteral("a.wav"), QStringLiteral("b.wav")}));

    const struct {
        const char *name;
        AlbumWindow id;
        int tab;
    } cases[] = {{"video", AlbumWindow::SingleVideo, 2}, {"audio", AlbumWindow::SingleAudio, 3}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QStringList &list = c.tab == 2 ? VideoFiles : AudioFiles;
        auto &names = c.tab == 2 ? window->VideoName : window->AudioName;
        const QString first = names[0]->caption();
        auto *w = open<quorvane::DisplayWindow>(c.id, c.tab == 2 ? SelectedVideo : SelectedAudio, 1);
        ASSERT_NE(w, nullptr);
        const QString shown = w->FileName;
        w->deleteButton->click();
        EXPECT_FALSE(QFile::exists(shown));
        EXPECT_TRUE(list[1].isEmpty());
        EXPECT_EQ(names[1]->caption(), QStringLiteral("(Deleted)"));
        EXPECT_EQ(names[0]->caption(), first);
        EXPECT_FALSE(list[0].isEmpty());
        // The one before it shows.
        EXPECT_EQ(w->FileName, JoinPath(rows, list[0]));
        w->Unload();
    }
}
