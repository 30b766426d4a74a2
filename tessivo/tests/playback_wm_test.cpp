// The players as their user hears and sees them: the real player program
// under a window manager, on a sound server of the test's own whose output
// is recorded, driven by real input. The volume slider is heard once (not
// once for the speakers and again for the program's own stream), every
// kind of file of the players' type lists plays from the command line and
// from a playlist (each file its own colour on the screen and its own
// pitch on the speakers), and a finished song's slider is back at its start.
#include "common/DataFile.h"
#include "common/PlaylistTables.h"
#include "platform/media/SoundFont.h"
#include "platform/settings/Settings.h"
#include "tests/support/MediaFiles.h"
#include "tests/support/ProgramProcess.h"
#include "tests/support/RealDesktop.h"
#include "tests/support/Snapshot.h"
#include "tests/support/SoundServer.h"
#include "tests/support/TempProgramFolder.h"
#include "tests/support/Waiting.h"
#include "tests/support/XWindows.h"

#include <QJsonObject>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <cmath>
#include <csignal>
#include <functional>

namespace {

const QString Executable = QStringLiteral(TESSIVO_EXECUTABLE);
const QString AudioWindow = QStringLiteral("^ Audio Player$");
const QString VideoWindow = QStringLiteral("^ Video Tessivo$");

double decibels(double ratio)
{
    return 20 * std::log10(ratio);
}

// Twips of a window's inside as screen pixels (15 twips a pixel here).
QPoint at(const QString &window, double leftTwips, double topTwips)
{
    return support::InnerGeometry(window).topLeft() + QPoint(qRound(leftTwips / 15), qRound(topTwips / 15));
}

// A click on a volume slider (0 to 100) of `widthTwips` at `left`, `top`
// that moves its thumb to `value`: the groove starts 90 twips in and runs
// (width - 180) / 100 twips a step.
void clickVolume(const QString &window, double left, double top, double widthTwips, int value)
{
    const double perUnit = (widthTwips - 180) / 100;
    support::Click(at(window, left + 90 + perUnit * value, top + 140));
}

// How many pixels of the picture lie within `tolerance` of `colour` in each channel.
int pixelsOfColour(const QImage &picture, QColor colour, int tolerance = 40)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    int count = 0;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            count += std::abs(qRed(line[x]) - colour.red()) <= tolerance
                     && std::abs(qGreen(line[x]) - colour.green()) <= tolerance
                     && std::abs(qBlue(line[x]) - colour.blue()) <= tolerance;
    }
    return count;
}

class PlaybackWm : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(support::WindowManagerRuns());
        ASSERT_TRUE(server.isRunning()) << server.error().toStdString();
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(heard.isRecording());
        SaveSetting(keys::ShowSplashScreen, QStringLiteral("0"));
        speakers(100);
        support::PrepareForDisplayAndSound(program, server);
    }
    void TearDown() override
    {
        if (!program.running())
            return;
        program.signal(SIGTERM);
        EXPECT_TRUE(program.waitForExit());
        EXPECT_EQ(program.exitCode(), 0);
    }

    void speakers(int percent)
    {
        server.pactl({QStringLiteral("set-sink-volume"), support::PrivateSoundServer::sinkName(),
                      QString::number(percent) + QLatin1Char('%')});
        server.pactl({QStringLiteral("set-sink-mute"), support::PrivateSoundServer::sinkName(), QStringLiteral("0")});
    }

    // The running program is handed a command by a second start, as from a
    // file manager; that start ends at once.
    bool handOver(const QString &command)
    {
        support::ProgramProcess later(Executable, folder.path());
        support::PrepareForDisplayAndSound(later, server);
        return later.start({command}) && later.waitForExit() && later.exitCode() == 0;
    }

    // The volume of the program's own playback streams (-1 with none).
    int streamPercent()
    {
        const QList<QJsonObject> streams = server.streamsOf(program.processId());
        return streams.isEmpty() ? -1 : support::PercentOfVolume(streams.first()[QStringLiteral("volume")]);
    }

    // The level heard once the server and the program's timers (half a
    // second) have taken the change and the recording has caught up: two
    // readings in a row within a tenth of a decibel.
    double steadyLevel()
    {
        support::Settle(700);
        double last = heard.level(300);
        for (int tries = 0; tries < 20; ++tries) {
            support::Settle(300);
            const double now = heard.level(300);
            if (last > 0 && now > 0 && std::abs(decibels(now / last)) < 0.1)
                return now;
            last = now;
        }
        return last;
    }

    // Closes the audio player as its user does (Esc); a movie started later
    // would play beside its song.
    bool closeAudioPlayer()
    {
        const QStringList windows = support::VisibleWindowsNamed(AudioWindow);
        if (windows.isEmpty())
            return true;
        support::ActivateWindow(windows.first());
        if (!support::WaitForActiveWindow(windows.first()))
            return false;
        support::Keys(QStringLiteral("Escape"));
        return support::WaitFor([&] { return support::VisibleWindowsNamed(AudioWindow).isEmpty(); }, 10000)
               && heard.waitForSilence();
    }

    QString make(const QString &name, const support::ClipRecipe &recipe, const support::ClipLook &look)
    {
        const QString path = media.filePath(name);
        QString error;
        EXPECT_TRUE(support::MakeClip(path, recipe, look, &error)) << name.toStdString() << ": " << error.toStdString();
        return path;
    }

    support::PrivateSoundServer server;
    support::MonitorRecorder heard{server};
    support::TempProgramFolder folder;
    QTemporaryDir media;
    support::ProgramProcess program{Executable, folder.path()};
};

// The slider as set against what is heard: PulseAudio's volume is cubic, so
// p % is 60 log10(p / 100) dB; applied once for the speakers and again for
// the program's stream it would be twice that.
TEST_F(PlaybackWm, TheVolumeSliderIsHeardOnceInTheAudioAndTheVideoWindow)
{
    const QString song = media.filePath(QStringLiteral("long.mp3"));
    QString error;
    ASSERT_TRUE(support::MakeTone(song, 60, &error, 440)) << error.toStdString();
    ASSERT_TRUE(program.start({song}));
    const QString audio = support::WaitForWindow(AudioWindow);
    ASSERT_FALSE(audio.isEmpty()) << program.errorOutput().toStdString();
    ASSERT_TRUE(heard.waitForTone(440));
    const double full = steadyLevel();
    ASSERT_GT(full, 0.05);

    // The audio window's volume slider: 975, 2895, 1680 twips wide.
    struct Row {
        int slider;
    } const rows[] = {{100}, {79}, {49}, {24}};
    for (const Row &row : rows) {
        clickVolume(audio, 975, 2895, 1680, row.slider);
        ASSERT_TRUE(support::WaitFor([&] { return std::abs(server.outputPercent() - row.slider) <= 1; }))
            << "the slider moves the speakers: " << row.slider << " % asked, " << server.outputPercent();
        const int set = server.outputPercent();
        const double level = steadyLevel();
        const double expected = 60 * std::log10(set / 100.0);
        EXPECT_NEAR(decibels(level / full), expected, 1.0) << "slider at " << set << " %";
        EXPECT_EQ(streamPercent(), 100) << "the program's own stream adds nothing at " << set << " %";
    }
    support::SaveScreenSnapshot(QStringLiteral("tessivo-volume-audio-window"),
                                support::FrameGeometry(audio).adjusted(0, 0, 20, 20));

    // The video window's slider: 3030, 510, 1080 twips wide.
    const QString clip =
        make(QStringLiteral("movie.avi"), {QStringLiteral("mpeg4"), QStringLiteral("libmp3lame"), {}, {}},
             {30, {160, 120}, Qt::blue, 660});
    ASSERT_TRUE(closeAudioPlayer());
    speakers(100);
    ASSERT_TRUE(handOver(clip));
    const QString video = support::WaitForWindow(VideoWindow);
    ASSERT_FALSE(video.isEmpty()) << program.errorOutput().toStdString();
    ASSERT_TRUE(heard.waitForTone(660)) << heard.toneHz() << " Hz, level " << heard.level() << "\n"
                                        << program.messages().join('\n').toStdString()
                                        << program.errorOutput().toStdString();
    const double movieFull = steadyLevel();
    ASSERT_GT(movieFull, 0.02);
    clickVolume(video, 3030, 510, 1080, 49);
    ASSERT_TRUE(support::WaitFor([&] { return std::abs(server.outputPercent() - 49) <= 2; })) << server.outputPercent();
    const int set = server.outputPercent();
    EXPECT_NEAR(decibels(steadyLevel() / movieFull), 60 * std::log10(set / 100.0), 1.0) << "slider at " << set;
    EXPECT_EQ(streamPercent(), 100);
    EXPECT_TRUE(program.messages().isEmpty()) << program.messages().join('\n').toStdString();
}

// Every extension of the players' lists that ffmpeg makes here (mp1 it
// cannot encode; cda is a track of an audio CD, played by the CD player),
// and the MIDI files of the suite's own maker.
struct MediaType {
    const char *name;
    support::ClipRecipe recipe;
    bool midi = false;
};

const QString mpeg1 = QStringLiteral("mpeg1video");
const QString mpeg2 = QStringLiteral("mpeg2video");
const QString mp2 = QStringLiteral("mp2");

const QList<MediaType> &videoTypes()
{
    static const QList<MediaType> types = {
        {"clip.avi", {QStringLiteral("mpeg4"), QStringLiteral("libmp3lame"), {}, {}}},
        {"clip.ivf", {QStringLiteral("libvpx"), {}, {}, {QStringLiteral("-b:v"), QStringLiteral("300k")}}},
        {"clip1.mpg", {mpeg1, mp2, QStringLiteral("mpeg"), {}}},
        {"clip2.mpg", {mpeg2, mp2, QStringLiteral("vob"), {}}},
        {"clip.mpe", {mpeg1, mp2, QStringLiteral("mpeg"), {}}},
        {"clip.mpeg", {mpeg2, mp2, QStringLiteral("vob"), {}}},
        {"clip.m1v", {mpeg1, {}, QStringLiteral("mpeg1video"), {}}},
        {"clip.mpv2", {mpeg2, {}, QStringLiteral("mpeg2video"), {}}},
        {"clip.wmv", {QStringLiteral("wmv2"), QStringLiteral("wmav2"), QStringLiteral("asf"), {}}},
        {"clip.mps", {mpeg1, mp2, QStringLiteral("mpeg"), {}}},
    };
    return types;
}

const QList<MediaType> &audioTypes()
{
    static const QList<MediaType> types = {
        {"song.mp3", {{}, QStringLiteral("libmp3lame"), {}, {}}},
        {"song.mp2", {{}, mp2, QStringLiteral("mp2"), {}}},
        {"song.mpa", {{}, mp2, QStringLiteral("mp2"), {}}},
        {"song.wav", {{}, QStringLiteral("pcm_s16le"), QStringLiteral("wav"), {}}},
        {"song.wma", {{}, QStringLiteral("wmav2"), QStringLiteral("asf"), {}}},
        {"song.asf", {{}, QStringLiteral("wmav2"), QStringLiteral("asf"), {}}},
        {"song.mid", {}, true},
        {"song.midi", {}, true},
        {"song.rmi", {}, true},
    };
    return types;
}

// One file made of a type, its colour and pitch its own.
struct MadeFile {
    QString path;
    bool video = false;
    bool sound = false;
    QColor colour;
    int toneHz = 0;
    bool midi = false;
};

class MediaTypesWm : public PlaybackWm {
protected:
    // `first`: the number of the first file, for its colour and pitch.
    QList<MadeFile> makeAll(const QList<MediaType> &types, double seconds, int first)
    {
        QList<MadeFile> files;
        for (const MediaType &type : types) {
            if (type.midi && !media::MidiSynthesiserAvailable())
                continue;
            const int n = first + int(files.size());
            MadeFile file;
            file.path = media.filePath(QString::fromLatin1(type.name));
            file.midi = type.midi;
            if (type.midi) {
                EXPECT_TRUE(support::MakeMidi(file.path, seconds, file.path.endsWith(QLatin1String(".rmi"))));
                file.sound = true;
            } else {
                file.video = !type.recipe.videoCodec.isEmpty();
                file.sound = !type.recipe.audioCodec.isEmpty();
                // Hues 36 degrees apart (no two alike on the screen) and
                // pitches a whole tone apart (none within the meter's 3 %).
                file.colour = QColor::fromHsv((n * 36) % 360, 255, 255);
                file.toneHz = qRound(330 * std::pow(2.0, n / 6.0));
                make(file.path.section(QLatin1Char('/'), -1), type.recipe,
                     {seconds, {160, 120}, file.colour, file.toneHz});
            }
            files.append(file);
        }
        return files;
    }

    // The file is heard (its pitch; any sound for a MIDI file, after `before`
    // was silent or another pitch) and seen (its colour filling most of the
    // movie in the video window).
    ::testing::AssertionResult playing(const MadeFile &file, int timeoutMs = 15000)
    {
        if (file.sound && !file.midi && !heard.waitForTone(file.toneHz, timeoutMs))
            return ::testing::AssertionFailure() << "not heard at " << file.toneHz << " Hz, heard " << heard.toneHz();
        if (file.midi && !support::WaitFor([&] { return heard.level(300) > 0.01; }, timeoutMs))
            return ::testing::AssertionFailure() << "nothing heard";
        if (file.video) {
            int seen = 0;
            const bool shown = support::WaitFor(
                [&] {
                    const QStringList windows = support::VisibleWindowsNamed(VideoWindow);
                    if (windows.isEmpty())
                        return false;
                    seen = pixelsOfColour(support::GrabScreen(support::InnerGeometry(windows.first())), file.colour);
                    return seen > 160 * 120 / 2;
                },
                timeoutMs);
            if (!shown)
                return ::testing::AssertionFailure() << "its picture is not on the screen (" << seen << " pixels)";
        }
        return ::testing::AssertionSuccess();
    }

    // The table's files in an order in which each MIDI file follows a
    // silent movie (the audio player closes the video window), so that any
    // sound heard is its own.
    static QList<MadeFile> interleaved(const QList<MadeFile> &videos, const QList<MadeFile> &audios)
    {
        QList<MadeFile> order;
        QList<MadeFile> midi, tones;
        for (const MadeFile &f : audios)
            (f.midi ? midi : tones).append(f);
        for (const MadeFile &f : videos) {
            order.append(f);
            if (!f.sound && !midi.isEmpty())
                order.append(midi.takeFirst());
        }
        return order + tones + midi;
    }
};

TEST_F(MediaTypesWm, EveryTypeOfThePlayersListsPlaysFromTheCommandLine)
{
    const QList<MadeFile> files =
        interleaved(makeAll(videoTypes(), 30, 0), makeAll(audioTypes(), 30, int(videoTypes().size())));
    ASSERT_FALSE(HasFailure());
    bool started = false;
    for (const MadeFile &file : files) {
        QString name = file.path.section(QLatin1Char('/'), -1);
        // The audio player plays on beside a movie: its user closes it first.
        if (file.video)
            ASSERT_TRUE(closeAudioPlayer()) << name.toStdString();
        if (!started) {
            ASSERT_TRUE(program.start({file.path}));
            started = true;
        } else {
            ASSERT_TRUE(handOver(file.path)) << name.toStdString();
        }
        EXPECT_TRUE(playing(file)) << name.toStdString() << "\n" << program.messages().join('\n').toStdString();
        if (file.video)
            support::SaveScreenSnapshot(QStringLiteral("tessivo-type-")
                                            + name.replace(QLatin1Char('.'), QLatin1Char('-')),
                                        QRect(0, 0, 500, 400));
    }
    EXPECT_TRUE(program.messages().isEmpty()) << program.messages().join('\n').toStdString();
}

TEST_F(MediaTypesWm, EveryTypeOfThePlayersListsPlaysFromAPlaylist)
{
    const QList<MadeFile> videos = makeAll(videoTypes(), 3, 0);
    const QList<MadeFile> audios = makeAll(audioTypes(), 3, int(videoTypes().size()));
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(OpenDataFile());
    const auto store = [](const QString &name, const QString &type, const QList<MadeFile> &files) {
        QList<PlaylistEntry> entries;
        for (const MadeFile &f : files)
            entries.append({f.path, false, int(entries.size()) + 1});
        const std::optional<int> id = addPlaylist(name, type, false, false);
        return id && savePlaylistEntries(*id, entries) && setPlaylistSequence(*id, 0);
    };
    ASSERT_TRUE(store(QStringLiteral("Every sound"), QStringLiteral("A"), audios));
    ASSERT_TRUE(store(QStringLiteral("Every movie"), QStringLiteral("V"), videos));
    CloseDataFile();

    // The chooser opens the playlist after its count-down; the entries play
    // one after the other, each its own stream on the server.
    QSet<int> streams;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        for (const QJsonObject &stream : server.streamsOf(program.processId()))
            streams.insert(stream[QStringLiteral("index")].toInt());
    });
    watch.start(100);
    ASSERT_TRUE(program.start({QStringLiteral("//audio")}));
    const MadeFile *before = nullptr;
    for (const MadeFile &file : audios) {
        const QString name = file.path.section(QLatin1Char('/'), -1);
        // The first MIDI file once the tone before it has ended.
        if (file.midi && before && !before->midi)
            ASSERT_TRUE(support::WaitFor([&] { return std::abs(heard.toneHz() - before->toneHz) > 10; }, 15000));
        EXPECT_TRUE(playing(file, 40000)) << name.toStdString() << "\n" << program.messages().join('\n').toStdString();
        before = &file;
    }
    EXPECT_TRUE(support::WaitFor([&] { return streams.size() >= audios.size(); }, 20000))
        << "each entry played: " << streams.size() << " of " << audios.size();
    EXPECT_TRUE(heard.waitForSilence(20000)) << "the list ends after its last entry";
    watch.stop();
    ASSERT_TRUE(handOver(QStringLiteral("//video")));
    for (const MadeFile &file : videos) {
        const QString name = file.path.section(QLatin1Char('/'), -1);
        EXPECT_TRUE(playing(file, 40000)) << name.toStdString() << "\n" << program.messages().join('\n').toStdString();
    }
    EXPECT_TRUE(program.messages().isEmpty()) << program.messages().join('\n').toStdString();
}

// The position slider's thumb (orange) in a picture of the slider: the
// middle of its columns, -1 when none is seen.
double thumbMiddle(const QImage &slider)
{
    double sum = 0;
    int count = 0;
    for (int x = 0; x < slider.width(); ++x)
        for (int y = 0; y < slider.height(); ++y) {
            const QColor c = slider.pixelColor(x, y);
            if (c.red() > 220 && std::abs(c.green() - 128) < 30 && c.blue() < 40) {
                sum += x;
                ++count;
                break;
            }
        }
    return count ? sum / count : -1;
}

TEST_F(PlaybackWm, AFinishedSongsPositionSliderIsBackAtTheStartAsItsTime)
{
    const QString song = media.filePath(QStringLiteral("short.mp3"));
    QString error;
    ASSERT_TRUE(support::MakeTone(song, 4, &error, 523)) << error.toStdString();
    ASSERT_TRUE(program.start({song}));
    const QString audio = support::WaitForWindow(AudioWindow);
    ASSERT_FALSE(audio.isEmpty()) << program.errorOutput().toStdString();
    // The position slider: 210, 2205, 2535 x 285 twips.
    const QRect slider(at(audio, 210, 2205), QSize(2535 / 15, 285 / 15));
    ASSERT_TRUE(heard.waitForTone(523));
    // Waited for, not timed: on a loaded machine the tone is heard late and
    // the server's output can fall silent for a moment within the song.
    double playing = -1;
    EXPECT_TRUE(support::WaitForScreen(
        slider,
        [&](const QImage &area) {
            playing = thumbMiddle(area);
            return playing > slider.width() / 4.0;
        },
        6000))
        << "the thumb moves with the song; it stood at " << playing;
    double finished = -1;
    EXPECT_TRUE(support::WaitForScreen(
        slider,
        [&](const QImage &area) {
            finished = thumbMiddle(area);
            return finished >= 0 && finished < 12;
        },
        15000))
        << "the thumb at the start, as the time 0:00, once the song is over (it stood at " << finished << ")";
    support::SaveScreenSnapshot(QStringLiteral("tessivo-song-finished"), support::FrameGeometry(audio));
    ASSERT_TRUE(heard.waitForSilence());
    // It stays finished: nothing plays again.
    support::Settle(1000);
    EXPECT_LT(heard.level(500), 0.001);
}

} // namespace
