// The hot-key control under an X server of its own: real grabs, keys pressed
// by xdotool, and the holder as the other program that holds a combination.
#include "controls/GlobalHotkeyControl.h"
#include "controls/HotkeyRegistration.h"
#include "platform/core/KeyCodes.h"
#include "platform/core/KeySyms.h"
#include "platform/desktop/AtomTable.h"
#include "platform/desktop/KeyGrab.h"
#include "platform/ui/Form.h"
#include "tests/support/KeyHolder.h"
#include "tests/support/Waiting.h"

#include <gtest/gtest.h>
#include <memory>

namespace mod = desktop::hotkeymod;

namespace {
constexpr int CtrlAlt = mod::Control | mod::Alt;
constexpr int KeyY = 89, KeyP = 80;
const std::uint32_t SymY = KeysymFromVirtualKey(KeyY), SymP = KeysymFromVirtualKey(KeyP);
const QString HeldElsewhere = QStringLiteral("The key combination is held by another program");
const QString NotOnKeyboard = QStringLiteral("This key is not on the keyboard");
const QString Source = QStringLiteral("HotkeyRegistration::registerKey");
constexpr int waitMs = 5000;

struct Placed {
    std::unique_ptr<GlobalHotkeyControl> control;
    int pressed = 0;
    QList<std::pair<QString, QString>> errors;
    QStringList changed;
};

PropertyBag combination(bool ctrl, bool alt, int vkey, bool win = false)
{
    PropertyBag bag;
    bag.WriteProperty(QStringLiteral("CtrlKey"), ctrl, false);
    bag.WriteProperty(QStringLiteral("AltKey"), alt, false);
    bag.WriteProperty(QStringLiteral("WinKey"), win, true);
    bag.WriteProperty(QStringLiteral("VKey"), vkey, 65);
    return bag;
}

QString atomName(const GlobalHotkeyControl &control)
{
    return desktop::AtomTable::global().atomName(std::uint16_t(control.hAtom()));
}

class HotkeyControlX11 : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(desktop::KeyGrab::instance().supported()) << "no X server";
        ASSERT_TRUE(holder.isRunning()) << holder.error().toStdString();
        form.resize(300, 200);
        form.show();
        // Ctrl+Alt+Q: pressed after the keys under test, it tells that
        // every press before it has arrived. (Ctrl+Alt with F1 to F12 is the
        // server's own: it switches consoles and never reaches a client.)
        sentinel = place(combination(true, true, 81));
        ASSERT_EQ(sentinel->control->hKey(), 1);
    }
    void TearDown() override
    {
        for (auto &p : placed)
            p->control->StopHotkey();
        sentinel->control->StopHotkey();
    }

    // A control placed on the form with stored properties, as the running
    // program loads it.
    Placed *place(const PropertyBag &bag)
    {
        auto p = std::make_unique<Placed>();
        p->control = std::make_unique<GlobalHotkeyControl>(&form);
        Placed *raw = p.get();
        raw->control->HotkeyPressed.connect([raw] { ++raw->pressed; });
        raw->control->errorOccurred.connect([raw](QString &message, QString &source) {
            raw->errors.append({message, source});
        });
        raw->control->PropertyChangedNotice.connect([raw](const QString &key) { raw->changed << key; });
        raw->control->load(bag);
        if (sentinel)
            placed.push_back(std::move(p));
        else
            sentinelOwner = std::move(p);
        return raw;
    }

    void press(const QStringList &keys)
    {
        const int before = sentinel->pressed;
        ASSERT_TRUE(support::PressKeys(keys + QStringList{QStringLiteral("ctrl+alt+q")}));
        ASSERT_TRUE(support::WaitFor([&] { return sentinel->pressed > before; }, waitMs));
    }

    ui::Form form;
    support::KeyHolder holder;
    Placed *sentinel = nullptr;
    std::unique_ptr<Placed> sentinelOwner;
    std::vector<std::unique_ptr<Placed>> placed;
};
} // namespace

TEST_F(HotkeyControlX11, CtrlAltYRaisesHotkeyPressedOncePerPress)
{
    Placed *y = place(combination(true, true, KeyY));
    EXPECT_EQ(y->control->hKey(), 1);
    EXPECT_EQ(atomName(*y->control), QStringLiteral("CONTROL+ALT+089"));
    EXPECT_TRUE(desktop::KeyGrab::instance().holds(CtrlAlt, KeyY));
    EXPECT_TRUE(holder.heldElsewhere(CtrlAlt, SymY));

    press({QStringLiteral("ctrl+alt+y")});
    EXPECT_EQ(y->pressed, 1);
    press({QStringLiteral("Num_Lock"), QStringLiteral("ctrl+alt+y"), QStringLiteral("Num_Lock")});
    EXPECT_EQ(y->pressed, 2) << "Num Lock on";
    press({QStringLiteral("Caps_Lock"), QStringLiteral("ctrl+alt+y"), QStringLiteral("Caps_Lock")});
    EXPECT_EQ(y->pressed, 3) << "Caps Lock on";
    press({QStringLiteral("ctrl+alt+shift+y"), QStringLiteral("ctrl+y")});
    EXPECT_EQ(y->pressed, 3);
    EXPECT_TRUE(y->errors.isEmpty());
}

TEST_F(HotkeyControlX11, ACombinationHeldByAnotherProgram)
{
    ASSERT_EQ(holder.grab(CtrlAlt, SymY), QStringLiteral("ok"));
    Placed *y = place(combination(true, true, KeyY));
    // The first registration fails without a word.
    EXPECT_EQ(y->control->hKey(), 0);
    EXPECT_NE(y->control->hAtom(), 0);
    EXPECT_TRUE(y->errors.isEmpty());
    ASSERT_NE(HotkeyWindowRegistry::RegisteredHotkeys(), nullptr);
    EXPECT_NE(HotkeyWindowRegistry::RegisteredHotkeys()->find(y->control->UniqueKey()), nullptr);
    EXPECT_NE(HotkeyWindowRegistry::WatchedWindows()->find(y->control->UniqueKey()), nullptr);
    press({QStringLiteral("ctrl+alt+y")});
    EXPECT_EQ(y->pressed, 0);

    // Setting a key to its own value re-registers nothing (it would fail aloud).
    y->control->setVKey(KeyY);
    y->control->setAltKey(true);
    EXPECT_TRUE(y->changed.isEmpty());
    EXPECT_TRUE(y->errors.isEmpty());

    // Ctrl+Y is free; Ctrl+Alt+Y again is not, and now that is told.
    y->control->setAltKey(false);
    EXPECT_EQ(y->control->hKey(), 1);
    EXPECT_TRUE(y->errors.isEmpty());
    y->control->setAltKey(true);
    EXPECT_EQ(y->control->hKey(), 0);
    ASSERT_EQ(y->errors.size(), 1);
    EXPECT_EQ(y->errors.first().first, HeldElsewhere);
    EXPECT_EQ(y->errors.first().second, Source);
    EXPECT_FALSE(desktop::KeyGrab::instance().holds(mod::Control, KeyY)) << "Ctrl+Y was let go";

    // Once the other program lets go, a re-registration succeeds.
    holder.letGo(CtrlAlt, SymY);
    y->control->setAltKey(false);
    y->control->setAltKey(true);
    EXPECT_EQ(y->control->hKey(), 1);
    EXPECT_EQ(y->errors.size(), 1);
    press({QStringLiteral("ctrl+alt+y")});
    EXPECT_EQ(y->pressed, 1);
}

TEST_F(HotkeyControlX11, ChangingTheKeyMovesTheGrab)
{
    Placed *y = place(combination(true, true, KeyY));
    y->control->setVKey(KeyP);
    EXPECT_EQ(y->changed, QStringList{QStringLiteral("VKey")});
    EXPECT_EQ(atomName(*y->control), QStringLiteral("CONTROL+ALT+080"));
    // The old combination is free for another program.
    EXPECT_EQ(holder.grab(CtrlAlt, SymY), QStringLiteral("ok"));
    EXPECT_TRUE(holder.heldElsewhere(CtrlAlt, SymP));
    press({QStringLiteral("ctrl+alt+p")});
    EXPECT_EQ(y->pressed, 1);
}

TEST_F(HotkeyControlX11, TwoControlsWithOneCombinationTheFirstKeepsIt)
{
    Placed *first = place(combination(true, true, KeyY));
    Placed *second = place(combination(true, true, KeyY));
    EXPECT_EQ(first->control->hKey(), 1);
    EXPECT_EQ(second->control->hKey(), 0);
    EXPECT_TRUE(second->errors.isEmpty());
    EXPECT_EQ(HotkeyWindowRegistry::GetHotkeyErrorText(), QStringLiteral("The key combination is already registered"));
    press({QStringLiteral("ctrl+alt+y")});
    EXPECT_EQ(first->pressed, 1);
    EXPECT_EQ(second->pressed, 0);
}

TEST_F(HotkeyControlX11, EnabledWithdrawsAndTheKeptAtomRegistersAgain)
{
    PropertyBag bag = combination(true, true, KeyY);
    bag.WriteProperty(QStringLiteral("Enabled"), false, true);
    Placed *y = place(bag);
    // Stored switched off, it registers all the same.
    EXPECT_FALSE(y->control->Enabled());
    EXPECT_EQ(y->control->hKey(), 1);
    EXPECT_TRUE(holder.heldElsewhere(CtrlAlt, SymY));

    y->control->setEnabled(true);
    EXPECT_EQ(y->control->hKey(), 1);
    EXPECT_TRUE(y->errors.isEmpty());
    y->control->setEnabled(false);
    EXPECT_FALSE(holder.heldElsewhere(CtrlAlt, SymY));
    press({QStringLiteral("ctrl+alt+y")});
    EXPECT_EQ(y->pressed, 0);

    // The switched-off control keeps its atom handle: a key change registers.
    EXPECT_NE(y->control->hAtom(), 0);
    y->control->setVKey(KeyP);
    EXPECT_TRUE(holder.heldElsewhere(CtrlAlt, SymP));
    press({QStringLiteral("ctrl+alt+p")});
    EXPECT_EQ(y->pressed, 1);
    EXPECT_EQ(y->changed, (QStringList{QStringLiteral("Enabled"), QStringLiteral("Enabled"), QStringLiteral("VKey")}));
}

TEST_F(HotkeyControlX11, KeysWithoutKeysymFailQuietlyFirstAndAloudLater)
{
    for (int bad : {0, 255, 5}) {
        SCOPED_TRACE(bad);
        Placed *p = place(combination(true, true, bad));
        EXPECT_EQ(p->control->hKey(), 0);
        EXPECT_TRUE(p->errors.isEmpty());
        p->control->setShiftKey(true);
        ASSERT_EQ(p->errors.size(), 1);
        EXPECT_EQ(p->errors.first().first, NotOnKeyboard);
        EXPECT_EQ(p->errors.first().second, Source);
    }
    // Nothing but the sentinel is grabbed.
    EXPECT_EQ(desktop::KeyGrab::instance().registrationCount(), 1);
}

TEST_F(HotkeyControlX11, ManyChangesLeaveExactlyTheLastCombinationGrabbed)
{
    Placed *p = place(combination(true, true, KeyY));
    struct Step {
        void (GlobalHotkeyControl::*setBool)(bool);
        bool on;
        int vkey; // used when setBool is null
    };
    const Step steps[] = {
        {&GlobalHotkeyControl::setShiftKey, true, 0},
        {nullptr, false, KeyP},
        {&GlobalHotkeyControl::setWinKey, true, 0},
        {&GlobalHotkeyControl::setAltKey, false, 0},
        {nullptr, false, vk::F1 + 4},
        {&GlobalHotkeyControl::setCtrlKey, false, 0},
        {&GlobalHotkeyControl::setWinKey, false, 0},
        {&GlobalHotkeyControl::setAltKey, true, 0},
        {nullptr, false, vk::Numpad0 + 3},
        {&GlobalHotkeyControl::setShiftKey, false, 0},
        {nullptr, false, KeyY},
        {&GlobalHotkeyControl::setCtrlKey, true, 0},
    };
    struct Seen {
        int modifiers, vkey;
    };
    QList<Seen> seen;
    auto current = [&] {
        const GlobalHotkeyControl &c = *p->control;
        return Seen{(c.AltKey() ? mod::Alt : 0) | (c.CtrlKey() ? mod::Control : 0) | (c.ShiftKey() ? mod::Shift : 0)
                        | (c.WinKey() ? mod::Win : 0),
                    c.VKey()};
    };
    for (int round = 0; round < 3; ++round) {
        for (const Step &s : steps) {
            if (s.setBool)
                (p->control.get()->*s.setBool)(s.on);
            else
                p->control->setVKey(s.vkey);
            seen.append(current());
            EXPECT_EQ(p->control->hKey(), 1);
        }
    }
    EXPECT_TRUE(p->errors.isEmpty());
    const Seen last = seen.last();
    EXPECT_EQ(last.modifiers, CtrlAlt);
    EXPECT_EQ(last.vkey, KeyY);
    EXPECT_EQ(desktop::KeyGrab::instance().registrationCount(), 2); // with the sentinel
    for (const Seen &s : seen) {
        const bool isLast = s.modifiers == last.modifiers && s.vkey == last.vkey;
        EXPECT_EQ(holder.heldElsewhere(s.modifiers, KeysymFromVirtualKey(s.vkey)), isLast)
            << s.modifiers << " " << s.vkey;
    }
}

TEST_F(HotkeyControlX11, StopHotkeyLetsGo)
{
    Placed *y = place(combination(true, true, KeyY));
    y->control->StopHotkey();
    y->control->StopHotkey();
    EXPECT_FALSE(holder.heldElsewhere(CtrlAlt, SymY));
    EXPECT_EQ(HotkeyWindowRegistry::RegisteredHotkeys()->find(y->control->UniqueKey()), nullptr);
    press({QStringLiteral("ctrl+alt+y")});
    EXPECT_EQ(y->pressed, 0);
}
