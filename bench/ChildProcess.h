#pragma once
// Runs a command as a child process for a benchmark, so that its peak memory
// (the maximum resident set) is its own.
#include <QByteArray>
#include <QStringList>

namespace bench {

struct ChildRun {
    bool ok = false;   // exited with 0
    QByteArray output; // what it wrote to its standard output
    double wallMs = 0; // from the start to the end of the process
    long peakKiB = 0;  // its maximum resident set
};

// Starts args[0] (looked up on PATH) with the rest as its arguments, never
// through a shell, and waits for it.
ChildRun RunChild(const QStringList &args);

} // namespace bench
