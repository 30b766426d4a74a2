#include "platform/desktop/SessionEnd.h"

#include "platform/core/Logging.h"

#include <QGuiApplication>
#include <QObject>
#include <QPointer>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
#include <QWindow>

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

// Whether the program's thread runs an event loop of its own inside the
// main one (a message box, a modal window, a menu waiting for its choice).
bool insideNestedLoop()
{
    return QThread::currentThread()->loopLevel() > 1 || QGuiApplication::modalWindow() != nullptr;
}

// Closes the windows that hold such a loop, as their close box would.
void closeModalWindows()
{
    for (QWindow *window : QGuiApplication::topLevelWindows())
        if (window->isVisible() && window->type() == Qt::Popup)
            window->close();
    for (int guard = 0; guard < 16; ++guard) {
        QWindow *modal = QGuiApplication::modalWindow();
        if (!modal || !modal->close())
            break;
    }
}

// The handler runs only once every nested loop has returned: run inside one,
// it would close the windows whose code waits below it on the stack.
void deliver()
{
    if (!sessionHandler)
        return;
    if (insideNestedLoop()) {
        closeModalWindows();
        if (notifier)
            QTimer::singleShot(20, notifier, [] { deliver(); });
        return;
    }
    sessionHandler();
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
        deliver();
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
