#pragma once
// The CD-title lookup the CD routines ask for a disc's titles: where the
// server is, the look-up of a table of contents, and the candidate discs it
// found (the routines use only the first). CddbLookup is the real one.
#include "platform/cdtitles/CddbProtocol.h"

#include <QList>
#include <QString>

namespace cdtitles {

class CdTitleLookup {
public:
    virtual ~CdTitleLookup() = default;

    // The server, the time-out in seconds for a whole look-up, and an HTTP
    // proxy (an empty host: none) with its user name and password.
    virtual void SetServer(const QString &host, int port, int timeoutSeconds, const QString &proxyHost, int proxyPort,
                           const QString &userName, const QString &password) = 0;
    // The contact address "user@host" the requests carry.
    virtual void SetHelloAddress(const QString &address) = 0;
    // Asks the server for the disc; false when it could not be asked or did
    // not answer in time. Matches() then holds what it knows of the disc.
    virtual bool LookUpDisc(const cd::TableOfContents &toc) = 0;
    virtual QList<CdMatch> Matches() const = 0;
};

// The client of the CD-title protocol over HTTP. A look-up lets window
// events run while it waits, and returns when the answer came or the
// time-out passed. Redirects are not followed; answers are capped.
class CddbLookup : public CdTitleLookup {
public:
    CddbLookup();
    ~CddbLookup() override;

    void SetServer(const QString &host, int port, int timeoutSeconds, const QString &proxyHost, int proxyPort,
                   const QString &userName, const QString &password) override;
    void SetHelloAddress(const QString &address) override;
    bool LookUpDisc(const cd::TableOfContents &toc) override;
    QList<CdMatch> Matches() const override { return m_matches; }

    // The request path on the server.
    static QString RequestPath() { return QStringLiteral("/~cddb/cddb.cgi"); }

private:
    std::optional<QByteArray> ask(const QString &command, qint64 deadlineMs);

    QString m_host;
    int m_port = 80;
    int m_timeoutSeconds = 10;
    QString m_proxyHost;
    int m_proxyPort = 0;
    QString m_userName;
    QString m_password;
    QString m_hello;
    bool m_busy = false;
    QList<CdMatch> m_matches;
};

// The contact address of this user on this machine ("login@host").
QString DefaultHelloAddress();

} // namespace cdtitles
