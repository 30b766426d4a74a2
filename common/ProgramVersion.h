#pragma once
// The running program's version as the windows show it.
#include <QString>

// "Version " followed by the application version's major number, "." and
// its minor number ("Version 1.0"); 1.0 when the program has none.
QString VersionLine();
