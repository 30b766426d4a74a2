#pragma once
// What the shell asks of the drawing tools and picture operations (the Edit,
// Image and Effects menus and the engine over the paint area). The default
// hands the paint area's mouse to the drawing engine (korbelle/core/Engine.h)
// and does nothing else until the menus are built; tests install fakes.
#include <QtGlobal>

namespace korbelle {

class PictureDocument;

class DrawingTools {
public:
    virtual ~DrawingTools() = default;

    // The drawing-tool engine, at each press, drag and release on a picture
    // window's paint area: the document's picture-pixel point, its zoom and
    // its drawing flag (set on the press and while a button is held).
    virtual void PaintAreaMouse(PictureDocument &doc, qint16 &X, qint16 &Y, double &Zoom, bool &Drawing);

    // Fills the main window's Effects menu from the program folder's Effects.
    virtual void LoadEffectsMenu();

    // The text tool's "Apply Text" and "Cancel Text" (the tool panel's text
    // buttons); the default does nothing until the text tool is there.
    virtual void ApplyText();
    virtual void CancelText();
};

// The program's drawing tools; never null (the default until one is installed).
DrawingTools &Tools();
// Installs them (not owned); null restores the default.
void SetDrawingTools(DrawingTools *tools);

} // namespace korbelle
