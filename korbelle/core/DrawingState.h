#pragma once
// The paint program's drawing state: one per program, read and written on
// its one thread by the tool panel, the picture windows and the drawing
// engine. It lives only in memory; every start begins with the values below.
// Whoever changes what a panel shows (the colours, the tool, an option, a
// setting or a caption) raises the change notice, and the panels redraw.
#include "platform/core/Colours.h"

#include <QString>
#include <QtGlobal>
#include <array>
#include <functional>

namespace korbelle {

class PaintShell;

// The tools, by their button's index.
namespace tool {
inline constexpr int Cursor = 0;
inline constexpr int Pen = 1;
inline constexpr int Magnifier = 2;
inline constexpr int FloodFill = 3;
inline constexpr int Gradient = 4;
inline constexpr int SelectArea = 5;
inline constexpr int Airbrush = 6;
inline constexpr int Crop = 7;
inline constexpr int Eyedropper = 8;
inline constexpr int Rectangle = 9;
inline constexpr int Circle = 10;
inline constexpr int Brighten = 11;
inline constexpr int Text = 12;
inline constexpr int Blur = 13;
inline constexpr int Eraser = 14;
inline constexpr int Count = 15;
} // namespace tool

// The numeric tool settings, by their entry.
namespace setting {
inline constexpr int AirbrushPressure = 0;
inline constexpr int BrightenPressure = 1;
inline constexpr int AirbrushSize = 2;
inline constexpr int BrightenSize = 3;
inline constexpr int PenWidth = 4;
inline constexpr int RectangleBorder = 5;
inline constexpr int CircleBorder = 6;
inline constexpr int TextSize = 7;
inline constexpr int BlurSize = 8;
inline constexpr int EraserWidth = 9;
inline constexpr int Count = 12; // 10 and 11 are not used
} // namespace setting

// One numeric tool setting: its number box's bounds and its value.
struct ToolSetting {
    qint16 MinValue = 0;
    qint16 MaxValue = 0;
    double Value = 0;
};

// The start values of the settings (entries 10 and 11 stay zero).
std::array<ToolSetting, setting::Count> StartToolSettings();

struct DrawingState {
    // The current tool, 0 to 14.
    qint16 CurrentTool = tool::Cursor;
    // 0 "Border Only", 1 "Border and Fill", 2 "Fill Only" (rectangle and circle).
    qint16 ShapeFillStyle = 0;
    // 0 "Freehand", 1 "Straight Line".
    qint16 PenStyle = 0;
    // 0 "Brighten", 1 "Darken".
    qint16 BrightenMode = 0;
    // The mouse button held on a picture: 0 none, 1 left (the foreground
    // colour), 2 right (the background colour); kept until the next press.
    qint16 MouseButtonHeld = 0;
    // The buttons drawn pressed: the tools, and the three option groups
    // (shape fill, pen style, brighten mode).
    std::array<bool, tool::Count> ToolButtonPressed{};
    struct OptionGroups {
        std::array<bool, 3> ShapeFill{};
        std::array<bool, 2> PenStyle{};
        std::array<bool, 2> BrightenMode{};
    } OptionButtonPressed;
    std::array<ToolSetting, setting::Count> ToolSettings = StartToolSettings();
    // The two current colours: 0 the foreground, 1 the background.
    std::array<Colour, 2> SelColor{RGB(0, 0, 0), RGB(255, 255, 255)};

    // What the tool panel shows that the tools use: the rectangle's "Round
    // corners?", the gradient's angle, the text tool's font and style.
    bool RoundCorners = false;
    QString lblAngleCaption = QStringLiteral("N/A");
    Qt::Alignment lblAngleAlignment = Qt::AlignHCenter;
    QString lblFontCaption = QStringLiteral("Fontname");
    QString lblFontStyleCaption = QStringLiteral("FontStyle");
    // The style label shows its style (the style list sets them).
    bool lblFontStyleBold = false;
    bool lblFontStyleItalic = false;

    // A setting's value held to its entry's bounds (the number box clamps
    // only when it loses the focus); an entry outside the table: 0.
    double settingValue(int entry) const;
};

// The program's drawing state.
DrawingState &Drawing();
// Back to its start values (a new run; the tests).
void ResetDrawingState();

// What changed, for the panels that show it.
enum class DrawingChange {
    Colours,  // SelColor
    Tool,     // CurrentTool and the pressed tool buttons
    Options,  // ShapeFillStyle, PenStyle, BrightenMode and their buttons
    Settings, // a ToolSettings value
    Captions, // RoundCorners, the angle, the font and style captions
};

// The change notice. A panel adds a listener and removes it (by the key it
// was given) before it goes.
using DrawingListener = std::function<void(DrawingChange what)>;
int AddDrawingListener(DrawingListener listener);
void RemoveDrawingListener(int key);
// Raises the notice: every listener, in the order they were added.
void NotifyDrawing(DrawingChange what);

// ---- Colour values.

// A whole number from a fractional one: halves to the even integer.
int nearest(double value);
// A colour value from three channels, each held to 0 to 255.
Colour colour(int red, int green, int blue);
// A colour value's channels; -1 (a read outside a layer) splits to red -1.
struct ColourChannels {
    int R = 0, G = 0, B = 0;
    bool operator==(const ColourChannels &) const = default;
};
ColourChannels SplitColor(qint32 value);

// The active picture's pen and its text box take the current colours (the
// foreground the pen and the text, the background the text box); with no
// picture window nothing happens.
void SyncPictureColors(PaintShell &shell);

} // namespace korbelle
