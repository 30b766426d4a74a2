#pragma once
// How the three programs start one another: the executable of the program
// folder (the current folder) by its absolute path, detached, with an
// argument list and never through a shell. A program that is not there
// starts nothing and is not reported; the cause is logged.
#include <QString>
#include <QStringList>

// `name` is one of the suite's executables: "quorvane", "tessivo", "korbelle".
// Answers whether the program was started.
bool StartSuiteProgram(const QString &name, const QStringList &arguments);

// The absolute path a suite program is started from; empty for a name that
// is none of the three.
QString SuiteProgramPath(const QString &name);
