#pragma once
// The one window a face owns: made at its first use, loaded when asked
// for, and made anew after it has closed (the closed one goes once its own
// events are over, since it may be closing itself from inside a handler).
#include <QObject>
#include <memory>

namespace tessivo {

template <class Window>
class OwnedWindow {
public:
    // The window while it is loaded, else null.
    Window *loaded() const { return m_window && m_window->isLoaded() ? m_window.get() : nullptr; }
    // The window, loaded; null when its load did not keep it loaded.
    Window *make()
    {
        if (m_window && !m_window->isLoaded())
            m_window.release()->deleteLater();
        if (!m_window)
            m_window = std::make_unique<Window>();
        m_window->Load();
        return loaded();
    }
    // The window as it is, loaded or not (null before it was first made).
    Window *get() const { return m_window.get(); }

private:
    std::unique_ptr<Window> m_window;
};

} // namespace tessivo
