#pragma once
// What the tool panel asks of the text tool's font and font-style lists:
// show one at a place (twips from the main window's client corner) or hide
// it, and the list windows themselves (children of the main window). The
// default has no lists: showing one says that it is not there yet, hiding
// does nothing and the windows are null. Tests install fakes.
#include <QPoint>

namespace ui {
class SurfaceWidget;
}

namespace korbelle {

class FontLists {
public:
    virtual ~FontLists() = default;

    virtual void showFonts(QPoint twips);
    virtual void hideFonts();
    virtual void showFontStyles(QPoint twips);
    virtual void hideFontStyles();

    // The list windows, or null while there are none.
    virtual ui::SurfaceWidget *frmFonts();
    virtual ui::SurfaceWidget *frmFontStyle();
};

// The program's font lists; never null (the default until one is installed).
FontLists &Fonts();
// Installs them (not owned); null restores the default.
void SetFontLists(FontLists *lists);

} // namespace korbelle
