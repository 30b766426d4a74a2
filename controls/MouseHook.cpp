#include "controls/MouseHook.h"

#include "controls/IWindowsHook.h"
#include "platform/core/KeyCodes.h"
#include "platform/core/Logging.h"
#include "platform/ui/Input.h"
#include "platform/ui/SurfaceWidget.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace MouseHook {
namespace {

constexpr int FreeType = -2;

// The three program-wide items. Slots are numbered from 1; slot n is hookClients[n - 1].
std::array<quintptr, LastHookType - FirstHookType + 1> hookHandles{};
std::vector<HookSlot> hookClients;
int hookClientCount = 0;

quintptr &handleOf(int hookType)
{
    return hookHandles[std::size_t(hookType - FirstHookType)];
}

bool inRange(int hookType)
{
    return hookType >= FirstHookType && hookType <= LastHookType;
}

void fail(HookError *error, int number, const QString &source, const QString &description)
{
    if (error)
        *error = {number, source, description};
}

QString programName()
{
    return QCoreApplication::applicationName();
}

void subscriptOutOfRange(HookError *error)
{
    fail(error, ErrSubscriptOutOfRange, programName(), QStringLiteral("Subscript out of range"));
}

// ---- The input hook as the thread hook

qint32 windowIdOf(QObject *receiver)
{
    if (auto *w = qobject_cast<ui::SurfaceWidget *>(receiver))
        return qint32(w->windowId());
    return 0;
}

int mouseMessage(const QMouseEvent *e)
{
    int base;
    switch (e->button()) {
    case Qt::LeftButton: base = WM_LBUTTONDOWN; break;
    case Qt::RightButton: base = WM_RBUTTONDOWN; break;
    case Qt::MiddleButton: base = WM_MBUTTONDOWN; break;
    case Qt::BackButton:
    case Qt::ForwardButton: base = WM_XBUTTONDOWN; break;
    default: return 0;
    }
    switch (e->type()) {
    case QEvent::MouseButtonPress: return base;
    case QEvent::MouseButtonRelease: return base + 1;
    case QEvent::MouseButtonDblClick: return base + 2;
    default: return 0;
    }
}

// The held buttons and keys of a mouse message.
int mouseKeyState(Qt::MouseButtons buttons, Qt::KeyboardModifiers mods)
{
    int state = 0;
    if (buttons & Qt::LeftButton)
        state |= 0x1;
    if (buttons & Qt::RightButton)
        state |= 0x2;
    if (mods & Qt::ShiftModifier)
        state |= 0x4;
    if (mods & Qt::ControlModifier)
        state |= 0x8;
    if (buttons & Qt::MiddleButton)
        state |= 0x10;
    if (buttons & Qt::BackButton)
        state |= 0x20;
    if (buttons & Qt::ForwardButton)
        state |= 0x40;
    return state;
}

std::intptr_t pointParam(QPointF p)
{
    const int x = qRound(p.x()), y = qRound(p.y());
    return std::intptr_t(quint32(quint16(x)) | quint32(quint16(y)) << 16);
}

qint16 clampDelta(int delta)
{
    return qint16(std::clamp(delta, -32768, 32767));
}

// One input event as the messages it stands for.
struct Message {
    int message = 0;
    std::intptr_t wParam = 0, lParam = 0;
    MouseHookStruct mouse;
};

std::vector<Message> messagesOf(QObject *receiver, QEvent *event)
{
    std::vector<Message> out;
    const qint32 hwnd = windowIdOf(receiver);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: {
        const auto *e = static_cast<QMouseEvent *>(event);
        Message m;
        m.message = e->type() == QEvent::MouseMove ? WM_MOUSEMOVE : mouseMessage(e);
        if (!m.message)
            break;
        m.wParam = mouseKeyState(e->buttons(), e->modifiers());
        m.lParam = pointParam(e->position());
        const QPoint g = e->globalPosition().toPoint();
        m.mouse = {g.x(), g.y(), hwnd, 1, 0, 0};
        if (m.message >= WM_XBUTTONDOWN && m.message <= WM_XBUTTONDBLCLK) {
            const int which = e->button() == Qt::BackButton ? 1 : 2;
            m.mouse.mouseData = which << 16;
            m.wParam |= std::intptr_t(which) << 16;
        }
        out.push_back(m);
        break;
    }
    case QEvent::Wheel: {
        const auto *e = static_cast<QWheelEvent *>(event);
        const QPoint g = e->globalPosition().toPoint();
        const std::intptr_t state = mouseKeyState(e->buttons(), e->modifiers());
        auto add = [&](int message, int delta) {
            Message m;
            m.message = message;
            const qint16 d = clampDelta(delta);
            m.wParam = state | std::intptr_t(quint16(d)) << 16;
            m.lParam = pointParam(e->globalPosition());
            m.mouse = {g.x(), g.y(), hwnd, 1, 0, qint32(quint32(quint16(d)) << 16)};
            out.push_back(m);
        };
        if (e->angleDelta().y() != 0)
            add(WM_MOUSEWHEEL, e->angleDelta().y());
        if (e->angleDelta().x() != 0)
            add(WM_MOUSEHWHEEL, e->angleDelta().x());
        break;
    }
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        const auto *e = static_cast<QKeyEvent *>(event);
        const int vk = VirtualKeyFromQt(e->key(), e->modifiers());
        if (!vk)
            break;
        const bool release = e->type() == QEvent::KeyRelease;
        const bool alt = e->modifiers() & Qt::AltModifier;
        quint32 flags = quint32(std::max(1, e->count())) & 0xFFFF;
        flags |= (e->nativeScanCode() & 0xFF) << 16;
        if (alt)
            flags |= 1u << 29;
        if (release || e->isAutoRepeat())
            flags |= 1u << 30;
        if (release)
            flags |= 1u << 31;
        Message m;
        m.message = alt ? (release ? WM_SYSKEYUP : WM_SYSKEYDOWN) : (release ? WM_KEYUP : WM_KEYDOWN);
        m.wParam = vk;
        m.lParam = std::intptr_t(qint32(flags));
        out.push_back(m);
        break;
    }
    default: break;
    }
    return out;
}

// Calls the hook procedure of a type for one input event; true keeps the event from its window.
bool callHook(int hookType, QObject *receiver, QEvent *event)
{
    if (hookType == WH_SHELL || hookType == WH_FOREGROUNDIDLE)
        return false;
    bool keep = false;
    for (Message &m : messagesOf(receiver, event)) {
        const bool key = m.message >= WM_KEYDOWN && m.message <= WM_SYSKEYUP;
        std::intptr_t result = 0;
        if (hookType == WH_MOUSE) {
            if (key)
                continue;
            result = HookProcedure(hookType, 0, m.message, reinterpret_cast<std::intptr_t>(&m.mouse));
        } else if (hookType == WH_KEYBOARD) {
            if (!key)
                continue;
            result = HookProcedure(hookType, 0, m.wParam, m.lParam);
        } else {
            const auto *input = static_cast<const QInputEvent *>(event);
            HookMessage record{
                windowIdOf(receiver), quint32(m.message), m.wParam, m.lParam, quint32(input->timestamp()), 0, 0};
            if (!key) {
                record.x = m.mouse.x;
                record.y = m.mouse.y;
            }
            const std::intptr_t wParam = hookType == WH_GETMESSAGE ? 1 : 0;
            result = HookProcedure(hookType, 0, wParam, reinterpret_cast<std::intptr_t>(&record));
        }
        keep = keep || result != 0;
    }
    return keep;
}

class InputHookService : public HookService {
public:
    quintptr install(int hookType) override
    {
        return quintptr(ui::InputHook::instance().add(
            [hookType](QObject *receiver, QEvent *event) { return callHook(hookType, receiver, event); }));
    }
    int lastError() const override { return 0; }
    // The listeners after this one and the window see the event anyway.
    std::intptr_t callNext(quintptr, int, std::intptr_t, std::intptr_t) override { return 0; }
    void remove(quintptr handle) override { ui::InputHook::instance().remove(int(handle)); }
};

InputHookService inputHookService;
HookService *currentService = &inputHookService;

void removeHook(int hookType)
{
    quintptr &handle = handleOf(hookType);
    if (handle) {
        currentService->remove(handle);
        handle = 0;
    }
}

} // namespace

bool IsSupportedHookType(int hookType)
{
    switch (hookType) {
    case WH_MSGFILTER:
    case WH_KEYBOARD:
    case WH_GETMESSAGE:
    case WH_CALLWNDPROC:
    case WH_MOUSE:
    case WH_SHELL:
    case WH_FOREGROUNDIDLE:
    case WH_CALLWNDPROCRET: return true;
    default: return false;
    }
}

bool ConsumeEndsCall(int hookType)
{
    return hookType == WH_MSGFILTER || hookType == WH_KEYBOARD || hookType == WH_CALLWNDPROC || hookType == WH_MOUSE;
}

bool AttachHook(IWindowsHook *client, int hookType, HookError *error)
{
    if (!inRange(hookType)) {
        subscriptOutOfRange(error);
        return false;
    }
    // A missing client would take a slot that reads as free.
    if (!client) {
        fail(error, ErrObjectNotSet, programName(), QStringLiteral("Object variable or With block variable not set"));
        return false;
    }
    quintptr &handle = handleOf(hookType);
    if (!handle) {
        if (!IsSupportedHookType(hookType)) {
            fail(error, ErrHook, programName() + QStringLiteral(".cHook"), QStringLiteral("Unsupported Hook Type."));
            return false;
        }
        const quintptr installed = currentService->install(hookType);
        if (!installed) {
            fail(error, ErrHook, programName() + QStringLiteral(".mHook"), ApiErrorText(currentService->lastError()));
            return false;
        }
        handle = installed;
    }

    int freeSlot = 0;
    bool attached = false;
    for (int i = 1; i <= hookClientCount; ++i) {
        const HookSlot &slot = hookClients[std::size_t(i - 1)];
        if (slot.HookType == hookType && slot.ClientPointer == client)
            attached = true;
        if (!freeSlot && !slot.ClientPointer)
            freeSlot = i;
    }
    if (!attached) {
        if (freeSlot) {
            hookClients[std::size_t(freeSlot - 1)] = {client, hookType};
        } else {
            hookClients.push_back({client, hookType});
            ++hookClientCount;
        }
    }
    qCDebug(lcControls).noquote() << QStringLiteral("mWindowsHook: Number of attached: ")
                                         + QString::number(hookClientCount);
    return true;
}

bool DetachHook(IWindowsHook *client, int hookType, HookError *error)
{
    bool othersLeft = false;
    for (int i = 1; i <= hookClientCount; ++i) {
        HookSlot &slot = hookClients[std::size_t(i - 1)];
        if (slot.HookType != hookType)
            continue;
        if (slot.ClientPointer == client)
            slot = {nullptr, FreeType};
        else if (slot.ClientPointer)
            othersLeft = true;
    }
    if (othersLeft)
        return true;
    if (!inRange(hookType)) {
        subscriptOutOfRange(error);
        return false;
    }
    removeHook(hookType);
    return true;
}

void DetachAll(IWindowsHook *client)
{
    if (!client)
        return;
    for (int i = 1; i <= hookClientCount; ++i) {
        const HookSlot slot = hookClients[std::size_t(i - 1)];
        if (slot.ClientPointer == client)
            DetachHook(client, slot.HookType);
    }
}

QString ApiErrorText(int errorCode)
{
    // Only the codes the system knows have a text.
    if (errorCode < 0 || !strerrorname_np(errorCode))
        return {};
    char buffer[256];
    const char *text = strerror_r(errorCode, buffer, sizeof buffer);
    return QString::fromLocal8Bit(text);
}

std::intptr_t HookProcedure(int hookType, int nCode, std::intptr_t wParam, std::intptr_t lParam)
{
    if (nCode >= 0) {
        if (DispatchHookCall(hookType, nCode, wParam, lParam) == 1 && ConsumeEndsCall(hookType))
            return 0;
    }
    const quintptr handle = inRange(hookType) ? handleOf(hookType) : 0;
    return currentService->callNext(handle, nCode, wParam, lParam);
}

int DispatchHookCall(int hookType, int nCode, std::intptr_t wParam, std::intptr_t lParam)
{
    const int count = hookClientCount;
    bool consume = false;
    for (int i = 1; i <= count; ++i) {
        // Read afresh: a client may detach itself or others while being called.
        const HookSlot slot = hookClients[std::size_t(i - 1)];
        if (!slot.ClientPointer || slot.HookType != hookType)
            continue;
        slot.ClientPointer->HookProc(nCode, wParam, lParam, consume);
        if (consume)
            return 1;
    }
    return 0;
}

quintptr HookHandle(int hookType)
{
    return inRange(hookType) ? handleOf(hookType) : 0;
}

int HookClientCount()
{
    return hookClientCount;
}

HookSlot HookClient(int slot)
{
    if (slot < 1 || slot > hookClientCount)
        return {};
    return hookClients[std::size_t(slot - 1)];
}

HookService *SetHookService(HookService *service)
{
    HookService *previous = currentService == &inputHookService ? nullptr : currentService;
    currentService = service ? service : &inputHookService;
    return previous;
}

} // namespace MouseHook
