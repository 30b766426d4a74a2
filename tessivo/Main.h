#pragma once
// The player program's start. The first start owns the caption " Tessivo"
// and runs the program behind its main window `Menu`; a later start hands
// its command to that one and ends, without a window and without a
// connection to the display. Answers the process's exit code: 0 once the
// command is handed over or the program ended, 1 when the data file could
// not be opened or the running copy could not be reached.
namespace tessivo {

int Main(int argc, char **argv);

} // namespace tessivo
