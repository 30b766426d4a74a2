#pragma once
// What the shell asks of the drawing tools and picture operations (the Edit,
// Image and Effects menus and the engine over the paint area). The default
// does nothing until those are built; tests install fakes.
namespace korbelle {

class DrawingTools {
public:
    virtual ~DrawingTools() = default;

    // Fills the main window's Effects menu from the program folder's Effects.
    virtual void LoadEffectsMenu();
};

// The program's drawing tools; never null (the default until one is installed).
DrawingTools &Tools();
// Installs them (not owned); null restores the default.
void SetDrawingTools(DrawingTools *tools);

} // namespace korbelle
