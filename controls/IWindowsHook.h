#pragma once
// What a client of the hook registry (MouseHook) implements: one routine,
// called for every call of the thread hook of a type it attached for.
#include <QtGlobal>
#include <cstdint>

class IWindowsHook {
public:
    virtual ~IWindowsHook();

    // nCode is the hook code (0 for an action call); wParam and lParam are
    // the call's parameters, for most types lParam being the address of the
    // type's record (MouseHook.h). Setting bConsume stops the call: the later
    // clients are not called, and for some types neither is the next hook.
    // The result is not used. The default body does nothing and answers 0.
    virtual int HookProc(int nCode, std::intptr_t wParam, std::intptr_t lParam, bool &bConsume) = 0;

protected:
    IWindowsHook() = default;
    IWindowsHook(const IWindowsHook &) = default;
    IWindowsHook &operator=(const IWindowsHook &) = default;
};
