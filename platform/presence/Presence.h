#pragma once
// How the programs find each other: "a window with caption X exists", "bring
// it forward" and "activate it". Each caption a program owns is one local
// socket in the user's runtime folder, guarded by a lock on a file beside
// it: whoever takes the lock owns the caption, so of two programs starting
// at the same moment exactly one wins, and a socket left by a program that
// died is known for stale (its lock went with the process) and replaced.
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

class QLocalServer;
class QLocalSocket;

namespace presence {

// The captions by which the programs know each other.
inline const QString QuorvaneCaption = QStringLiteral(" Quorvane");
inline const QString TessivoCaption = QStringLiteral(" Tessivo");
inline const QString KorbelleCaption = QStringLiteral(" Korbelle");
inline const QString KorbelleMonitorCaption = QStringLiteral("KorbelleMonitor");

// The folder of the sockets: $XDG_RUNTIME_DIR/quorvane, or a private folder
// of this user when there is no runtime folder.
QString SocketFolder();
// A caption as a file name: letters and digits kept, every other character
// as "_" and its code in hex, so no caption can reach outside the folder.
QString SafeName(const QString &caption);
QString SocketPath(const QString &caption);
QString LockPath(const QString &caption);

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
    bool owned() const { return m_lockFd >= 0; }
    // Gives the caption up.
    void release();

    // The window that stands for the caption: "bring forward" restores and
    // raises it, "activate" activates it (before the signals below run).
    void setWindow(QWidget *window);
    QWidget *window() const { return m_window; }

signals:
    void forwardRequested();
    void activateRequested();

private:
    void serve(QLocalSocket *socket);
    void handle(QLocalSocket *socket, const QByteArray &request);

    QString m_caption;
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

} // namespace presence
