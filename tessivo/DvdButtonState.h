#pragma once
// The DVD player's four state routines as data: which action buttons each
// enables and disables (buttons 11 to 15 and the title button are never
// touched by them).
#include <vector>

namespace tessivo::dvdstate {

struct ButtonChange {
    std::vector<int> enabled;
    std::vector<int> disabled;
};

// Scanning, paused or stopped: only Play of the transport buttons.
inline const ButtonChange Halted{{7}, {4, 5, 6, 8, 9, 10, 16}};
// Playing: everything but Play.
inline const ButtonChange Playing{{0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 16}, {7}};

// Alt + a letter: the action button it presses, -1 for none.
constexpr int ButtonOfAltLetter(char letter)
{
    switch (letter) {
    case 'B': return 5;
    case 'C': return 12;
    case 'E': return 11;
    case 'F': return 9;
    case 'M': return 13;
    case 'N': return 10;
    case 'O': return 15;
    case 'P': return 8;
    case 'R': return 4;
    case 'S': return 6;
    case 'T': return 16;
    case 'Y': return 7;
    case 'Z': return 14;
    default: return -1;
    }
}

} // namespace tessivo::dvdstate
