// The CD-title protocol's answers, and the client against the test server on
// the loopback address, well-behaved and not.
#include "platform/cdtitles/CdTitleLookup.h"
#include "tests/support/CddbTestServer.h"

#include <QElapsedTimer>
#include <QTimer>
#include <gtest/gtest.h>

using namespace cdtitles;

namespace {

cd::TableOfContents threeTracks()
{
    return *cd::TableOfContents::fromEntries({{1, 0}, {2, 16500}, {3, 33000}}, 49500);
}

TEST(CddbProtocol, QueryNamesTheDiscByIdOffsetsAndLength)
{
    EXPECT_EQ(QueryCommand(threeTracks()), QStringLiteral("cddb query 12029403 3 150 16650 33150 662"));
}

TEST(CddbProtocol, QueryAnswersGiveTheFirstMatch)
{
    struct Case {
        const char *answer;
        QueryAnswer::Kind kind;
        const char *category;
        const char *discId;
    } cases[] = {
        {"200 rock 12029403 Artist / Title\r\n", QueryAnswer::Kind::Match, "rock", "12029403"},
        {"211 Found inexact matches, list follows (until terminating `.')\r\nsoul 1202940a A / B\r\nrock 12029403 "
         "C / D\r\n.\r\n",
         QueryAnswer::Kind::Match, "soul", "1202940a"},
        {"210 Found exact matches\nfolk ABCDEF01 X\n.\n", QueryAnswer::Kind::Match, "folk", "abcdef01"},
        {"202 No match for disc ID 12029403.\r\n", QueryAnswer::Kind::NoMatch, "", ""},
        {"211 none\r\n.\r\n", QueryAnswer::Kind::NoMatch, "", ""},
        {"211 cut short\r\nrock 12029403 A / B\r\n", QueryAnswer::Kind::Failed, "", ""},
        {"200 ../../etc 12029403 A / B\r\n", QueryAnswer::Kind::Failed, "", ""},
        {"200 rock 1202940 A / B\r\n", QueryAnswer::Kind::Failed, "", ""},
        {"200 rock 12029403&cmd=x A\r\n", QueryAnswer::Kind::Failed, "", ""},
        {"403 Database entry is corrupt.\r\n", QueryAnswer::Kind::Failed, "", ""},
        {"", QueryAnswer::Kind::Failed, "", ""},
        {"20", QueryAnswer::Kind::Failed, "", ""},
        {"2000 rock 12029403 A\r\n", QueryAnswer::Kind::Failed, "", ""},
        {"+20 rock 12029403 A\r\n", QueryAnswer::Kind::Failed, "", ""},
        {"\xff\xfe garbage", QueryAnswer::Kind::Failed, "", ""},
    };
    for (const Case &c : cases) {
        const QueryAnswer a = ParseQueryAnswer(QByteArray(c.answer));
        EXPECT_EQ(a.kind, c.kind) << c.answer;
        EXPECT_EQ(a.category, QString::fromLatin1(c.category)) << c.answer;
        EXPECT_EQ(a.discId, QString::fromLatin1(c.discId)) << c.answer;
    }
}

TEST(CddbProtocol, EntriesGiveTitlesYearStyleAndTracks)
{
    const QByteArray entry = "210 rock 12029403 CD database entry follows (until terminating `.')\r\n"
                             "# xmcd\r\n"
                             "DISCID=12029403\r\n"
                             "DTITLE=The O'Jays / Ship \"Ahoy\"\r\n"
                             "DYEAR=1973\r\n"
                             "DGENRE=\r\n"
                             "TTITLE0=Put Your Hands \r\n"
                             "TTITLE0=Together\r\n"
                             "TTITLE2=Tab\\tand\\nnew\x01line \\\\ back\r\n"
                             "EXTD=\r\n"
                             ".\r\n";
    const auto match = ParseReadAnswer(entry, QStringLiteral("rock"));
    ASSERT_TRUE(match);
    EXPECT_EQ(match->Artist, QStringLiteral("The O'Jays"));
    EXPECT_EQ(match->Title, QStringLiteral("Ship \"Ahoy\""));
    EXPECT_EQ(match->Year, QStringLiteral("1973"));
    EXPECT_EQ(match->Style, QStringLiteral("rock")) << "no genre: the category";
    ASSERT_EQ(match->TrackList.size(), 3);
    EXPECT_EQ(match->TrackList[0].Title, QStringLiteral("Put Your Hands Together")) << "continued lines are joined";
    EXPECT_EQ(match->TrackList[1].Title, QString());
    EXPECT_EQ(match->TrackList[2].Title, QStringLiteral("Tab and new line \\ back"));

    const auto alone =
        ParseReadAnswer("210 misc 1 x\nDTITLE=Only One Name\nDGENRE=Ambient\n.\n", QStringLiteral("misc"));
    ASSERT_TRUE(alone);
    EXPECT_EQ(alone->Artist, QStringLiteral("Only One Name"));
    EXPECT_EQ(alone->Title, QStringLiteral("Only One Name"));
    EXPECT_EQ(alone->Style, QStringLiteral("Ambient"));
    EXPECT_TRUE(alone->TrackList.isEmpty());

    // Latin-1 where the bytes are no UTF-8.
    const auto latin = ParseReadAnswer("210 misc 1 x\nDTITLE=Bj\xf6rk / D\xe9"
                                       "but\n.\n",
                                       QStringLiteral("misc"));
    ASSERT_TRUE(latin);
    EXPECT_EQ(latin->Title, QStringLiteral("D\u00e9but"));
    const auto utf8 = ParseReadAnswer("210 misc 1 x\nDTITLE=Bj\xc3\xb6rk / D\xc3\xa9"
                                      "but\n.\n",
                                      QStringLiteral("misc"));
    EXPECT_EQ(utf8->Artist, QStringLiteral("Bj\u00f6rk"));

    for (const char *bad :
         {"", "401 no such entry\r\n", "210 rock 1 x\r\nDTITLE=cut / short\r\n", "211 rock 1 x\r\n.\r\n"})
        EXPECT_FALSE(ParseReadAnswer(bad, QStringLiteral("rock"))) << bad;
    EXPECT_FALSE(ParseReadAnswer("210 a\n" + QByteArray(MaxAnswerBytes, 'x') + "\n.\n", QStringLiteral("rock")));
    // Track numbers past the disc's limit are dropped.
    const auto many = ParseReadAnswer("210 a\nTTITLE98=last\nTTITLE99=beyond\nTTITLE123=far\n.\n", QString());
    ASSERT_TRUE(many);
    EXPECT_EQ(many->TrackList.size(), 99);
}

class CddbClientTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.isListening());
        server.addEntry(QStringLiteral("12029403"), QStringLiteral("rock"),
                        support::XmcdEntry(QStringLiteral("12029403"), QStringLiteral("Artist"),
                                           QStringLiteral("Album"), QStringLiteral("1999"), QStringLiteral("Rock"),
                                           {QStringLiteral("One"), QStringLiteral("Two"), QStringLiteral("Three")}));
        lookup.SetServer(server.host(), server.port(), 2, QString(), 0, QString(), QString());
        lookup.SetHelloAddress(QStringLiteral("listener@example.test"));
    }

    support::CddbTestServer server;
    CddbLookup lookup;
};

TEST_F(CddbClientTest, AsksQueryThenReadOfTheFirstMatch)
{
    ASSERT_TRUE(lookup.LookUpDisc(threeTracks()));
    ASSERT_EQ(lookup.Matches().size(), 1);
    const CdMatch m = lookup.Matches().front();
    EXPECT_EQ(m.Title, QStringLiteral("Album"));
    EXPECT_EQ(m.Artist, QStringLiteral("Artist"));
    EXPECT_EQ(m.Style, QStringLiteral("Rock"));
    EXPECT_EQ(m.Year, QStringLiteral("1999"));
    ASSERT_EQ(m.TrackList.size(), 3);
    EXPECT_EQ(m.TrackList[2].Title, QStringLiteral("Three"));
    EXPECT_EQ(server.commands(), (QStringList{QStringLiteral("cddb query 12029403 3 150 16650 33150 662"),
                                              QStringLiteral("cddb read rock 12029403")}));
    EXPECT_EQ(server.hellos().value(0), QStringLiteral("listener example.test Quorvane 1.0"));
}

TEST_F(CddbClientTest, MisbehavingServersGiveNoMatchWithinTheTimeOut)
{
    struct Case {
        const char *what;
        support::CddbTestServer::Mode mode;
        bool answered; // the server was asked and said it knows no match
    } cases[] = {
        {"no match", support::CddbTestServer::Mode::NoMatch, true},
        {"refused", support::CddbTestServer::Mode::Refuse, false},
        {"stalled", support::CddbTestServer::Mode::Stall, false},
        {"garbage", support::CddbTestServer::Mode::Garbage, false},
        {"HTTP error", support::CddbTestServer::Mode::HttpError, false},
        {"redirect", support::CddbTestServer::Mode::Redirect, false},
        {"oversize", support::CddbTestServer::Mode::Oversize, false},
        {"cut short", support::CddbTestServer::Mode::CutShort, false},
    };
    support::CddbTestServer elsewhere(QHostAddress(QStringLiteral("127.0.0.2")));
    server.redirectTarget = QStringLiteral("http://127.0.0.2:%1/~cddb/cddb.cgi").arg(elsewhere.port());
    for (const Case &c : cases) {
        server.setMode(c.mode);
        // The window stays alive meanwhile.
        int ticks = 0;
        QTimer tick;
        QObject::connect(&tick, &QTimer::timeout, [&] { ++ticks; });
        tick.start(50);
        QElapsedTimer clock;
        clock.start();
        EXPECT_EQ(lookup.LookUpDisc(threeTracks()), c.answered) << c.what;
        EXPECT_LT(clock.elapsed(), 3000) << c.what;
        EXPECT_TRUE(lookup.Matches().isEmpty()) << c.what;
        if (c.mode == support::CddbTestServer::Mode::Stall) {
            EXPECT_GT(ticks, 20) << "events ran while it waited";
        }
    }
    EXPECT_EQ(elsewhere.connections(), 0) << "a redirect is not followed";

    // No server at all on the port.
    lookup.SetServer(QStringLiteral("127.0.0.1"), 1, 2, QString(), 0, QString(), QString());
    EXPECT_FALSE(lookup.LookUpDisc(threeTracks()));
}

TEST_F(CddbClientTest, AProxyGetsTheCredentials)
{
    support::CddbTestServer proxy;
    proxy.addEntry(QStringLiteral("12029403"), QStringLiteral("rock"),
                   support::XmcdEntry(QStringLiteral("12029403"), QStringLiteral("A"), QStringLiteral("B"),
                                      QStringLiteral("2001"), QStringLiteral("Rock"), {QStringLiteral("T")}));
    proxy.requireProxyCredentials(QStringLiteral("someone"), QStringLiteral("pa:ss w0rd"));
    lookup.SetServer(QStringLiteral("cddb.example.test"), 80, 3, proxy.host(), proxy.port(), QStringLiteral("someone"),
                     QStringLiteral("pa:ss w0rd"));
    ASSERT_TRUE(lookup.LookUpDisc(threeTracks()));
    EXPECT_EQ(lookup.Matches().value(0).Title, QStringLiteral("B"));
    EXPECT_TRUE(proxy.proxyCredentials().contains(QStringLiteral("someone:pa:ss w0rd")));
    EXPECT_EQ(server.connections(), 0);

    lookup.SetServer(QStringLiteral("cddb.example.test"), 80, 3, proxy.host(), proxy.port(), QStringLiteral("someone"),
                     QStringLiteral("wrong"));
    EXPECT_FALSE(lookup.LookUpDisc(threeTracks()));
}

} // namespace
