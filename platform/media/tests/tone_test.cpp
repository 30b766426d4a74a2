#include "platform/media/Tone.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SoundServer.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

TEST(Tone, PlaysOnTheServerAndFailsQuietlyWithoutOne)
{
    {
        support::PrivateSoundServer server;
        ASSERT_TRUE(server.isRunning()) << server.error().toStdString();
        // A server that has just started plays nothing for a few hundred milliseconds.
        bool played = false;
        for (int attempt = 0; attempt < 10 && !played; ++attempt)
            played = sound::PlayTone(880, 120, 400);
        EXPECT_TRUE(played);
    }
    support::NoSoundServer none;
    QElapsedTimer timer;
    timer.start();
    EXPECT_FALSE(sound::PlayTone(880, 120, 500));
    EXPECT_LT(timer.elapsed(), 5000);
}

TEST(Tone, AToneNotPlayedSaysWhyOnceUntilOnePlays)
{
    support::LogCapture log;
    {
        support::PrivateSoundServer server;
        ASSERT_TRUE(server.isRunning()) << server.error().toStdString();
        bool played = false;
        // A private server on a busy machine can take seconds to answer.
        for (int attempt = 0; attempt < 5 && !played; ++attempt)
            played = sound::PlayTone(880, 60, 3000);
        ASSERT_TRUE(played);
    }
    log.clear();
    support::NoSoundServer none;
    EXPECT_FALSE(sound::PlayTone(880, 60, 500));
    EXPECT_FALSE(sound::PlayTone(880, 60, 500));
    const QStringList warnings = log.warnings(QStringLiteral("quorvane.media"));
    ASSERT_EQ(warnings.size(), 1) << warnings.join('\n').toStdString();
    EXPECT_TRUE(warnings.first().contains(QStringLiteral("sound server"))) << warnings.first().toStdString();
}
