#pragma once
// The choices of the main window's layout keeping, without widgets: what
// the resize timer's tick and the work-area change do to the main window,
// where a child window goes to stay inside the child-window area, and what
// the rebuild recomputes of the thumbnail tabs. All lengths are twips.
#include <optional>

namespace quorvane {

namespace layout {

// A window's outer place and size.
struct Box {
    int left = 0, top = 0, width = 0, height = 0;
    bool operator==(const Box &) const = default;
};

// The work area (its origin may be off 0, for a panel at the left or top).
struct WorkArea {
    int left = 0, top = 0, width = 0, height = 0;
};

// The resize timer's tick: one size correction at a time (each raises a
// resize, which starts the timer again), else the window is moved back
// inside the work area's right and bottom edges and, when its size is not
// the one the layout was made for, the layout is rebuilt.
struct TickStep {
    Box window;           // the window after the step
    bool rebuild = false; // the layout is to be rebuilt
    bool operator==(const TickStep &) const = default;
};
TickStep ResizeTick(const Box &window, const WorkArea &work, int recordedWidth, int recordedHeight);

// The work area changed. Maximised: nothing. Minimised: restored first.
// Too large for the work area: moved to its origin (never negative) and
// shrunk to it, rebuilt when a size changed; else moved back inside.
struct WorkAreaStep {
    bool restore = false; // set to the normal state first
    Box window;
    bool rebuild = false;
    bool operator==(const WorkAreaStep &) const = default;
};
std::optional<WorkAreaStep> WorkAreaChanged(const Box &window, bool maximised, bool minimised, const WorkArea &work);

// The child-window area ends 120 before the thumbnail window's right edge
// and 60 above the bottom of the main window's client area.
constexpr int RightMargin = 120;
constexpr int BottomMargin = 60;
// KeepFormInside: negative places become 0; a window past the right or the
// bottom limit moves to left 0 or top 0.
Box KeepInside(const Box &window, int thumbnailsWidth, int mdiClientHeight);
// SizeForms: a window still past the right limit is narrowed to end at it,
// one past the bottom limit gets the height that ends at it.
Box SizeToFit(const Box &window, int thumbnailsWidth, int mdiClientHeight);

// The index of a tab's last page: 0 for an empty list, else the count over
// the cells per page, one less when it divides exactly.
int LastPageIndex(int count, int perPage);

// Whether the rebuild refreshes the lists: a display window shows a file,
// or the current tab's selection lies on its first page.
bool RefreshAfterRebuild(bool displayShowsFile, int selected, int perPage);

} // namespace layout

} // namespace quorvane
