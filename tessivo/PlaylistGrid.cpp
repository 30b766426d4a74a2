#include "tessivo/PlaylistGrid.h"

#include "common/FormUtilities.h"
#include "common/Paths.h"
#include "controls/DarkGrid.h"
#include "platform/ui/SurfaceWidget.h"
#include "tessivo/WindowParts.h"
#include "tessivo/core/AudioPlaylistLogic.h"

#include <QPushButton>
#include <QRadioButton>

namespace tessivo {

QList<int> RandomRowOrder(int low, int high)
{
    return ShuffledOrder(low, high).value_or(QList<int>());
}

void SetUpPlaylistGrid(DarkGrid *grid, double titleWidth)
{
    grid->setCols(2);
    grid->setColWidth(0, titleWidth);
    grid->setColWidth(1, 0);
    grid->setCellData(0, 0, QStringLiteral("Title"));
    grid->setCellData(1, 0, QStringLiteral("Path"));
}

PlaylistGridFill FillPlaylistGrid(DarkGrid *grid, const ui::SurfaceWidget &window, const QList<PlaylistEntry> &stored)
{
    PlaylistGridFill fill;
    QList<const PlaylistEntry *> listed;
    for (const PlaylistEntry &entry : stored) {
        if (entry.PlaylistFile.isEmpty())
            continue;
        if (listed.size() == MaxListedEntries)
            break;
        listed << &entry;
        fill.entries.append({entry.PlaylistRow, entry.PlaylistFile});
    }
    grid->setRows(int(listed.size()));
    // Each title is padded to the list's width in groups of ten blanks,
    // measured in the window's font as it is now. Only the rows shown (or
    // read) are measured, when they are.
    const double listWidth = grid->widthUnits();
    const ui::Surface::TextMeasure measure = window.surface().textMeasure();
    const double groupWidth = measure.width(QString(10, QLatin1Char(' ')));
    grid->setCellFinisher(0, [measure, listWidth, groupWidth](const QString &title) {
        const int groups = audioplaylist::PaddingGroups(measure.width(title), listWidth, groupWidth);
        return groups > 0 ? title + QString(10 * groups, QLatin1Char(' ')) : title;
    });
    int row = 0;
    for (const PlaylistEntry *entry : listed) {
        ++row;
        if (entry->PlaylistSelected) {
            grid->setRowSel(row, true);
            fill.anyTicked = true;
        } else {
            fill.anyUnticked = true;
        }
        grid->setCellData(1, row, entry->PlaylistFile);
        grid->setCellDataLater(0, row, FileTitle(entry->PlaylistFile));
    }
    return fill;
}

void StorePlaylistTick(int playlistId, const QList<PlaylistGridEntry> &entries, const DarkGrid *grid, int row)
{
    if (row < 1 || row > entries.size())
        return;
    const PlaylistGridEntry &entry = entries[row - 1];
    setPlaylistEntriesSelected(playlistId, {{entry.file, false, entry.playlistRow}}, grid->RowSel(row));
}

void TickAllPlaylistRows(int playlistId, const QList<PlaylistGridEntry> &entries, DarkGrid *grid, bool ticked,
                         bool &holdWrites)
{
    holdWrites = true;
    for (int row = 1; row <= grid->Rows(); ++row)
        grid->setRowSel(row, ticked);
    holdWrites = false;
    QList<PlaylistEntry> stored;
    for (const PlaylistGridEntry &entry : entries)
        stored.append({entry.file, false, entry.playlistRow});
    setPlaylistEntriesSelected(playlistId, stored, ticked);
}

void ShowRowTicked(const TickButtons &buttons)
{
    buttons.options[3]->setEnabled(true);
    buttons.deselectAll->setEnabled(true);
}

void ShowRowUnticked(const TickButtons &buttons)
{
    buttons.selectAll->setEnabled(true);
}

void ShowNoneTicked(const TickButtons &buttons)
{
    if (buttons.options[3]->isChecked())
        buttons.options[0]->setChecked(true);
    buttons.options[3]->setEnabled(false);
    buttons.selectAll->setEnabled(true);
    buttons.deselectAll->setEnabled(false);
}

void ShowFilledTicks(const TickButtons &buttons, const PlaylistGridFill &fill)
{
    if (fill.anyTicked)
        ShowRowTicked(buttons);
    if (fill.anyUnticked)
        ShowRowUnticked(buttons);
}

void TickAllRows(const TickButtons &buttons, DarkGrid *list, bool ticked, const std::function<void()> &tickAll)
{
    if (list->Rows() < 1)
        return;
    tickAll();
    if (ticked) {
        buttons.options[3]->setEnabled(true);
        buttons.selectAll->setEnabled(false);
        buttons.deselectAll->setEnabled(true);
    } else {
        ShowNoneTicked(buttons);
    }
    list->setFocus();
}

void ClearOptions(const std::array<QRadioButton *, 4> &options)
{
    for (QRadioButton *option : options) {
        // An exclusive group keeps one option checked: it lets go only for the moment.
        option->setAutoExclusive(false);
        option->setChecked(false);
        option->setAutoExclusive(true);
        option->setEnabled(false);
    }
}

void AddPlaylistPartTips(BalloonTips &tips, const PlaylistPartTips &part, const QString &media)
{
    const QString sequence = QStringLiteral("Play Sequence Options");
    const QString options[4] = {
        QStringLiteral("Select this option to play selected %1 files on the list,\r\nin order, without repeating"),
        QStringLiteral("Select this option to play selected %1 files on the list,\r\nin order, and then start over at "
                       "the beginning"),
        QStringLiteral("Select this option to play selected %1 files,\r\npicked from the list, in random order"),
        QStringLiteral("Select this option to play selected %1 files\r\n(selected by clicking on the left column of "
                       "the grid)\r\ncontinuously from the playlist"),
    };
    AddWindowTip(tips, part.switchButton, QStringLiteral("Switch"),
                 QStringLiteral("Click here to switch to a different playlist"));
    for (std::size_t i = 0; i < part.options.size(); ++i)
        AddWindowTip(tips, part.options[i], sequence, options[i].arg(media));
    AddWindowTip(tips, part.list, QString::fromLatin1(part.listTitle), QString::fromLatin1(part.listText));
    AddWindowTip(tips, part.selectAll, QStringLiteral("Select All"),
                 QStringLiteral("Click here to select all playlist files"));
    AddWindowTip(tips, part.deselectAll, QStringLiteral("Deselect All"),
                 QStringLiteral("Click here to unselect any previously selected playlist files, so\r\nthey won't be "
                                "played as part of the fourth 'Play Sequence' option"));
    AddWindowTip(tips, part.modify, QStringLiteral("Change List"),
                 QStringLiteral("Click here to add to or delete files from your playlist"));
}

} // namespace tessivo
