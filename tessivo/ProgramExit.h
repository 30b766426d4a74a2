#pragma once
// Ends the player program at once with a status, without the closing steps
// of its windows (the computer is going down; every setting is on disk
// already, each write goes to the file). Tests install a hook that records the end instead.
#include <functional>

namespace tessivo {

void ProgramExit(int status);
// Installs the hook (null: the real end again).
void SetProgramExitHook(std::function<void(int)> hook);

} // namespace tessivo
