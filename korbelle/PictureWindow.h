#pragma once
// What the main window, the hand-over and the dialogs ask of a picture
// window (frmPaint, a child window of the main window, one per picture).
// The window itself is a ui::Form; this is its face towards the others.
#include <QString>

namespace ui {
class Form;
}

namespace korbelle {

class PictureWindow {
public:
    virtual ~PictureWindow() = default;

    // The window as a form (its state, its sub-window in the main window).
    virtual ui::Form *form() = 0;

    // The window's name: the file path of an opened picture, the title of a new one.
    virtual QString Tag() const = 0;
    virtual void setTag(const QString &name) = 0;
    virtual QString caption() const = 0;
    virtual void setCaption(const QString &text) = 0;

    // Shows the window as the main window's active child.
    virtual void Show() = 0;
    // Loads the picture of the file into the window, which then names that
    // file as the picture's own; false when it cannot be loaded (the window
    // is left as it was; the caller says so and closes it).
    virtual bool OpenPictureFile(const QString &path) = 0;
    // Asks the window to close (a changed picture asks first); false when
    // the user kept it.
    virtual bool Unload() = 0;

    // The picture was changed since it was last saved.
    virtual bool Dirty() const = 0;
    virtual void setDirty(bool changed) = 0;
};

} // namespace korbelle
