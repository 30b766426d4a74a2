#include "controls/IWindowsHook.h"
#include "controls/MouseHook.h"
#include "platform/ui/Form.h"
#include "platform/ui/Input.h"
#include "platform/ui/PictureBox.h"

#include <QApplication>
#include <QTest>
#include <QWheelEvent>
#include <cerrno>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace MouseHook;

namespace {

// A thread-hook service that records what the registry asks of it.
class FakeHooks : public HookService {
public:
    struct NextCall {
        quintptr handle;
        int code;
        std::intptr_t wParam, lParam;
    };
    quintptr install(int hookType) override
    {
        if (failing)
            return 0;
        installed.push_back(hookType);
        return quintptr(1000) + quintptr(hookType);
    }
    int lastError() const override { return error; }
    std::intptr_t callNext(quintptr handle, int code, std::intptr_t wParam, std::intptr_t lParam) override
    {
        next.push_back({handle, code, wParam, lParam});
        return nextResult;
    }
    void remove(quintptr handle) override { removed.push_back(handle); }

    bool failing = false;
    int error = 0;
    std::intptr_t nextResult = 77;
    std::vector<int> installed;
    std::vector<quintptr> removed;
    std::vector<NextCall> next;
};

// A client that writes its name into a shared log and consumes the calls it is told to.
class Client : public IWindowsHook {
public:
    Client(QString name, QStringList *log) : m_name(std::move(name)), m_log(log) {}
    int HookProc(int nCode, std::intptr_t wParam, std::intptr_t lParam, bool &bConsume) override
    {
        if (m_log)
            *m_log << m_name;
        lastCode = nCode;
        lastWParam = wParam;
        lastLParam = lParam;
        if (consume && consume(nCode, wParam))
            bConsume = true;
        if (onCall)
            onCall();
        return 5;
    }
    std::function<bool(int, std::intptr_t)> consume;
    std::function<void()> onCall;
    int lastCode = -99;
    std::intptr_t lastWParam = 0, lastLParam = 0;

private:
    QString m_name;
    QStringList *m_log;
};

int slotOf(IWindowsHook *client, int hookType)
{
    for (int i = 1; i <= HookClientCount(); ++i) {
        const HookSlot s = HookClient(i);
        if (s.ClientPointer == client && s.HookType == hookType)
            return i;
    }
    return 0;
}

int slotsHolding(IWindowsHook *client)
{
    int n = 0;
    for (int i = 1; i <= HookClientCount(); ++i)
        n += HookClient(i).ClientPointer == client;
    return n;
}

class Registry : public ::testing::Test {
protected:
    void SetUp() override { SetHookService(&hooks); }
    void TearDown() override { SetHookService(nullptr); }
    FakeHooks hooks;
    QStringList log;
};

} // namespace

TEST_F(Registry, TwoClientsOfATypeShareOneHookThatGoesWithTheLast)
{
    Client a(QStringLiteral("a"), &log), b(QStringLiteral("b"), &log);
    ASSERT_TRUE(AttachHook(&a, WH_MOUSE));
    ASSERT_TRUE(AttachHook(&b, WH_MOUSE));
    EXPECT_EQ(hooks.installed, std::vector<int>{WH_MOUSE});
    EXPECT_NE(HookHandle(WH_MOUSE), 0u);

    EXPECT_TRUE(DetachHook(&a, WH_MOUSE));
    EXPECT_NE(HookHandle(WH_MOUSE), 0u);
    EXPECT_TRUE(hooks.removed.empty());
    HookProcedure(WH_MOUSE, 0, WM_MOUSEMOVE, 0);
    EXPECT_EQ(log, QStringList{QStringLiteral("b")});

    EXPECT_TRUE(DetachHook(&b, WH_MOUSE));
    EXPECT_EQ(HookHandle(WH_MOUSE), 0u);
    EXPECT_EQ(hooks.removed, std::vector<quintptr>{1000 + WH_MOUSE});
}

TEST_F(Registry, AttachingTwiceKeepsOneSlotAndOneDetachRemovesIt)
{
    Client a(QStringLiteral("a"), &log);
    const int before = HookClientCount();
    ASSERT_TRUE(AttachHook(&a, WH_MOUSE));
    ASSERT_TRUE(AttachHook(&a, WH_MOUSE));
    EXPECT_EQ(slotsHolding(&a), 1);
    EXPECT_LE(HookClientCount(), before + 1);
    HookProcedure(WH_MOUSE, 0, WM_MOUSEWHEEL, 0);
    EXPECT_EQ(log.size(), 1);

    DetachHook(&a, WH_MOUSE);
    EXPECT_EQ(slotsHolding(&a), 0);
    EXPECT_EQ(HookHandle(WH_MOUSE), 0u);
}

TEST_F(Registry, AFreedSlotIsTakenByTheNextAttachmentOfAnyTypeAndTheCountNeverFalls)
{
    Client a(QStringLiteral("a"), &log), b(QStringLiteral("b"), &log), c(QStringLiteral("c"), &log);
    ASSERT_TRUE(AttachHook(&a, WH_MOUSE));
    ASSERT_TRUE(AttachHook(&b, WH_KEYBOARD));
    const int slotA = slotOf(&a, WH_MOUSE);
    ASSERT_GT(slotA, 0);
    const int count = HookClientCount();

    DetachHook(&a, WH_MOUSE);
    EXPECT_EQ(HookClientCount(), count);
    EXPECT_EQ(HookClient(slotA).ClientPointer, nullptr);
    EXPECT_EQ(HookClient(slotA).HookType, -2);

    ASSERT_TRUE(AttachHook(&c, WH_GETMESSAGE));
    EXPECT_EQ(slotOf(&c, WH_GETMESSAGE), slotA);
    EXPECT_EQ(HookClientCount(), count);

    // The same client may hold a slot for each of several types.
    ASSERT_TRUE(AttachHook(&c, WH_MOUSE));
    EXPECT_EQ(slotsHolding(&c), 2);
    const int grown = HookClientCount();
    DetachHook(&b, WH_KEYBOARD);
    DetachHook(&c, WH_GETMESSAGE);
    DetachHook(&c, WH_MOUSE);
    EXPECT_EQ(HookClientCount(), grown);
    for (int type : {WH_MOUSE, WH_KEYBOARD, WH_GETMESSAGE})
        EXPECT_EQ(HookHandle(type), 0u) << type;
}

TEST_F(Registry, AConsumingClientStopsTheLaterClientsAndForSomeTypesTheNextHook)
{
    struct Case {
        int type;
        bool endsCall;
    };
    const Case cases[] = {{WH_MSGFILTER, true},       {WH_KEYBOARD, true},       {WH_GETMESSAGE, false},
                          {WH_CALLWNDPROC, true},     {WH_MOUSE, true},          {WH_SHELL, false},
                          {WH_FOREGROUNDIDLE, false}, {WH_CALLWNDPROCRET, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.type);
        log.clear();
        hooks.next.clear();
        Client first(QStringLiteral("first"), &log), second(QStringLiteral("second"), &log);
        first.consume = [](int, std::intptr_t) { return true; };
        ASSERT_TRUE(AttachHook(&first, c.type));
        ASSERT_TRUE(AttachHook(&second, c.type));

        const std::intptr_t result = HookProcedure(c.type, 0, 11, 22);
        EXPECT_EQ(log, QStringList{QStringLiteral("first")});
        EXPECT_EQ(ConsumeEndsCall(c.type), c.endsCall);
        if (c.endsCall) {
            EXPECT_TRUE(hooks.next.empty());
            EXPECT_EQ(result, 0);
        } else {
            ASSERT_EQ(hooks.next.size(), 1u);
            EXPECT_EQ(hooks.next[0].handle, HookHandle(c.type));
            EXPECT_EQ(hooks.next[0].wParam, 11);
            EXPECT_EQ(hooks.next[0].lParam, 22);
            EXPECT_EQ(result, 77);
        }
        DetachHook(&first, c.type);
        DetachHook(&second, c.type);
        EXPECT_EQ(HookHandle(c.type), 0u);
    }
}

TEST_F(Registry, AClientConsumingTheWheelLeavesMovesToTheOthersAndTheNextHook)
{
    Client wheel(QStringLiteral("wheel"), &log), other(QStringLiteral("other"), &log);
    wheel.consume = [](int, std::intptr_t message) { return message == WM_MOUSEWHEEL; };
    ASSERT_TRUE(AttachHook(&wheel, WH_MOUSE));
    ASSERT_TRUE(AttachHook(&other, WH_MOUSE));

    EXPECT_EQ(HookProcedure(WH_MOUSE, 0, WM_MOUSEWHEEL, 0), 0);
    EXPECT_EQ(log, QStringList{QStringLiteral("wheel")});
    EXPECT_TRUE(hooks.next.empty());

    log.clear();
    EXPECT_EQ(HookProcedure(WH_MOUSE, 0, WM_MOUSEMOVE, 0), 77);
    EXPECT_EQ(log, (QStringList{QStringLiteral("wheel"), QStringLiteral("other")}));
    EXPECT_EQ(hooks.next.size(), 1u);
    EXPECT_EQ(other.lastWParam, WM_MOUSEMOVE);

    DetachHook(&wheel, WH_MOUSE);
    DetachHook(&other, WH_MOUSE);
}

TEST_F(Registry, ANegativeHookCodeGoesStraightToTheNextHook)
{
    Client a(QStringLiteral("a"), &log);
    ASSERT_TRUE(AttachHook(&a, WH_MOUSE));
    EXPECT_EQ(HookProcedure(WH_MOUSE, -1, WM_MOUSEWHEEL, 3), 77);
    EXPECT_TRUE(log.isEmpty());
    ASSERT_EQ(hooks.next.size(), 1u);
    EXPECT_EQ(hooks.next[0].code, -1);
    EXPECT_EQ(hooks.next[0].lParam, 3);
    // Code 0 and above are action calls.
    HookProcedure(WH_MOUSE, 3, WM_MOUSEMOVE, 0);
    EXPECT_EQ(a.lastCode, 3);
    DetachHook(&a, WH_MOUSE);
}

TEST_F(Registry, ClientsMayLeaveWhileBeingCalled)
{
    Client a(QStringLiteral("a"), &log), b(QStringLiteral("b"), &log), c(QStringLiteral("c"), &log);
    a.onCall = [&] { DetachHook(&a, WH_MOUSE); };
    b.onCall = [&] { DetachHook(&c, WH_MOUSE); };
    for (Client *client : {&a, &b, &c})
        ASSERT_TRUE(AttachHook(client, WH_MOUSE));
    HookProcedure(WH_MOUSE, 0, WM_MOUSEMOVE, 0);
    EXPECT_EQ(log, (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    log.clear();
    HookProcedure(WH_MOUSE, 0, WM_MOUSEMOVE, 0);
    EXPECT_EQ(log, QStringList{QStringLiteral("b")});
    DetachHook(&b, WH_MOUSE);
    EXPECT_EQ(HookHandle(WH_MOUSE), 0u);
}

TEST_F(Registry, AClientThatGoesAwayLeavesNoAddressBehind)
{
    auto client = std::make_unique<Client>(QStringLiteral("gone"), &log);
    IWindowsHook *address = client.get();
    ASSERT_TRUE(AttachHook(address, WH_MOUSE));
    ASSERT_TRUE(AttachHook(address, WH_KEYBOARD));
    client.reset();
    EXPECT_EQ(slotsHolding(address), 0);
    EXPECT_EQ(HookHandle(WH_MOUSE), 0u);
    EXPECT_EQ(HookHandle(WH_KEYBOARD), 0u);
    HookProcedure(WH_MOUSE, 0, WM_MOUSEMOVE, 0);
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(Registry, BadTypesAndFailedInstallationsAreErrorsThatChangeNothing)
{
    const QString program = QCoreApplication::applicationName();
    struct Case {
        const char *what;
        int type;
        bool failInstall;
        int number;
        QString source;
        QString description;
    };
    const Case cases[] = {
        {"unsupported type", 5, false, int(0x80040419u), program + QStringLiteral(".cHook"),
         QStringLiteral("Unsupported Hook Type.")},
        {"another unsupported type", 0, false, int(0x80040419u), program + QStringLiteral(".cHook"),
         QStringLiteral("Unsupported Hook Type.")},
        {"above the range", 15, false, 9, program, QStringLiteral("Subscript out of range")},
        {"below the range", -2, false, 9, program, QStringLiteral("Subscript out of range")},
        {"installation fails", WH_KEYBOARD, true, int(0x80040419u), program + QStringLiteral(".mHook"),
         ApiErrorText(EACCES)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        hooks.failing = c.failInstall;
        hooks.error = EACCES;
        Client a(QStringLiteral("a"), &log);
        const int count = HookClientCount();
        HookError error;
        EXPECT_FALSE(AttachHook(&a, c.type, &error));
        EXPECT_EQ(error.Number, c.number);
        EXPECT_EQ(error.Source, c.source);
        EXPECT_EQ(error.Description, c.description);
        EXPECT_EQ(HookClientCount(), count);
        EXPECT_EQ(slotsHolding(&a), 0);
        EXPECT_EQ(HookHandle(c.type), 0u);
    }
    EXPECT_TRUE(hooks.installed.empty());
    EXPECT_EQ(ApiErrorText(EACCES), QStringLiteral("Permission denied"));

    // Detaching from a type outside the range is an error too; a missing client is refused.
    Client a(QStringLiteral("a"), &log);
    HookError error;
    EXPECT_FALSE(DetachHook(&a, 20, &error));
    EXPECT_EQ(error.Number, 9);
    EXPECT_FALSE(AttachHook(nullptr, WH_MOUSE, &error));
    EXPECT_EQ(error.Number, 91);
    EXPECT_EQ(HookHandle(WH_MOUSE), 0u);
}

TEST_F(Registry, DetachingAStrangerStillRemovesAnUnusedHook)
{
    Client a(QStringLiteral("a"), &log), stranger(QStringLiteral("s"), &log);
    ASSERT_TRUE(AttachHook(&a, WH_MOUSE));
    DetachHook(&stranger, WH_MOUSE);
    EXPECT_NE(HookHandle(WH_MOUSE), 0u);
    EXPECT_EQ(slotsHolding(&a), 1);
    DetachHook(&a, WH_MOUSE);
    EXPECT_EQ(HookHandle(WH_MOUSE), 0u);
}

TEST(ApiErrorText, TheSystemsTextForAKnownCodeAndNothingForOthers)
{
    EXPECT_EQ(ApiErrorText(ENOENT), QStringLiteral("No such file or directory"));
    EXPECT_EQ(ApiErrorText(EACCES), QStringLiteral("Permission denied"));
    EXPECT_EQ(ApiErrorText(99999), QString());
    EXPECT_EQ(ApiErrorText(-4), QString());
}

// ---- The program's input hook as the thread hook

namespace {
struct MouseCall {
    std::intptr_t message;
    MouseHookStruct data;
};
class MouseRecorder : public IWindowsHook {
public:
    int HookProc(int nCode, std::intptr_t wParam, std::intptr_t lParam, bool &bConsume) override
    {
        if (nCode == 0)
            calls.push_back({wParam, *reinterpret_cast<const MouseHookStruct *>(lParam)});
        bConsume = consumeAll;
        return 0;
    }
    std::vector<MouseCall> calls;
    bool consumeAll = false;
    std::vector<std::intptr_t> messages() const
    {
        std::vector<std::intptr_t> out;
        for (const MouseCall &c : calls)
            if (c.message != WM_MOUSEMOVE)
                out.push_back(c.message);
        return out;
    }
};
} // namespace

TEST(InputHookService, MouseCallsCarryTheMessageAndTheMouseRecord)
{
    ui::Form form;
    form.resize(200, 200);
    ui::PictureBox box(&form);
    box.setGeometry(20, 20, 100, 100);
    form.show();
    int downs = 0;
    box.MouseDown.connect([&](int &, int &, double &, double &) { ++downs; });

    MouseRecorder recorder;
    ASSERT_TRUE(AttachHook(&recorder, WH_MOUSE));
    EXPECT_TRUE(ui::InputHook::instance().active());

    QWheelEvent wheel(QPointF(10, 10), box.mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, -240), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&box, &wheel);
    ASSERT_EQ(recorder.calls.size(), 1u);
    const MouseCall &w = recorder.calls[0];
    EXPECT_EQ(w.message, WM_MOUSEWHEEL);
    EXPECT_EQ(qint16(quint32(w.data.mouseData) >> 16), -240);
    EXPECT_EQ(w.data.hwnd, qint32(box.windowId()));
    EXPECT_EQ(QPoint(w.data.x, w.data.y), box.mapToGlobal(QPoint(10, 10)));

    // Consuming a mouse call stops the other hooks, not the message: the window still gets it.
    recorder.calls.clear();
    recorder.consumeAll = true;
    QTest::mouseClick(&box, Qt::RightButton, {}, QPoint(5, 5));
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(recorder.messages(),
              (std::vector<std::intptr_t>{WM_RBUTTONDOWN, WM_RBUTTONUP, WM_LBUTTONDOWN, WM_LBUTTONUP}));
    EXPECT_EQ(downs, 2);

    // A sideways turn is a message of its own.
    recorder.calls.clear();
    QWheelEvent sideways(QPointF(10, 10), box.mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(120, 0), Qt::NoButton,
                         Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&box, &sideways);
    EXPECT_EQ(recorder.messages(), std::vector<std::intptr_t>{WM_MOUSEHWHEEL});

    DetachHook(&recorder, WH_MOUSE);
    EXPECT_FALSE(ui::InputHook::instance().active());
}

TEST(InputHookService, KeyboardAndMessageCallsCarryTheKeys)
{
    ui::Form form;
    form.resize(200, 200);
    ui::PictureBox box(&form);
    box.setGeometry(20, 20, 100, 100);
    box.setFocusPolicy(Qt::StrongFocus);
    form.show();
    box.setFocus();

    Client keys(QStringLiteral("keys"), nullptr);
    std::vector<std::pair<std::intptr_t, std::intptr_t>> keyCalls;
    keys.onCall = [&] { keyCalls.emplace_back(keys.lastWParam, keys.lastLParam); };
    std::vector<HookMessage> messages;
    std::vector<std::intptr_t> messageWParams;
    Client getMessage(QStringLiteral("get"), nullptr);
    getMessage.onCall = [&] {
        messages.push_back(*reinterpret_cast<const HookMessage *>(getMessage.lastLParam));
        messageWParams.push_back(getMessage.lastWParam);
    };
    ASSERT_TRUE(AttachHook(&keys, WH_KEYBOARD));
    ASSERT_TRUE(AttachHook(&getMessage, WH_GETMESSAGE));

    QTest::keyClick(&box, Qt::Key_A);
    ASSERT_EQ(keyCalls.size(), 2u);
    EXPECT_EQ(keyCalls[0].first, 0x41);
    EXPECT_EQ(keyCalls[1].first, 0x41);
    const auto down = quint32(keyCalls[0].second), up = quint32(keyCalls[1].second);
    EXPECT_EQ(down & 0xFFFF, 1u);
    EXPECT_EQ(down >> 30, 0u);
    EXPECT_EQ(up >> 30, 3u);

    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].message, quint32(WM_KEYDOWN));
    EXPECT_EQ(messages[1].message, quint32(WM_KEYUP));
    EXPECT_EQ(messages[0].wParam, 0x41);
    EXPECT_EQ(messages[0].hwnd, qint32(box.windowId()));
    EXPECT_EQ(messageWParams[0], 1);

    messages.clear();
    QTest::mouseClick(&box, Qt::LeftButton, Qt::ShiftModifier, QPoint(7, 9));
    std::vector<quint32> seen;
    for (const HookMessage &m : messages)
        if (m.message != quint32(WM_MOUSEMOVE))
            seen.push_back(m.message);
    EXPECT_EQ(seen, (std::vector<quint32>{quint32(WM_LBUTTONDOWN), quint32(WM_LBUTTONUP)}));
    for (const HookMessage &m : messages) {
        if (m.message == quint32(WM_LBUTTONDOWN)) {
            EXPECT_EQ(m.lParam, std::intptr_t(7 | 9 << 16));
            EXPECT_EQ(m.wParam, 0x1 | 0x4); // the left button and Shift
        }
    }
    DetachHook(&keys, WH_KEYBOARD);
    DetachHook(&getMessage, WH_GETMESSAGE);
}
