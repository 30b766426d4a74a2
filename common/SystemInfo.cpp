#include "common/SystemInfo.h"

bool IsWindowsNT()
{
    return true;
}
