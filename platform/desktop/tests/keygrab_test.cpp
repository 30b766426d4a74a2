// Runs under an X server of its own: the grabs are real, xdotool presses the
// keys, and the holder is the other X client.
#include "platform/core/KeyCodes.h"
#include "platform/core/KeySyms.h"
#include "platform/desktop/KeyGrab.h"
#include "tests/support/KeyHolder.h"
#include "tests/support/Waiting.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using desktop::HotkeyError;
using desktop::KeyGrab;
namespace mod = desktop::hotkeymod;

namespace {
constexpr int CtrlAlt = mod::Control | mod::Alt;
constexpr int KeyY = 89, KeyP = 80, KeyQ = 81;
const std::uint32_t SymY = KeysymFromVirtualKey(KeyY);
// X modifier masks, for the holder's single grabs.
constexpr int XControl = 4, XMod1 = 8, XMod2 = 16;

constexpr int waitMs = 5000;

class KeyGrabX11 : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(grab.supported()) << "no X server";
        ASSERT_TRUE(holder.isRunning()) << holder.error().toStdString();
    }
    void TearDown() override
    {
        for (std::uint64_t window = 1; window <= 4; ++window)
            grab.releaseWindow(window);
    }

    // Presses `keys`, then a sentinel combination held under window 4, and
    // waits until the sentinel arrives: every press before it has been seen.
    void pressThenSentinel(const QStringList &keys)
    {
        ASSERT_EQ(grab.registerHotKey(4, 1, CtrlAlt, KeyQ), HotkeyError::None);
        const int before = sentinels();
        ASSERT_TRUE(support::PressKeys(keys + QStringList{QStringLiteral("ctrl+alt+q")}));
        ASSERT_TRUE(support::WaitFor([&] { return sentinels() > before; }, waitMs));
    }
    int sentinels() const
    {
        int n = 0;
        for (const QList<QVariant> &args : pressed)
            n += args.at(0).toULongLong() == 4;
        return n;
    }
    // The presses that reached window 1.
    QList<QList<QVariant>> pressesOfWindow1() const
    {
        QList<QList<QVariant>> found;
        for (const QList<QVariant> &args : pressed)
            if (args.at(0).toULongLong() == 1)
                found.append(args);
        return found;
    }

    KeyGrab &grab = KeyGrab::instance();
    support::KeyHolder holder;
    QSignalSpy pressed{&grab, &KeyGrab::hotkeyPressed};
};
} // namespace

TEST_F(KeyGrabX11, ACombinationActsOncePerPressAlsoWithCapsLockAndNumLock)
{
    ASSERT_EQ(grab.registerHotKey(1, 0xC000, CtrlAlt, KeyY), HotkeyError::None);
    EXPECT_TRUE(grab.holds(CtrlAlt, KeyY));
    EXPECT_TRUE(holder.heldElsewhere(CtrlAlt, SymY));

    pressThenSentinel({QStringLiteral("ctrl+alt+y")});
    ASSERT_EQ(pressesOfWindow1().size(), 1);
    const QList<QVariant> args = pressesOfWindow1().first();
    EXPECT_EQ(args.at(1).toInt(), 0xC000);
    EXPECT_EQ(args.at(2).toInt(), KeyY);
    EXPECT_EQ(args.at(3).toInt(), CtrlAlt);

    pressThenSentinel({QStringLiteral("Num_Lock"), QStringLiteral("ctrl+alt+y")});
    EXPECT_EQ(pressesOfWindow1().size(), 2) << "Num Lock on";
    pressThenSentinel({QStringLiteral("Caps_Lock"), QStringLiteral("ctrl+alt+y")});
    EXPECT_EQ(pressesOfWindow1().size(), 3) << "Caps Lock and Num Lock on";
    pressThenSentinel({QStringLiteral("Num_Lock"), QStringLiteral("ctrl+alt+y"), QStringLiteral("Caps_Lock")});
    EXPECT_EQ(pressesOfWindow1().size(), 4) << "Caps Lock on";

    // Other modifiers are other combinations.
    pressThenSentinel({QStringLiteral("ctrl+alt+shift+y"), QStringLiteral("ctrl+y"), QStringLiteral("alt+y"),
                       QStringLiteral("y"), QStringLiteral("super+ctrl+alt+y")});
    EXPECT_EQ(pressesOfWindow1().size(), 4);

    EXPECT_TRUE(grab.unregisterHotKey(1, 0xC000));
    EXPECT_FALSE(grab.holds(CtrlAlt, KeyY));
    EXPECT_FALSE(holder.heldElsewhere(CtrlAlt, SymY));
    pressThenSentinel({QStringLiteral("ctrl+alt+y")});
    EXPECT_EQ(pressesOfWindow1().size(), 4);
}

TEST_F(KeyGrabX11, ACombinationPartlyHeldElsewhereIsNotGrabbedAtAll)
{
    const QList<int> keycodes = holder.keycodes(SymY);
    ASSERT_FALSE(keycodes.isEmpty());
    // The other client holds only the Num Lock form of Ctrl+Alt+Y.
    ASSERT_EQ(holder.grabRaw(XControl | XMod1 | XMod2, keycodes.first()), QStringLiteral("ok"));

    EXPECT_EQ(grab.registerHotKey(1, 0xC000, CtrlAlt, KeyY), HotkeyError::HeldElsewhere);
    EXPECT_EQ(grab.lastError(), HotkeyError::HeldElsewhere);
    EXPECT_FALSE(grab.holds(CtrlAlt, KeyY));
    EXPECT_EQ(grab.registrationCount(), 0);
    // The forms that were grabbed before the refusal were taken back.
    EXPECT_EQ(holder.grabRaw(XControl | XMod1, keycodes.first()), QStringLiteral("ok"));
    holder.letGoRaw(XControl | XMod1, keycodes.first());

    holder.letGoRaw(XControl | XMod1 | XMod2, keycodes.first());
    EXPECT_EQ(grab.registerHotKey(1, 0xC000, CtrlAlt, KeyY), HotkeyError::None);
    EXPECT_TRUE(holder.heldElsewhere(CtrlAlt, SymY));
}

TEST_F(KeyGrabX11, OneRegistrationOfTheProgramHoldsACombination)
{
    ASSERT_EQ(grab.registerHotKey(1, 0xC000, CtrlAlt, KeyY), HotkeyError::None);
    // X would let this client grab it again without a word.
    EXPECT_EQ(grab.registerHotKey(2, 0xC001, CtrlAlt, KeyY), HotkeyError::HeldHere);
    EXPECT_EQ(grab.lastError(), HotkeyError::HeldHere);

    // The window that holds it may ask again under another id: it keeps it.
    EXPECT_EQ(grab.registerHotKey(1, 0xC002, CtrlAlt, KeyY), HotkeyError::None);
    EXPECT_EQ(grab.registrationCount(), 1);
    EXPECT_FALSE(grab.unregisterHotKey(1, 0xC000));
    EXPECT_TRUE(grab.holds(CtrlAlt, KeyY));

    // The same window and id again replaces the registration.
    EXPECT_EQ(grab.registerHotKey(1, 0xC002, CtrlAlt, KeyP), HotkeyError::None);
    EXPECT_EQ(grab.registrationCount(), 1);
    EXPECT_FALSE(holder.heldElsewhere(CtrlAlt, SymY));
    EXPECT_TRUE(holder.heldElsewhere(CtrlAlt, KeysymFromVirtualKey(KeyP)));

    // A window that goes takes all of its registrations along.
    ASSERT_EQ(grab.registerHotKey(1, 0xC003, mod::Win | mod::Shift, vk::KeyA), HotkeyError::None);
    grab.releaseWindow(1);
    EXPECT_EQ(grab.registrationCount(), 0);
    EXPECT_FALSE(holder.heldElsewhere(CtrlAlt, KeysymFromVirtualKey(KeyP)));
    EXPECT_FALSE(holder.heldElsewhere(mod::Win | mod::Shift, KeysymFromVirtualKey(vk::KeyA)));
}

TEST_F(KeyGrabX11, KeysNotOnTheKeyboardAndWindowZeroAreRefused)
{
    // F20 is taken off the keyboard.
    const int keyF20 = vk::F1 + 19;
    for (int keycode : holder.keycodes(KeysymFromVirtualKey(keyF20)))
        ASSERT_TRUE(holder.remap(keycode, 0));
    ASSERT_TRUE(support::WaitFor([&] { return holder.keycodes(KeysymFromVirtualKey(keyF20)).isEmpty(); }, waitMs));
    support::Settle(50);

    for (int key : {0, 255, 5, keyF20}) {
        EXPECT_EQ(grab.registerHotKey(1, 0xC000, CtrlAlt, key), HotkeyError::NoSuchKey) << key;
        EXPECT_EQ(grab.lastError(), HotkeyError::NoSuchKey);
    }
    EXPECT_EQ(grab.registerHotKey(0, 0xC000, CtrlAlt, KeyY), HotkeyError::NoWindow);
    EXPECT_EQ(grab.registrationCount(), 0);
    EXPECT_FALSE(holder.heldElsewhere(CtrlAlt, SymY));
}

TEST_F(KeyGrabX11, AKeyboardMappingChangeGrabsTheNewKeycodes)
{
    ASSERT_EQ(grab.registerHotKey(1, 0xC000, CtrlAlt, KeyY), HotkeyError::None);
    const QList<int> keycodes = holder.keycodes(SymY);
    ASSERT_EQ(keycodes.size(), 1);
    const int usual = keycodes.first();
    const int spare = holder.spareKeycode();
    ASSERT_GT(spare, 0);
    auto grabbed = [&] {
        QList<int> codes;
        for (std::uint8_t k : grab.grabbedKeycodes(CtrlAlt, KeyY))
            codes.append(k);
        return codes;
    };

    // A second key carries Y: both are grabbed.
    ASSERT_TRUE(holder.remap(spare, SymY));
    ASSERT_TRUE(support::WaitFor([&] { return grabbed().size() == 2; }, waitMs)) << grabbed().size();
    EXPECT_TRUE(grabbed().contains(spare));
    EXPECT_TRUE(holder.keycodeHeldElsewhere(CtrlAlt, spare));
    EXPECT_TRUE(holder.keycodeHeldElsewhere(CtrlAlt, usual));

    // Y leaves its usual key: that key is let go.
    ASSERT_TRUE(holder.remap(usual, 0));
    ASSERT_TRUE(support::WaitFor([&] { return grabbed() == QList<int>{spare}; }, waitMs));
    EXPECT_FALSE(holder.keycodeHeldElsewhere(CtrlAlt, usual));

    pressThenSentinel({QStringLiteral("ctrl+alt+y")});
    EXPECT_EQ(pressesOfWindow1().size(), 1);
}
