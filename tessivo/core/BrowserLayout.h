#pragma once
// The browser window's placement and layout as arithmetic on twips: the
// placement read at load and stored at closing, ArrangeBrowser (the window
// kept within the work area but never below its minimum, the right-anchored
// controls, the status row, the tab strip and the pages' frame) and the fit
// to a changed work area.
#include <QString>
#include <optional>

namespace tessivo::browserlayout {

struct WorkArea {
    double left = 0, top = 0, width = 0, height = 0;
};

// The window's design placement: what a stored value that is no number leaves.
inline constexpr double DesignLeft = 0, DesignTop = 0, DesignWidth = 9600, DesignHeight = 6000;
// The least the window is cut to while not maximised.
inline constexpr double MinimumWidth = 9600, MinimumHeight = 6000;

// The placement settings as stored; a null text is a setting that is missing.
struct StoredPlacement {
    QString maximized, height, width, top, left;
};
struct Placement {
    bool maximized = false;
    double height = DesignHeight, width = DesignWidth, top = DesignTop, left = DesignLeft;
};
// The load's placement: maximised on "Yes"; else each value from its
// setting, the work area's when it is missing, the design's when it is no number.
Placement LoadPlacement(const StoredPlacement &stored, const WorkArea &area);

// What the closing stores: "BrowserMaximized", and the four others unless
// the window was maximised (top and left only in the normal state, a top or
// left of 0 or less as "0").
struct PlacementToStore {
    QString maximized;
    std::optional<QString> top, left, height, width;
};
PlacementToStore ClosingPlacement(bool wasMaximized, int state, double top, double left, double lastHeight,
                                  double lastWidth);

// What ArrangeBrowser reads of the window.
struct WindowState {
    double height = 0, width = 0, top = 0, left = 0; // outer
    int state = 0;                                   // 0 normal, 1 minimised, 2 maximised
    int lastState = 0;                               // the state the last resize saw
    // Outer minus inner: the frame's width and height; the caption's height.
    double frameWidth = 0, frameHeight = 0, captionHeight = 0;
};

// Where ArrangeBrowser puts the window and its controls.
struct Arrangement {
    // The window's new outer place, when it is not maximised.
    std::optional<double> moveLeft, moveTop, moveWidth, moveHeight;
    double lastHeight = 0, lastWidth = 0;
    double check1Left = 0, removeLeft = 0, addLeft = 0, combo2Left = 0, combo2Width = 0, label2Left = 0;
    double deleteAllLeft = 0, deleteLeft = 0, makerLeft = 0, openLeft = 0, combo1Width = 0;
    double statusWidth = 0, statusTop = 0, connectLeft = 0, lockedLeft = 0, progressLeft = 0;
    double stripWidth = 0, stripHeight = 0, frameWidth = 0, frameHeight = 0;
};

// The design sizes the rules read (twips).
inline constexpr double Check1Width = 3015, RemoveWidth = 750, AddWidth = 750, DeleteAllWidth = 225, DeleteWidth = 225,
                        MakerWidth = 315, OpenWidth = 735, Combo1Left = 810, StripTop = 1140, StatusHeight = 255,
                        ConnectWidth = 255, LockedWidth = 255, ProgressWidth = 2055;

// `storedTop` and `storedLeft`: "BrowserTop" and "BrowserLeft", defaulted.
Arrangement ArrangeBrowser(const WindowState &window, const WorkArea &area, double storedTop, double storedLeft);

// The fit to a changed work area: the new outer height and width, or none
// when nothing changes (a maximised window, or one that fits or would get
// below its minimum).
struct Size {
    double height = 0, width = 0;
};
std::optional<Size> FitToWorkArea(int state, double height, double width, const WorkArea &area);

} // namespace tessivo::browserlayout
