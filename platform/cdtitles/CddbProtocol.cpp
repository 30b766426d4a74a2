#include "platform/cdtitles/CddbProtocol.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringList>
#include <map>

namespace cdtitles {

namespace {
// Categories are single lower-case words; disc ids 8 hexadecimal digits.
bool validCategory(const QString &text)
{
    static const QRegularExpression form(QRegularExpression::anchoredPattern(QStringLiteral("[a-z]{1,20}")));
    return form.match(text).hasMatch();
}

bool validDiscId(const QString &text)
{
    static const QRegularExpression form(QRegularExpression::anchoredPattern(QStringLiteral("[0-9a-fA-F]{8}")));
    return form.match(text).hasMatch();
}

QStringList answerLines(const QByteArray &answer)
{
    QString text = DecodeAnswer(answer);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text.split(QLatin1Char('\n'));
}

// The three-digit status that begins an answer; -1 when there is none.
int statusOf(const QString &line)
{
    if (line.size() < 3 || (line.size() > 3 && line[3] != QLatin1Char(' ') && line[3] != QLatin1Char('-')))
        return -1;
    int code = 0;
    for (qsizetype i = 0; i < 3; ++i) {
        if (line[i] < QLatin1Char('0') || line[i] > QLatin1Char('9'))
            return -1;
        code = code * 10 + line[i].digitValue();
    }
    return code;
}

// A field's value with the protocol's escapes undone and no control characters left.
QString cleanValue(const QString &value)
{
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        QChar c = value[i];
        if (c == QLatin1Char('\\') && i + 1 < value.size()) {
            const QChar next = value[i + 1];
            if (next == QLatin1Char('n') || next == QLatin1Char('t')) {
                c = QLatin1Char(' ');
                ++i;
            } else if (next == QLatin1Char('\\')) {
                ++i;
            }
        }
        if (c.category() == QChar::Other_Control)
            c = QLatin1Char(' ');
        out += c;
    }
    return out.simplified();
}
} // namespace

QString DecodeAnswer(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    return QString::fromLatin1(bytes);
}

QString QueryCommand(const cd::TableOfContents &toc)
{
    QStringList words = {QStringLiteral("cddb"), QStringLiteral("query"),
                         QStringLiteral("%1").arg(toc.discId(), 8, 16, QLatin1Char('0')),
                         QString::number(toc.trackCount())};
    for (const cd::Track &track : toc.tracks())
        words << QString::number(track.start + cd::AddressOffset);
    words << QString::number((toc.leadOut() + cd::AddressOffset) / cd::FramesPerSecond);
    return words.join(QLatin1Char(' '));
}

QueryAnswer ParseQueryAnswer(const QByteArray &answer)
{
    QueryAnswer result;
    if (answer.size() > MaxAnswerBytes)
        return result;
    const QStringList lines = answerLines(answer);
    const int status = statusOf(lines.value(0));
    QString first;
    if (status == 200) {
        first = lines[0].mid(4);
    } else if (status == 210 || status == 211) {
        // A list of matches ending in a line ".": the first one counts.
        bool ended = false;
        for (qsizetype i = 1; i < lines.size(); ++i) {
            if (lines[i] == QLatin1String(".")) {
                ended = true;
                break;
            }
            if (first.isEmpty())
                first = lines[i];
        }
        if (!ended)
            return result;
    } else if (status == 202) {
        result.kind = QueryAnswer::Kind::NoMatch;
        return result;
    } else {
        return result;
    }
    const QStringList words = first.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.size() < 2 || !validCategory(words[0]) || !validDiscId(words[1])) {
        if (status != 200 && first.isEmpty())
            result.kind = QueryAnswer::Kind::NoMatch;
        return result;
    }
    result.kind = QueryAnswer::Kind::Match;
    result.category = words[0];
    result.discId = words[1].toLower();
    return result;
}

std::optional<CdMatch> ParseReadAnswer(const QByteArray &answer, const QString &category)
{
    if (answer.size() > MaxAnswerBytes)
        return std::nullopt;
    const QStringList lines = answerLines(answer);
    if (statusOf(lines.value(0)) != 210)
        return std::nullopt;
    // Each key may come on several lines: the parts are joined.
    std::map<QString, QString> fields;
    bool ended = false;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QString &line = lines[i];
        if (line == QLatin1String(".")) {
            ended = true;
            break;
        }
        if (line.startsWith(QLatin1Char('#')))
            continue;
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals <= 0)
            continue;
        fields[line.left(equals).trimmed().toUpper()] += line.mid(equals + 1);
    }
    if (!ended)
        return std::nullopt;

    CdMatch match;
    const QString discTitle = cleanValue(fields[QStringLiteral("DTITLE")]);
    const qsizetype slash = discTitle.indexOf(QStringLiteral(" / "));
    if (slash >= 0) {
        match.Artist = discTitle.left(slash).trimmed();
        match.Title = discTitle.mid(slash + 3).trimmed();
    } else {
        // Artist and title the same: the protocol lets an entry give it once.
        match.Artist = match.Title = discTitle;
    }
    match.Year = cleanValue(fields[QStringLiteral("DYEAR")]);
    match.Style = cleanValue(fields[QStringLiteral("DGENRE")]);
    if (match.Style.isEmpty())
        match.Style = validCategory(category) ? category : QString();

    static const QRegularExpression trackKey(QRegularExpression::anchoredPattern(QStringLiteral("TTITLE([0-9]{1,2})")));
    int last = -1;
    std::map<int, QString> titles;
    for (const auto &[key, value] : fields) {
        const QRegularExpressionMatch m = trackKey.match(key);
        if (!m.hasMatch())
            continue;
        const int index = m.captured(1).toInt();
        if (index >= cd::MaxTracks)
            continue;
        titles[index] = cleanValue(value);
        last = std::max(last, index);
    }
    for (int i = 0; i <= last; ++i)
        match.TrackList.append({titles.count(i) ? titles[i] : QString()});
    return match;
}

} // namespace cdtitles
