#pragma once
// The paint program's start. The first start owns the captions " Korbelle"
// and "KorbelleMonitor" and runs the program behind its main window; a later
// start brings that window forward, hands its command (a picture's path, or
// nothing) to the hand-over window and ends, without a window and without a
// connection to the display. Answers the process's exit code: 0 once the
// command is handed over or the program ended, 1 when the data file could
// not be opened or the running copy refused or did not answer.
namespace korbelle {

class KorbelleWindows;

int Main(int argc, char **argv);

// Tells the program's windows how each of them is made.
void RegisterKorbelleWindows(KorbelleWindows &windows);

} // namespace korbelle
