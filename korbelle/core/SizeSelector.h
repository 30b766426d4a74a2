#pragma once
// The size selector's arithmetic without its window: the block slides on
// the track from its left edge A to A + R, and its place maps to a tool
// setting's value from the least (at A) to the greatest (at A + R), not
// rounded; presses on the block, the track or the window beside it move the
// block as the selector moves it; and where the selector opens beside a
// size button. Pixels of the selector unless said otherwise.
#include "korbelle/core/DrawingState.h"

namespace korbelle {

struct SelectorGeometry {
    int trackLeft = 4; // A: the track's left, ScrollBar.Left
    int trackWidth = 125;
    int blockWidth = 9;
    int range() const { return trackWidth - blockWidth; } // R
};

// The value of the setting at a block place, and the block's place for a value.
double BlockToValue(double blockLeft, const ToolSetting &setting, const SelectorGeometry &g = {});
double ValueToBlock(double value, const ToolSetting &setting, const SelectorGeometry &g = {});

// A block place held to the track: A at the least, A + R at the most.
int ClampBlockLeft(double left, const SelectorGeometry &g = {});

// Where a press or a drag puts the block (rounded and held to the track):
// on the block, it keeps the point grabbed (`grab` its x in the block); on
// the track or on the window beside it, the block's left edge comes a
// quarter of its width to the left of the pointer (x in pixels of the
// control pressed).
enum class SelectorPart { Block, Track, Window };
int BlockPlaceFor(SelectorPart pressed, double x, int blockLeft, int grab, const SelectorGeometry &g = {});

// The selector's left in twips beside size button at `buttonLeft`, `buttonWidth`
// (pixels of its strip): its right edge 16 pixels past the button's, but never
// left of the main window's left bar less 60 twips.
int SelectorLeftTwips(int buttonLeft, int buttonWidth, int selectorWidthTwips, int leftBarWidthTwips);

} // namespace korbelle
