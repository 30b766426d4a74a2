#include "common/MainPlacement.h"

#include "platform/core/Twips.h"

#include <algorithm>

namespace mainplacement {

double Centred(int workArea, int length)
{
    return (workArea - length) / 2.0;
}

SavedPlacement ClosingPlacement(const ClosingState &state)
{
    SavedPlacement saved;
    if (state.lastStateMaximised) {
        saved.maximised = QStringLiteral("Yes");
        return saved;
    }
    saved.maximised = QStringLiteral("No");
    if (state.positionKept) {
        saved.left = std::max(0, twips::roundHalfEven(state.left));
        saved.top = std::max(0, twips::roundHalfEven(state.top));
    }
    saved.width = std::min(state.workAreaWidth, state.width);
    saved.height = std::min(state.workAreaHeight, state.height);
    return saved;
}

} // namespace mainplacement
