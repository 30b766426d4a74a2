#pragma once
// What the list and grid benchmarks share: the time of a step with the
// painting it leaves pending, which side to run, and the table of figures.
#include "tests/support/Statistics.h"

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>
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
