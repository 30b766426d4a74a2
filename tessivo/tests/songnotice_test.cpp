// The current-song notice against a stand-in notification service on a
// session bus of the test's own.
#include "tessivo/SongNotice.h"
#include "tests/support/SessionBus.h"

#include <QDBusConnection>
#include <QElapsedTimer>
#include <gtest/gtest.h>

using namespace tessivo;

namespace {

class SongNotice : public support::SessionBusSuite {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(bus->isRunning()) << bus->error().toStdString();
        ASSERT_TRUE(QDBusConnection::sessionBus().isConnected());
        SongBalloonHandle = 0;
    }
};

QList<QJsonObject> notifies(const support::NotificationStub &stub)
{
    QList<QJsonObject> out;
    for (const QJsonObject &call : stub.calls())
        if (call.value(QStringLiteral("method")).toString() == QLatin1String("Notify"))
            out << call;
    return out;
}

} // namespace

TEST_F(SongNotice, ANewSongTakesThePlaceOfTheLastAndClosingClosesIt)
{
    support::NotificationStub stub;
    ASSERT_TRUE(stub.isRunning()) << stub.error().toStdString();
    ShowSongBalloon(QStringLiteral("Artist - Title\r\n(Length - 3:25)"));
    EXPECT_EQ(SongBalloonHandle, 1u);
    ShowSongBalloon(QStringLiteral("Other\r\n(Length - 0:05)"));
    EXPECT_EQ(SongBalloonHandle, 1u) << "shown in the place of the first";
    CloseSongBalloon();
    EXPECT_EQ(SongBalloonHandle, 1u) << "the handle keeps its value";

    const QList<QJsonObject> shown = notifies(stub);
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0].value(QStringLiteral("app")).toString(), QStringLiteral("Tessivo"));
    EXPECT_EQ(shown[0].value(QStringLiteral("summary")).toString(), QStringLiteral("Current Song:"));
    EXPECT_EQ(shown[0].value(QStringLiteral("body")).toString(), QStringLiteral("Artist - Title\n(Length - 3:25)"));
    EXPECT_EQ(shown[0].value(QStringLiteral("replaces")).toInt(), 0);
    EXPECT_EQ(shown[0].value(QStringLiteral("timeout")).toInt(), -1) << "the service's own time";
    EXPECT_EQ(shown[1].value(QStringLiteral("replaces")).toInt(), 1);
    const QJsonObject last = stub.calls().last();
    EXPECT_EQ(last.value(QStringLiteral("method")).toString(), QStringLiteral("CloseNotification"));
    EXPECT_EQ(last.value(QStringLiteral("id")).toInt(), 1);
}

TEST_F(SongNotice, TagsAreShownAsTypedAndEscapedForAServiceThatReadsMarkup)
{
    const QString title =
        QStringLiteral("<b>Bold</b> & <a href=\"http://h/\">link</a> ") + QString(10000, QLatin1Char('x'));
    {
        support::NotificationStub plain;
        ASSERT_TRUE(plain.isRunning()) << plain.error().toStdString();
        ShowSongBalloon(title);
        ASSERT_EQ(notifies(plain).size(), 1);
        EXPECT_EQ(notifies(plain)[0].value(QStringLiteral("body")).toString(), title);
    }
    support::NotificationStub markup(QStringLiteral("normal"), true);
    ASSERT_TRUE(markup.isRunning()) << markup.error().toStdString();
    ShowSongBalloon(title);
    ASSERT_EQ(notifies(markup).size(), 1);
    const QString body = notifies(markup)[0].value(QStringLiteral("body")).toString();
    EXPECT_TRUE(body.startsWith(QStringLiteral("&lt;b&gt;Bold&lt;/b&gt; &amp; &lt;a href=&quot;http://h/&quot;&gt;")))
        << body.left(80).toStdString();
    EXPECT_FALSE(body.contains(QLatin1Char('<')));
}

TEST_F(SongNotice, AServiceThatFailsOrIsMissingShowsNothingAndKeepsTheHandle)
{
    SongBalloonHandle = 7;
    // No service on the bus.
    ShowSongBalloon(QStringLiteral("nobody"));
    CloseSongBalloon();
    EXPECT_EQ(SongBalloonHandle, 7u);

    for (const char *mode : {"error", "wrongtype", "silent"}) {
        support::NotificationStub stub(QString::fromLatin1(mode));
        ASSERT_TRUE(stub.isRunning()) << stub.error().toStdString();
        QElapsedTimer clock;
        clock.start();
        ShowSongBalloon(QStringLiteral("song"));
        CloseSongBalloon();
        EXPECT_LT(clock.elapsed(), 5000) << mode << ": the window thread waits only briefly";
        EXPECT_EQ(SongBalloonHandle, 7u) << mode;
        EXPECT_EQ(notifies(stub).size(), QString::fromLatin1(mode) == QLatin1String("wrongtype") ? 1 : 0) << mode;
    }
}
