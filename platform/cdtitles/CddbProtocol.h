#pragma once
// The CD-title protocol (CDDB over HTTP, protocol level 6) as this client
// speaks it: the query command for a disc's table of contents, and the two
// answers read back (the query's first match, and the disc's xmcd entry).
// The answers come from outside: every field is checked, text is UTF-8 (or
// Latin-1 where it is not), and control characters never reach a title.
#include "platform/media/CdToc.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

namespace cdtitles {

// Answers larger than this are refused.
inline constexpr qsizetype MaxAnswerBytes = 512 * 1024;

struct CdTrack {
    QString Title;
};

// One disc the server knows.
struct CdMatch {
    QString Title;
    QString Artist;
    QString Style;
    QString Year; // as the server wrote it: it may be empty or no number
    QList<CdTrack> TrackList;
};

// "cddb query <disc id> <tracks> <frame address of each track> <seconds>".
QString QueryCommand(const cd::TableOfContents &toc);

struct QueryAnswer {
    enum class Kind { Match, NoMatch, Failed };
    Kind kind = Kind::Failed;
    QString category; // of the first match: the entry to read
    QString discId;
};
QueryAnswer ParseQueryAnswer(const QByteArray &answer);

// The entry of a "cddb read" answer; nullopt unless it is a whole one.
// The style is the entry's genre, else the category it was read from.
std::optional<CdMatch> ParseReadAnswer(const QByteArray &answer, const QString &category);

// The bytes as UTF-8, or as Latin-1 when they are not UTF-8.
QString DecodeAnswer(const QByteArray &bytes);

} // namespace cdtitles
