#pragma once
// What the main window, the hand-over and the dialogs ask of a picture
// window (frmPaint, a child window of the main window, one per picture).
// The window is a ui::Form over a PictureDocument; this is its face towards
// the others. The plain members work on the two.
#include <QString>

namespace ui {
class Form;
}

namespace korbelle {

class PictureDocument;

class PictureWindow {
public:
    virtual ~PictureWindow() = default;

    // The window as a form (its state, its sub-window in the main window),
    // and its picture.
    virtual ui::Form *form() = 0;
    virtual PictureDocument &document() = 0;

    // Loads the picture of the file into the window, which then names that
    // file as the picture's own; false when it cannot be loaded (the window
    // is left as it was; the caller says so and closes it).
    virtual bool OpenPictureFile(const QString &path) = 0;
    // Whether the last OpenPictureFile failed for the picture's size (over
    // the program's limits) rather than for a missing or damaged file.
    virtual bool PictureTooLarge() const = 0;
    // Shows the picture file's information in the main window.
    virtual void Form_Activate() = 0;
    // Lays the window out for its picture and zoom.
    virtual void Form_Resize() = 0;
    // Takes the zoom chosen in the tool panel's zoom list.
    virtual void ChangeZoomFactor() = 0;
    // Re-lays the view after a zoom or scroll change; x and y are fractions
    // of the horizontal and vertical scroll ranges, or negative to leave
    // that bar where it is.
    virtual void RealignZoom(double x, double y) = 0;
    // The paint area takes the current tool's pointer (the standard one for
    // the Cursor tool).
    virtual void ApplyToolPointer() {}

    // The window's name: the file path of an opened picture, the title of a new one.
    QString Tag();
    void setTag(const QString &name);
    QString caption();
    void setCaption(const QString &text);
    // Shows the window as the main window's active child.
    void Show();
    // Asks the window to close (a changed picture asks first); false when
    // the user kept it.
    bool Unload();
    // The picture was changed since it was last saved.
    bool Dirty();
    void setDirty(bool changed);
    void SetDirtyFalse() { setDirty(false); }
    // The picture came from a file through File Open.
    bool OpenedFile();
    void setOpenedFile(bool opened);
    double GetZoomFactor();
};

} // namespace korbelle
