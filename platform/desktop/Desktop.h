#pragma once
// Handing an address to the desktop: web pages open in the user's browser,
// mailto: addresses in the user's mail program with a new message.
#include <QUrl>

namespace desktop {

// Opens the address with the desktop's handler for its scheme; answers
// whether a handler took it.
bool OpenAddress(const QUrl &address);

} // namespace desktop
