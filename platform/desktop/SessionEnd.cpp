#include "platform/desktop/SessionEnd.h"

#include "platform/core/Logging.h"

#include <QObject>
#include <QPointer>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace desktop {
namespace {

// The signal handler only writes a byte into the pipe; the notifier reads
// it on the program's thread, where the handler may do anything.
int pipeEnds[2] = {-1, -1};
QPointer<QSocketNotifier> notifier;
std::function<void()> sessionHandler;

void onSignal(int)
{
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(pipeEnds[1], &byte, 1);
    errno = saved;
}

bool makePipe()
{
    if (pipeEnds[0] >= 0)
        return true;
    if (::pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0) {
        qCWarning(lcDesktop) << "no pipe for the session end:" << strerror(errno);
        pipeEnds[0] = pipeEnds[1] = -1;
        return false;
    }
    return true;
}

} // namespace

bool OnSessionEnd(QObject *context, std::function<void()> handler)
{
    if (!context || !makePipe())
        return false;
    sessionHandler = std::move(handler);
    delete notifier.data();
    notifier = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, context);
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
        char buffer[64];
        while (::read(pipeEnds[0], buffer, sizeof buffer) > 0) {
        }
        if (sessionHandler)
            sessionHandler();
    });
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    bool ok = true;
    for (int signal : {SIGTERM, SIGHUP, SIGINT}) {
        if (::sigaction(signal, &action, nullptr) != 0) {
            qCWarning(lcDesktop) << "cannot catch signal" << signal << strerror(errno);
            ok = false;
        }
    }
    return ok;
}

} // namespace desktop
