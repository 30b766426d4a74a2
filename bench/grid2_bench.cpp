// The editable grid Grid2 with 10,000 rows of two columns, beside a plain
// QTableWidget, both shown on the offscreen platform.
//
//   grid2_bench [rounds]      (default 7)
//
// Each round builds both anew and measures, pending painting included:
//   - the fill as the title editor fills its grid: Rows once, then CellData
//     for every cell; against setRowCount and setItem for every cell;
//   - scrolling row by row through all rows by the scroll bar (each step
//     makes the next row current and is painted); against scrollToItem for
//     every row, painted the same way.
// Medians of the rounds.
#include "bench/GridBench.h"
#include "common/ProgramVariables.h"
#include "controls/Grid2.h"

#include <QRandomGenerator>
#include <QScrollBar>
#include <algorithm>
#include <vector>

namespace {

// 10,000 rows; GRID2_BENCH_ROWS sets another count (for profiling).
int RowCount = 10000;

// Track numbers and titles of 20 to 200 characters, the same in every run.
std::vector<std::array<QString, 2>> makeRows()
{
    QRandomGenerator random(52);
    const QString words[] = {"Love",  "Night", "Song",  "of",   "the", "River", "Blue", "Heart", "Dancing", "Rain",
                             "Light", "Home",  "Again", "Live", "Mix", "Part",  "II",   "Dream", "Summer",  "Road"};
    std::vector<std::array<QString, 2>> rows(RowCount);
    for (int i = 0; i < RowCount; ++i) {
        rows[i][0] = QStringLiteral("%1     ").arg(i + 1);
        const int length = 20 + int(random.bounded(181));
        QString title;
        while (title.size() < length)
            title += (title.isEmpty() ? QString() : QStringLiteral(" ")) + words[random.bounded(int(std::size(words)))];
        title.truncate(length);
        rows[i][1] = title;
    }
    return rows;
}

struct Figures {
    std::vector<double> fill, scroll;
};

void runGrid(const std::vector<std::array<QString, 2>> &rows, Figures &f)
{
    ui::Form form;
    auto *grid = gridbench::ShowGrid<Grid2>(form, 420, 520, 4935, 4830); // 20 rows, the title editor's most
    grid->setCols(2);
    grid->setColWidth(0, 690);
    grid->setColAlignment(0, 1);
    grid->setCellData(0, 0, QStringLiteral("Track#"));
    grid->setColWidth(1, 3960);
    grid->setColAllowEdit(1, true);
    grid->setCellData(1, 0, QStringLiteral("Song Title"));
    grid->setCol(1);

    QElapsedTimer t;
    t.start();
    grid->setRows(RowCount);
    for (int r = 1; r <= RowCount; ++r) {
        grid->setCellData(0, r, rows[r - 1][0]);
        grid->setCellData(1, r, rows[r - 1][1]);
    }
    gridbench::Settle();
    f.fill.push_back(gridbench::Ms(t));

    QScrollBar *bar = grid->scrollBar();
    t.start();
    for (int i = 0; i < RowCount; ++i) {
        bar->setValue(i);
        gridbench::Settle();
    }
    f.scroll.push_back(gridbench::Ms(t));
    if (grid->Row() != RowCount)
        std::fprintf(stderr, "Grid2: row %d current at the end\n", grid->Row());
}

void runTable(const std::vector<std::array<QString, 2>> &rows, Figures &f)
{
    QTableWidget table;
    gridbench::ShowTable(table, 420, 520);

    QElapsedTimer t;
    t.start();
    table.setRowCount(RowCount);
    for (int r = 0; r < RowCount; ++r) {
        table.setItem(r, 0, new QTableWidgetItem(rows[r][0]));
        table.setItem(r, 1, new QTableWidgetItem(rows[r][1]));
    }
    gridbench::Settle();
    f.fill.push_back(gridbench::Ms(t));

    t.start();
    for (int r = 0; r < RowCount; ++r) {
        table.scrollToItem(table.item(r, 1));
        gridbench::Settle();
    }
    f.scroll.push_back(gridbench::Ms(t));
}

} // namespace

int main(int argc, char **argv)
{
    gridbench::UseOffscreen();
    QApplication app(argc, argv);
    InitProgramVariables();
    const int rounds = gridbench::Rounds(argc, argv);
    if (const int rows = qEnvironmentVariableIntValue("GRID2_BENCH_ROWS"); rows > 0)
        RowCount = rows;
    const auto rows = makeRows();
    Figures grid, table;
    gridbench::RunRounds(rounds, "GRID2_BENCH_ONLY", rows, grid, table, runGrid, runTable);
    gridbench::PrintHeader(RowCount, rounds, "Grid2");
    gridbench::PrintRow("fill", grid.fill, table.fill);
    gridbench::PrintRow("scroll row by row", grid.scroll, table.scroll);
    return 0;
}
