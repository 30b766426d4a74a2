#pragma once
// The song or video list of the players' playlist windows: a DarkGrid of
// two columns (the title shown, the path hidden) filled from the stored
// entries, each list row keeping its entry's PlaylistRow, and the ticks
// written back through that row; and the options and buttons that follow
// the ticks of a list (the CD player's too).
#include "common/PlaylistTables.h"

#include <QList>
#include <QString>
#include <array>
#include <functional>

class BalloonTips;
class DarkGrid;
class QPushButton;
class QRadioButton;
class QWidget;

namespace ui {
class SurfaceWidget;
}

namespace tessivo {

// The most rows a playlist window lists.
inline constexpr int MaxListedEntries = 32767;

struct PlaylistGridEntry {
    int playlistRow = 0;
    QString file;
};

struct PlaylistGridFill {
    QList<PlaylistGridEntry> entries; // index 0 is list row 1
    bool anyTicked = false;
    bool anyUnticked = false;
};

// Sets the two columns' headings and widths (the title `titleWidth` twips).
void SetUpPlaylistGrid(DarkGrid *grid, double titleWidth);

// Fills the grid with the stored entries that have a path (the first
// MaxListedEntries of them): the tick, the path, and the file's title padded
// with groups of ten blanks, measured in `window`'s font, up to the list's
// width.
PlaylistGridFill FillPlaylistGrid(DarkGrid *grid, const ui::SurfaceWidget &window, const QList<PlaylistEntry> &stored);

// Writes the tick of list row `row` (1-based) as the grid shows it.
void StorePlaylistTick(int playlistId, const QList<PlaylistGridEntry> &entries, const DarkGrid *grid, int row);

// Ticks or unticks every row, writing them all in one transaction; the
// grid's own per-row events see `holdWrites` set meanwhile.
void TickAllPlaylistRows(int playlistId, const QList<PlaylistGridEntry> &entries, DarkGrid *grid, bool ticked,
                         bool &holdWrites);

// The controls of a list's part that follow its ticks: the option that
// plays the ticked rows only (the fourth) and Deselect All need a ticked
// row, Select All an unticked one.
struct TickButtons {
    const std::array<QRadioButton *, 4> &options;
    QPushButton *selectAll, *deselectAll;
};
// A row was ticked.
void ShowRowTicked(const TickButtons &buttons);
// A row was unticked.
void ShowRowUnticked(const TickButtons &buttons);
// No row is ticked any more: the fourth option, when chosen, gives way to
// the first.
void ShowNoneTicked(const TickButtons &buttons);
// What a fill of the list found.
void ShowFilledTicks(const TickButtons &buttons, const PlaylistGridFill &fill);
// Select All (`ticked`) or Deselect All: with rows in the list, `tickAll`
// ticks or unticks them all, the buttons follow and the list takes the
// focus.
void TickAllRows(const TickButtons &buttons, DarkGrid *list, bool ticked, const std::function<void()> &tickAll);
// An empty list: none of the options is chosen or enabled.
void ClearOptions(const std::array<QRadioButton *, 4> &options);

// The tips of a playlist part of `media` ("audio", "video"): the switch
// button, the four options, the list (its own title and text), Select All,
// Deselect All and the button that changes the list.
struct PlaylistPartTips {
    QWidget *switchButton;
    const std::array<QRadioButton *, 4> &options;
    QWidget *list;
    const char *listTitle, *listText;
    QWidget *selectAll, *deselectAll, *modify;
};
void AddPlaylistPartTips(BalloonTips &tips, const PlaylistPartTips &part, const QString &media);

} // namespace tessivo
