#include "controls/RowSnap.h"

#include "platform/core/Twips.h"

#include <algorithm>

RowSnap SnapRowHeight(int height, int minimum, int bands, int pitch)
{
    int h = std::max(height, minimum);
    if ((h - bands) % pitch != 0) {
        const int n = twips::roundHalfEven(double(h - bands) / pitch - 1);
        h = n * pitch + bands;
    }
    const int smallest = bands + pitch * ((minimum - bands + pitch - 1) / pitch);
    h = std::max(h, smallest);
    return {h, (h - bands) / pitch};
}
