#include "quorvane/core/MainPlacement.h"

#include <algorithm>
#include <cmath>

namespace quorvane {

namespace mainform {

namespace {
int halfOf(int value)
{
    return static_cast<int>(std::nearbyint(value / 2.0)); // halves to even
}
} // namespace

Placement RestoredPlacement(const StoredPlacement &stored, int workAreaWidth, int workAreaHeight)
{
    Placement p;
    p.left = std::max(0, stored.left.value_or(halfOf(workAreaWidth - MinimumWidth)));
    p.top = std::max(0, stored.top.value_or(halfOf(workAreaHeight - MinimumHeight)));
    p.width = std::max(MinimumWidth, stored.width.value_or(MinimumWidth));
    p.height = std::max(MinimumHeight, stored.height.value_or(MinimumHeight));
    return p;
}

SavedPlacement ClosingPlacement(const ClosingState &state)
{
    SavedPlacement saved;
    if (state.lastStateMaximised) {
        saved.maximised = QStringLiteral("Yes");
        return saved;
    }
    saved.maximised = QStringLiteral("No");
    if (state.normalNow) {
        saved.left = std::max(0, state.left);
        saved.top = std::max(0, state.top);
    }
    saved.width = std::min(state.workAreaWidth, state.recordedWidth);
    saved.height = std::min(state.workAreaHeight, state.recordedHeight);
    return saved;
}

FirstRunStep FirstRunDecision(const FirstRunInput &in)
{
    const bool defined = in.defined == QLatin1String("Yes");
    FirstRunStep step;
    if (!in.characterExists || !in.speechEngine) {
        if (in.firstRunPending && !defined)
            step.offer = FirstRunOffer::Options;
        return step;
    }
    step.helpButtonEnabled = true;
    if (!in.firstRunPending)
        return step;
    if (in.tourShown != QLatin1String("Yes"))
        step.offer = FirstRunOffer::Tour; // the tour opens the options itself afterwards
    else if (!defined)
        step.offer = FirstRunOffer::Options;
    return step;
}

} // namespace mainform

} // namespace quorvane
