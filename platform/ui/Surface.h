#pragma once
// A retained drawing surface: an image the size of a window's inner area with
// the drawing state and primitives the windows and controls draw with. What
// is drawn stays until cleared; the widget that owns the surface shows it.
//
// Positions are in the surface's scale (twips, pixels, points ... or a user
// scale). A line leaves out its end point; a box includes both corners.
#include "platform/core/Colours.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QRegion>
#include <functional>
#include <optional>

class QPainter;

namespace ui {

enum class ScaleMode : int {
    User = 0,
    Twips = 1,
    Points = 2,
    Pixels = 3,
    Characters = 4,
    Inches = 5,
    Millimetres = 6,
    Centimetres = 7,
};

// The sixteen raster operations of the pen, by their stored numbers.
enum class DrawMode : int {
    Blackness = 1,
    NotMergePen = 2,
    MaskNotPen = 3,
    NotCopyPen = 4,
    MaskPenNot = 5,
    Invert = 6,
    XorPen = 7,
    NotMaskPen = 8,
    MaskPen = 9,
    NotXorPen = 10,
    Nop = 11,
    MergeNotPen = 12,
    CopyPen = 13,
    MergePenNot = 14,
    MergePen = 15,
    Whiteness = 16,
};

// Fill of boxes and circles: solid, none, or a hatch pattern.
enum class FillStyle : int {
    Solid = 0,
    Transparent = 1,
    HorizontalLine = 2,
    VerticalLine = 3,
    UpwardDiagonal = 4,
    DownwardDiagonal = 5,
    Cross = 6,
    DiagonalCross = 7,
};

// Units per pixel of a fixed scale mode across (x) or down.
double UnitsPerPixel(ScaleMode mode, bool vertical);

// Converts a length between two fixed scale modes (the ScaleX / ScaleY of
// the original); User counts as pixels here.
double ConvertScale(double value, ScaleMode from, ScaleMode to, bool vertical = false);

// The pixels of a line from a to b without b, each point widened to a square
// of `width` pixels centred on it (the extra pixel of an even width lies
// above and to the left).
QRegion LinePixels(QPoint a, QPoint b, int width);

// The sunken three-dimensional frame along the inside of `bounds` (pixels):
// grey and black lines at the top and left, white and light grey below and
// at the right, two pixels wide.
void DrawSunkenFrame(QPainter &painter, const QRect &bounds);

// The QPainter composition mode of a raster operation (CopyPen, Blackness,
// Whiteness and Nop are handled by the caller's colour choice).
int CompositionModeOf(DrawMode mode);

// The pixels of a Format_RGB32 image for reading and writing in place, one
// scanline pointer a row; colours as the programs store them (&H00BBGGRR).
// Reads outside the image answer -1 (0xFFFFFFFF), writes outside do nothing.
class PixelRows {
public:
    explicit PixelRows(QImage &image);
    int width() const { return m_width; }
    int height() const { return m_height; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < m_width && y < m_height; }
    QRgb *row(int y) { return reinterpret_cast<QRgb *>(m_bits + y * m_bytesPerLine); }
    const QRgb *row(int y) const { return reinterpret_cast<const QRgb *>(m_bits + y * m_bytesPerLine); }
    Colour get(int x, int y) const;
    void set(int x, int y, Colour colour);
    // Columns [x1, x2] of row y (both included), clipped to the image.
    void fillSpan(int y, int x1, int x2, Colour colour);
    // A colour value as a pixel, and back.
    static QRgb ToPixel(Colour colour);
    static Colour FromPixel(QRgb pixel);

private:
    uchar *m_bits = nullptr;
    qsizetype m_bytesPerLine = 0;
    int m_width = 0, m_height = 0;
};

class Surface {
public:
    Surface();

    // Size in pixels. Growing keeps what was drawn and fills the new area
    // with the back colour.
    QSize pixelSize() const { return m_size; }
    void resize(QSize pixels);
    // The pixels. Until something is drawn the surface keeps none (it is
    // plain: all back colour); asking for the image makes them.
    const QImage &image() const;
    bool plain() const { return m_plain; }
    // Takes the image over as the surface's, shared with the caller (no
    // pixels are copied; an image of another format than Format_RGB32 is
    // converted first). Its size becomes the surface's.
    void setImage(const QImage &image);

    // Called after every change of the image.
    std::function<void()> onChanged;

    // Scale.
    ScaleMode scaleMode() const { return m_scaleMode; }
    void setScaleMode(ScaleMode mode);
    double scaleLeft() const { return m_scaleLeft; }
    double scaleTop() const { return m_scaleTop; }
    double scaleWidth() const { return m_scaleWidth; }
    double scaleHeight() const { return m_scaleHeight; }
    // Each of these makes the scale a user scale.
    void setScaleLeft(double v);
    void setScaleTop(double v);
    void setScaleWidth(double v);
    void setScaleHeight(double v);
    void setScale(double x1, double y1, double x2, double y2);

    // Scale units <-> pixels. toPixel* are exact; pixel* round halves to even.
    double toPixelX(double x) const;
    double toPixelY(double y) const;
    int pixelX(double x) const;
    int pixelY(double y) const;
    double fromPixelX(double px) const;
    double fromPixelY(double py) const;
    double unitsPerPixelX() const;
    double unitsPerPixelY() const;

    // Drawing state.
    Colour backColor() const { return m_backColor; }
    void setBackColor(Colour c); // fills the whole surface, as changing the colour always did
    Colour foreColor() const { return m_foreColor; }
    void setForeColor(Colour c) { m_foreColor = c; }
    Colour fillColor() const { return m_fillColor; }
    void setFillColor(Colour c) { m_fillColor = c; }
    FillStyle fillStyle() const { return m_fillStyle; }
    void setFillStyle(FillStyle s) { m_fillStyle = s; }
    int drawWidth() const { return m_drawWidth; }
    void setDrawWidth(int w) { m_drawWidth = w < 1 ? 1 : w; }
    DrawMode drawMode() const { return m_drawMode; }
    void setDrawMode(DrawMode m) { m_drawMode = m; }
    double currentX() const { return m_currentX; }
    double currentY() const { return m_currentY; }
    void setCurrentX(double x) { m_currentX = x; }
    void setCurrentY(double y) { m_currentY = y; }
    const QFont &font() const { return m_font; }
    void setFont(const QFont &f) { m_font = f; }
    bool fontTransparent() const { return m_fontTransparent; }
    void setFontTransparent(bool t) { m_fontTransparent = t; }

    // A picture behind the drawing: clearing fills with the back colour and
    // then draws the picture at the top left.
    const QImage &picture() const { return m_picture; }
    void setPicture(const QImage &picture);

    // Primitives. A missing colour means the fore colour.
    void cls();
    void pset(double x, double y, std::optional<Colour> colour = std::nullopt);
    Colour point(double x, double y) const; // -1 (0xFFFFFFFF) outside the surface
    void line(double x1, double y1, double x2, double y2, std::optional<Colour> colour = std::nullopt);
    void lineTo(double x2, double y2, std::optional<Colour> colour = std::nullopt);
    // Outlined in the colour and filled by the fill style, or (filled) solid in the colour.
    void box(double x1, double y1, double x2, double y2, std::optional<Colour> colour = std::nullopt,
             bool filled = false);
    // A circle or ellipse (aspect = vertical / horizontal radius), or an arc
    // from `start` to `end` radians counter-clockwise; a negative angle also
    // draws the radius to that end.
    void circle(double x, double y, double radius, std::optional<Colour> colour = std::nullopt,
                std::optional<double> start = std::nullopt, std::optional<double> end = std::nullopt,
                double aspect = 1.0);
    // Prints at the current position; afterwards the position is at the start
    // of the next line, or (newline false) right after the text.
    void print(const QString &text, bool newline = true);
    double textWidth(const QString &text) const;
    // The same measure kept for many texts: the surface's font and scale as
    // they are now, looked up once.
    class TextMeasure {
    public:
        TextMeasure(const QFontMetrics &metrics, double unitsPerPixel) : m_metrics(metrics), m_scale(unitsPerPixel) {}
        double width(const QString &text) const;

    private:
        QFontMetrics m_metrics;
        double m_scale;
    };
    TextMeasure textMeasure() const;
    double textHeight(const QString &text = QStringLiteral("X")) const;
    // Draws a picture at (x, y), stretched to w x h units when given.
    void paintPicture(const QImage &picture, double x, double y, std::optional<double> w = std::nullopt,
                      std::optional<double> h = std::nullopt);

    // Metrics of a font on this surface (the surface's own font when none is given).
    QFontMetrics fontMetrics() const { return fontMetrics(m_font); }
    QFontMetrics fontMetrics(const QFont &font) const;

    // Free drawing in pixels with a painter on the image.
    void draw(const std::function<void(QPainter &)> &paint);
    // Reading and writing the pixels in place: the image is detached once,
    // and onChanged runs once after. Nothing runs on an empty surface.
    void editPixels(const std::function<void(PixelRows &)> &edit);

private:
    void fillRegion(const QRegion &region, Colour colour);
    void setupPainter(QPainter &p, Colour colour) const;
    QColor penColour(Colour colour) const;
    void changed();
    void updateFixedScale();
    // Makes the pixels of a plain surface, filled with the back colour.
    void makeImage() const;

    QSize m_size;
    mutable QImage m_image; // null while plain
    mutable bool m_plain = true;
    QImage m_picture;
    ScaleMode m_scaleMode = ScaleMode::Twips;
    double m_scaleLeft = 0, m_scaleTop = 0, m_scaleWidth = 0, m_scaleHeight = 0;
    Colour m_backColor = SystemColour::ButtonFace;
    Colour m_foreColor = SystemColour::ButtonText;
    Colour m_fillColor = 0;
    FillStyle m_fillStyle = FillStyle::Transparent;
    int m_drawWidth = 1;
    DrawMode m_drawMode = DrawMode::CopyPen;
    double m_currentX = 0, m_currentY = 0;
    QFont m_font;
    bool m_fontTransparent = true;
};

} // namespace ui
