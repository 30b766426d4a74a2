#include "platform/core/KeyCodes.h"
#include "platform/core/KeySyms.h"

#include <gtest/gtest.h>

TEST(KeySyms, KeysOfSystemWideHotKeysHaveTheirKeysyms)
{
    const std::pair<int, std::uint32_t> cases[] = {
        {vk::KeyA, 0x61},
        {89, 0x79},
        {vk::KeyA + 25, 0x7a},
        {vk::Key0, 0x30},
        {vk::Key0 + 9, 0x39},
        {vk::F1, 0xffbe},
        {118, 0xffc4},
        {vk::F1 + 23, 0xffd5},
        {vk::Left, 0xff51},
        {vk::Up, 0xff52},
        {vk::Right, 0xff53},
        {vk::Down, 0xff54},
        {vk::Numpad0, 0xffb0},
        {vk::Numpad0 + 9, 0xffb9},
        {vk::Multiply, 0xffaa},
        {vk::Add, 0xffab},
        {vk::Separator, 0xffac},
        {vk::Subtract, 0xffad},
        {vk::Decimal, 0xffae},
        {vk::Divide, 0xffaf},
        {vk::VolumeMute, 0x1008ff12},
        {vk::VolumeDown, 0x1008ff11},
        {vk::VolumeUp, 0x1008ff13},
        {vk::MediaNextTrack, 0x1008ff17},
        {vk::MediaPrevTrack, 0x1008ff16},
        {vk::MediaStop, 0x1008ff15},
        {vk::MediaPlayPause, 0x1008ff14},
    };
    for (const auto &[key, keysym] : cases)
        EXPECT_EQ(KeysymFromVirtualKey(key), keysym) << key;
}

TEST(KeySyms, OtherCodesHaveNone)
{
    for (int key : {0, 5, vk::Shift, vk::Control, vk::Menu, vk::LWin, vk::Return, 64, 91, vk::F1 + 24, 255, 256, -1})
        EXPECT_EQ(KeysymFromVirtualKey(key), 0u) << key;
}
