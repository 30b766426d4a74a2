// The hot-key control and its registries on a display without system-wide
// keys (offscreen); the real grabs are tested under an X server in
// globalhotkeycontrol_x11_test.
#include "controls/GlobalHotkeyControl.h"
#include "controls/HotkeyRegistration.h"
#include "platform/desktop/AtomTable.h"
#include "platform/ui/Form.h"
#include "tests/support/Waiting.h"

#include <gtest/gtest.h>
#include <memory>

namespace mod = desktop::hotkeymod;

namespace {
constexpr int CtrlAlt = mod::Control | mod::Alt;

struct Placed {
    std::unique_ptr<GlobalHotkeyControl> control;
    int pressed = 0;
    QStringList errors;
    QStringList changed;
};

// A control placed on `host` with the stored properties `bag`, as a form
// loads it in the running program.
std::unique_ptr<Placed> place(QWidget *host, const PropertyBag &bag)
{
    auto placed = std::make_unique<Placed>();
    placed->control = std::make_unique<GlobalHotkeyControl>(host);
    Placed *p = placed.get();
    placed->control->HotkeyPressed.connect([p] { ++p->pressed; });
    placed->control->errorOccurred.connect(
        [p](QString &message, QString &source) { p->errors << message + QStringLiteral(" / ") + source; });
    placed->control->PropertyChangedNotice.connect([p](const QString &key) { p->changed << key; });
    placed->control->load(bag);
    return placed;
}

PropertyBag combination(bool ctrl, bool alt, bool shift, bool win, int vkey)
{
    PropertyBag bag;
    bag.WriteProperty(QStringLiteral("CtrlKey"), ctrl, false);
    bag.WriteProperty(QStringLiteral("AltKey"), alt, false);
    bag.WriteProperty(QStringLiteral("ShiftKey"), shift, false);
    bag.WriteProperty(QStringLiteral("WinKey"), win, true);
    bag.WriteProperty(QStringLiteral("VKey"), vkey, 65);
    return bag;
}

PropertyBag ctrlAltY()
{
    return combination(true, true, false, false, 89);
}

int registeredCount()
{
    auto *registry = HotkeyWindowRegistry::RegisteredHotkeys();
    return registry ? registry->count() : 0;
}

int watchedCount()
{
    auto *registry = HotkeyWindowRegistry::WatchedWindows();
    return registry ? registry->count() : 0;
}
} // namespace

TEST(HotkeyRegistration, AtomNamesFollowTheModifiersAndReadBack)
{
    struct Case {
        int modifiers;
        int vkey;
        const char *name;
    };
    const Case cases[] = {
        {CtrlAlt, 89, "CONTROL+ALT+089"},
        {CtrlAlt, 118, "CONTROL+ALT+118"},
        {mod::Win | mod::Shift, 65, "WIN+SHIFT+065"},
        {mod::Win | mod::Shift | mod::Control | mod::Alt, 65, "WIN+SHIFT+CONTROL+ALT+065"},
        {0, 5, "005"},
        {mod::Alt, 1234, "ALT+1234"},
    };
    desktop::AtomTable &atoms = desktop::AtomTable::global();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        HotkeyRegistration hotkey;
        hotkey.setModifier(c.modifiers);
        hotkey.setVKey(c.vkey);
        EXPECT_EQ(hotkey.UniqueAtomName(), QString::fromLatin1(c.name));

        const int atom = std::int16_t(atoms.addAtom(hotkey.UniqueAtomName()));
        HotkeyRegistration read;
        read.ReadFromAtom(atom);
        EXPECT_EQ(read.Modifier(), c.modifiers);
        // Only the last three characters are read as the key.
        EXPECT_EQ(read.VKey(), c.vkey > 999 ? c.vkey % 1000 : c.vkey);
        atoms.deleteAtom(std::uint16_t(atom));
    }
}

TEST(HotkeyRegistration, RegisteringAgainLeavesNoAtomBehind)
{
    desktop::AtomTable &atoms = desktop::AtomTable::global();
    const int before = atoms.size();
    HotkeyRegistration hotkey;
    hotkey.setModifier(CtrlAlt);
    hotkey.setVKey(89);
    hotkey.setHwnd(42);
    hotkey.registerKey();
    const int atom = hotkey.hAtom();
    hotkey.registerKey();
    EXPECT_EQ(hotkey.hAtom(), atom);
    EXPECT_EQ(atoms.count(std::uint16_t(atom)), 1);
    hotkey.unregisterKey();
    EXPECT_EQ(atoms.size(), before);
    EXPECT_EQ(hotkey.hAtom(), atom) << "kept after unregisterKey";
}

TEST(HotkeyRegistration, ReadFromAtomAddsModifiersAndKeepsTheKeyOfANameWithoutDigits)
{
    desktop::AtomTable &atoms = desktop::AtomTable::global();
    const auto atom = atoms.addAtom(QStringLiteral("SHIFT+KEY"));
    HotkeyRegistration hotkey;
    hotkey.setModifier(mod::Alt);
    hotkey.setVKey(70);
    hotkey.ReadFromAtom(std::int16_t(atom));
    EXPECT_EQ(hotkey.Modifier(), mod::Alt | mod::Shift);
    EXPECT_EQ(hotkey.VKey(), 70);
    hotkey.ReadFromAtom(0); // no such atom: nothing changes
    EXPECT_EQ(hotkey.Modifier(), mod::Alt | mod::Shift);
    atoms.deleteAtom(atom);
}

TEST(HotkeyRegistration, MatchedKeyComparesModifiersAndKeyButNotTheWindow)
{
    HotkeyRegistration a, b;
    a.setModifier(CtrlAlt);
    a.setVKey(89);
    a.setHwnd(10);
    b.setModifier(CtrlAlt);
    b.setVKey(89);
    b.setHwnd(20);
    EXPECT_TRUE(a.MatchedKey(b));
    b.setShiftKey(true);
    EXPECT_FALSE(a.MatchedKey(b));
    b.setShiftKey(false);
    b.setWinKey(true);
    EXPECT_FALSE(a.MatchedKey(b));
    b.setWinKey(false);
    b.setVKey(80);
    EXPECT_FALSE(a.MatchedKey(b));
    b.setVKey(89);
    b.setModifier(CtrlAlt | 0x4000); // a bit that is no modifier
    EXPECT_TRUE(a.MatchedKey(b));
}

TEST(GlobalHotkeyControl, StoredPropertiesDefaultsAndFixedSize)
{
    ui::Form form;
    GlobalHotkeyControl control(&form);
    control.initNew();
    EXPECT_TRUE(control.Enabled());
    EXPECT_FALSE(control.AltKey());
    EXPECT_FALSE(control.ShiftKey());
    EXPECT_FALSE(control.CtrlKey());
    EXPECT_TRUE(control.WinKey());
    EXPECT_EQ(control.VKey(), 65);
    // A newly placed control has not registered anything.
    EXPECT_EQ(control.hAtom(), 0);
    EXPECT_EQ(control.registeredHwnd(), 0u);

    EXPECT_EQ(control.size(), QSize(30, 30)); // 450 twips at 15 a pixel
    control.resize(200, 90);
    EXPECT_EQ(control.size(), QSize(30, 30));
    form.show();
    EXPECT_FALSE(control.isVisible());

    PropertyBag saved;
    control.save(saved);
    EXPECT_TRUE(saved.keys().isEmpty()) << "defaults are not stored";

    QStringList changed;
    control.PropertyChangedNotice.connect([&](const QString &key) { changed << key; });
    control.setCtrlKey(true);
    control.setAltKey(true);
    control.setShiftKey(true);
    control.setWinKey(false);
    control.setVKey(89);
    control.setVKey(89);
    control.setEnabled(false);
    control.setEnabled(false);
    EXPECT_EQ(changed, (QStringList{"CtrlKey", "AltKey", "ShiftKey", "WinKey", "VKey", "Enabled"}));
    control.save(saved);
    EXPECT_EQ(saved.keys().size(), 6);

    GlobalHotkeyControl loaded(&form);
    loaded.load(saved);
    EXPECT_FALSE(loaded.Enabled());
    EXPECT_TRUE(loaded.CtrlKey() && loaded.AltKey() && loaded.ShiftKey());
    EXPECT_FALSE(loaded.WinKey());
    EXPECT_EQ(loaded.VKey(), 89);
    loaded.StopHotkey();
}

TEST(GlobalHotkeyControl, OffscreenRegistrationIsUnsupportedAndQuiet)
{
    ui::Form form;
    auto placed = place(&form, ctrlAltY());
    GlobalHotkeyControl &control = *placed->control;
    EXPECT_EQ(control.hKey(), 0);
    EXPECT_LT(control.hAtom(), 0) << "atoms from 0xC000 are kept sign-extended";
    EXPECT_EQ(desktop::AtomTable::global().atomName(std::uint16_t(control.hAtom())), QStringLiteral("CONTROL+ALT+089"));
    EXPECT_EQ(control.UniqueKey(), QStringLiteral("hwnd:") + control.hwnd());
    EXPECT_EQ(HotkeyWindowRegistry::GetHotkeyErrorText(),
              QStringLiteral("System-wide keys are not supported on this display"));
    EXPECT_EQ(registeredCount(), 1);
    EXPECT_EQ(watchedCount(), 1);

    // Re-registrations answer the same and raise nothing either.
    control.setVKey(80);
    control.setAltKey(false);
    control.setEnabled(false);
    control.setEnabled(true);
    support::Settle(20);
    EXPECT_TRUE(placed->errors.isEmpty()) << placed->errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(placed->pressed, 0);
    EXPECT_EQ(control.hKey(), 0);
    // Each registration deleted the atom it held before taking its new one.
    EXPECT_EQ(desktop::AtomTable::global().count(std::uint16_t(control.hAtom())), 1);
    control.StopHotkey();
}

TEST(GlobalHotkeyControl, AKeyEventReachesTheMatchingControlOfItsWindowOnly)
{
    ui::Form form;
    auto y = place(&form, ctrlAltY());
    auto p = place(&form, combination(true, true, false, false, 80));
    const std::uint64_t windowY = y->control->registeredHwnd();
    const std::uint64_t windowP = p->control->registeredHwnd();
    ASSERT_NE(windowY, windowP);

    struct Case {
        std::uint64_t window;
        int vkey, modifiers;
        int pressedY, pressedP;
    };
    const Case cases[] = {
        {windowY, 89, CtrlAlt, 1, 0},
        {windowP, 80, CtrlAlt, 0, 1},
        {windowY, 80, CtrlAlt, 0, 0},              // P's keys, Y's window
        {windowY, 89, CtrlAlt | mod::Shift, 0, 0}, // other modifiers
        {windowY, 89, mod::Control, 0, 0},
        {windowY + windowP + 1000, 89, CtrlAlt, 0, 0}, // nobody's window
    };
    for (const Case &c : cases) {
        y->pressed = p->pressed = 0;
        HotkeyWindowRegistry::HandleHotkeyEvent(c.window, c.vkey, c.modifiers);
        EXPECT_EQ(y->pressed, c.pressedY) << c.vkey << " " << c.modifiers;
        EXPECT_EQ(p->pressed, c.pressedP) << c.vkey << " " << c.modifiers;
    }
    y->control->StopHotkey();
    p->control->StopHotkey();
}

TEST(GlobalHotkeyControl, AHandlerMayStopTheControlsWhileTheEventRuns)
{
    ui::Form form;
    auto first = place(&form, ctrlAltY());
    auto second = place(&form, ctrlAltY());
    first->control->HotkeyPressed.connect([&] {
        first->control->StopHotkey();
        second->control->StopHotkey();
    });
    HotkeyWindowRegistry::HandleHotkeyEvent(first->control->registeredHwnd(), 89, CtrlAlt);
    EXPECT_EQ(first->pressed, 1);
    EXPECT_EQ(registeredCount(), 0);
    EXPECT_EQ(HotkeyWindowRegistry::RegisteredHotkeys(), nullptr);
}

TEST(GlobalHotkeyControl, RegistriesAreReleasedWhenTheLastControlLeavesAndMadeAnew)
{
    ui::Form form;
    auto a = place(&form, ctrlAltY());
    auto b = place(&form, combination(true, true, false, false, 80));
    EXPECT_EQ(registeredCount(), 2);
    EXPECT_EQ(watchedCount(), 2);
    ASSERT_NE(HotkeyWindowRegistry::RegisteredHotkeys()->find(a->control->UniqueKey()), nullptr);
    EXPECT_EQ(HotkeyWindowRegistry::RegisteredHotkeys()->keyAt(0), a->control->UniqueKey());

    // A window never watched changes nothing.
    HotkeyWindowRegistry::UnwatchHotkeyWindow(a->control->registeredHwnd() + b->control->registeredHwnd() + 1000);
    EXPECT_EQ(registeredCount(), 2);
    EXPECT_EQ(watchedCount(), 2);

    a->control->StopHotkey();
    a->control->StopHotkey(); // harmless
    EXPECT_EQ(a->control->hAtom(), 0);
    EXPECT_EQ(registeredCount(), 1);
    EXPECT_EQ(watchedCount(), 1);
    b->control.reset(); // destroyed without StopHotkey: it leaves all the same
    EXPECT_EQ(HotkeyWindowRegistry::RegisteredHotkeys(), nullptr);
    EXPECT_EQ(HotkeyWindowRegistry::WatchedWindows(), nullptr);

    auto later = place(&form, ctrlAltY());
    EXPECT_EQ(registeredCount(), 1);
    EXPECT_EQ(watchedCount(), 1);
    later->control->StopHotkey();
    EXPECT_EQ(HotkeyWindowRegistry::RegisteredHotkeys(), nullptr);
}

TEST(GlobalHotkeyControl, LeavingTheRegistriesTakesOnlyTheWindowsOwnControl)
{
    ui::Form form;
    auto placed = place(&form, ctrlAltY());
    const std::uint64_t window = placed->control->registeredHwnd();
    ASSERT_GT(window, 10u);
    // "hwnd:6553" is part of "hwnd:65537", but it is another window.
    HotkeyWindowRegistry::UnwatchHotkeyWindow(window / 10);
    EXPECT_EQ(registeredCount(), 1);
    EXPECT_EQ(watchedCount(), 1);
    HotkeyWindowRegistry::HandleHotkeyEvent(window, 89, CtrlAlt);
    EXPECT_EQ(placed->pressed, 1);
    placed->control->StopHotkey();
}
