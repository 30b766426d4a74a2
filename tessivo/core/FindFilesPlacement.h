#pragma once
// Where the player program's search window goes, as arithmetic in twips:
// centred in the work area, at its stored place when that is still usable,
// and once per run out of the way of a window opened for a result. The work
// area is a rectangle of the screen; the search window's positions are
// worked out inside it, so a panel at the top or left of the screen counts
// as it should.
#include "common/SearchPlacement.h"

#include <QString>
#include <optional>

namespace tessivo::findfilesplacement {

using searchplacement::Position;
using searchplacement::Rect;

// The window centred in the work area (not rounded): the first place of a
// window without a stored one, and where Home puts it.
Position Centred(const Rect &workArea, double width, double height);

// The place at load from the stored "SearchTop" and "SearchLeft": a text
// that is no number counts as missing and takes the centred value; a place
// that leaves the window wholly outside the work area is centred as a whole.
Position AtLoad(const QString &storedTop, const QString &storedLeft, const Rect &workArea, double width, double height);

// The move aside for a picture or video window just opened at the work
// area's top left corner and reaching into the search window `own`: to the
// work area's bottom right (the shared rule of both programs' search
// windows). Nothing when it stays.
std::optional<Position> MoveAsideFor(bool movedAside, const Rect &opened, const Rect &own, const Rect &workArea);

// The move beside the audio or CD player just opened: only when the two
// overlap in both directions (ends touching count). It goes to the player's
// right when the work area has room there, else to its left (which may lie
// off the screen); its Top stays. Nothing when it stays.
std::optional<Position> MoveBesidePlayer(bool movedAside, const Rect &player, const Rect &own, const Rect &workArea);

} // namespace tessivo::findfilesplacement
