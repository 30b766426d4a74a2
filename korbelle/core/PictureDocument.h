#pragma once
// The picture of one picture window, without widgets: its layers, its file,
// the window's state (zoom, changed flag, drawing flag, press point), the
// rubber-band frames and lines the tools show over the view, the mapping of
// view pixels to picture pixels, the view's layout and scroll arithmetic,
// the caption, and the mouse steps that hand each press, drag and release to
// the drawing engine. The picture window shows what this holds (RenderView,
// korbelle/core/ZoomedView.h) and turns its events into these calls; the
// tools work on the same object.
//
// Picture pixels are pixels of `Buffer`; view pixels are pixels of the
// zoomed view (the paint area's inner area), k = ZoomFactor / 100 of them to
// a picture pixel.
#include "korbelle/core/Undo.h"
#include "platform/core/Colours.h"
#include "platform/ui/Surface.h"

#include <QFont>
#include <QLineF>
#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QString>
#include <functional>
#include <optional>

namespace korbelle {

// A rectangle or oval the tools show over the view, in view pixels.
struct ViewFrame {
    QRectF rect;
    bool shown = false;
};

// A line the tools show over the view, in view pixels.
struct ViewLine {
    QLineF line;
    bool shown = false;
};

// The text tool's typing box over the view (the window's TextInput follows
// it): its text, place and size in view pixels of the paint area, font,
// colours and whether it shows.
struct TextBox {
    QString Text;
    QRect Place;
    QFont Font;
    Colour ForeColor = RGB(0, 0, 0);
    Colour BackColor = RGB(255, 255, 255);
    bool Visible = false;
    // The caption of the window's measuring label (lblTextSize), which sizes
    // the box: its text and an "M" while typing, "M" alone when emptied.
    QString SizeCaption = QStringLiteral("M");
};

// The measuring label's size: its caption in the box's font (pixels).
QSize MeasureTextBox(const TextBox &box);

// Where the window's parts go for a client area (pixels), as the window
// lays itself out.
struct ViewLayout {
    QRect hScroll, vScroll, back;
    QPoint paintArea; // the paint area's place in the viewport (outer corner)
    int hMax = 0, vMax = 0;
    int hLargeChange = 0, vLargeChange = 0;
};

class PictureDocument {
public:
    // The layers' resolution: 96 dots per inch.
    static constexpr int DotsPerMeter = 3780;

    PictureDocument();

    // ---- Layers (pixel scale, Format_RGB32).
    ui::Surface Buffer;                     // the picture at its full size
    ui::Surface Undo;                       // the one-level undo copy
    UndoSource UndoFrom = UndoSource::None; // what the copy was taken of
    QRect UndoRect;                         // and where it lay in the picture
    ui::Surface BufferSelected;             // the floating selection's pixels
    ui::Surface SelectedBack;               // what lies under the floating selection
    // The picture's file; empty for a picture never saved (Buffer's Tag).
    QString BufferTag;
    // BufferSelected's place and size in picture pixels.
    QRect BufferSelectedRect;
    // The selection frame's left and top in view pixels, as RealignZoom left it.
    QPoint SelectionOrigin;

    // ---- The window's state.
    QString Tag;                // the window's name: the file path or the new picture's title
    bool Dirty = false;         // changed since last saved
    bool OpenedFile = false;    // came from a file through File Open
    double ZoomFactor = 100;    // 100 to 800 in steps of 100
    bool DrawingFlag = false;   // from a left or right press until the release
    bool ZoomSyncing = false;   // the window itself moves the zoom list
    int PressX = 0, PressY = 0; // the picture pixel of the last press
    // A press on the paint area was seen and its release is still to come.
    // A release without one (its press went elsewhere) is no drawing step.
    bool PressSeen = false;
    // The paint area's inner size as last laid out (the zoomed picture).
    QSize PaintAreaSize;

    // ---- What the tools show over the view.
    ViewFrame SelectArea, CropArea, DrawBox, DrawCircle;
    ViewLine FollowLine, Temp, Temp2;

    // ---- The text tool's box.
    TextBox TextInput;
    // Raised when TextInput changed, for the window's box to follow.
    std::function<void()> onTextInputChanged;
    void textInputChanged() const;

    // Raised whenever what the view shows may have changed.
    std::function<void()> onViewChanged;
    void viewChanged() const;

    // The drawing engine each mouse step calls (points in picture pixels,
    // held to 16 bits); none: nothing is drawn.
    using Engine = std::function<void(PictureDocument &doc, qint16 &x, qint16 &y, double &zoom, bool &drawing)>;
    Engine engine;

    // ---- The picture.
    // A picture from outside (a file, the clipboard): Buffer takes it over
    // as it is (converted to Format_RGB32 if needed), at 96 dpi. A picture
    // handed over (moved in) is not copied; one the caller still shares is
    // copied once when its resolution has to change. One outside the
    // picture limits (korbelle/core/PictureLimits.h) is refused: false, and
    // the picture stays as it was.
    bool setPicture(QImage picture);
    // A new picture of the size, in one colour; false (nothing changes) for
    // a size outside the limits.
    bool newPicture(QSize size, Colour colour);
    QSize pictureSize() const { return Buffer.pixelSize(); }
    // A layer image of the size at 96 dpi, filled with the colour.
    static QImage BlankLayer(QSize size, Colour colour);

    // ---- Coordinates.
    // A view pixel stands for its centre: (x + 1/2) x 100 / z - 1/2 (the
    // unrounded press point).
    QPointF PicturePoint(QPointF view) const;
    // The picture pixel under a view pixel: floor(x x 100 / z).
    QPoint PicturePixel(QPointF view) const;
    // A picture pixel as the engine takes it.
    static qint16 EnginePoint(int value);

    // ---- The caption: the name, " - ", the zoom and "%".
    QString caption() const;
    static QString ZoomText(double zoom);

    // ---- Layout.
    // The zoomed picture's size (the paint area's inner size at this zoom).
    QSize ZoomedSize() const;
    // The paint area takes the zoomed size (after a zoom change).
    void FitPaintAreaToZoom();
    // The window's parts for its client area, scroll bar sizes and values.
    ViewLayout LayOut(QSize client, int hScrollHeight, int vScrollWidth, int hValue, int vValue) const;
    // The frames of the selection and the crop follow the zoom: BufferSelected's
    // rectangle times k; SelectionOrigin takes the selection frame's corner.
    void RealignFrames();

    // ---- The mouse steps (view pixels of the paint area's inner area).
    // A press: the button held, the undo copy (of the selection while its
    // frame shows, else of the picture; shared, no pixels copied), the
    // drawing flag, the press point, then the engine.
    void paintAreaMouseDown(int button, double x, double y);
    // A move: the engine while drawing. Answers the picture pixel under the
    // pointer and, while drawing, the dragged size from the press.
    struct MoveReport {
        QPoint pixel;
        std::optional<QSize> area;
    };
    MoveReport paintAreaMouseMove(double x, double y);
    // A release: as FinishMouseAction, but the select tool leaves the
    // changed flag as it was. A release with no press seen does nothing.
    std::optional<QPointF> paintAreaMouseUp(int button, double x, double y);
    // The changed flag (any tool but the magnifier), the drawing flag
    // cleared, the engine's release step. For the magnifier the paint area
    // takes the new zoom's size and the answer is where the view is to go
    // (fractions of the scroll ranges, RealignZoom's arguments).
    std::optional<QPointF> finishMouseAction(int button, double x, double y);

private:
    void callEngine(QPointF view);
};

} // namespace korbelle
