// The guided tour's character in-process (offscreen) with a fake voice: its
// requests run one after the other, a spoken line waits for the voice, a
// failed one stays readable a while, hiding drops what was still to come,
// and a missing or damaged figure takes nothing. Then the real voice on a
// sound server of the test's own.
#include "platform/media/Tone.h"
#include "platform/speech/AnimatedGuide.h"
#include "tests/support/FakeSpeech.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Snapshot.h"
#include "tests/support/SoundServer.h"
#include "tests/support/Waiting.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>

using speech::AnimatedGuide;

namespace {

const QString Sheet = QStringLiteral(GUIDE_SHEET);

struct Guide {
    support::FakeSpeech *voice = new support::FakeSpeech;
    AnimatedGuide guide{std::unique_ptr<speech::SpeechEngine>(voice)};
    QList<int> hidden;
    Guide()
    {
        support::FakeSpeech::said().clear();
        EXPECT_TRUE(guide.Load(Sheet, QStringLiteral("Guide")));
        guide.Hidden = [this](const QString &id, int cause) {
            EXPECT_EQ(id, QStringLiteral("Guide"));
            hidden << cause;
        };
    }
    bool waitIdle(int ms = 5000)
    {
        return QTest::qWaitFor([this] { return guide.Pending() == 0; }, ms);
    }
};

} // namespace

TEST(AnimatedGuide, RequestsRunInTurnAndASpokenLineWaitsForTheVoice)
{
    Guide g;
    g.guide.MoveTo(40, 30);
    g.guide.Show();
    g.guide.Play(QStringLiteral("Greet"));
    g.guide.Speak(QStringLiteral("First line"));
    g.guide.Speak(QStringLiteral("Second line"));
    g.guide.Play(QStringLiteral("Wave"));
    EXPECT_EQ(g.guide.Requests(), (QStringList{"MoveTo 40 30", "Show", "Play Greet", "Speak First line",
                                               "Speak Second line", "Play Wave"}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return g.voice->speaking(); }, 5000));
    EXPECT_TRUE(g.guide.Visible());
    EXPECT_EQ(g.guide.pos(), QPoint(40, 30));
    EXPECT_EQ(support::FakeSpeech::said(), QStringList{"First line"});
    ASSERT_NE(g.guide.Balloon(), nullptr);
    EXPECT_EQ(g.guide.Balloon()->text(), QStringLiteral("First line"));
    support::SaveSnapshot(&g.guide, QStringLiteral("platform_speech_guide"));
    // The next line waits until the first is spoken.
    QTest::qWait(300);
    EXPECT_EQ(support::FakeSpeech::said().size(), 1);
    g.voice->finish();
    ASSERT_TRUE(QTest::qWaitFor([&] { return support::FakeSpeech::said().size() == 2; }, 5000));
    g.voice->finish();
    EXPECT_TRUE(g.waitIdle());
    EXPECT_TRUE(g.hidden.isEmpty());
}

TEST(AnimatedGuide, AFailedLineStaysReadableAndAVeryLongOneKeepsTheBalloonNarrow)
{
    Guide g;
    g.guide.Show();
    const QString longText(10000, QLatin1Char('x'));
    g.guide.Speak(longText);
    g.guide.Speak(QStringLiteral("After"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return g.voice->speaking(); }, 5000));
    EXPECT_LE(g.guide.Balloon()->width(), 300);
    g.voice->finish(false);
    // The balloon stays up its reading time, then the queue goes on.
    QTest::qWait(200);
    EXPECT_TRUE(g.guide.Balloon()->isVisible());
    EXPECT_EQ(support::FakeSpeech::said().size(), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return support::FakeSpeech::said().size() == 2; },
                                AnimatedGuide::ReadingTimeMs(longText) + 3000));
    EXPECT_LE(AnimatedGuide::ReadingTimeMs(longText), 10000);
}

TEST(AnimatedGuide, HidingRaisesItsEventOnceAndDropsWhatCameAfter)
{
    for (const bool byUser : {false, true}) {
        SCOPED_TRACE(byUser ? "the user's Hide" : "its own Hide");
        Guide g;
        g.guide.Show();
        g.guide.Speak(QStringLiteral("Talking"));
        if (!byUser)
            g.guide.Hide();
        g.guide.Speak(QStringLiteral("Never said"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return g.voice->speaking(); }, 5000));
        if (byUser)
            g.guide.HideByUser();
        else
            g.voice->finish();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !g.hidden.isEmpty(); }, 5000));
        EXPECT_EQ(g.hidden, QList<int>{byUser ? AnimatedGuide::UserHid : AnimatedGuide::ProgramHid});
        EXPECT_FALSE(g.guide.Visible());
        g.guide.Speak(QStringLiteral("Dropped"));
        QTest::qWait(100);
        EXPECT_FALSE(support::FakeSpeech::said().contains(QStringLiteral("Never said")));
        EXPECT_FALSE(g.guide.Requests().contains(QStringLiteral("Speak Dropped")));
        EXPECT_EQ(g.guide.Pending(), 0);
    }
}

TEST(AnimatedGuide, AMissingOrDamagedFigureLoadsNothingAndTakesNoRequests)
{
    QTemporaryDir dir;
    const QString damaged = dir.filePath(QStringLiteral("Guide.png"));
    QFile file(damaged);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    file.close();
    for (const QString &path : {dir.filePath(QStringLiteral("missing.png")), damaged}) {
        AnimatedGuide guide;
        EXPECT_FALSE(guide.Load(path, QStringLiteral("Guide")));
        guide.Show();
        guide.Speak(QStringLiteral("Nothing"));
        QTest::qWait(50);
        EXPECT_TRUE(guide.Requests().isEmpty());
        EXPECT_FALSE(guide.Visible());
    }
}

namespace {

// The real voice on the test's own sound server, recording the ends of its
// lines and whether each came on the test's thread.
struct RealVoice {
    std::unique_ptr<speech::SpeechEngine> engine = speech::MakeFliteSpeech();
    QList<bool> done;
    bool offThread = false;
    RealVoice()
    {
        if (engine)
            engine->LineDone = [this](bool spoken) {
                offThread |= QThread::currentThread() != qApp->thread();
                done << spoken;
            };
    }
};

// A sound server that has just started plays nothing for a while: the
// tests of the voice begin once a tone has been heard.
bool playsSound()
{
    for (int attempt = 0; attempt < 20; ++attempt)
        if (sound::PlayTone(880, 60, 400))
            return true;
    return false;
}

qint64 ownPid()
{
    return QCoreApplication::applicationPid();
}

// Some forty seconds of speech.
QString longLine()
{
    QString line;
    for (int i = 0; i < 12; ++i)
        line += QStringLiteral("Greetings, I am your guide, and this is a rather long line. ");
    return line;
}

} // namespace

TEST(FliteSpeech, SpeaksEachLineOnTheSoundServerAndEndsItSpoken)
{
    support::PrivateSoundServer server;
    ASSERT_TRUE(server.isRunning()) << server.error().toStdString();
    ASSERT_TRUE(playsSound());
    ASSERT_TRUE(speech::SpeechEngineAvailable());
    RealVoice voice;
    ASSERT_NE(voice.engine, nullptr);
    for (const char *line : {"Hello.", "Welcome.", "Goodbye."}) {
        SCOPED_TRACE(line);
        const qsizetype before = voice.done.size();
        bool streamSeen = false;
        ASSERT_TRUE(voice.engine->Say(QString::fromLatin1(line)));
        ASSERT_TRUE(support::WaitFor(
            [&] {
                streamSeen = streamSeen || !server.streamsOf(ownPid(), QStringLiteral("speech")).isEmpty();
                return voice.done.size() > before;
            },
            30000));
        EXPECT_EQ(voice.done.size(), before + 1);
        EXPECT_TRUE(voice.done.last());
        EXPECT_TRUE(streamSeen) << "no stream of this process on the server";
    }
    EXPECT_FALSE(voice.offThread) << "a line's end was told on the voice's own thread";
    EXPECT_TRUE(support::WaitFor([&] { return server.streamsOf(ownPid()).isEmpty(); }, 5000));
}

TEST(FliteSpeech, ALineSaidWhileAnotherPlaysInterruptsIt)
{
    support::PrivateSoundServer server;
    ASSERT_TRUE(server.isRunning()) << server.error().toStdString();
    ASSERT_TRUE(playsSound());
    RealVoice voice;
    ASSERT_NE(voice.engine, nullptr);
    ASSERT_TRUE(voice.engine->Say(longLine()));
    ASSERT_TRUE(
        support::WaitFor([&] { return !server.streamsOf(ownPid(), QStringLiteral("speech")).isEmpty(); }, 20000));
    // The short line ends long before the long one could have: the long one
    // was cut off, and its end is not told.
    ASSERT_TRUE(voice.engine->Say(QStringLiteral("Goodbye.")));
    int mostStreams = 0;
    ASSERT_TRUE(support::WaitFor(
        [&] {
            mostStreams = std::max(mostStreams, int(server.streamsOf(ownPid()).size()));
            return !voice.done.isEmpty();
        },
        25000));
    support::Settle(300);
    EXPECT_EQ(voice.done, QList<bool>{true});
    EXPECT_LE(mostStreams, 1) << "the interrupted line went on playing";
    EXPECT_TRUE(support::WaitFor([&] { return server.streamsOf(ownPid()).isEmpty(); }, 5000));
}

TEST(FliteSpeech, AnEngineDestroyedMidLineStopsItsStreamAndCallsNothing)
{
    support::PrivateSoundServer server;
    ASSERT_TRUE(server.isRunning()) << server.error().toStdString();
    ASSERT_TRUE(playsSound());
    auto voice = std::make_unique<RealVoice>();
    ASSERT_NE(voice->engine, nullptr);
    bool called = false;
    voice->engine->LineDone = [&](bool) { called = true; };
    ASSERT_TRUE(voice->engine->Say(longLine()));
    ASSERT_TRUE(
        support::WaitFor([&] { return !server.streamsOf(ownPid(), QStringLiteral("speech")).isEmpty(); }, 20000));
    QElapsedTimer clock;
    clock.start();
    voice.reset();
    // Far less than the forty seconds the line would take to the end.
    EXPECT_LT(clock.elapsed(), 15000);
    EXPECT_TRUE(support::WaitFor([&] { return server.streamsOf(ownPid()).isEmpty(); }, 5000));
    support::Settle(300);
    EXPECT_FALSE(called);
}

TEST(FliteSpeech, WithoutASoundServerEachLineFailsAndSaysWhyOnce)
{
    support::NoSoundServer none;
    support::LogCapture log;
    RealVoice voice;
    ASSERT_NE(voice.engine, nullptr);
    for (int i = 1; i <= 3; ++i) {
        ASSERT_TRUE(voice.engine->Say(QStringLiteral("Hello.")));
        ASSERT_TRUE(support::WaitFor([&] { return voice.done.size() == i; }, 30000)) << "line " << i;
    }
    support::Settle(100);
    EXPECT_EQ(voice.done, (QList<bool>{false, false, false}));
    const QStringList warnings = log.warnings(QStringLiteral("quorvane.media"));
    ASSERT_EQ(warnings.size(), 1) << warnings.join('\n').toStdString();
    EXPECT_TRUE(warnings.first().contains(QStringLiteral("sound server"))) << warnings.first().toStdString();
}
