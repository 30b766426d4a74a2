#pragma once
// What the search benchmarks share: the generated tree of 200,000 empty
// files in 20,000 folders, find(1)'s arguments for a set of extensions, and
// the longest wait of a 5 ms timer while a search runs.
#include <QElapsedTimer>
#include <QString>
#include <QStringList>
#include <QTimer>

namespace bench {

// An extension as people's files have it: lower, upper or capitalised by turn.
QString MixedCase(const QString &extension, int turn);

// 200 x 100 folders (`folderPattern` with the root, the first and the second
// number, "%1/set %2/roll %3"), 10 empty files each (`filePattern` with the
// folder, the file's number and its extension, "%1/file_%2.%3"): the first
// of each folder has one of `wanted` in mixed case, in turn, the others one
// of `others`.
bool BuildSearchTree(const QString &root, const QStringList &wanted, const QStringList &others,
                     const QString &folderPattern, const QString &filePattern);

// find ROOT -type f ( -iname '*.a' -o -iname '*.b' ... ).
QStringList FindArguments(const QString &root, const QStringList &extensions);

// The longest wait of a 5 ms timer between start() and stop().
class TimerGaps {
public:
    TimerGaps();
    void start();
    // Stops and answers the longest wait in ms.
    double stop();

private:
    QTimer m_ticker;
    QElapsedTimer m_sinceTick;
    double m_longestMs = 0;
};

} // namespace bench
