#include "platform/presence/CommandFrame.h"
#include "platform/presence/Presence.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SoundServer.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QUuid>
#include <gtest/gtest.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

using namespace presence;

namespace {

QString uniqueCaption(const char *stem)
{
    return QStringLiteral(" %1 %2").arg(QLatin1String(stem), QUuid::createUuid().toString(QUuid::Id128).left(8));
}

// A helper process whose output lines the test reads while this process
// keeps serving its own captions.
class Helper {
public:
    explicit Helper(const QStringList &args)
    {
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QStringLiteral(PRESENCE_HELPER), args);
        EXPECT_TRUE(m_process.waitForStarted(10000)) << args.join(' ').toStdString();
    }
    ~Helper()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.closeWriteChannel();
            if (!finish())
                m_process.kill();
            m_process.waitForFinished(5000);
        }
    }
    // The next line of output, letting this process's events run meanwhile.
    QString line(int timeoutMs = 15000)
    {
        QElapsedTimer clock;
        clock.start();
        while (!m_process.canReadLine() && clock.elapsed() < timeoutMs) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            m_process.waitForReadyRead(20);
        }
        return m_process.canReadLine() ? QString::fromUtf8(m_process.readLine()).trimmed()
                                       : QStringLiteral("<no answer>");
    }
    // Closes the helper's input (a serving helper ends) and waits for it.
    bool finish(int timeoutMs = 15000)
    {
        m_process.closeWriteChannel();
        QElapsedTimer clock;
        clock.start();
        while (m_process.state() != QProcess::NotRunning && clock.elapsed() < timeoutMs) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            m_process.waitForFinished(20);
        }
        return m_process.state() == QProcess::NotRunning;
    }
    void killHard()
    {
        m_process.kill(); // SIGKILL: nothing is cleaned up
        m_process.waitForFinished(10000);
    }

private:
    QProcess m_process;
};

} // namespace

TEST(Presence, NamesCannotLeaveTheSocketFolder)
{
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral(" Quorvane"), QStringLiteral("_20Quorvane")},
        {QStringLiteral("KorbelleMonitor"), QStringLiteral("KorbelleMonitor")},
        {QStringLiteral("../x"), QStringLiteral("_2E_2E_2Fx")},
        {QStringLiteral("a_20b"), QStringLiteral("a_5F20b")}, // no clash with "a b"
        {QStringLiteral("a b"), QStringLiteral("a_20b")},
        {QStringLiteral("\u00e9"), QStringLiteral("_C3_A9")},
    };
    for (const auto &[caption, name] : cases) {
        EXPECT_EQ(SafeName(caption), name);
        EXPECT_EQ(QFileInfo(SocketPath(caption)).path(), SocketFolder());
    }
}

TEST(Presence, SocketsLieInAPrivateFolderOfTheRuntimeFolder)
{
    const QString folder = SocketFolder();
    EXPECT_EQ(folder, qEnvironmentVariable("XDG_RUNTIME_DIR") + QStringLiteral("/quorvane"));
    struct stat st {};
    ASSERT_EQ(::lstat(QFile::encodeName(folder).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
}

TEST(Presence, WithoutARuntimeFolderAPrivateTemporaryFolderServes)
{
    QTemporaryDir tmp;
    const support::SavedEnvironment saved({"XDG_RUNTIME_DIR", "TMPDIR"});
    qunsetenv("XDG_RUNTIME_DIR");
    qputenv("TMPDIR", QFile::encodeName(tmp.path()));
    const QString expected = tmp.path() + QStringLiteral("/quorvane-") + QString::number(::getuid());

    EXPECT_EQ(SocketFolder(), expected);
    struct stat st {};
    ASSERT_EQ(::lstat(QFile::encodeName(expected).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
}

// The name in the shared temporary folder can be taken by anybody first: a
// link planted there, or a folder of another user, is never used, and the
// programs meet in a folder of this user's cache folder instead, so that
// one program still answers for each caption.
TEST(Presence, ATemporaryFolderNameTakenByAnotherIsPassedForOneOfOurOwn)
{
    QTemporaryDir tmp, cache;
    const support::SavedEnvironment saved({"XDG_RUNTIME_DIR", "TMPDIR", "XDG_CACHE_HOME"});
    qunsetenv("XDG_RUNTIME_DIR");
    qputenv("TMPDIR", QFile::encodeName(tmp.path()));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cache.path() + QStringLiteral("/made")));
    const QString taken = tmp.path() + QStringLiteral("/quorvane-") + QString::number(::getuid());
    const QString elsewhere = tmp.filePath(QStringLiteral("elsewhere"));
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    ASSERT_TRUE(QFile::link(elsewhere, taken));

    const QString linked = SocketFolder();
    ASSERT_TRUE(linked.startsWith(cache.path() + QStringLiteral("/made/quorvane-"))) << linked.toStdString();
    struct stat st {};
    ASSERT_EQ(::lstat(QFile::encodeName(linked).constData(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(st.st_uid, ::getuid());
    {
        PresenceServer server(uniqueCaption("linked"));
        EXPECT_TRUE(server.claim());
        EXPECT_TRUE(QDir(elsewhere).isEmpty()) << "nothing lands where the link points";
    }

    if (::getuid() != 0)
        GTEST_SKIP() << "only root can give a folder to another user";
    ASSERT_TRUE(QFile::remove(taken));
    ASSERT_TRUE(QDir().mkdir(taken));
    ASSERT_EQ(::chown(QFile::encodeName(taken).constData(), 65534, 65534), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(taken).constData(), 0777), 0);
    EXPECT_EQ(SocketFolder(), linked);
    // Two programs started together: one owns the caption, the other sees it.
    const QString caption = uniqueCaption("foreign");
    const QString at = QString::number(QDateTime::currentMSecsSinceEpoch() + 400);
    Helper a({QStringLiteral("race"), caption, at});
    Helper b({QStringLiteral("race"), caption, at});
    const QStringList answers = {a.line(), b.line()};
    EXPECT_EQ(answers.count(QStringLiteral("won")), 1) << answers.join(" / ").toStdString();
    EXPECT_EQ(answers.count(QStringLiteral("lost seen")), 1) << answers.join(" / ").toStdString();
    EXPECT_TRUE(WindowExists(caption));
    EXPECT_TRUE(QFile::exists(linked + QLatin1Char('/') + SafeName(caption) + QStringLiteral(".socket")));
    EXPECT_TRUE(QDir(taken).isEmpty()) << "nothing lands in the other user's folder";
    EXPECT_TRUE(a.finish());
    EXPECT_TRUE(b.finish());
}

TEST(Presence, WithoutAnyFolderForTheSocketsItSaysWhyOnce)
{
    QTemporaryDir tmp;
    const support::SavedEnvironment saved({"XDG_RUNTIME_DIR", "TMPDIR", "XDG_CACHE_HOME"});
    qunsetenv("XDG_RUNTIME_DIR");
    const QString notAFolder = tmp.filePath(QStringLiteral("plain-file"));
    {
        QFile file(notAFolder);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    qputenv("TMPDIR", QFile::encodeName(notAFolder));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(notAFolder));

    support::LogCapture log;
    PresenceServer server(uniqueCaption("nowhere"));
    EXPECT_FALSE(server.claim());
    EXPECT_FALSE(WindowExists(uniqueCaption("other")));
    EXPECT_EQ(SocketFolder(), QString());
    const QStringList warnings = log.warnings(QStringLiteral("quorvane.presence"));
    ASSERT_EQ(warnings.size(), 1) << warnings.join('\n').toStdString();
    EXPECT_TRUE(warnings.first().contains(notAFolder)) << warnings.first().toStdString();
}

TEST(Presence, OneOwnerPerCaptionInAProcess)
{
    const QString caption = uniqueCaption("inprocess");
    EXPECT_FALSE(WindowExists(caption));
    EXPECT_FALSE(BringForward(caption));
    {
        PresenceServer first(caption);
        PresenceServer second(caption);
        ASSERT_TRUE(first.claim());
        EXPECT_TRUE(first.claim()); // already ours
        EXPECT_FALSE(second.claim());
        EXPECT_TRUE(WindowExists(caption));
        int forwarded = 0;
        QObject::connect(&first, &PresenceServer::forwardRequested, [&] { ++forwarded; });
        EXPECT_TRUE(BringForward(caption));
        EXPECT_EQ(forwarded, 1);
    }
    EXPECT_FALSE(WindowExists(caption));
    EXPECT_FALSE(QFile::exists(SocketPath(caption)));
}

TEST(Presence, OfTwoProgramsStartedTogetherExactlyOneWinsAndTheOtherSeesIt)
{
    for (int round = 0; round < 6; ++round) {
        // Rounds reuse one caption, so a new race also starts over the files of the last one.
        static const QString caption = uniqueCaption("race");
        const QString at = QString::number(QDateTime::currentMSecsSinceEpoch() + 400);
        Helper a({QStringLiteral("race"), caption, at});
        Helper b({QStringLiteral("race"), caption, at});
        const QString ra = a.line();
        const QString rb = b.line();
        const bool aWon = ra == QLatin1String("won");
        const bool bWon = rb == QLatin1String("won");
        EXPECT_NE(aWon, bWon) << "round " << round << ": " << ra.toStdString() << " / " << rb.toStdString();
        EXPECT_EQ(aWon ? rb : ra, QStringLiteral("lost seen")) << "round " << round;
        EXPECT_TRUE(WindowExists(caption));
        EXPECT_TRUE(a.finish());
        EXPECT_TRUE(b.finish());
        EXPECT_FALSE(WindowExists(caption)) << "round " << round;
    }
}

TEST(Presence, ASocketLeftByAKilledProgramDoesNotBlockANewStart)
{
    const QString caption = uniqueCaption("stale");
    {
        Helper first({QStringLiteral("serve"), caption});
        ASSERT_EQ(first.line(), QStringLiteral("won"));
        EXPECT_TRUE(WindowExists(caption));
        first.killHard();
    }
    EXPECT_TRUE(QFile::exists(SocketPath(caption))) << "the killed program left its socket";
    EXPECT_FALSE(WindowExists(caption));
    EXPECT_FALSE(BringForward(caption));

    Helper second({QStringLiteral("serve"), caption});
    EXPECT_EQ(second.line(), QStringLiteral("won"));
    EXPECT_TRUE(WindowExists(caption));
    second.killHard();

    PresenceServer here(caption);
    EXPECT_TRUE(here.claim());
}

TEST(Presence, TheOwnerBringsItsWindowForwardAndActivatesIt)
{
    const QString caption = uniqueCaption("forward");
    Helper owner({QStringLiteral("serve"), caption, QStringLiteral("minimized")});
    ASSERT_EQ(owner.line(), QStringLiteral("won"));

    EXPECT_TRUE(BringForward(caption));
    EXPECT_EQ(owner.line(), QStringLiteral("forwarded normal"));
    EXPECT_TRUE(Activate(caption));
    EXPECT_EQ(owner.line(), QStringLiteral("activated"));

    // A second start of the same program loses and wakes the first.
    Helper second({QStringLiteral("serve"), caption});
    EXPECT_EQ(second.line(), QStringLiteral("lost"));
    Helper asker({QStringLiteral("forward"), caption});
    EXPECT_EQ(asker.line(), QStringLiteral("yes"));
    EXPECT_EQ(owner.line(), QStringLiteral("forwarded normal"));
}

TEST(Presence, AnotherProcessFindsAndWakesACaptionOwnedHere)
{
    const QString caption = uniqueCaption("here");
    PresenceServer server(caption);
    ASSERT_TRUE(server.claim());
    int activated = 0;
    QObject::connect(&server, &PresenceServer::activateRequested, [&] { ++activated; });

    Helper exists({QStringLiteral("exists"), caption});
    EXPECT_EQ(exists.line(), QStringLiteral("yes"));
    Helper activate({QStringLiteral("activate"), caption});
    EXPECT_EQ(activate.line(), QStringLiteral("yes"));
    EXPECT_EQ(activated, 1);

    Helper other({QStringLiteral("exists"), uniqueCaption("nobody")});
    EXPECT_EQ(other.line(), QStringLiteral("no"));
}

namespace {

// Sends raw bytes to an owner in this process, letting its events run, and
// answers its reply line ("<none>" when it closed without one or said nothing
// within the time).
QString rawRequest(const QString &caption, const QByteArray &bytes, int timeoutMs = 5000)
{
    QLocalSocket socket;
    socket.connectToServer(SocketPath(caption));
    QElapsedTimer clock;
    clock.start();
    while (socket.state() == QLocalSocket::ConnectingState && clock.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    if (socket.state() != QLocalSocket::ConnectedState)
        return QStringLiteral("<not connected>");
    socket.write(bytes);
    while (!socket.canReadLine() && socket.state() == QLocalSocket::ConnectedState && clock.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return socket.canReadLine() ? QString::fromUtf8(socket.readLine()).trimmed() : QStringLiteral("<none>");
}

} // namespace

TEST(PresenceHandOver, TheOwnerQueuesACommandOnceWhateverTimesItIsSent)
{
    const QString caption = uniqueCaption("handover");
    Helper owner({QStringLiteral("owner"), caption, QStringLiteral("queued")});
    ASSERT_EQ(owner.line(), QStringLiteral("won"));

    const QString text = QStringLiteral("/home/ana/My Music/\u00e9t\u00e9 a.mp3");
    EXPECT_EQ(HandOver(caption, "id1", text), HandOverAnswer::Queued);
    EXPECT_EQ(owner.line(), QStringLiteral("command ") + text);
    // The sender did not hear the answer and sends the same frame again.
    EXPECT_EQ(HandOver(caption, "id1", text), HandOverAnswer::Queued);
    EXPECT_EQ(HandOver(caption, "id2", QStringLiteral("//audio")), HandOverAnswer::Queued);
    EXPECT_EQ(owner.line(), QStringLiteral("command //audio")) << "the repeated id was queued again";
}

TEST(PresenceHandOver, AnOwnerThatIsEndingSaysSoAndNobodyOwnsNothing)
{
    const QString caption = uniqueCaption("closing");
    EXPECT_EQ(HandOver(caption, "id", QStringLiteral("a")), HandOverAnswer::NoOwner);
    Helper owner({QStringLiteral("owner"), caption, QStringLiteral("closing")});
    ASSERT_EQ(owner.line(), QStringLiteral("won"));
    EXPECT_EQ(HandOver(caption, "id", QStringLiteral("a")), HandOverAnswer::Closing);
    EXPECT_TRUE(owner.finish());
    EXPECT_EQ(HandOver(caption, "id", QStringLiteral("a")), HandOverAnswer::NoOwner);
}

TEST(PresenceHandOver, ASenderWaitsForAnOwnerThatDoesNotListenYet)
{
    const QString caption = uniqueCaption("late");
    Helper owner({QStringLiteral("owner"), caption, QStringLiteral("queued"), QStringLiteral("1500")});
    ASSERT_EQ(owner.line(), QStringLiteral("won"));
    Helper sender({QStringLiteral("handover"), caption, QStringLiteral("x1"), QStringLiteral("late one")});
    EXPECT_EQ(sender.line(), QStringLiteral("queued"));
    EXPECT_EQ(owner.line(), QStringLiteral("command late one"));
}

TEST(PresenceHandOver, BadFramesAreRefusedOrDroppedAndTheOwnerServesOn)
{
    const QString caption = uniqueCaption("bad");
    PresenceServer server(caption);
    QStringList taken;
    server.setCommandHandler([&](const QString &command) {
        taken << command;
        return HandOverAnswer::Queued;
    });
    ASSERT_TRUE(server.claim());
    support::LogCapture log;

    EXPECT_EQ(rawRequest(caption, "command abc 40000\n"), QStringLiteral("refused"));
    EXPECT_EQ(rawRequest(caption, QByteArray("command abc 3\na\0c", 17)), QStringLiteral("refused"));
    EXPECT_EQ(rawRequest(caption, "command abc 2\nabc"), QStringLiteral("refused"));
    EXPECT_EQ(rawRequest(caption, QByteArray(200, 'x')), QStringLiteral("refused"));
    // Cut short: nothing is answered, and the owner drops it after its time.
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(rawRequest(caption, "command abc 10\nabc", 8000), QStringLiteral("<none>"));
    EXPECT_GE(clock.elapsed(), 1500);
    EXPECT_LT(clock.elapsed(), 6000);
    EXPECT_TRUE(taken.isEmpty());
    EXPECT_GE(log.warnings(QStringLiteral("quorvane.presence")).size(), 5);

    EXPECT_EQ(rawRequest(caption, CommandFrame("ok1", QStringLiteral("after"))), QStringLiteral("queued"));
    EXPECT_EQ(rawRequest(caption, "exists\n"), QStringLiteral("yes"));
    EXPECT_EQ(taken, QStringList{QStringLiteral("after")});
    // Without a handler nothing is taken.
    server.setCommandHandler(nullptr);
    EXPECT_EQ(rawRequest(caption, CommandFrame("ok2", QStringLiteral("x"))), QStringLiteral("refused"));
}

TEST(PresenceHandOver, IdsAreRandomAndValid)
{
    const QByteArray a = NewCommandId();
    const QByteArray b = NewCommandId();
    EXPECT_NE(a, b);
    EXPECT_TRUE(ValidCommandId(a));
    EXPECT_EQ(a.size(), 32);
}
