#pragma once
// The program-wide variables of the modules a test program links, put back
// to their start values before every test, ahead of its fixture: a fixture
// sets what it needs on top of them. Each module registers its reset once,
// with test_reset() in tests/support/CMakeLists.txt; the main of every test
// program runs them all.
namespace support {

using ProgramReset = void (*)();

// Adds a reset (once, however often it is registered); answers true, so
// that a registration can initialise a constant at the program's start.
bool RegisterReset(ProgramReset reset);
// Runs the registered resets. Each touches only its own module's
// variables, so their order does not matter.
void RunResets();
// From now on RunResets runs before each test, before its fixture is made.
void ResetBeforeEveryTest();

} // namespace support
