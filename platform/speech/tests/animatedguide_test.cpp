// The guided tour's character in-process (offscreen) with a fake voice: its
// requests run one after the other, a spoken line waits for the voice, a
// failed one stays readable a while, hiding drops what was still to come,
// and a missing or damaged figure takes nothing.
#include "platform/speech/AnimatedGuide.h"
#include "tests/support/FakeSpeech.h"
#include "tests/support/Snapshot.h"
#include "tests/support/SoundServer.h"

#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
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

TEST(FliteSpeech, SpeaksShortLinesOnTheSoundServerAndEndsEachOne)
{
    support::PrivateSoundServer server;
    ASSERT_TRUE(server.isRunning()) << server.error().toStdString();
    ASSERT_TRUE(speech::SpeechEngineAvailable());
    std::unique_ptr<speech::SpeechEngine> voice = speech::MakeFliteSpeech();
    ASSERT_NE(voice, nullptr);
    QList<bool> done;
    voice->LineDone = [&](bool spoken) { done << spoken; };
    // Each line ends (the engine may report a playback error for one, which
    // the guide rides out), and the voice takes the next.
    for (const char *line : {"Hello.", "Welcome.", "Goodbye."}) {
        SCOPED_TRACE(line);
        const qsizetype before = done.size();
        ASSERT_TRUE(voice->Say(QString::fromLatin1(line)));
        ASSERT_TRUE(QTest::qWaitFor([&] { return done.size() > before; }, 30000));
    }
    EXPECT_TRUE(done.contains(true)) << "not one line was spoken";
}
