#pragma once
// A window a face owns: one at a time, made when it is first asked for and
// made anew once it has closed. A closed window goes once its own events
// are over (it may be closing from inside one of its handlers).
#include <QObject>
#include <memory>

namespace ui {
class Form;
}

namespace tessivo {

template <class Window>
class OwnedWindow {
public:
    OwnedWindow() = default;
    OwnedWindow(const OwnedWindow &) = delete;
    OwnedWindow &operator=(const OwnedWindow &) = delete;

    // The window while it is loaded, else null.
    Window *loaded() const { return m_window && m_window->isLoaded() ? m_window.get() : nullptr; }
    // The window as it is, loaded or not; null before the first is made.
    Window *current() const { return m_window.get(); }

    // The loaded window, made (by `create`) and loaded when there is none.
    template <class Create>
    Window *make(Create create)
    {
        if (m_window && !m_window->isLoaded())
            m_window.release()->deleteLater();
        if (!m_window)
            m_window = create();
        if (!m_window->isLoaded())
            m_window->Load();
        return loaded();
    }
    Window *make()
    {
        return make([] { return std::make_unique<Window>(); });
    }

private:
    std::unique_ptr<Window> m_window;
};

} // namespace tessivo

namespace tessivo {

// A face over a window it owns: the window is made (and loaded) when it is
// asked for and answers while it is loaded.
template <class Face, class Window>
class OwnedWindowFace : public Face {
public:
    using Face::Face;

    ui::Form *loadedForm() const override { return m_window.loaded(); }
    ui::Form *form() override { return m_window.make(); }
    bool load() override { return m_window.make() != nullptr; }

    // The window while it is loaded, else null.
    Window *window() const { return m_window.loaded(); }

protected:
    OwnedWindow<Window> m_window;
};

} // namespace tessivo
