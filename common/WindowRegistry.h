#pragma once
// The windows of a program that are made once and reached by name: how each
// is made, the one made last, its loading (made anew after it unloaded) and
// unloading. A window asked for that nobody registered gets the caller's
// "not there yet" answer. The programs' window sets (AlbumWindows,
// KorbelleWindows) keep their windows in one of these.
#include "platform/ui/Form.h"

#include <QPointer>
#include <functional>
#include <map>
#include <memory>

template <typename Id>
class WindowRegistry {
public:
    using Maker = std::function<std::unique_ptr<ui::Form>()>;

    WindowRegistry() = default;
    ~WindowRegistry()
    {
        for (auto &[id, window] : m_windows)
            delete window.data();
    }
    WindowRegistry(const WindowRegistry &) = delete;
    WindowRegistry &operator=(const WindowRegistry &) = delete;

    // A second registration replaces the first.
    void Register(Id id, Maker maker) { m_makers[id] = std::move(maker); }
    bool IsRegistered(Id id) const { return m_makers.count(id) != 0; }

    // The window when it is loaded, else null.
    ui::Form *Window(Id id) const
    {
        const auto it = m_windows.find(id);
        return it != m_windows.end() && it->second && it->second->isLoaded() ? it->second.data() : nullptr;
    }

    // Loads the window (made on first use; one that unloaded is made anew)
    // and answers it; unregistered: `notThere(id)` and null.
    ui::Form *Load(Id id, const std::function<void(Id)> &notThere)
    {
        if (ui::Form *loaded = Window(id))
            return loaded;
        const auto maker = m_makers.find(id);
        if (maker == m_makers.end() || !maker->second) {
            if (notThere)
                notThere(id);
            return nullptr;
        }
        // A window that unloaded starts afresh, as a newly loaded one does.
        QPointer<ui::Form> &slot = m_windows[id];
        if (slot)
            slot->deleteLater();
        slot = maker->second().release();
        if (!slot)
            return nullptr;
        slot->Load();
        return slot && slot->isLoaded() ? slot.data() : nullptr;
    }

    // Unloads a loaded window; false when it refused. One not loaded: true.
    bool Unload(Id id, int mode)
    {
        ui::Form *form = Window(id);
        return !form || form->Unload(mode);
    }

private:
    std::map<Id, Maker> m_makers;
    // The windows made here; a child window also goes with the main window.
    std::map<Id, QPointer<ui::Form>> m_windows;
};
