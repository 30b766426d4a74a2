#pragma once
// Handing an address to the desktop: web pages open in the user's browser,
// mailto: addresses in the user's mail program with a new message.
#include <QStringList>
#include <QUrl>

namespace desktop {

// Opens the address with the desktop's handler for its scheme; answers
// whether a handler took it.
bool OpenAddress(const QUrl &address);

// A command (program and arguments) with its program found: a path is taken
// when it is executable, a bare name is looked up on PATH. Empty when the
// program is not there.
QStringList ResolveCommand(QStringList command);

} // namespace desktop
