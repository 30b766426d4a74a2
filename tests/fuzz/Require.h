#pragma once
// The fuzz targets' one check: a broken promise ends the run, and libFuzzer
// keeps the input that broke it.
#include <cstdlib>

inline void require(bool condition)
{
    if (!condition)
        std::abort();
}
