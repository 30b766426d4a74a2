// suite_keyholder: a small X client of its own that grabs key combinations on
// the root window before (or after) the program under test does, and keeps
// them until told to let go. It reads one command a line on standard input
// and answers one line on standard output:
//   grab M K         grabs modifiers M (hot-key bits: Alt 1, Control 2,
//   grabcode M C     Shift 4, Win 8) with key K (a keysym in hex, every
//                    keycode that carries it) or keycode C, each also with
//                    Caps Lock and Num Lock; answers "ok", "busy" (another
//                    client holds it, nothing kept), "none" (no such key)
//                    or "error N"
//   release M K      lets go of such a grab; answers "ok"
//   releasecode M C
//   grabraw X C      grabs keycode C with the X modifier mask X alone (no
//   releaseraw X C   lock variants); answers as grab
//   keycodes K       answers the keycodes that carry keysym K ("29 30")
//   spare            answers a keycode that carries no keysym
//   remap C K        makes keycode C carry keysym K alone (0: none); "ok"
// It answers "ready" once connected and ends at the end of its input.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>
#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

namespace {
xcb_connection_t *connection = nullptr;
xcb_window_t root = 0;
constexpr std::uint16_t lockVariants[] = {0, XCB_MOD_MASK_LOCK, XCB_MOD_MASK_2, XCB_MOD_MASK_LOCK | XCB_MOD_MASK_2};

std::uint16_t maskOf(int modifiers)
{
    std::uint16_t mask = 0;
    if (modifiers & 1)
        mask |= XCB_MOD_MASK_1;
    if (modifiers & 2)
        mask |= XCB_MOD_MASK_CONTROL;
    if (modifiers & 4)
        mask |= XCB_MOD_MASK_SHIFT;
    if (modifiers & 8)
        mask |= XCB_MOD_MASK_4;
    return mask;
}

std::vector<xcb_keycode_t> keycodesOf(std::uint32_t keysym)
{
    std::vector<xcb_keycode_t> keycodes;
    // Read afresh each time: the test may change the keyboard mapping.
    xcb_key_symbols_t *symbols = xcb_key_symbols_alloc(connection);
    if (!symbols)
        return keycodes;
    xcb_keycode_t *found = xcb_key_symbols_get_keycode(symbols, keysym);
    for (xcb_keycode_t *k = found; k && *k != XCB_NO_SYMBOL; ++k)
        keycodes.push_back(*k);
    std::free(found);
    xcb_key_symbols_free(symbols);
    return keycodes;
}

std::string grab(const std::vector<xcb_keycode_t> &keycodes, std::uint16_t mask)
{
    if (keycodes.empty())
        return "none";
    struct Request {
        xcb_keycode_t keycode;
        std::uint16_t modifiers;
        xcb_void_cookie_t cookie;
    };
    std::vector<Request> requests;
    for (xcb_keycode_t keycode : keycodes)
        for (std::uint16_t lock : lockVariants)
            requests.push_back({keycode, std::uint16_t(mask | lock),
                                xcb_grab_key_checked(connection, 0, root, mask | lock, keycode, XCB_GRAB_MODE_ASYNC,
                                                     XCB_GRAB_MODE_ASYNC)});
    std::string answer = "ok";
    std::vector<Request> made;
    for (const Request &r : requests) {
        if (xcb_generic_error_t *error = xcb_request_check(connection, r.cookie)) {
            if (answer == "ok")
                answer = error->error_code == XCB_ACCESS ? "busy" : "error " + std::to_string(error->error_code);
            std::free(error);
        } else {
            made.push_back(r);
        }
    }
    if (answer != "ok")
        for (const Request &r : made)
            xcb_ungrab_key(connection, r.keycode, root, r.modifiers);
    xcb_flush(connection);
    return answer;
}

std::string release(const std::vector<xcb_keycode_t> &keycodes, std::uint16_t mask, bool withLocks = true)
{
    for (xcb_keycode_t keycode : keycodes) {
        if (!withLocks)
            xcb_ungrab_key(connection, keycode, root, mask);
        else
            for (std::uint16_t lock : lockVariants)
                xcb_ungrab_key(connection, keycode, root, mask | lock);
    }
    // A round trip: the grabs are gone when the answer is read.
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    return "ok";
}

struct Mapping {
    xcb_keycode_t first = 0;
    int perKeycode = 0;
    std::vector<xcb_keysym_t> keysyms;
};

Mapping mapping()
{
    const xcb_setup_t *setup = xcb_get_setup(connection);
    Mapping m;
    m.first = setup->min_keycode;
    const int count = setup->max_keycode - setup->min_keycode + 1;
    xcb_get_keyboard_mapping_reply_t *reply =
        xcb_get_keyboard_mapping_reply(connection,
                                       xcb_get_keyboard_mapping(connection, setup->min_keycode, std::uint8_t(count)),
                                       nullptr);
    if (!reply)
        return m;
    m.perKeycode = reply->keysyms_per_keycode;
    const xcb_keysym_t *syms = xcb_get_keyboard_mapping_keysyms(reply);
    m.keysyms.assign(syms, syms + xcb_get_keyboard_mapping_keysyms_length(reply));
    std::free(reply);
    return m;
}

std::string spare()
{
    const Mapping m = mapping();
    if (m.perKeycode == 0)
        return "error no mapping";
    // From the top: the low keycodes are the ones keyboards have.
    for (int i = int(m.keysyms.size() / size_t(m.perKeycode)) - 1; i >= 0; --i) {
        bool empty = true;
        for (int j = 0; j < m.perKeycode; ++j)
            empty = empty && m.keysyms[size_t(i) * size_t(m.perKeycode) + size_t(j)] == XCB_NO_SYMBOL;
        if (empty)
            return std::to_string(m.first + i);
    }
    return "none";
}

std::string remap(xcb_keycode_t keycode, xcb_keysym_t keysym)
{
    const Mapping m = mapping();
    if (m.perKeycode == 0)
        return "error no mapping";
    std::vector<xcb_keysym_t> syms(size_t(m.perKeycode), XCB_NO_SYMBOL);
    syms[0] = keysym;
    xcb_generic_error_t *error =
        xcb_request_check(connection, xcb_change_keyboard_mapping_checked(connection, 1, keycode,
                                                                          std::uint8_t(m.perKeycode), syms.data()));
    if (!error)
        return "ok";
    const std::string answer = "error " + std::to_string(error->error_code);
    std::free(error);
    return answer;
}

std::string grabRaw(xcb_keycode_t keycode, std::uint16_t mask)
{
    xcb_generic_error_t *error =
        xcb_request_check(connection, xcb_grab_key_checked(connection, 0, root, mask, keycode, XCB_GRAB_MODE_ASYNC,
                                                           XCB_GRAB_MODE_ASYNC));
    if (!error)
        return "ok";
    const std::string answer = error->error_code == XCB_ACCESS ? "busy" : "error " + std::to_string(error->error_code);
    std::free(error);
    return answer;
}

std::string run(const std::string &line)
{
    std::istringstream in(line);
    std::string command, key;
    if (!(in >> command))
        return "error usage";
    if (command == "spare")
        return spare();
    if (command == "keycodes") {
        if (!(in >> key))
            return "error usage";
        std::string answer;
        for (xcb_keycode_t k : keycodesOf(std::uint32_t(std::stoul(key, nullptr, 16))))
            answer += (answer.empty() ? "" : " ") + std::to_string(k);
        return answer.empty() ? "none" : answer;
    }
    int modifiers = 0;
    if (!(in >> modifiers >> key))
        return "error usage";
    if (command == "remap")
        return remap(xcb_keycode_t(modifiers), xcb_keysym_t(std::stoul(key, nullptr, 16)));
    if (command == "grabraw")
        return grabRaw(xcb_keycode_t(std::stoul(key)), std::uint16_t(modifiers));
    if (command == "releaseraw")
        return release({xcb_keycode_t(std::stoul(key))}, std::uint16_t(modifiers), false);
    const bool byCode = command == "grabcode" || command == "releasecode";
    std::vector<xcb_keycode_t> keycodes;
    if (byCode)
        keycodes.push_back(xcb_keycode_t(std::stoul(key)));
    else
        keycodes = keycodesOf(std::uint32_t(std::stoul(key, nullptr, 16)));
    if (command == "grab" || command == "grabcode")
        return grab(keycodes, maskOf(modifiers));
    if (command == "release" || command == "releasecode")
        return release(keycodes, maskOf(modifiers));
    return "error usage";
}
} // namespace

int main()
{
    int screenNumber = 0;
    connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection)) {
        std::cout << "error cannot connect" << std::endl;
        return 1;
    }
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; it.rem && i < screenNumber; ++i)
        xcb_screen_next(&it);
    root = it.data->root;
    std::cout << "ready" << std::endl;
    std::string line;
    while (std::getline(std::cin, line)) {
        std::string answer;
        try {
            answer = run(line);
        } catch (const std::exception &) {
            answer = "error usage";
        }
        std::cout << answer << std::endl;
    }
    xcb_disconnect(connection);
    return 0;
}
