#pragma once
// The arithmetic of the main window's placement and of its first-run timer,
// without widgets: where the window starts and what the first-run timer
// offers (what its closing stores is common/MainPlacement.h). All lengths
// are twips.
#include <QString>
#include <optional>

namespace quorvane {

namespace mainform {

// Minimum and default outer size of the main window.
constexpr int MinimumWidth = 9600;
constexpr int MinimumHeight = 6780;

struct Placement {
    int left = 0;
    int top = 0;
    int width = MinimumWidth;
    int height = MinimumHeight;
    bool operator==(const Placement &) const = default;
};

// The stored values as whole numbers (nothing: missing or unreadable).
struct StoredPlacement {
    std::optional<int> left, top, width, height;
};

// Where the window starts: a missing position is centred in the work area;
// a negative left or top is 0; the size is at least the minimum.
Placement RestoredPlacement(const StoredPlacement &stored, int workAreaWidth, int workAreaHeight);

// The first-run timer: whether the tutorial button is enabled and what
// the tick opens.
enum class FirstRunOffer { Nothing, Tour, Options };
struct FirstRunInput {
    bool characterExists = false; // the tour's character file
    bool speechEngine = false;    // its speech engine
    bool firstRunPending = false; // the first tick of this run
    QString defined;              // the setting "Defined"
    QString tourShown;            // the setting "MerlinShown"
};
struct FirstRunStep {
    bool helpButtonEnabled = false;
    FirstRunOffer offer = FirstRunOffer::Nothing;
    bool operator==(const FirstRunStep &) const = default;
};
FirstRunStep FirstRunDecision(const FirstRunInput &in);

} // namespace mainform

} // namespace quorvane
