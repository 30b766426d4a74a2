#pragma once
// A new message in the user's mail program with files attached, through
// xdg-email: one "--attach" and the file's absolute path for each file, as
// an argument list (no shell, no mailto text). The user addresses and sends
// the message there.
#include <QStringList>
#include <functional>

namespace desktop {

// Starts the mail program without waiting for it. `finished` hears once
// whether it took the message: false at once when xdg-email is not there or
// an attachment is no file; later when it cannot start or ends with an
// exit code other than 0. A mail program still running when this program
// ends is left running.
void ComposeMail(const QStringList &attachments, std::function<void(bool taken)> finished);

} // namespace desktop
