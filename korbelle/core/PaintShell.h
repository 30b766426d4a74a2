#pragma once
// What the drawing tools and picture commands ask of the paint program's
// shell: the active picture, the program's message box and the picture
// window's re-layout. The program installs its own over its windows; the
// default has no picture window, answers every question with Cancel (2)
// and re-lays nothing. Tests install fakes.
#include <QImage>
#include <QString>

namespace korbelle {

class PictureDocument;

class PaintShell {
public:
    virtual ~PaintShell() = default;

    // The main window's active picture window's document, or null.
    virtual PictureDocument *ActiveForm();
    // The program's message box: the button pressed (1 OK, 2 Cancel, 6 Yes, 7 No).
    virtual int MsgBox(const QString &prompt, int buttons, const QString &title);
    // The document's window re-lays its view; x and y are fractions of the
    // horizontal and vertical scroll ranges, or negative to leave that bar.
    virtual void RealignZoom(PictureDocument &doc, double x, double y);
    // A new picture window showing the picture under the name (no file of
    // its own), active; its document, or null when none could be made.
    virtual PictureDocument *NewPaintWindow(const QImage &picture, const QString &name);
};

// The program's shell; never null (the default until one is installed).
PaintShell &Shell();
// Installs it (not owned); null restores the default.
void SetPaintShell(PaintShell *shell);

} // namespace korbelle
