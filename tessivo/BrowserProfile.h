#pragma once
// The browser engine and its one profile. The profile keeps its storage
// (cookies, local storage, history) and its cache in one folder,
// $XDG_DATA_HOME/Quorvane/Browser, open to the user alone. The engine is
// started so that it makes no connections of its own (no background
// networking, no component updates); its sandbox is turned off only when
// the program runs as root, where the engine refuses to start with it.
#include <QString>

class QWebEngineProfile;

namespace tessivo {

// $XDG_DATA_HOME/Quorvane/Browser
QString BrowserProfileFolder();

// Sets the engine's start options (once, before its first use; the
// profile calls it too).
void PrepareBrowserEngine();

// The profile of every page of the browser, made at the first call; it
// lives as long as the application object.
QWebEngineProfile *BrowserProfile();

} // namespace tessivo
