#include "platform/core/KeySyms.h"

#include "platform/core/KeyCodes.h"

#define XK_MISCELLANY
#define XK_LATIN1
#include <X11/XF86keysym.h>
#include <X11/keysymdef.h>

#include <array>
#include <utility>

namespace {
// Keys that are not in a run of consecutive codes.
constexpr std::array<std::pair<int, std::uint32_t>, 17> keysymTable = {{
    {vk::Left, XK_Left},
    {vk::Up, XK_Up},
    {vk::Right, XK_Right},
    {vk::Down, XK_Down},
    {vk::Multiply, XK_KP_Multiply},
    {vk::Add, XK_KP_Add},
    {vk::Separator, XK_KP_Separator},
    {vk::Subtract, XK_KP_Subtract},
    {vk::Decimal, XK_KP_Decimal},
    {vk::Divide, XK_KP_Divide},
    {vk::VolumeMute, XF86XK_AudioMute},
    {vk::VolumeDown, XF86XK_AudioLowerVolume},
    {vk::VolumeUp, XF86XK_AudioRaiseVolume},
    {vk::MediaNextTrack, XF86XK_AudioNext},
    {vk::MediaPrevTrack, XF86XK_AudioPrev},
    {vk::MediaStop, XF86XK_AudioStop},
    {vk::MediaPlayPause, XF86XK_AudioPlay},
}};
} // namespace

std::uint32_t KeysymFromVirtualKey(int virtualKey)
{
    // Letters are grabbed by their unshifted keysym, the one the key carries first.
    if (virtualKey >= vk::KeyA && virtualKey <= vk::KeyA + 25)
        return XK_a + std::uint32_t(virtualKey - vk::KeyA);
    if (virtualKey >= vk::Key0 && virtualKey <= vk::Key0 + 9)
        return XK_0 + std::uint32_t(virtualKey - vk::Key0);
    if (virtualKey >= vk::F1 && virtualKey <= vk::F1 + 23)
        return XK_F1 + std::uint32_t(virtualKey - vk::F1);
    if (virtualKey >= vk::Numpad0 && virtualKey <= vk::Numpad0 + 9)
        return XK_KP_0 + std::uint32_t(virtualKey - vk::Numpad0);
    for (const auto &[code, keysym] : keysymTable)
        if (code == virtualKey)
            return keysym;
    return 0;
}
