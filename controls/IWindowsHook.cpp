#include "controls/IWindowsHook.h"

#include "controls/MouseHook.h"

// The registry keeps the bare address: a client going away must not stay in it.
IWindowsHook::~IWindowsHook()
{
    MouseHook::DetachAll(this);
}

int IWindowsHook::HookProc(int, std::intptr_t, std::intptr_t, bool &)
{
    return 0;
}
