// A second program for the presence tests:
//   presence_helper race CAPTION AT_MS   waits until the clock reads AT_MS (ms since the epoch), claims
//                                        the caption and prints "won", or "lost seen" / "lost unseen"
//                                        by whether the owner is then found; a winner serves until its
//                                        standard input closes
//   presence_helper serve CAPTION [minimized]
//                                        claims, shows a window (minimized), prints "won" or "lost" and
//                                        serves until its standard input closes, printing "forwarded
//                                        normal|minimized" and "activated" for each request
//   presence_helper exists|forward|activate CAPTION
//                                        prints "yes" or "no"
//   presence_helper owner CAPTION queued|closing [LATE_MS]
//                                        reserves the caption, answers for it LATE_MS later, prints
//                                        "won" or "lost", then "command TEXT" for each command it is
//                                        handed, and answers each so, until its standard input closes
//   presence_helper handover CAPTION ID TEXT
//                                        hands TEXT over under ID and prints the answer
#include "platform/presence/Presence.h"

#include <QApplication>
#include <QDateTime>
#include <QSocketNotifier>
#include <QThread>
#include <QWidget>
#include <cstdio>
#include <unistd.h>

namespace {
void say(const char *text)
{
    std::printf("%s\n", text);
    std::fflush(stdout);
}

// Serves until the test closes our standard input.
int serveUntilStdinCloses(QApplication &app)
{
    QSocketNotifier stdinWatch(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&stdinWatch, &QSocketNotifier::activated, &app, [&] {
        char buffer[64];
        if (::read(STDIN_FILENO, buffer, sizeof buffer) <= 0)
            app.quit();
    });
    return app.exec();
}
} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3)
        return 2;
    const QString &mode = args[1];
    const QString &caption = args[2];

    if (mode == QLatin1String("race") && args.size() == 4) {
        const qint64 at = args[3].toLongLong();
        while (QDateTime::currentMSecsSinceEpoch() < at)
            QThread::usleep(200);
        presence::PresenceServer server(caption);
        if (!server.claim()) {
            say(presence::WindowExists(caption) ? "lost seen" : "lost unseen");
            return 0;
        }
        say("won");
        return serveUntilStdinCloses(app);
    }
    if (mode == QLatin1String("owner") && args.size() >= 4) {
        presence::PresenceServer server(caption);
        if (!server.reserve()) {
            say("lost");
            return 0;
        }
        say("won");
        if (args.size() > 4)
            QThread::msleep(args[4].toULong());
        const bool closing = args[3] == QLatin1String("closing");
        server.setCommandHandler([closing](const QString &command) {
            say(("command " + command).toUtf8().constData());
            return closing ? presence::HandOverAnswer::Closing : presence::HandOverAnswer::Queued;
        });
        if (!server.claim())
            return 1;
        return serveUntilStdinCloses(app);
    }
    if (mode == QLatin1String("handover") && args.size() == 5) {
        static const char *const words[] = {"queued", "closing", "refused", "no owner", "no answer"};
        say(words[int(presence::HandOver(caption, args[3].toLatin1(), args[4]))]);
        return 0;
    }
    if (mode == QLatin1String("serve")) {
        QWidget window;
        window.setWindowTitle(caption);
        window.resize(200, 100);
        if (args.size() > 3 && args[3] == QLatin1String("minimized"))
            window.showMinimized();
        else
            window.show();
        presence::PresenceServer server(caption);
        server.setWindow(&window);
        QObject::connect(&server, &presence::PresenceServer::forwardRequested,
                         [&] { say(window.isMinimized() ? "forwarded minimized" : "forwarded normal"); });
        QObject::connect(&server, &presence::PresenceServer::activateRequested, [] { say("activated"); });
        if (!server.claim()) {
            say("lost");
            return 0;
        }
        say("won");
        return serveUntilStdinCloses(app);
    }
    bool ok = false;
    if (mode == QLatin1String("exists"))
        ok = presence::WindowExists(caption);
    else if (mode == QLatin1String("forward"))
        ok = presence::BringForward(caption);
    else if (mode == QLatin1String("activate"))
        ok = presence::Activate(caption);
    else
        return 2;
    say(ok ? "yes" : "no");
    return 0;
}
