#include "quorvane/core/MainPlacement.h"

#include "common/MainPlacement.h"
#include "platform/core/Twips.h"

#include <algorithm>

namespace quorvane {

namespace mainform {

namespace {
// Centred in the work area, on a whole twip (halves to even).
int centred(int workArea, int length)
{
    return twips::roundHalfEven(mainplacement::Centred(workArea, length));
}
} // namespace

Placement RestoredPlacement(const StoredPlacement &stored, int workAreaWidth, int workAreaHeight)
{
    Placement p;
    p.left = std::max(0, stored.left.value_or(centred(workAreaWidth, MinimumWidth)));
    p.top = std::max(0, stored.top.value_or(centred(workAreaHeight, MinimumHeight)));
    p.width = std::max(MinimumWidth, stored.width.value_or(MinimumWidth));
    p.height = std::max(MinimumHeight, stored.height.value_or(MinimumHeight));
    return p;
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
