#pragma once
// Figures of the benchmarks' rounds.
#include <algorithm>
#include <vector>

namespace support {

// The median of the values; -1 when there are none.
inline double Median(std::vector<double> values)
{
    if (values.empty())
        return -1;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace support
