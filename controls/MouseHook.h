#pragma once
// The registry of thread hooks shared by any number of clients (IWindowsHook).
// The first client of a hook type installs the one hook of that type; every
// call of the hook goes to the attached clients of the type in slot order
// and then on to the next hook; the last client to leave removes the hook.
//
// The thread hooks are the program's input hook (ui::InputHook), one
// registration per type. What a call carries, by type:
//   7  (mouse)        nCode 0, wParam the message (512 move, 513/514/515 left
//                     down/up/double click, 516-518 right, 519-521 middle,
//                     522 wheel, 523-525 extra buttons, 526 horizontal wheel),
//                     lParam the address of a MouseHookStruct;
//   2  (keyboard)     nCode 0, wParam the virtual key, lParam the keystroke
//                     flags (repeat count, scan code, bit 29 Alt, bit 30 the key
//                     was down before, bit 31 the key is being released);
//   -1, 3, 4, 12      nCode 0, lParam the address of a HookMessage for every
//                     mouse and key message (wParam 1 for type 3, else 0);
//   10, 11            installed, but the input hook has no shell or idle
//                     notices to pass: they are never called.
// Errors come back to the caller as a HookError record.
#include <QString>
#include <QtGlobal>
#include <cstdint>

class IWindowsHook;

namespace MouseHook {

// Hook types (the index range of the handle table runs from -1 to 14).
constexpr int WH_MSGFILTER = -1;
constexpr int WH_KEYBOARD = 2;
constexpr int WH_GETMESSAGE = 3;
constexpr int WH_CALLWNDPROC = 4;
constexpr int WH_MOUSE = 7;
constexpr int WH_SHELL = 10;
constexpr int WH_FOREGROUNDIDLE = 11;
constexpr int WH_CALLWNDPROCRET = 12;
constexpr int FirstHookType = -1;
constexpr int LastHookType = 14;

// Messages of the mouse and keyboard calls.
constexpr int WM_KEYDOWN = 256;
constexpr int WM_KEYUP = 257;
constexpr int WM_SYSKEYDOWN = 260;
constexpr int WM_SYSKEYUP = 261;
constexpr int WM_MOUSEMOVE = 512;
constexpr int WM_LBUTTONDOWN = 513;
constexpr int WM_LBUTTONUP = 514;
constexpr int WM_LBUTTONDBLCLK = 515;
constexpr int WM_RBUTTONDOWN = 516;
constexpr int WM_RBUTTONUP = 517;
constexpr int WM_RBUTTONDBLCLK = 518;
constexpr int WM_MBUTTONDOWN = 519;
constexpr int WM_MBUTTONUP = 520;
constexpr int WM_MBUTTONDBLCLK = 521;
constexpr int WM_MOUSEWHEEL = 522;
constexpr int WM_XBUTTONDOWN = 523;
constexpr int WM_XBUTTONUP = 524;
constexpr int WM_XBUTTONDBLCLK = 525;
constexpr int WM_MOUSEHWHEEL = 526;

// What lParam of a mouse call points at (24 bytes).
struct MouseHookStruct {
    qint32 x = 0, y = 0;    // the cursor on the screen, pixels
    qint32 hwnd = 0;        // the window id of the widget the message is for, 0 for other widgets
    qint32 hitTestCode = 1; // always the client area
    qint32 extraInfo = 0;
    qint32 mouseData = 0; // the wheel delta in the high 16 bits (positive away from the user),
                          // or the extra button (1 or 2)
};
static_assert(sizeof(MouseHookStruct) == 24);

// What lParam of a message call points at.
struct HookMessage {
    qint32 hwnd = 0;
    quint32 message = 0;
    // Mouse: the held buttons and keys (the wheel delta in the high word); keys: the virtual key.
    std::intptr_t wParam = 0;
    // Mouse: x and y in the widget, the wheel's on the screen (low and high word); keys: the keystroke flags.
    std::intptr_t lParam = 0;
    quint32 time = 0;    // milliseconds
    qint32 x = 0, y = 0; // the cursor on the screen
};

// An error raised to the caller: number, source and description.
struct HookError {
    int Number = 0;
    QString Source;
    QString Description;
};

constexpr int ErrSubscriptOutOfRange = 9;
constexpr int ErrObjectNotSet = 91;
constexpr int ErrHook = int(0x80040419u);

// Attaches a client for a hook type, installing the type's hook for its first
// client. Answers true when the client is attached (also when it already was);
// on an error answers false, fills `error` and changes nothing: 9 for a type
// outside -1 to 14, ErrHook "Unsupported Hook Type." for a type the registry
// does not handle, ErrHook with the system's text when the hook cannot be installed.
bool AttachHook(IWindowsHook *client, int hookType, HookError *error = nullptr);

// Detaches a client from a type; the hook goes with the last client of the
// type. Answers false with error 9 for a type outside -1 to 14.
bool DetachHook(IWindowsHook *client, int hookType, HookError *error = nullptr);

// Detaches a client from every type (a client being destroyed).
void DetachAll(IWindowsHook *client);

// The system's message text for an error code; empty for an unknown code.
QString ApiErrorText(int errorCode);

// The hook procedure of a type, called by the thread hook: hands an action
// call (nCode 0 or more) to the clients, then to the next hook unless a
// client consumed it and the type lets consumption end the call (-1, 2, 4, 7).
std::intptr_t HookProcedure(int hookType, int nCode, std::intptr_t wParam, std::intptr_t lParam);

// Calls the clients of a type in slot order; answers 1 when one consumed the call, else 0.
int DispatchHookCall(int hookType, int nCode, std::intptr_t wParam, std::intptr_t lParam);

// Whether a consuming client ends a call of the type.
bool ConsumeEndsCall(int hookType);
bool IsSupportedHookType(int hookType);

// The tables, for looking at: the installed hook of a type (0 none), the
// number of slots (it never decreases) and a slot (numbered from 1; a free
// slot has no client and type -2).
quintptr HookHandle(int hookType);
int HookClientCount();
struct HookSlot {
    IWindowsHook *ClientPointer = nullptr;
    int HookType = -2;
};
HookSlot HookClient(int slot);

// The thread hooks of the platform. The default service is the input hook;
// another can be installed while no hook is installed (tests).
class HookService {
public:
    virtual ~HookService() = default;
    // Installs the thread hook of a type; its calls go to HookProcedure, and a
    // nonzero answer keeps the message from its window. 0 when it cannot (see lastError).
    virtual quintptr install(int hookType) = 0;
    virtual int lastError() const = 0;
    // Hands a call on to the next hook; answers that hook's result.
    virtual std::intptr_t callNext(quintptr handle, int nCode, std::intptr_t wParam, std::intptr_t lParam) = 0;
    virtual void remove(quintptr handle) = 0;
};

// Installs a service (null: the input hook); answers the previous one.
HookService *SetHookService(HookService *service);

} // namespace MouseHook
