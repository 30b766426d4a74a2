#include "tessivo/core/LaunchCommand.h"
#include "tests/support/Files.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tessivo;

TEST(LaunchCommand, EachCommandMeetsTheFirstTestThatHolds)
{
    const auto cdDrives = [](const QString &text) {
        return text == QLatin1String("/dev/sr0") || text == QLatin1String("/media/cdrom")
               || text == QLatin1String("cdda://sr0");
    };
    const struct {
        const char *command;
        LaunchTest test;
    } cases[] = {
        {"", LaunchTest::None},
        {"/home/ana/Quorvane.QVD", LaunchTest::DataFile},
        {"x.qvd", LaunchTest::DataFile},
        {".QVD", LaunchTest::DataFile},
        {"qvd", LaunchTest::DataFile},
        {"vd", LaunchTest::MediaFile},
        {"//audio", LaunchTest::AudioSwitch},
        {"//video", LaunchTest::VideoSwitch},
        {"/dvd", LaunchTest::DvdVerb},
        {"//dvd", LaunchTest::DvdSwitch},
        {"http://example.org/a", LaunchTest::WebAddress},
        {"HTTP://h/x", LaunchTest::WebAddress},
        {"https://h.example:8080/p?q=1#f", LaunchTest::WebAddress},
        {"ftp://ftp.h.org/pub", LaunchTest::WebAddress},
        {"ftp.h.org", LaunchTest::WebAddress},
        {"FTP.h.org/pub/x", LaunchTest::WebAddress},
        {"//browser", LaunchTest::BrowserSwitch},
        {"//sleep", LaunchTest::SleepSwitch},
        {"//alarm", LaunchTest::AlarmSwitch},
        {"/dev/sr0", LaunchTest::CdDrive},
        {"/media/cdrom", LaunchTest::CdDrive},
        {"cdda://sr0", LaunchTest::CdDrive},
        {"//cd", LaunchTest::CdSwitch},
        // Switches are exact: other capitals, a blank or a slash more are files.
        {"//Audio", LaunchTest::MediaFile},
        {"//audio ", LaunchTest::MediaFile},
        {"///audio", LaunchTest::MediaFile},
        {"//CD", LaunchTest::MediaFile},
        {"/DVD", LaunchTest::MediaFile},
        {"/dev/SR0", LaunchTest::MediaFile},
        // Only real addresses open the browser.
        {"//HTTP", LaunchTest::MediaFile},
        {"httpd.log", LaunchTest::MediaFile},
        {"httpx", LaunchTest::MediaFile},
        {"http:", LaunchTest::MediaFile},
        {"http://", LaunchTest::MediaFile},
        {"http:///path", LaunchTest::MediaFile},
        {"http://a b/", LaunchTest::MediaFile},
        {"ftpfiles/a.mp3", LaunchTest::MediaFile},
        {"ftp.", LaunchTest::MediaFile},
        {"file:///etc/passwd", LaunchTest::MediaFile},
        {"javascript:alert(1)", LaunchTest::MediaFile},
        {"\"", LaunchTest::MediaFile},
        {"-platform", LaunchTest::MediaFile},
        {"/home/ana/My Music/a.mp3", LaunchTest::MediaFile},
    };
    for (const auto &c : cases)
        EXPECT_EQ(int(ClassifyLaunchCommand(QString::fromUtf8(c.command), cdDrives)), int(c.test)) << c.command;
    // Without a drive test nothing is a drive.
    EXPECT_EQ(int(ClassifyLaunchCommand(QStringLiteral("/dev/sr0"), nullptr)), int(LaunchTest::MediaFile));
}

TEST(LaunchCommand, OneQuoteIsTakenFromEachEnd)
{
    const std::pair<const char *, const char *> cases[] = {
        {"\"/m/My Music/a.mp3\"", "/m/My Music/a.mp3"},
        {"\"a", "a"},
        {"a\"", "a"},
        {"\"\"a\"\"", "\"a\""},
        {"\"", ""},
        {"\"\"", ""},
        {"a\"b", "a\"b"},
    };
    for (const auto &[in, out] : cases)
        EXPECT_EQ(StripCommandQuotes(QString::fromUtf8(in)), QString::fromUtf8(out)) << in;
}

TEST(LaunchCommand, TheStartingProcessMakesItsPathsAbsolute)
{
    QTemporaryDir work;
    const QString here = work.path();
    support::Touch(here + QStringLiteral("/s.mp3"));
    support::Touch(here + QStringLiteral("/My Music/a b.mp3"));
    support::Touch(here + QStringLiteral("/-x"));
    QDir(here).mkpath(QStringLiteral("Album"));
    const QString overLong = QString(5000, QLatin1Char('a')) + QStringLiteral(".mp3");

    const struct {
        QStringList arguments;
        QString command;
    } cases[] = {
        {{}, QString()},
        {{QStringLiteral("s.mp3")}, here + QStringLiteral("/s.mp3")},
        {{QStringLiteral("./s.mp3")}, here + QStringLiteral("/s.mp3")},
        {{QStringLiteral("My"), QStringLiteral("Music/a"), QStringLiteral("b.mp3")},
         here + QStringLiteral("/My Music/a b.mp3")},
        {{QStringLiteral("Album/")}, here + QStringLiteral("/Album")},
        {{QStringLiteral("-x")}, here + QStringLiteral("/-x")},
        // Anything that is no existing relative path stays as it is.
        {{QStringLiteral("missing.mp3")}, QStringLiteral("missing.mp3")},
        // The parent of a folder that is not there is not there either.
        {{QStringLiteral("missing/..")}, QStringLiteral("missing/..")},
        {{QStringLiteral("//audio/")}, QStringLiteral("//audio")},
        {{QStringLiteral("//audio")}, QStringLiteral("//audio")},
        {{QStringLiteral("/")}, QString()},
        {{QStringLiteral("//")}, QStringLiteral("/")},
        {{QStringLiteral("a//")}, QStringLiteral("a/")},
        {{QStringLiteral("HTTP://h/x")}, QStringLiteral("HTTP://h/x")},
        {{QStringLiteral("/etc/")}, QStringLiteral("/etc")},
        {{overLong}, overLong},
        {{QStringLiteral("-platform"), QStringLiteral("xcb")}, QStringLiteral("-platform xcb")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CommandFromArguments(c.arguments, here), c.command) << c.arguments.join(' ').left(60).toStdString();
}
