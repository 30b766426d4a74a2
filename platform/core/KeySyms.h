#pragma once
// The X keysym of a virtual-key code, for the keys that system-wide hot keys
// can use: letters, digits, F1 to F24, the arrows, the numeric keypad and the
// media keys.
#include <cstdint>

// The keysym of `virtualKey`; 0 when the key has none here.
std::uint32_t KeysymFromVirtualKey(int virtualKey);
