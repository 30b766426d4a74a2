#pragma once
// The placement of a program's main window as arithmetic on twips, shared
// by the programs whose main window holds their other windows: where a
// window starts that has no stored position, and what its closing stores.
#include <QString>
#include <optional>

namespace mainplacement {

// The left (or top) of a window `length` twips long centred in a work area
// `workArea` twips long: half of what is left over, which may be a half
// twip, or lie left of (above) the work area when the window is larger.
double Centred(int workArea, int length);

// What the closing writes. A window whose last state (as its resize saw it)
// was maximised: only "Yes". Otherwise "No", the position (rounded halves
// to even, a negative one as 0) where the program keeps it for the state
// the window is in, and the size it recorded, bounded by the work area.
struct ClosingState {
    bool lastStateMaximised = false;
    bool positionKept = true;
    double left = 0, top = 0;
    int width = 0, height = 0;
    int workAreaWidth = 0, workAreaHeight = 0;
};
struct SavedPlacement {
    QString maximised; // "Yes" or "No"
    std::optional<int> left, top, width, height;
    bool operator==(const SavedPlacement &) const = default;
};
SavedPlacement ClosingPlacement(const ClosingState &state);

} // namespace mainplacement
