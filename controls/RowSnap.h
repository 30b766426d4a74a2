#pragma once
// The height of the list and grid controls, on whole rows: a frame of
// `bands` twips (heading row and bottom band) and `pitch` twips a row.
//
// A height below `minimum` is raised to it; any other height is snapped to
// whole rows, a row down from the nearest (halves to even). The snap of a
// height just above the minimum can fall below it again, so those heights
// take the smallest snapped height at or above the minimum: every height
// comes to rest in one step.

struct RowSnap {
    int Height;
    int RowsPerPage;
};

RowSnap SnapRowHeight(int height, int minimum, int bands, int pitch);
