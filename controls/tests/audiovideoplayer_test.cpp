#include "common/Mixer.h"
#include "controls/AudioVideoPlayer.h"
#include "platform/files/FileNames.h"
#include "platform/media/MciStrings.h"
#include "platform/ui/Form.h"
#include "tests/support/MediaFiles.h"
#include "tests/support/Snapshot.h"
#include "tests/support/SoundServer.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <unistd.h>

namespace {

constexpr int waitMs = 8000; // generous: the suite runs many players at once

// The media of the tests, made once per test program on first use.
class Media {
public:
    QString path(const QString &name)
    {
        if (auto it = m_made.find(name); it != m_made.end())
            return it->second;
        const QString file = m_dir.filePath(name);
        QString error;
        bool ok = true;
        if (name == QLatin1String("tone2.mp3")) {
            ok = support::MakeTone(file, 2, &error);
        } else if (name == QLatin1String("tone1.wav")) {
            ok = support::MakeTone(file, 1, &error);
        } else if (name == QLatin1String("tone3.wav")) {
            ok = support::MakeTone(file, 3, &error);
        } else if (name == QLatin1String("clip.mp4")) {
            ok = support::MakeMovie(file, 2, QSize(320, 240), true, &error);
        } else if (name == QLatin1String("silent.mp4")) {
            ok = support::MakeMovie(file, 2, QSize(160, 90), false, &error);
        } else if (name == QLatin1String("text.mp3")) {
            QFile f(file);
            ok = f.open(QIODevice::WriteOnly) && f.write("This is a note about a song, not the song.\n") > 0;
        } else if (name == QLatin1String("noise.avi")) {
            QFile f(file);
            QByteArray bytes(20000, '\0');
            for (int i = 0; i < bytes.size(); ++i)
                bytes[i] = char((i * 7919 + 13) % 251);
            ok = f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
        } else {
            ADD_FAILURE() << "no such test medium " << name.toStdString();
            return QString();
        }
        EXPECT_TRUE(ok) << error.toStdString();
        m_made[name] = file;
        return file;
    }

    // A copy of the two-second MP3 under a new name, for its own tags.
    QString copyOfTone(const QString &name)
    {
        const QString file = m_dir.filePath(name);
        QFile::remove(file);
        EXPECT_TRUE(QFile::copy(path(QStringLiteral("tone2.mp3")), file));
        return file;
    }

private:
    QTemporaryDir m_dir;
    std::map<QString, QString> m_made;
};

class PlayerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        server = new support::PrivateSoundServer;
        media = new Media;
    }
    static void TearDownTestSuite()
    {
        delete media;
        delete server;
        media = nullptr;
        server = nullptr;
    }

    void SetUp() override
    {
        ASSERT_TRUE(server->isRunning()) << server->error().toStdString();
        host = std::make_unique<ui::Form>();
        host->resize(700, 400);
        player = new AudioVideoPlayer(host.get());
        player->initNew();
        player->resize(273, 94);
        player->PlayStateChange.connect([this](int state) {
            log << QStringLiteral("state %1").arg(state);
            statesSeen << player->PlayState();
        });
        player->OnSelfResize.connect([this](int w, int h) { log << QStringLiteral("resize %1 %2").arg(w).arg(h); });
        player->OnPlayFinish.connect([this] { log << QStringLiteral("finish"); });
        player->OnPlayerError.connect([this] { log << QStringLiteral("error"); });
    }

    void TearDown() override
    {
        host.reset();
        QCoreApplication::processEvents();
    }

    bool waitForLog(const QString &entry, int ms = waitMs)
    {
        return QTest::qWaitFor([&] { return log.contains(entry); }, ms);
    }

    // The sound server's streams of this test program.
    QJsonArray ownStreams() const
    {
        QJsonArray own;
        const QString pid = QString::number(::getpid());
        for (const QJsonValue &s : server->list(QStringLiteral("sink-inputs"))) {
            const QJsonObject properties = s.toObject()[QStringLiteral("properties")].toObject();
            if (properties[QStringLiteral("application.process.id")].toString() == pid)
                own.append(s);
        }
        return own;
    }

    static inline support::PrivateSoundServer *server = nullptr;
    static inline Media *media = nullptr;
    std::unique_ptr<ui::Form> host;
    AudioVideoPlayer *player = nullptr;
    QStringList log;
    QList<int> statesSeen;
};

} // namespace

TEST(PlayerLength, IsMinutesAndSecondsWithoutALeadingZero)
{
    const struct {
        int seconds;
        const char *text;
    } cases[] = {{0, "0:00"},   {5, "0:05"},    {59, "0:59"},    {60, "1:00"},
                 {205, "3:25"}, {600, "10:00"}, {3725, "62:05"}, {-4, "0:00"}};
    for (const auto &c : cases)
        EXPECT_EQ(FormatPlayerLength(c.seconds), QString::fromLatin1(c.text)) << c.seconds;
}

TEST(PlayerProperties, StoresOnlyWhatDiffersFromTheDefaults)
{
    AudioVideoPlayer player;
    player.initNew();
    PropertyBag bag;
    player.save(bag);
    EXPECT_TRUE(bag.keys().isEmpty());

    QStringList heard;
    player.PropertyChangedNotice.connect([&](const QString &key) { heard << key; });
    player.setChildNo(417);
    player.setMinimumWidth(5235);
    player.setFastForwardBySec(5);
    player.setFastRewindBySec(5);
    player.setFastRewindBySec(5); // unchanged: no notice
    EXPECT_EQ(heard, (QStringList{"ChildNo", "MinimumWidth", "FastForwardBySec", "FastRewindBySec"}));
    player.save(bag);

    AudioVideoPlayer placed;
    placed.load(bag);
    EXPECT_EQ(placed.ChildNo(), 417);
    EXPECT_EQ(placed.MinimumWidth(), 5235);
    EXPECT_EQ(placed.FastForwardBySec(), 5);
    EXPECT_EQ(placed.FastRewindBySec(), 5);
}

TEST(PlayerSize, VidSizeKeepsTheSmallestSize)
{
    const struct {
        int minimumWidth;
        double width, height;
        QSize pixels;
    } cases[] = {
        {3000, 6000, 3000, {400, 200}},
        {3000, 1000, 500, {200, 100}},  // at least 3000 by 1500
        {5235, 4500, 1500, {349, 100}}, // at least MinimumWidth
        {0, 2000, 2000, {200, 133}},    // never below 3000 wide
    };
    for (const auto &c : cases) {
        AudioVideoPlayer player;
        player.initNew();
        player.setMinimumWidth(c.minimumWidth);
        player.VidSize(c.width, c.height);
        EXPECT_EQ(player.size(), c.pixels) << c.width << " x " << c.height << " min " << c.minimumWidth;
    }
}

TEST_F(PlayerTest, LoadingReadsTheLengthBeforeItReturns)
{
    ASSERT_TRUE(player->setFileName(media->path(QStringLiteral("tone2.mp3"))));
    EXPECT_EQ(player->Duration(), 2);
    EXPECT_EQ(player->Length(), QStringLiteral("0:02"));
    EXPECT_EQ(player->PlayState(), 0);
    EXPECT_EQ(player->CurrentPosition(), 0);
    EXPECT_EQ(player->statusText(), QStringLiteral("Stopped"));
    // Loading first, then the fitted size (an audio file keeps the control's).
    EXPECT_EQ(log, (QStringList{"state 3", "resize 4095 1410"}));
    EXPECT_EQ(statesSeen, QList<int>{3});
    support::SaveSnapshot(player, QStringLiteral("audiovideoplayer_loaded"));
}

TEST_F(PlayerTest, TitleAndArtistComeFromTheTag)
{
    const struct {
        const char *name;
        const char *v2Title, *v2Artist; // null: no ID3v2 tag
        const char *v1Title, *v1Artist; // null: no ID3v1 tag
        const char *title, *artist;
    } cases[] = {
        {"v2.mp3", "Morning Song", "The Quiet Band", nullptr, nullptr, "Morning Song", "The Quiet Band"},
        {"v1.mp3", nullptr, nullptr, "Old Tune", "Old Player", "Old Tune", "Old Player"},
        {"unknown.mp3", nullptr, nullptr, "Unknown", "Unknown", "", ""},
        {"halfknown.mp3", "Unknown", "Somebody", nullptr, nullptr, "", "Somebody"},
        {"none.mp3", nullptr, nullptr, nullptr, nullptr, "", ""},
    };
    for (const auto &c : cases) {
        const QString file = media->copyOfTone(QString::fromLatin1(c.name));
        if (c.v2Title) {
            ASSERT_TRUE(support::PrependId3v2(file, QString::fromLatin1(c.v2Title), QString::fromLatin1(c.v2Artist)));
        }
        if (c.v1Title) {
            ASSERT_TRUE(support::AppendId3v1(file, QString::fromLatin1(c.v1Title), QString::fromLatin1(c.v1Artist)));
        }
        ASSERT_TRUE(player->setFileName(file)) << c.name;
        EXPECT_EQ(player->Title(), QString::fromLatin1(c.title)) << c.name;
        EXPECT_EQ(player->Artist(), QString::fromLatin1(c.artist)) << c.name;
        EXPECT_EQ(player->Duration(), 2) << c.name;
    }
}

TEST_F(PlayerTest, PlaysPausesResumesAndFinishes)
{
    ASSERT_TRUE(player->setFileName(media->path(QStringLiteral("tone2.mp3"))));
    log.clear();
    player->Play();
    EXPECT_EQ(player->PlayState(), 2);
    EXPECT_EQ(player->statusText(), QStringLiteral("Playing"));
    EXPECT_EQ(log, QStringList{"state 2"});
    // The sound really reaches the server.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !ownStreams().isEmpty(); }, waitMs));
    ASSERT_TRUE(QTest::qWaitFor([&] { return player->CurrentPosition() >= 1; }, waitMs));

    player->Pause();
    EXPECT_EQ(player->PlayState(), 1);
    EXPECT_EQ(player->statusText(), QStringLiteral("Paused"));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            const QJsonArray s = ownStreams();
            return !s.isEmpty() && s.first().toObject()[QStringLiteral("corked")].toBool();
        },
        waitMs));
    const int pausedAt = player->CurrentPosition();
    QTest::qWait(700);
    EXPECT_EQ(player->CurrentPosition(), pausedAt);
    EXPECT_EQ(player->PlayState(), 1);

    player->Pause(); // a second Pause resumes
    EXPECT_EQ(player->PlayState(), 2);
    ASSERT_TRUE(waitForLog(QStringLiteral("finish")));
    EXPECT_EQ(log, (QStringList{"state 2", "state 1", "state 2", "state 0", "finish"}));
    EXPECT_EQ(player->PlayState(), 0);
    EXPECT_EQ(player->statusText(), QStringLiteral("Stopped"));
    EXPECT_EQ(player->CurrentPosition(), 0);

    // Play after the end starts again from the beginning.
    log.clear();
    player->Play();
    EXPECT_EQ(log, QStringList{"state 2"});
    EXPECT_LE(player->CurrentPosition(), 1);
    player->StopPlay();
}

// A song whose name is no UTF-8 (from an old archive, say) loads and plays
// like any other: the engine is given the name's own bytes.
TEST_F(PlayerTest, ASongWhoseNameIsNoUtf8LoadsAndPlays)
{
    QFile tone(media->path(QStringLiteral("tone2.mp3")));
    ASSERT_TRUE(tone.open(QIODevice::ReadOnly));
    const QByteArray bytes = tone.readAll();
    QTemporaryDir folder;
    const QByteArray name = QFile::encodeName(folder.path()) + "/chanson \xe9t\xe9.mp3";
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, bytes.constData(), size_t(bytes.size())), bytes.size());
    ::close(fd);
    ASSERT_TRUE(player->setFileName(files::NameFromBytes(name)));
    EXPECT_EQ(player->Duration(), 2);
    player->Play();
    EXPECT_TRUE(QTest::qWaitFor([&] { return player->CurrentPosition() >= 1; }, waitMs));
    player->ClosePlayer();
    ::unlink(name.constData()); // the temporary folder's clean-up goes by Qt's names
}

TEST_F(PlayerTest, PlayResumesAfterPause)
{
    ASSERT_TRUE(player->setFileName(media->path(QStringLiteral("tone3.wav"))));
    player->Play();
    ASSERT_TRUE(QTest::qWaitFor([&] { return player->CurrentPosition() >= 1; }, waitMs));
    player->Pause();
    const int pausedAt = player->CurrentPosition();
    player->Play();
    EXPECT_EQ(player->PlayState(), 2);
    EXPECT_GE(player->CurrentPosition(), pausedAt); // resumed, not started over
    player->StopPlay();
}

TEST_F(PlayerTest, PlayWithNothingLoadedSaysSo)
{
    player->Play();
    EXPECT_EQ(player->statusText(), QStringLiteral("File not loaded"));
    EXPECT_EQ(log, QStringList{"error"});
    EXPECT_EQ(player->PlayState(), 0);
    player->Pause();
    player->StopPlay();
    player->setCurrentPosition(3);
    EXPECT_EQ(log, QStringList{"error"});
}

TEST_F(PlayerTest, AFileThatIsNotMediaRaisesAnErrorAndLeavesTheControlUsable)
{
    const QString bad[] = {media->path(QStringLiteral("text.mp3")), media->path(QStringLiteral("noise.avi")),
                           media->path(QStringLiteral("tone2.mp3")) + QStringLiteral(".missing"), QString()};
    for (const QString &file : bad) {
        log.clear();
        EXPECT_FALSE(player->setFileName(file)) << file.toStdString();
        EXPECT_EQ(log, (QStringList{"state 3", "error"})) << file.toStdString();
        EXPECT_EQ(player->statusText(), QStringLiteral("File not loaded"));
        EXPECT_EQ(player->Duration(), 0);
        EXPECT_EQ(player->PlayState(), 0);
        log.clear();
        player->Play();
        EXPECT_EQ(log, QStringList{"error"});
    }
    ASSERT_TRUE(player->setFileName(media->path(QStringLiteral("tone2.mp3"))));
    player->Play();
    EXPECT_EQ(player->PlayState(), 2);
    EXPECT_TRUE(QTest::qWaitFor([&] { return player->CurrentPosition() >= 1; }, waitMs));
    player->StopPlay();
}

TEST_F(PlayerTest, SeeksWhilePlaying)
{
    ASSERT_TRUE(player->setFileName(media->path(QStringLiteral("tone3.wav"))));
    player->Play();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !ownStreams().isEmpty(); }, waitMs));
    player->setCurrentPosition(2);
    EXPECT_GE(player->CurrentPosition(), 2);
    player->setCurrentPosition(-5); // before the start: the start
    EXPECT_TRUE(QTest::qWaitFor([&] { return player->CurrentPosition() <= 1; }, waitMs));
    EXPECT_EQ(player->PlayState(), 2);
    log.clear();
    player->setCurrentPosition(99); // past the end: the end
    EXPECT_EQ(log, (QStringList{"state 0", "finish"}));
    EXPECT_EQ(player->PlayState(), 0);
    // Putting a stopped file at its end (as the hosts do after a finish) changes nothing.
    player->setCurrentPosition(player->Duration());
    EXPECT_EQ(log, (QStringList{"state 0", "finish"}));
    EXPECT_EQ(player->PlayState(), 0);
}

TEST_F(PlayerTest, SeekingKeepsAPause)
{
    ASSERT_TRUE(player->setFileName(media->path(QStringLiteral("tone3.wav"))));
    player->Play();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !ownStreams().isEmpty(); }, waitMs));
    player->Pause();
    player->setCurrentPosition(2);
    EXPECT_EQ(player->PlayState(), 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return player->CurrentPosition() == 2; }, waitMs));
    QTest::qWait(600);
    EXPECT_EQ(player->CurrentPosition(), 2);

    log.clear();
    player->setCurrentPosition(50); // to the end, still paused
    EXPECT_EQ(player->PlayState(), 1);
    EXPECT_EQ(player->CurrentPosition(), 3);
    EXPECT_TRUE(log.isEmpty());
    player->Play(); // resuming at the end finishes
    EXPECT_EQ(log, (QStringList{"state 2", "state 0", "finish"}));
}

// A seek made while paused is what the position says at once (the time the
// control shows is drawn from it), seek after seek, and once playing resumes
// the position goes on from there.
TEST_F(PlayerTest, APausedSeekIsThePositionAtOnce)
{
    for (const QString &name : {QStringLiteral("tone3.wav"), QStringLiteral("clip.mp4")}) {
        SCOPED_TRACE(name.toStdString());
        ASSERT_TRUE(player->setFileName(media->path(name)));
        player->Play();
        ASSERT_TRUE(QTest::qWaitFor([&] { return player->CurrentPosition() >= 0 && !ownStreams().isEmpty(); }, waitMs));
        player->Pause();
        for (const int seconds : {1, 0, 1, 0, 1}) {
            player->setCurrentPosition(seconds);
            EXPECT_EQ(player->CurrentPosition(), seconds) << "right after the seek";
        }
        QTest::qWait(600);
        EXPECT_EQ(player->CurrentPosition(), 1) << "once the player has caught up";
        player->Play();
        EXPECT_TRUE(QTest::qWaitFor([&] { return player->PlayState() == 0; }, 5000)) << "it plays on to the end";
    }
}

TEST_F(PlayerTest, SeekingAStoppedFilePlaysFromThere)
{
    ASSERT_TRUE(player->setFileName(media->path(QStringLiteral("tone3.wav"))));
    log.clear();
    player->setCurrentPosition(2);
    EXPECT_EQ(log, QStringList{"state 2"});
    EXPECT_EQ(player->PlayState(), 2);
    EXPECT_TRUE(QTest::qWaitFor([&] { return player->CurrentPosition() >= 2; }, waitMs));
    ASSERT_TRUE(waitForLog(QStringLiteral("finish")));
}

TEST_F(PlayerTest, RepeatStartsAgainWithoutStopping)
{
    ASSERT_TRUE(player->setFileName(media->path(QStringLiteral("tone1.wav"))));
    player->setRepeat(true);
    log.clear();
    player->Play();
    // Past two ends of the one-second file.
    QList<int> positions;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 3000) {
        positions << player->CurrentPosition();
        QTest::qWait(100);
    }
    EXPECT_EQ(log, QStringList{"state 2"});
    EXPECT_EQ(player->PlayState(), 2);
    int restarts = 0;
    for (int i = 1; i < positions.size(); ++i)
        restarts += positions[i] < positions[i - 1];
    EXPECT_GE(restarts, 1);

    player->setRepeat(false);
    ASSERT_TRUE(waitForLog(QStringLiteral("finish")));
    EXPECT_EQ(log, (QStringList{"state 2", "state 0", "finish"}));
}

TEST_F(PlayerTest, StopRaisesTheStopOnlyWhenTheFileHadStarted)
{
    ASSERT_TRUE(player->setFileName(media->path(QStringLiteral("tone3.wav"))));
    log.clear();
    player->StopPlay();
    EXPECT_TRUE(log.isEmpty());
    player->Play();
    player->StopPlay();
    EXPECT_EQ(log, (QStringList{"state 2", "state 0"}));
    EXPECT_EQ(player->statusText(), QStringLiteral("Stopped"));
    EXPECT_EQ(player->CurrentPosition(), 0);
    QTest::qWait(300);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ownStreams().isEmpty(); }, waitMs));
    // Paused counts as started.
    player->Play();
    player->Pause();
    log.clear();
    player->StopPlay();
    EXPECT_EQ(log, QStringList{"state 0"});
}

TEST_F(PlayerTest, LoadingAnotherFileStopsTheFirstWithoutAStopEvent)
{
    ASSERT_TRUE(player->setFileName(media->path(QStringLiteral("tone1.wav"))));
    player->Play();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !ownStreams().isEmpty(); }, waitMs));
    log.clear();
    ASSERT_TRUE(player->setFileName(media->path(QStringLiteral("tone3.wav"))));
    EXPECT_EQ(player->Duration(), 3);
    EXPECT_EQ(player->PlayState(), 0);
    // The first file's end, had it been left to play, would have come by now.
    QTest::qWait(1500);
    EXPECT_EQ(log, (QStringList{"state 3", "resize 4095 1410"}));
}

TEST_F(PlayerTest, CloseLeavesNothingLoaded)
{
    ASSERT_TRUE(player->setFileName(media->path(QStringLiteral("tone2.mp3"))));
    player->Play();
    log.clear();
    player->ClosePlayer();
    EXPECT_EQ(player->statusText(), QStringLiteral("Idle"));
    EXPECT_EQ(player->Duration(), 0);
    EXPECT_EQ(player->Length(), QString());
    EXPECT_EQ(player->PlayState(), 0);
    player->Play();
    EXPECT_EQ(player->statusText(), QStringLiteral("File not loaded"));
    EXPECT_EQ(log, QStringList{"error"});
}

TEST_F(PlayerTest, CloseAllClosesAPlayingPlayer)
{
    ASSERT_TRUE(player->setFileName(media->path(QStringLiteral("tone3.wav"))));
    player->Play();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !ownStreams().isEmpty(); }, waitMs));
    EXPECT_EQ(mci::MciSendString(QStringLiteral("close all")), mci::NoError);
    EXPECT_EQ(player->PlayState(), 0);
    EXPECT_EQ(player->statusText(), QStringLiteral("Idle"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return ownStreams().isEmpty(); }, waitMs)) << "its sound stopped";
}

namespace {
bool isDark(QRgb c)
{
    return qRed(c) < 24 && qGreen(c) < 24 && qBlue(c) < 24;
}

// Whether the control shows a picture (not the black background) around `p`.
bool showsPicture(AudioVideoPlayer *player, QPoint p)
{
    const QImage image = player->grab().toImage();
    for (int dy = -8; dy <= 8; dy += 4)
        for (int dx = -8; dx <= 8; dx += 4)
            if (!isDark(image.pixel(p + QPoint(dx, dy))))
                return true;
    return false;
}
} // namespace

TEST_F(PlayerTest, AMovieAtItsOwnSizeSizesTheControl)
{
    player->setMovieSizer(0);
    EXPECT_TRUE(log.isEmpty()); // nothing loaded: nothing to fit
    ASSERT_TRUE(player->setFileName(media->path(QStringLiteral("clip.mp4"))));
    EXPECT_EQ(log, (QStringList{"state 3", "resize 4800 3600"}));
    EXPECT_EQ(player->size(), QSize(320, 240));
    EXPECT_EQ(player->videoRect(), QRect(0, 0, 320, 240));
    EXPECT_EQ(player->Duration(), 2);

    player->Play();
    ASSERT_TRUE(QTest::qWaitFor([&] { return showsPicture(player, QPoint(160, 120)); }, waitMs));
    support::SaveSnapshot(player, QStringLiteral("audiovideoplayer_movie"));
    ASSERT_TRUE(waitForLog(QStringLiteral("finish")));
    EXPECT_EQ(log.mid(1), (QStringList{"resize 4800 3600", "state 2", "state 0", "finish"}));
}

TEST_F(PlayerTest, AFittedMovieKeepsItsProportions)
{
    player->setMovieSizer(0);
    ASSERT_TRUE(player->setFileName(media->path(QStringLiteral("clip.mp4"))));
    log.clear();
    player->setMovieSizer(1);
    player->setMovieSizer(1); // no change: no second event
    EXPECT_EQ(log, QStringList{"resize 4800 3600"});

    player->VidSize(9000, 3600); // 600 x 240 pixels: bars left and right
    EXPECT_EQ(player->size(), QSize(600, 240));
    EXPECT_EQ(player->videoRect(), QRect(140, 0, 320, 240));
    EXPECT_EQ(log, QStringList{"resize 4800 3600"}); // VidSize raises nothing

    player->Play();
    ASSERT_TRUE(QTest::qWaitFor([&] { return showsPicture(player, QPoint(300, 120)); }, waitMs));
    const QImage image = player->grab().toImage();
    support::SaveSnapshot(image, QStringLiteral("audiovideoplayer_fitted"));
    for (QPoint bar : {QPoint(10, 10), QPoint(130, 230), QPoint(470, 10), QPoint(590, 230)})
        EXPECT_TRUE(isDark(image.pixel(bar))) << bar.x() << "," << bar.y();
    player->StopPlay();
}

TEST_F(PlayerTest, AMovieWithoutSoundPlaysToItsEnd)
{
    ASSERT_TRUE(player->setFileName(media->path(QStringLiteral("silent.mp4"))));
    player->Play();
    ASSERT_TRUE(waitForLog(QStringLiteral("finish")));
    EXPECT_EQ(log, (QStringList{"state 3", "resize 4095 1410", "state 2", "state 0", "finish"}));
}

TEST_F(PlayerTest, TheWaveSlotOfTheMixerIsThePlayersVolume)
{
    ASSERT_TRUE(OpenMixer(0));
    SetMixerVolume(mixer::WaveOut, 30);
    ASSERT_TRUE(player->setFileName(media->path(QStringLiteral("tone3.wav"))));
    player->Play();
    const auto ownPercent = [&] {
        const QJsonArray s = ownStreams();
        return s.isEmpty() ? -1 : support::PercentOfVolume(s.first().toObject()[QStringLiteral("volume")]);
    };
    EXPECT_TRUE(QTest::qWaitFor([&] { return ownPercent() == 30; }, waitMs)) << ownPercent();
    SetMixerVolume(mixer::WaveOut, 65);
    EXPECT_EQ(ownPercent(), 65);
    EXPECT_EQ(GetMixerVolume(mixer::WaveOut), 65);
    QTest::qWait(500); // the player leaves it so
    EXPECT_EQ(ownPercent(), 65);
    player->StopPlay();
    CloseMixer();
}

TEST_F(PlayerTest, APlayerCanGoWhilePlayingAMovie)
{
    ASSERT_TRUE(player->setFileName(media->path(QStringLiteral("clip.mp4"))));
    player->Play();
    ASSERT_TRUE(QTest::qWaitFor([&] { return showsPicture(player, QPoint(136, 47)); }, waitMs));
    // Frames and events are still on their way when the control goes.
    delete player;
    player = nullptr;
    QTest::qWait(300);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ownStreams().isEmpty(); }, waitMs));
}

TEST_F(PlayerTest, AHostCanStartTheNextFileOnTheStop)
{
    // As the playlists do: the stop at the end of one file loads and plays the next.
    QStringList queue = {media->path(QStringLiteral("tone1.wav")), media->path(QStringLiteral("tone2.mp3"))};
    player->PlayStateChange.connect([&](int state) {
        if (state == 0 && !queue.isEmpty()) {
            player->setFileName(queue.takeFirst());
            player->Play();
        }
    });
    ASSERT_TRUE(player->setFileName(media->path(QStringLiteral("tone1.wav"))));
    player->Play();
    ASSERT_TRUE(QTest::qWaitFor([&] { return log.count(QStringLiteral("finish")) == 3; }, 3 * waitMs));
    EXPECT_EQ(log.mid(2),
              (QStringList{"state 2", "state 0", "state 3", "resize 4095 1410", "state 2", "finish", "state 0",
                           "state 3", "resize 4095 1410", "state 2", "finish", "state 0", "finish"}));
    EXPECT_EQ(player->Duration(), 2);
    EXPECT_EQ(player->PlayState(), 0);
}

TEST_F(PlayerTest, AHostCanCloseThePlayerOnTheStop)
{
    ASSERT_TRUE(player->setFileName(media->path(QStringLiteral("tone1.wav"))));
    bool closed = false;
    player->PlayStateChange.connect([&](int state) {
        if (state == 0) {
            delete player;
            player = nullptr;
            closed = true;
        }
    });
    player->Play();
    ASSERT_TRUE(QTest::qWaitFor([&] { return closed; }, waitMs));
    QTest::qWait(200);
    EXPECT_FALSE(log.contains(QStringLiteral("finish"))); // the control was gone by then
}
