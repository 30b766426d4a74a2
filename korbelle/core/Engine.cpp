#include "korbelle/core/Engine.h"

#include "korbelle/core/DrawingState.h"
#include "korbelle/core/PictureDocument.h"
#include "korbelle/core/Selection.h"
#include "korbelle/core/actions/ToolTable.h"

#include <algorithm>
#include <cstring>

namespace korbelle {

Colour ToolColour()
{
    const DrawingState &state = Drawing();
    return state.MouseButtonHeld == 1 ? state.SelColor[0] : state.SelColor[1];
}

void PaintAreaMouse(PictureDocument &doc, qint16 &X, qint16 &Y, double &Zoom, bool &DrawingFlag)
{
    const int current = Drawing().CurrentTool;
    if (current != tool::SelectArea && doc.CropArea.shown) {
        doc.CropArea.shown = false;
        doc.viewChanged();
    }
    const Colour pen = ToolColour();
    doc.Buffer.setForeColor(pen);
    doc.BufferSelected.setForeColor(pen);
    if (Tool *branch = DrawingToolTable().tool(current))
        branch->call(doc, ToolCall{X, Y, Zoom, DrawingFlag});
}

ui::Surface &TargetLayer(PictureDocument &doc)
{
    return doc.SelectArea.shown ? doc.BufferSelected : doc.Buffer;
}

QPoint TargetOrigin(const PictureDocument &doc)
{
    return doc.SelectArea.shown ? doc.BufferSelectedRect.topLeft() : QPoint(0, 0);
}

void StampSelection(PictureDocument &doc)
{
    const QImage &selection = doc.BufferSelected.image();
    if (selection.isNull())
        return;
    const QPoint at = doc.BufferSelectedRect.topLeft();
    if ((QRect(at, selection.size()) & QRect(QPoint(0, 0), doc.pictureSize())).isEmpty())
        return;
    doc.Buffer.editPixels(
        [&](ui::PixelRows &rows) { CopyPixels(selection, QPoint(0, 0), rows, at, selection.size()); });
}

void RefreshZoomedView(PictureDocument &doc, int, int, double)
{
    if (doc.SelectArea.shown)
        StampSelection(doc);
    doc.viewChanged();
}

} // namespace korbelle
