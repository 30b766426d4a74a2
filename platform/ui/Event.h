#pragma once
// An event a control raises to its host. Handlers run in the order they were
// connected and receive the arguments as declared: an event declared with
// reference arguments lets a handler change them, and the control reads the
// changed values back after raising (a host that sets a key code to 0 stops
// the key).
#include <functional>
#include <vector>

namespace ui {

template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    // Adds a handler; answers its number for disconnect().
    int connect(Handler handler)
    {
        m_handlers.push_back({++m_lastId, std::move(handler)});
        return m_lastId;
    }

    void disconnect(int id)
    {
        std::erase_if(m_handlers, [id](const Entry &e) { return e.id == id; });
    }

    void disconnectAll() { m_handlers.clear(); }
    bool connected() const { return !m_handlers.empty(); }

    // Runs every handler. A handler may connect or disconnect others: the
    // handlers present when raising began are the ones that run.
    void raise(Args... args) const
    {
        const auto handlers = m_handlers;
        for (const Entry &e : handlers)
            e.handler(args...);
    }

    void operator()(Args... args) const { raise(args...); }

private:
    struct Entry {
        int id;
        Handler handler;
    };
    std::vector<Entry> m_handlers;
    int m_lastId = 0;
};

// Mouse button codes of mouse events.
namespace mouse {
constexpr int Left = 1, Right = 2, Middle = 4;
}

} // namespace ui
