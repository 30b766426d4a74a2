#include "tessivo/ProgramExit.h"

#include <cstdio>
#include <cstdlib>

namespace tessivo {

namespace {
std::function<void(int)> &hook()
{
    static std::function<void(int)> h;
    return h;
}
} // namespace

void ProgramExit(int status)
{
    if (hook()) {
        hook()(status);
        return;
    }
    std::fflush(nullptr);
    std::_Exit(status);
}

void SetProgramExitHook(std::function<void(int)> h)
{
    hook() = std::move(h);
}

} // namespace tessivo
