#pragma once
// A CD-title test server of our own on 127.0.0.1 (or another loopback
// address): a small HTTP server answering the CDDB protocol's "cddb query"
// and "cddb read" from canned xmcd entries, or misbehaving on purpose. It
// runs on the test's thread: its sockets are served while the client under
// test waits in an event loop. Nothing here reaches beyond the loopback.
#include "tests/support/HttpTestServer.h"

#include <QByteArray>
#include <QHostAddress>
#include <QMap>
#include <QStringList>

namespace support {

class CddbTestServer : public HttpTestServer {
public:
    enum class Mode {
        Answer,    // the canned entries; "no match" for other discs
        NoMatch,   // "no match" for every disc
        Refuse,    // closes each connection without a word
        Stall,     // never answers
        Garbage,   // a 200 of random bytes
        HttpError, // 500
        Redirect,  // 302 to redirectTarget
        Oversize,  // a 200 of far more than a client should take
        CutShort,  // the read's entry cut off in the middle
    };

    explicit CddbTestServer(const QHostAddress &address = QHostAddress(QStringLiteral("127.0.0.1")));
    // Points the CD-title settings (server, port, hello address) here.
    void useForCdTitles() const;

    // An entry for a disc id: its category and the xmcd lines between the
    // read's status line and the final "." (raw bytes: any encoding).
    void addEntry(const QString &discId, const QString &category, const QByteArray &xmcd);
    void setMode(Mode mode) { m_mode = mode; }
    QString redirectTarget = QStringLiteral("http://127.0.0.2:9/");

    // Acts as an HTTP proxy that wants these credentials (407 until it gets them).
    void requireProxyCredentials(const QString &user, const QString &password);

    // The "cmd" of every request, and its "hello", as the server read them.
    QStringList commands() const { return m_commands; }
    QStringList hellos() const { return m_hellos; }
    // The proxy credentials sent ("user:password"), in the order they came.
    QStringList proxyCredentials() const { return m_credentials; }

protected:
    void respond(QTcpSocket *socket, const HttpRequest &request) override;

private:
    QByteArray answer(const QString &command);

    Mode m_mode = Mode::Answer;
    struct Entry {
        QString category;
        QByteArray xmcd;
    };
    QMap<QString, Entry> m_entries;
    QString m_proxyCredentials; // empty: no proxy
    QStringList m_commands, m_hellos, m_credentials;
};

// An xmcd entry of a disc: its disc title, year, genre and track titles.
QByteArray XmcdEntry(const QString &discId, const QString &artist, const QString &title, const QString &year,
                     const QString &genre, const QStringList &tracks);

} // namespace support
