#include "common/Logo.h"

#include "common/ProgramVersion.h"
#include "platform/ui/GraphicControls.h"
#include "tests/support/Snapshot.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <gtest/gtest.h>

namespace {

TEST(Logo, ShowsTheNameTheVersionAndTheStatusLineWithRoundedCorners)
{
    QCoreApplication::setApplicationVersion(QStringLiteral("1.0"));
    Logo::WaitMilliseconds = 0;
    Logo logo;
    logo.ShowSplash();
    EXPECT_TRUE(logo.isVisible());
    EXPECT_EQ(logo.Label[0]->caption(), QStringLiteral("Quorvane"));
    EXPECT_EQ(logo.Label[2]->caption(), QStringLiteral("Version 1.0"));
    EXPECT_EQ(logo.Message->caption(), QStringLiteral("PLEASE WAIT... Setting up display data"));
    EXPECT_TRUE(logo.onTop());

    const QRegion mask = logo.mask();
    const int w = logo.width(), h = logo.height();
    EXPECT_FALSE(mask.contains(QPoint(0, 0)));
    EXPECT_FALSE(mask.contains(QPoint(2, 2))); // inside the corner's curve
    EXPECT_FALSE(mask.contains(QPoint(w - 1, h - 1)));
    EXPECT_TRUE(mask.contains(QPoint(w / 2, 1)));
    EXPECT_TRUE(mask.contains(QPoint(w / 2, h / 2)));

    logo.SetMessage(QStringLiteral("PLEASE WAIT... Opening data file"));
    EXPECT_EQ(logo.Message->caption(), QStringLiteral("PLEASE WAIT... Opening data file"));
    support::SaveSnapshot(&logo, QStringLiteral("logo_splash"));
    Logo::WaitMilliseconds = 1000;
}

TEST(Logo, VersionLineTakesMajorAndMinor)
{
    const struct {
        const char *version;
        const char *line;
    } cases[] = {{"1.0", "Version 1.0"}, {"3.2.7", "Version 3.2"}, {"2.10", "Version 2.10"}, {"", "Version 1.0"}};
    for (const auto &c : cases) {
        QCoreApplication::setApplicationVersion(QString::fromLatin1(c.version));
        EXPECT_EQ(VersionLine(), QString::fromLatin1(c.line)) << c.version;
    }
    QCoreApplication::setApplicationVersion(QStringLiteral("1.0"));
}

TEST(Logo, ActivationWaitsOneSecondOnceWithoutLettingEventsRun)
{
    Logo logo;
    bool ranMeanwhile = false;
    QMetaObject::invokeMethod(
        &logo, [&] { ranMeanwhile = true; }, Qt::QueuedConnection);
    QElapsedTimer clock; // monotonic
    clock.start();
    logo.ShowSplash();
    const qint64 waited = clock.elapsed();
    EXPECT_GE(waited, 1000);
    EXPECT_LT(waited, 5000);
    EXPECT_FALSE(ranMeanwhile);
    clock.restart();
    logo.Form_Activate(); // a second activation does not wait again
    EXPECT_LT(clock.elapsed(), 500);
}

} // namespace
