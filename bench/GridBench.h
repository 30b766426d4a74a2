#pragma once
// What the list and grid benchmarks share: the time of a step with the
// painting it leaves pending, the two sides shown on the offscreen platform,
// the rounds, and the table of figures.
#include "platform/core/PropertyBag.h"
#include "platform/ui/Form.h"
#include "tests/support/Statistics.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QTableWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace gridbench {

inline double Ms(const QElapsedTimer &t)
{
    return t.nsecsElapsed() / 1e6;
}

// Lets the pending painting happen.
inline void Settle()
{
    QApplication::processEvents();
}

// `variable`=grid or =table runs one side alone (for profiling).
inline bool Runs(const char *variable, const char *side)
{
    const QByteArray only = qgetenv(variable);
    return only.isEmpty() || only == side;
}

// The offscreen platform, unless one is asked for.
inline void UseOffscreen()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// The rounds asked for as the first argument (at least 1), else 7.
inline int Rounds(int argc, char **argv)
{
    return argc > 1 ? std::max(1, atoi(argv[1])) : 7;
}

// The control placed as its hosts place it: loaded with the window's bag,
// `width` by `height` twips in a shown window of `formWidth` by `formHeight`.
template <class G>
G *ShowGrid(ui::Form &form, int formWidth, int formHeight, int width, int height)
{
    form.resize(formWidth, formHeight);
    auto *grid = new G(&form);
    grid->load(PropertyBag());
    grid->moveUnits(0, 0, width, height);
    form.show();
    Settle();
    return grid;
}

// The table beside it: two columns, no row headings, shown.
inline void ShowTable(QTableWidget &table, int width, int height)
{
    table.resize(width, height);
    table.setColumnCount(2);
    table.verticalHeader()->hide();
    table.show();
    Settle();
}

// `rounds` rounds of `runGrid` and `runTable` (rows, figures) each, or of
// one side where `variable` names it.
template <class Rows, class Figures, class RunGrid, class RunTable>
void RunRounds(int rounds, const char *variable, const Rows &rows, Figures &grid, Figures &table, RunGrid runGrid,
               RunTable runTable)
{
    for (int r = 0; r < rounds; ++r) {
        if (Runs(variable, "grid"))
            runGrid(rows, grid);
        if (Runs(variable, "table"))
            runTable(rows, table);
    }
}

inline void PrintHeader(int rows, int rounds, const char *ours)
{
    std::printf("%d rows, medians of %d rounds (ms)\n\n", rows, rounds);
    std::printf("| operation | %s | QTableWidget | ratio |\n|---|---|---|---|\n", ours);
}

inline void PrintRow(const char *what, const std::vector<double> &ours, const std::vector<double> &theirs)
{
    const double a = support::Median(ours), b = support::Median(theirs);
    std::printf("| %s | %.1f | %.1f | %.2f |\n", what, a, b, b > 0 ? a / b : 0);
}

} // namespace gridbench
