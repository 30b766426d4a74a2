#pragma once
// The paint program's start. Its main window is not there yet: until it is,
// the start shows one plain message saying so.

namespace korbelle {

// Runs the program in the application the caller made; answers its exit code.
int Main();

} // namespace korbelle
