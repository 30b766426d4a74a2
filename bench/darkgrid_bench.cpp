// The list control DarkGrid with 10,000 rows of two columns, beside a plain
// QTableWidget (two text columns, the first item checkable for the mark),
// both shown on the offscreen platform.
//
//   darkgrid_bench [rounds]      (default 7)
//
// Each round builds both lists anew and measures, pending painting included:
//   - load as the hosts do: per row Rows = n, two CellData, one RowSel False;
//     against setRowCount(n), two setItem and a setCheckState per row;
//   - sort: the texts sorted ascending ignoring case (as the hosts sort,
//     through a hidden sorted list) and written back with CellData; against
//     sortItems(0);
//   - select all: RowSel True on every row; against setCheckState(Checked)
//     on every row.
// Medians of the rounds.
#include "bench/GridBench.h"
#include "controls/DarkGrid.h"

#include <QRandomGenerator>
#include <algorithm>
#include <vector>

namespace {

constexpr int RowCount = 10000;

// Paths of 80 to 200 characters, the same in every run.
std::vector<std::array<QString, 2>> makeRows()
{
    QRandomGenerator random(32);
    const QString words[] = {"Music", "Video",      "holiday", "Concert", "live", "Remastered", "disc",
                             "Track", "beach",      "Summer",  "Winter",  "the",  "of",         "and",
                             "Best",  "Collection", "Part",    "Final",   "mix"};
    std::vector<std::array<QString, 2>> rows(RowCount);
    for (auto &row : rows) {
        for (QString &path : row) {
            const int length = 80 + int(random.bounded(121));
            path = QStringLiteral("/home/user");
            while (path.size() < length) {
                path += QLatin1Char(random.bounded(3) == 0 ? '/' : ' ');
                path += words[random.bounded(int(std::size(words)))];
            }
            path.truncate(length - 4);
            path += QStringLiteral(".mp3");
        }
    }
    return rows;
}

// The sort key ignoring case, with a quick path for plain ASCII.
QString folded(const QString &text)
{
    QString key = text;
    for (QChar &c : key) {
        const char16_t u = c.unicode();
        if (u >= 'A' && u <= 'Z')
            c = QChar(char16_t(u + ('a' - 'A')));
        else if (u >= 0x80)
            c = c.toCaseFolded();
    }
    return key;
}

struct Figures {
    std::vector<double> load, sort, selectAll;
};

void runGrid(const std::vector<std::array<QString, 2>> &rows, Figures &f)
{
    ui::Form form;
    auto *grid = gridbench::ShowGrid<DarkGrid>(form, 640, 480, 9000, 6000);
    grid->setCols(2);
    grid->setColWidth(0, 4200);
    grid->setColWidth(1, 4200);
    grid->ResetSelectedRows();

    QElapsedTimer t;
    t.start();
    for (int n = 1; n <= RowCount; ++n) {
        grid->setRows(n);
        grid->setCellData(0, n, rows[n - 1][0]);
        grid->setCellData(1, n, rows[n - 1][1]);
        grid->setRowSel(n, false);
    }
    gridbench::Settle();
    f.load.push_back(gridbench::Ms(t));

    // The host keeps the texts in a hidden sorted list: sorted ignoring case,
    // then written back.
    t.start();
    std::vector<std::pair<QString, int>> keys(RowCount);
    for (int i = 0; i < RowCount; ++i)
        keys[i] = {folded(rows[i][0]), i};
    std::stable_sort(keys.begin(), keys.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    for (int i = 0; i < RowCount; ++i) {
        grid->setCellData(0, i + 1, rows[keys[i].second][0]);
        grid->setCellData(1, i + 1, rows[keys[i].second][1]);
    }
    gridbench::Settle();
    f.sort.push_back(gridbench::Ms(t));

    t.start();
    for (int n = 1; n <= RowCount; ++n)
        grid->setRowSel(n, true);
    gridbench::Settle();
    f.selectAll.push_back(gridbench::Ms(t));
    if (grid->RowsSelected() != RowCount)
        std::fprintf(stderr, "DarkGrid: %d rows selected\n", grid->RowsSelected());
}

void runTable(const std::vector<std::array<QString, 2>> &rows, Figures &f)
{
    QTableWidget table;
    gridbench::ShowTable(table, 640, 480);

    QElapsedTimer t;
    t.start();
    for (int n = 1; n <= RowCount; ++n) {
        table.setRowCount(n);
        auto *item = new QTableWidgetItem(rows[n - 1][0]);
        table.setItem(n - 1, 0, item);
        table.setItem(n - 1, 1, new QTableWidgetItem(rows[n - 1][1]));
        item->setCheckState(Qt::Unchecked);
    }
    gridbench::Settle();
    f.load.push_back(gridbench::Ms(t));

    t.start();
    table.sortItems(0);
    gridbench::Settle();
    f.sort.push_back(gridbench::Ms(t));

    t.start();
    for (int n = 0; n < RowCount; ++n)
        table.item(n, 0)->setCheckState(Qt::Checked);
    gridbench::Settle();
    f.selectAll.push_back(gridbench::Ms(t));
}

} // namespace

int main(int argc, char **argv)
{
    gridbench::UseOffscreen();
    QApplication app(argc, argv);
    const int rounds = gridbench::Rounds(argc, argv);
    const auto rows = makeRows();
    Figures grid, table;
    gridbench::RunRounds(rounds, "DARKGRID_BENCH_ONLY", rows, grid, table, runGrid, runTable);
    gridbench::PrintHeader(RowCount, rounds, "DarkGrid");
    gridbench::PrintRow("load", grid.load, table.load);
    gridbench::PrintRow("sort", grid.sort, table.sort);
    gridbench::PrintRow("select all", grid.selectAll, table.selectAll);
    return 0;
}
