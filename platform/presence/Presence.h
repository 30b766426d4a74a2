#pragma once
// How the programs find each other: "a window with caption X exists", "bring
// it forward" and "activate it". Each caption a program owns is one local
// socket in the user's runtime folder, guarded by a lock on a file beside
// it: whoever takes the lock owns the caption, so of two programs starting
// at the same moment exactly one wins, and a socket left by a program that
// died is known for stale (its lock went with the process) and replaced.
//
// Besides finding and waking, a program can hand a command to the owner of a
// caption (HandOver); the frame is in platform/presence/CommandFrame.h. The
// sockets are this user's alone (a private folder, user-only sockets).
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QWidget>
#include <functional>

class QLocalServer;
class QLocalSocket;

namespace presence {

// The captions by which the programs know each other.
inline const QString QuorvaneCaption = QStringLiteral(" Quorvane");
inline const QString TessivoCaption = QStringLiteral(" Tessivo");
inline const QString KorbelleCaption = QStringLiteral(" Korbelle");
inline const QString KorbelleMonitorCaption = QStringLiteral("KorbelleMonitor");

// The folder of the sockets: $XDG_RUNTIME_DIR/quorvane; without a runtime
// folder $TMPDIR/quorvane-<uid>, or, when another user holds that name,
// quorvane-<host> in this user's cache folder. Empty when none can be had.
QString SocketFolder();
// A caption as a file name: letters and digits kept, every other character
// as "_" and its code in hex, so no caption can reach outside the folder.
QString SafeName(const QString &caption);
QString SocketPath(const QString &caption);
QString LockPath(const QString &caption);

// How a command handed over fared.
enum class HandOverAnswer {
    Queued,   // the owner took it (or had taken it before under the same id)
    Closing,  // the owner is ending and takes nothing more
    Refused,  // the owner could not take the frame
    NoOwner,  // nobody owns the caption
    NoAnswer, // the owner holds the caption but did not answer in time
};

// The owner's side of one caption.
class PresenceServer : public QObject {
    Q_OBJECT
public:
    explicit PresenceServer(const QString &caption, QObject *parent = nullptr);
    ~PresenceServer() override;

    const QString &caption() const { return m_caption; }

    // Takes the caption: true when this process now owns it and answers for
    // it; false when another process owns it (or it cannot be taken).
    bool claim();
    // Takes the caption without answering for it yet, for a program that has
    // no event loop at that point: others see it taken and wait for the
    // answers that claim() starts.
    bool reserve();
    bool owned() const { return m_lockFd >= 0; }
    // Gives the caption up.
    void release();

    // The window that stands for the caption: "bring forward" restores and
    // raises it, "activate" activates it (before the signals below run).
    void setWindow(QWidget *window);
    QWidget *window() const { return m_window; }

    // What the owner does with a command handed over: Queued, Closing or
    // Refused. Without a handler every command is refused. An id answered
    // Queued before is answered Queued again without the handler.
    using CommandHandler = std::function<HandOverAnswer(const QString &command)>;
    void setCommandHandler(CommandHandler handler);
    HandOverAnswer takeCommand(const QByteArray &id, const QString &command);

signals:
    void forwardRequested();
    void activateRequested();

private:
    void serve(QLocalSocket *socket);
    void handle(QLocalSocket *socket, const QByteArray &request);
    static void reply(QLocalSocket *socket, const QByteArray &answer);

    QString m_caption;
    CommandHandler m_commandHandler;
    QSet<QByteArray> m_queuedIds;
    QList<QByteArray> m_queuedOrder; // oldest first, so that the set stays bounded
    int m_lockFd = -1;
    QLocalServer *m_server = nullptr;
    QPointer<QWidget> m_window;
};

// A program (this one or another) owns the caption.
bool WindowExists(const QString &caption);
// Asks the owner to restore and raise its window; true when it answered.
bool BringForward(const QString &caption);
// Asks the owner to activate its window; true when it answered.
bool Activate(const QString &caption);
// Hands `command` to the owner of the caption under `id` (CommandFrame.h).
// While the owner holds the caption without answering (it is starting, or
// was busy) the same frame is sent again for up to `patienceMs`: an owner
// that took it already answers without taking it twice.
HandOverAnswer HandOver(const QString &caption, const QByteArray &id, const QString &command, int patienceMs = 10000);
// A new random id for HandOver, one per sending process.
QByteArray NewCommandId();

} // namespace presence
