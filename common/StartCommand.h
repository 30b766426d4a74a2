#pragma once
// The command a start of a program hands on to the copy that runs already.
// Qt Core only (the hand-over's fuzz target builds it alone).
#include <QString>
#include <QStringList>

// A relative path of an existing file or folder made absolute against
// `workingFolder`, so that a program whose current folder is another finds
// it; any other text (empty, absolute, naming nothing, holding a NUL) as it is.
QString AbsoluteIfPresent(const QString &path, const QString &workingFolder);

// The command of a start with these arguments (without the program's own
// path): the arguments joined by one blank, a relative path made absolute.
QString CommandOfArguments(const QStringList &arguments, const QString &workingFolder);
