#pragma once
// The end of the user's session. Where the original system told a program's
// windows that the session ends, this one sends the process SIGTERM (logout,
// shutdown), SIGHUP (its terminal went) or SIGINT (Ctrl+C): each becomes one
// call of the handler on the program's own thread, so the program closes
// its windows and saves what it keeps as it does at a session's end.
#include <functional>

class QObject;

namespace desktop {

// Installs the handler (one per program; a second call replaces it). The
// handler runs in the event loop of `context`'s thread and is dropped when
// `context` goes. It never runs inside a nested event loop: a signal that
// comes while a message box, a modal window or a menu waits for the user
// closes those (as their close box would, so a question counts as not
// answered) and the handler runs once their loops have returned. Answers
// false when the signals cannot be caught.
bool OnSessionEnd(QObject *context, std::function<void()> handler);

} // namespace desktop
