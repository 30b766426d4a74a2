#pragma once
// Key codes are the original virtual-key codes (13 Enter, 27 Esc, 112 F1 ...);
// Qt's keys are mapped to them in one table.
#include <Qt>

namespace vk {
constexpr int Back = 8, Tab = 9, Clear = 12, Return = 13, Shift = 16, Control = 17, Menu = 18, Pause = 19, Capital = 20,
              Escape = 27, Space = 32, Prior = 33, Next = 34, End = 35, Home = 36, Left = 37, Up = 38, Right = 39,
              Down = 40, Snapshot = 44, Insert = 45, Delete = 46, Help = 47;
constexpr int Key0 = 48, KeyA = 65, LWin = 91, Apps = 93;
constexpr int Numpad0 = 96, Multiply = 106, Add = 107, Separator = 108, Subtract = 109, Decimal = 110, Divide = 111;
constexpr int F1 = 112; // F1 + n - 1 up to F24 = 135
constexpr int NumLock = 144, Scroll = 145;
constexpr int VolumeMute = 173, VolumeDown = 174, VolumeUp = 175, MediaNextTrack = 176, MediaPrevTrack = 177,
              MediaStop = 178, MediaPlayPause = 179;
constexpr int Oem1 = 186, OemPlus = 187, OemComma = 188, OemMinus = 189, OemPeriod = 190, Oem2 = 191, Oem3 = 192,
              Oem4 = 219, Oem5 = 220, Oem6 = 221, Oem7 = 222;

// The Shift argument of key and mouse events.
constexpr int ShiftMask = 1, CtrlMask = 2, AltMask = 4;
} // namespace vk

// The virtual-key code of a Qt key; 0 when the key has none.
// KeypadModifier selects the numeric-keypad codes for digits and operators.
int VirtualKeyFromQt(int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// The Qt key of a virtual-key code; 0 when there is none.
int QtKeyFromVirtualKey(int virtualKey);

// Shift, Ctrl and Alt as the Shift argument (1, 2, 4 added).
int ShiftState(Qt::KeyboardModifiers modifiers);
Qt::KeyboardModifiers ModifiersFromShiftState(int shift);
