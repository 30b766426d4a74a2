#pragma once
// What the shared foundation needs of the program it runs in. Each program
// installs its own services at start-up; until then the defaults do nothing.
#include <QPixmap>
#include <QSize>
#include <QString>
#include <cstdint>

class QWidget;

class ProgramServices {
public:
    virtual ~ProgramServices() = default;

    // A command of the window's system menu (the window's context menu here).
    // Answers whether the program acted on it.
    virtual bool HandleSystemCommand(std::uint32_t commandId);
    // The program as a whole became active or inactive.
    virtual void HandleAppActivate();
    virtual void HandleAppDeactivate();
    // A folder was created, removed or renamed, or a drive came or went.
    virtual void HandleFolderChange();
    // The album program's shared key handler (KeyCode a virtual-key code,
    // Shift the 1/2/4 mask).
    virtual void HandleShortcutKey(QWidget *window, int keyCode, int shift, bool unloadOnF2, bool refreshTree);

    // The splash window's status line, shown while SplashShown is set.
    virtual void SetSplashStatus(const QString &text);

    // Outer sizes in twips of the windows the busy notices centre on
    // (an empty size: centre on the screen).
    virtual QSize MainFormSize() const;
    virtual QSize ThumbnailsSize() const;

    // The picture shown for a deleted file (the thumbnail window's DeletedImage).
    virtual QPixmap DeletedImage();
};

// The services of this program; never null.
ProgramServices &Services();

// Installs the program's services (not owned); null restores the defaults.
void SetProgramServices(ProgramServices *services);
