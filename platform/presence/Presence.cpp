#include "platform/presence/Presence.h"

#include "platform/core/Logging.h"
#include "platform/presence/CommandFrame.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QLocalServer>
#include <QLocalSocket>
#include <QRandomGenerator>
#include <QSysInfo>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace presence {

namespace {

constexpr int AnswerTimeoutMs = 2000;
constexpr int StartingOwnerWaitMs = 5000; // an owner that holds the lock but does not listen yet
constexpr int FrameTimeoutMs = 2000;      // a request not whole by then is dropped
constexpr qsizetype RememberedIds = 1024;

// The captions this process owns, so that asking about one of them never
// goes through the socket (the owner may be the one waiting).
QHash<QString, PresenceServer *> &ownedHere()
{
    static QHash<QString, PresenceServer *> map;
    return map;
}

// A folder of this user, itself and not a link to one.
bool ownFolder(const QByteArray &path, struct stat &st)
{
    return ::lstat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid();
}

QString errnoText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// A folder that only this user can enter, made when missing; `why` gets the
// reason added when it cannot be had.
bool privateFolder(const QString &folder, QStringList &why)
{
    const QByteArray path = QFile::encodeName(folder);
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST) {
        why << folder + QStringLiteral(": ") + errnoText(errno);
        return false;
    }
    struct stat st {};
    if (!ownFolder(path, st)) {
        why << folder + QStringLiteral(": not a folder of this user");
        return false;
    }
    if ((st.st_mode & 077) != 0 && ::chmod(path.constData(), 0700) != 0) {
        why << folder + QStringLiteral(": ") + errnoText(errno);
        return false;
    }
    return true;
}

int openLockFile(const QString &caption, bool create)
{
    const QByteArray path = QFile::encodeName(LockPath(caption));
    int flags = O_RDWR | O_CLOEXEC | O_NOFOLLOW;
    if (create)
        flags |= O_CREAT;
    return ::open(path.constData(), flags, 0600);
}

// An open-file-description lock: it belongs to this descriptor alone, so
// probing the file from the same process never drops it, and the kernel
// drops it when the owner dies.
bool takeLock(int fd)
{
    struct flock fl {};
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    return ::fcntl(fd, F_OFD_SETLK, &fl) == 0;
}

bool lockHeld(const QString &caption)
{
    if (SocketFolder().isEmpty())
        return false;
    const int fd = openLockFile(caption, false);
    if (fd < 0)
        return false;
    struct flock fl {};
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    const bool held = ::fcntl(fd, F_OFD_GETLK, &fl) == 0 && fl.l_type != F_UNLCK;
    ::close(fd);
    return held;
}

// One exchange with the owner of a caption: the bytes sent, its reply line
// read. `connected` tells whether anybody listened at all.
QByteArray exchange(const QString &caption, const QByteArray &bytes, bool *connected = nullptr)
{
    if (connected)
        *connected = false;
    QLocalSocket socket;
    socket.connectToServer(SocketPath(caption));
    // No one listening is an answer (the program is not running), not a
    // fault; an owner that stays silent is told by the callers.
    if (!socket.waitForConnected(AnswerTimeoutMs))
        return {};
    if (connected)
        *connected = true;
    socket.write(bytes);
    QElapsedTimer clock;
    clock.start();
    while (socket.bytesToWrite() > 0 && clock.elapsed() < AnswerTimeoutMs) {
        if (!socket.waitForBytesWritten(int(AnswerTimeoutMs - clock.elapsed())))
            break;
    }
    if (socket.bytesToWrite() > 0)
        return {};
    clock.restart();
    while (!socket.canReadLine() && clock.elapsed() < AnswerTimeoutMs) {
        if (!socket.waitForReadyRead(int(AnswerTimeoutMs - clock.elapsed())))
            break;
    }
    if (!socket.canReadLine())
        return {};
    return socket.readLine().trimmed();
}

// One request to the owner of a caption; answers its reply ("" when none).
QByteArray ask(const QString &caption, const QByteArray &request)
{
    return exchange(caption, request + '\n');
}

// Asks, and while the owner holds the caption without answering yet (it is
// starting), asks again for a while.
bool request(const QString &caption, const QByteArray &what)
{
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        if (ask(caption, what) == "ok")
            return true;
        if (!lockHeld(caption))
            return false;
        if (clock.elapsed() > StartingOwnerWaitMs) {
            qCWarning(lcPresence, "The owner of \"%s\" holds it but did not answer \"%s\" within %d ms",
                      qPrintable(caption), what.constData(), StartingOwnerWaitMs);
            return false;
        }
        QThread::msleep(50);
    }
}

void bringForward(QWidget *window)
{
    if (!window)
        return;
    if (window->isMinimized())
        window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace

QString SocketFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    struct stat st {};
    QStringList why;
    if (!runtime.isEmpty() && ownFolder(QFile::encodeName(runtime), st)) {
        const QString folder = runtime + QStringLiteral("/quorvane");
        if (privateFolder(folder, why))
            return folder;
    }
    // Without a runtime folder: the temporary folder's, unless another user
    // took its name first; then one in this user's own cache folder, which
    // nobody else can take. Every start of this user goes the same way, so
    // the programs still find each other.
    const QString temporary = QDir::tempPath() + QStringLiteral("/quorvane-") + QString::number(::getuid());
    if (privateFolder(temporary, why))
        return temporary;
    QString cache = qEnvironmentVariable("XDG_CACHE_HOME");
    if (cache.isEmpty() || !QDir::isAbsolutePath(cache))
        cache = QDir::homePath() + QStringLiteral("/.cache");
    // The host's name in it: a home folder shared by several machines holds
    // the sockets of each apart.
    const QString own = cache + QStringLiteral("/quorvane-") + SafeName(QSysInfo::machineHostName());
    if (QDir().mkpath(cache) && privateFolder(own, why)) {
        static bool told = false;
        if (!std::exchange(told, true))
            qCWarning(lcPresence, "There is no runtime folder and %s cannot be used (%s): the sockets lie in %s",
                      qPrintable(temporary), qPrintable(why.join(QStringLiteral("; "))), qPrintable(own));
        return own;
    }
    if (!QDir().exists(cache))
        why << cache + QStringLiteral(": cannot be made");
    // Asked for often: the same reason is told once.
    static QString reported;
    const QString reason = why.join(QStringLiteral("; "));
    if (reason != reported) {
        reported = reason;
        qCWarning(lcPresence, "No folder for the programs' sockets: %s", qPrintable(reason));
    }
    return QString();
}

QString SafeName(const QString &caption)
{
    QString out;
    const QByteArray utf8 = caption.toUtf8();
    for (const char ch : utf8) {
        const auto c = static_cast<unsigned char>(ch);
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
            out += QLatin1Char(char(c));
        else
            out += QStringLiteral("_%1").arg(c, 2, 16, QLatin1Char('0')).toUpper();
    }
    return out;
}

QString SocketPath(const QString &caption)
{
    return SocketFolder() + QLatin1Char('/') + SafeName(caption) + QStringLiteral(".socket");
}

QString LockPath(const QString &caption)
{
    return SocketFolder() + QLatin1Char('/') + SafeName(caption) + QStringLiteral(".lock");
}

PresenceServer::PresenceServer(const QString &caption, QObject *parent) : QObject(parent), m_caption(caption) {}

PresenceServer::~PresenceServer()
{
    release();
}

bool PresenceServer::reserve()
{
    if (owned())
        return true;
    if (SocketFolder().isEmpty() || ownedHere().contains(m_caption))
        return false;
    const int fd = openLockFile(m_caption, true);
    if (fd < 0) {
        qCWarning(lcPresence, "\"%s\" cannot be claimed: its lock file cannot be opened: %s", qPrintable(m_caption),
                  qPrintable(errnoText(errno)));
        return false;
    }
    if (!takeLock(fd)) {
        // Another program owns it: an answer, not a fault.
        ::close(fd);
        return false;
    }
    m_lockFd = fd;
    ownedHere().insert(m_caption, this);
    return true;
}

bool PresenceServer::claim()
{
    if (m_server)
        return true;
    if (!reserve())
        return false;
    // Holding the lock, any socket still there was left by a program that died.
    const QString path = SocketPath(m_caption);
    QLocalServer::removeServer(path);
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(path)) {
        qCWarning(lcPresence, "\"%s\" cannot be claimed: no socket at %s: %s", qPrintable(m_caption), qPrintable(path),
                  qPrintable(m_server->errorString()));
        release();
        return false;
    }
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = m_server->nextPendingConnection())
            serve(socket);
    });
    return true;
}

void PresenceServer::release()
{
    if (m_server) {
        m_server->close(); // removes the socket file
        delete m_server;
        m_server = nullptr;
    }
    if (m_lockFd >= 0) {
        ::close(m_lockFd);
        m_lockFd = -1;
        ownedHere().remove(m_caption);
    }
}

void PresenceServer::setWindow(QWidget *window)
{
    m_window = window;
}

void PresenceServer::setCommandHandler(CommandHandler handler)
{
    m_commandHandler = std::move(handler);
}

HandOverAnswer PresenceServer::takeCommand(const QByteArray &id, const QString &command)
{
    // The sender did not hear our first answer and sent the frame again.
    if (m_queuedIds.contains(id))
        return HandOverAnswer::Queued;
    const HandOverAnswer answer = m_commandHandler ? m_commandHandler(command) : HandOverAnswer::Refused;
    if (answer == HandOverAnswer::Queued) {
        m_queuedIds.insert(id);
        m_queuedOrder.append(id);
        if (m_queuedOrder.size() > RememberedIds)
            m_queuedIds.remove(m_queuedOrder.takeFirst());
    }
    return answer;
}

void PresenceServer::serve(QLocalSocket *socket)
{
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    auto reader = std::make_shared<RequestReader>();
    // A request that is not whole in time is dropped, so a client that
    // stalls holds nothing for long.
    auto *deadline = new QTimer(socket);
    deadline->setSingleShot(true);
    connect(deadline, &QTimer::timeout, socket, [this, socket] {
        qCWarning(lcPresence, "A request to \"%s\" was not complete within %d ms and was dropped",
                  qPrintable(m_caption), FrameTimeoutMs);
        socket->abort();
    });
    deadline->start(FrameTimeoutMs);
    connect(socket, &QLocalSocket::readyRead, this, [this, socket, reader, deadline] {
        if (reader->state() != RequestReader::State::Incomplete) {
            socket->readAll(); // answered already
            return;
        }
        switch (reader->feed(socket->readAll())) {
        case RequestReader::State::Incomplete: return;
        case RequestReader::State::Line: handle(socket, reader->line()); break;
        case RequestReader::State::Command: {
            static const QByteArray words[] = {"queued", "closing", "refused"};
            const HandOverAnswer answer = takeCommand(reader->commandId(), reader->commandText());
            const QByteArray &word = answer == HandOverAnswer::Queued    ? words[0]
                                     : answer == HandOverAnswer::Closing ? words[1]
                                                                         : words[2];
            reply(socket, word);
            break;
        }
        case RequestReader::State::Refused:
            qCWarning(lcPresence, "A request to \"%s\" was refused: %s", qPrintable(m_caption), reader->refusal());
            reply(socket, "refused");
            break;
        }
        deadline->stop();
    });
}

void PresenceServer::handle(QLocalSocket *socket, const QByteArray &request)
{
    QByteArray answer = "?";
    if (request == "exists") {
        answer = "yes";
    } else if (request == "forward") {
        bringForward(m_window);
        emit forwardRequested();
        answer = "ok";
    } else if (request == "activate") {
        if (m_window)
            m_window->activateWindow();
        emit activateRequested();
        answer = "ok";
    }
    reply(socket, answer);
}

void PresenceServer::reply(QLocalSocket *socket, const QByteArray &answer)
{
    socket->write(answer + '\n');
    socket->flush();
    socket->disconnectFromServer();
}

bool WindowExists(const QString &caption)
{
    if (ownedHere().contains(caption))
        return true;
    if (SocketFolder().isEmpty())
        return false;
    if (ask(caption, "exists") == "yes")
        return true;
    // Held but silent: starting up, or busy; it is there all the same.
    return lockHeld(caption);
}

bool BringForward(const QString &caption)
{
    if (PresenceServer *here = ownedHere().value(caption)) {
        bringForward(here->window());
        emit here->forwardRequested();
        return true;
    }
    return request(caption, "forward");
}

bool Activate(const QString &caption)
{
    if (PresenceServer *here = ownedHere().value(caption)) {
        if (here->window())
            here->window()->activateWindow();
        emit here->activateRequested();
        return true;
    }
    return request(caption, "activate");
}

HandOverAnswer HandOver(const QString &caption, const QByteArray &id, const QString &command, int patienceMs)
{
    const QByteArray frame = CommandFrame(id, command);
    if (frame.isEmpty())
        return HandOverAnswer::Refused;
    if (PresenceServer *here = ownedHere().value(caption))
        return here->takeCommand(id, command);
    if (SocketFolder().isEmpty())
        return HandOverAnswer::NoOwner;
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        bool connected = false;
        const QByteArray answer = exchange(caption, frame, &connected);
        if (answer == "queued")
            return HandOverAnswer::Queued;
        if (answer == "closing")
            return HandOverAnswer::Closing;
        if (answer == "refused")
            return HandOverAnswer::Refused;
        if (!lockHeld(caption))
            return HandOverAnswer::NoOwner;
        if (clock.elapsed() > patienceMs) {
            qCWarning(lcPresence, "The owner of \"%s\" holds it but did not answer a command within %d ms",
                      qPrintable(caption), patienceMs);
            return HandOverAnswer::NoAnswer;
        }
        // Not listening yet, or silent: the same frame again in a moment.
        if (!connected)
            QThread::msleep(20);
    }
}

QByteArray NewCommandId()
{
    quint32 words[4];
    QRandomGenerator::system()->fillRange(words);
    return QByteArray(reinterpret_cast<const char *>(words), sizeof words).toHex();
}

} // namespace presence
