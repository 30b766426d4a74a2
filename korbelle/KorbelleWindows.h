#pragma once
// The paint program's windows, reached by name: the dialogs (made once and
// kept until they unload) and the picture windows (as many as are open).
// A window that does not exist yet answers with one plain message that it
// is not there. Installed like the program's services; tests install fakes.
#include "common/WindowRegistry.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <functional>
#include <map>
#include <memory>

namespace ui {
class Form;
}

namespace korbelle {

class PictureWindow;

// The paint program's dialogs.
enum class KorbelleWindow {
    frmNew,
    SaveDialog,
    IconExtractor,
    frmSize,
    frmColor,
    frmNewSwatch,
    frmPalette,
};
inline constexpr KorbelleWindow AllKorbelleWindows[] = {
    KorbelleWindow::frmNew,   KorbelleWindow::SaveDialog,   KorbelleWindow::IconExtractor, KorbelleWindow::frmSize,
    KorbelleWindow::frmColor, KorbelleWindow::frmNewSwatch, KorbelleWindow::frmPalette,
};

// The window's name, as its code knows it ("frmNew").
QString WindowName(KorbelleWindow id);

class KorbelleWindows {
public:
    using Maker = std::function<std::unique_ptr<ui::Form>()>;
    // Makes a picture window; its object is also a ui::Form (form()).
    using PaintMaker = std::function<std::unique_ptr<PictureWindow>()>;

    KorbelleWindows();
    virtual ~KorbelleWindows();
    KorbelleWindows(const KorbelleWindows &) = delete;
    KorbelleWindows &operator=(const KorbelleWindows &) = delete;

    // How a window is made; a second registration replaces the first.
    void RegisterWindow(KorbelleWindow id, Maker maker);
    void RegisterPaintWindow(PaintMaker maker);
    bool IsRegistered(KorbelleWindow id) const;

    // The window when it is loaded, else null.
    ui::Form *Window(KorbelleWindow id) const;
    // Loads the window (made on first use; one that unloaded is made anew)
    // and answers it. An unregistered window shows the one message "<name>
    // is not there yet." and answers null.
    ui::Form *LoadWindow(KorbelleWindow id);
    // Unloads a loaded window; false when it refused. A window that is not
    // loaded: nothing, true.
    bool UnloadWindow(KorbelleWindow id, int mode = 1);
    // The dialogs that are loaded.
    QList<ui::Form *> LoadedWindows() const;

    // A new picture window, loaded and hidden, that the caller names, fills
    // and shows; without one registered the message "frmPaint is not there
    // yet." and null. It is deleted once it has unloaded.
    PictureWindow *NewPaintWindow();
    // The loaded picture windows, oldest first.
    QList<PictureWindow *> PaintWindows() const;
    // The main window's active child when it is a picture window, else null.
    virtual PictureWindow *ActivePaintWindow() const;

protected:
    // The one message of a window that is not there yet.
    static void NotThereYet(const QString &name);

private:
    WindowRegistry<KorbelleWindow> m_dialogs;
    PaintMaker m_paintMaker;
    // The picture windows made here, as forms and as picture windows.
    QList<std::pair<QPointer<ui::Form>, PictureWindow *>> m_paintWindows;
};

// The program's windows; never null (a default set until one is installed).
KorbelleWindows &Windows();
// Installs the program's windows (not owned); null restores the default.
void SetKorbelleWindows(KorbelleWindows *windows);

} // namespace korbelle
