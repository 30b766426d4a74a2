#pragma once
// The audio player's playlist rules, without any window: which row plays
// next by the play-sequence option, the random passes, the next ticked row,
// the position slider's step for a song's length, the current-song notice's
// text and the padding of a song's title in the list.
#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace tessivo::audioplaylist {

// The play-sequence options.
enum Sequence { SinglePass = 0, Continuous = 1, Random = 2, SelectedSongs = 3 };

// The rows (1 to n) still to play in random order; the next is taken from
// the end. A pass holds every row once; when its last row is taken a new
// pass begins, which may start with the row that ended the one before.
class RandomPass {
public:
    // Gives the numbers low to high in a random order, each once.
    using Shuffle = std::function<QList<int>(int low, int high)>;
    explicit RandomPass(Shuffle shuffle);

    // A new pass over rows 1 to rowCount (none for an empty list).
    void start(int rowCount);
    // The next row of the pass for a list of rowCount rows; a pass that
    // is used up or holds rows the list no longer has is begun anew.
    int pick(int rowCount);
    const QList<int> &rows() const { return m_rows; }

private:
    Shuffle m_shuffle;
    QList<int> m_rows;
};

// The first ticked row after `currentRow`, wrapping round to row 1 (the
// current row itself when it is the only ticked one); nothing when no row
// is ticked.
std::optional<int> FindNextSelectedRow(int currentRow, int rowCount, const std::function<bool(int row)> &ticked);

// The row to play after `currentRow` (0 before the first) by `sequence`;
// nothing when nothing is to play. `firstPick` is set until the first song
// of a list or window is picked: the first song is then row 1 (or the first
// ticked row).
std::optional<int> NextRow(int sequence, int currentRow, int rowCount, bool firstPick,
                           const std::function<bool(int row)> &ticked, RandomPass &pass);

// The position slider's step for a song of `seconds`: 1 below 6 seconds,
// a half up to 9, a fifth up to 29, a tenth from 30, rounded half to even.
int LargeChangeFor(int seconds);

// The current-song notice: "artist - title", either alone, or the file's
// title without either; then a line "(Length - m:ss)".
QString SongNoticeText(const QString &artist, const QString &title, const QString &fileTitle, const QString &length);

// How many groups of ten blanks a title needs so that its text is at least
// as wide as the list (`width` of one group), in one step.
int PaddingGroups(double titleWidth, double listWidth, double groupWidth);

} // namespace tessivo::audioplaylist
