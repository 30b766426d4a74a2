#include "tessivo/core/AudioPlaylistLogic.h"

#include "platform/core/Twips.h"

#include <algorithm>
#include <cmath>

namespace tessivo::audioplaylist {

RandomPass::RandomPass(Shuffle shuffle) : m_shuffle(std::move(shuffle)) {}

void RandomPass::start(int rowCount)
{
    m_rows = rowCount > 0 ? m_shuffle(1, rowCount) : QList<int>();
}

int RandomPass::pick(int rowCount)
{
    if (rowCount <= 0)
        return 0;
    const bool stale =
        std::any_of(m_rows.cbegin(), m_rows.cend(), [rowCount](int row) { return row < 1 || row > rowCount; });
    if (m_rows.isEmpty() || stale)
        start(rowCount);
    const int row = m_rows.takeLast();
    if (m_rows.isEmpty())
        start(rowCount);
    return row;
}

std::optional<int> FindNextSelectedRow(int currentRow, int rowCount, const std::function<bool(int row)> &ticked)
{
    const int start = currentRow >= rowCount ? 1 : currentRow + 1;
    for (int row = std::max(1, start); row <= rowCount; ++row)
        if (ticked(row))
            return row;
    for (int row = 1; row <= rowCount; ++row)
        if (ticked(row))
            return row;
    return std::nullopt;
}

std::optional<int> NextRow(int sequence, int currentRow, int rowCount, bool firstPick,
                           const std::function<bool(int row)> &ticked, RandomPass &pass)
{
    if (rowCount <= 0)
        return std::nullopt;
    if (firstPick)
        currentRow = sequence > 0 ? rowCount : 0;
    switch (sequence) {
    case SinglePass:
        if (currentRow < rowCount)
            return currentRow + 1;
        return std::nullopt;
    case Continuous: return currentRow < rowCount ? currentRow + 1 : 1;
    case Random: return rowCount == 1 ? 1 : pass.pick(rowCount);
    case SelectedSongs: return FindNextSelectedRow(currentRow, rowCount, ticked);
    default: return std::nullopt;
    }
}

int LargeChangeFor(int seconds)
{
    if (seconds < 6)
        return 1;
    if (seconds <= 9)
        return twips::roundHalfEven(seconds / 2.0);
    if (seconds <= 29)
        return twips::roundHalfEven(seconds / 5.0);
    return twips::roundHalfEven(seconds / 10.0);
}

QString SongNoticeText(const QString &artist, const QString &title, const QString &fileTitle, const QString &length)
{
    QString text = artist;
    if (!title.isEmpty())
        text += (text.isEmpty() ? QString() : QStringLiteral(" - ")) + title;
    if (text.isEmpty())
        text = fileTitle;
    return text + QStringLiteral("\r\n(Length - ") + length + QLatin1Char(')');
}

int PaddingGroups(double titleWidth, double listWidth, double groupWidth)
{
    if (listWidth <= titleWidth || groupWidth <= 0)
        return 0;
    return int(std::ceil((listWidth - titleWidth) / groupWidth));
}

} // namespace tessivo::audioplaylist
