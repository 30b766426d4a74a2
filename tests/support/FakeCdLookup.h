#pragma once
// A CD-title lookup that answers what the test gives it (install it as
// CdLookup), and notes how it was asked.
#include "platform/cdtitles/CdTitleLookup.h"

#include <QStringList>

namespace support {

class FakeCdLookup : public cdtitles::CdTitleLookup {
public:
    void SetServer(const QString &host, int, int timeout, const QString &, int, const QString &,
                   const QString &) override
    {
        server = host;
        timeoutSeconds = timeout;
    }
    void SetHelloAddress(const QString &address) override { hello = address; }
    bool LookUpDisc(const cd::TableOfContents &) override
    {
        ++asked;
        return true;
    }
    QList<cdtitles::CdMatch> Matches() const override { return matches; }

    // A disc by "The Artist" with these track titles.
    static cdtitles::CdMatch Match(const QString &title, const QStringList &tracks, const QString &style = QString(),
                                   const QString &year = QString())
    {
        cdtitles::CdMatch m{title, QStringLiteral("The Artist"), style, year, {}};
        for (const QString &track : tracks)
            m.TrackList.append({track});
        return m;
    }

    QList<cdtitles::CdMatch> matches;
    QString server, hello;
    int timeoutSeconds = 0;
    int asked = 0;
};

} // namespace support
