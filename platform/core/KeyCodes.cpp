#include "platform/core/KeyCodes.h"

#include <array>
#include <utility>

namespace {
// Qt key and virtual key of every key that is not a letter, a digit or a function key.
constexpr std::array<std::pair<int, int>, 49> keyTable = {{
    {Qt::Key_Backspace, vk::Back},
    {Qt::Key_Tab, vk::Tab},
    {Qt::Key_Backtab, vk::Tab},
    {Qt::Key_Clear, vk::Clear},
    {Qt::Key_Return, vk::Return},
    {Qt::Key_Enter, vk::Return},
    {Qt::Key_Shift, vk::Shift},
    {Qt::Key_Control, vk::Control},
    {Qt::Key_Alt, vk::Menu},
    {Qt::Key_Pause, vk::Pause},
    {Qt::Key_CapsLock, vk::Capital},
    {Qt::Key_Escape, vk::Escape},
    {Qt::Key_Space, vk::Space},
    {Qt::Key_PageUp, vk::Prior},
    {Qt::Key_PageDown, vk::Next},
    {Qt::Key_End, vk::End},
    {Qt::Key_Home, vk::Home},
    {Qt::Key_Left, vk::Left},
    {Qt::Key_Up, vk::Up},
    {Qt::Key_Right, vk::Right},
    {Qt::Key_Down, vk::Down},
    {Qt::Key_Print, vk::Snapshot},
    {Qt::Key_Insert, vk::Insert},
    {Qt::Key_Delete, vk::Delete},
    {Qt::Key_Help, vk::Help},
    {Qt::Key_Meta, vk::LWin},
    {Qt::Key_Menu, vk::Apps},
    {Qt::Key_NumLock, vk::NumLock},
    {Qt::Key_ScrollLock, vk::Scroll},
    {Qt::Key_VolumeMute, vk::VolumeMute},
    {Qt::Key_VolumeDown, vk::VolumeDown},
    {Qt::Key_VolumeUp, vk::VolumeUp},
    {Qt::Key_MediaNext, vk::MediaNextTrack},
    {Qt::Key_MediaPrevious, vk::MediaPrevTrack},
    {Qt::Key_MediaStop, vk::MediaStop},
    {Qt::Key_MediaTogglePlayPause, vk::MediaPlayPause},
    {Qt::Key_MediaPlay, vk::MediaPlayPause},
    {Qt::Key_Semicolon, vk::Oem1},
    {Qt::Key_Equal, vk::OemPlus},
    {Qt::Key_Comma, vk::OemComma},
    {Qt::Key_Minus, vk::OemMinus},
    {Qt::Key_Period, vk::OemPeriod},
    {Qt::Key_Slash, vk::Oem2},
    {Qt::Key_QuoteLeft, vk::Oem3},
    {Qt::Key_BracketLeft, vk::Oem4},
    {Qt::Key_Backslash, vk::Oem5},
    {Qt::Key_BracketRight, vk::Oem6},
    {Qt::Key_Apostrophe, vk::Oem7},
    {Qt::Key_Asterisk, vk::Multiply},
}};

// Keys whose code depends on the numeric keypad.
int keypadKey(int qtKey)
{
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return vk::Numpad0 + (qtKey - Qt::Key_0);
    switch (qtKey) {
    case Qt::Key_Asterisk: return vk::Multiply;
    case Qt::Key_Plus: return vk::Add;
    case Qt::Key_Minus: return vk::Subtract;
    case Qt::Key_Period: return vk::Decimal;
    case Qt::Key_Comma: return vk::Separator;
    case Qt::Key_Slash: return vk::Divide;
    default: return 0;
    }
}
} // namespace

int VirtualKeyFromQt(int qtKey, Qt::KeyboardModifiers modifiers)
{
    if (modifiers.testFlag(Qt::KeypadModifier)) {
        if (int code = keypadKey(qtKey))
            return code;
    }
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return vk::KeyA + (qtKey - Qt::Key_A);
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return vk::Key0 + (qtKey - Qt::Key_0);
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return vk::F1 + (qtKey - Qt::Key_F1);
    if (qtKey == Qt::Key_Plus)
        return vk::OemPlus; // the "=" key carries "+" with Shift
    for (const auto &[qt, code] : keyTable) {
        if (qt == qtKey)
            return code;
    }
    return 0;
}

int QtKeyFromVirtualKey(int code)
{
    if (code >= vk::KeyA && code < vk::KeyA + 26)
        return Qt::Key_A + (code - vk::KeyA);
    if (code >= vk::Key0 && code < vk::Key0 + 10)
        return Qt::Key_0 + (code - vk::Key0);
    if (code >= vk::Numpad0 && code < vk::Numpad0 + 10)
        return Qt::Key_0 + (code - vk::Numpad0);
    if (code >= vk::F1 && code < vk::F1 + 24)
        return Qt::Key_F1 + (code - vk::F1);
    switch (code) {
    case vk::Add: return Qt::Key_Plus;
    case vk::Subtract: return Qt::Key_Minus;
    case vk::Decimal: return Qt::Key_Period;
    case vk::Divide: return Qt::Key_Slash;
    case vk::Separator: return Qt::Key_Comma;
    default: break;
    }
    for (const auto &[qt, vkCode] : keyTable) {
        if (vkCode == code)
            return qt;
    }
    return 0;
}

int ShiftState(Qt::KeyboardModifiers modifiers)
{
    int shift = 0;
    if (modifiers.testFlag(Qt::ShiftModifier))
        shift |= vk::ShiftMask;
    if (modifiers.testFlag(Qt::ControlModifier))
        shift |= vk::CtrlMask;
    if (modifiers.testFlag(Qt::AltModifier))
        shift |= vk::AltMask;
    return shift;
}

Qt::KeyboardModifiers ModifiersFromShiftState(int shift)
{
    Qt::KeyboardModifiers modifiers;
    if (shift & vk::ShiftMask)
        modifiers |= Qt::ShiftModifier;
    if (shift & vk::CtrlMask)
        modifiers |= Qt::ControlModifier;
    if (shift & vk::AltMask)
        modifiers |= Qt::AltModifier;
    return modifiers;
}
