#include "korbelle/core/actions/UndoCommand.h"

#include "korbelle/core/Engine.h"
#include "korbelle/core/PaintShell.h"
#include "korbelle/core/PictureDocument.h"
#include "korbelle/core/Selection.h"
#include "korbelle/core/Undo.h"
#include "platform/ui/Surface.h"

namespace korbelle {

bool UndoCommand::execute(PictureDocument &doc)
{
    const QImage copy = doc.Undo.image();
    if (doc.UndoFrom == UndoSource::None || copy.isNull())
        return false;
    if (doc.SelectArea.shown) {
        // The selection keeps its size; the copy's corner covers it.
        const QImage displaced = doc.BufferSelected.image();
        doc.BufferSelected.editPixels(
            [&](ui::PixelRows &rows) { CopyPixels(copy, QPoint(0, 0), rows, QPoint(0, 0), displaced.size()); });
        doc.Undo.setImage(displaced);
        doc.UndoFrom = UndoSource::Selection;
        doc.UndoRect = doc.BufferSelectedRect;
        RefreshZoomedView(doc, 0, 0, doc.ZoomFactor);
        return true;
    }
    if (doc.UndoFrom == UndoSource::Picture) {
        const QImage displaced = doc.Buffer.image();
        const bool resized = displaced.size() != copy.size();
        doc.Buffer.setImage(copy);
        doc.Undo.setImage(displaced);
        doc.UndoRect = QRect(QPoint(0, 0), displaced.size());
        if (resized) {
            doc.FitPaintAreaToZoom();
            Shell().RealignZoom(doc, -1, -1);
        }
        RefreshZoomedView(doc, 0, 0, doc.ZoomFactor);
        return true;
    }
    // A selection's copy goes back to where the selection was.
    const QRect rect = doc.UndoRect;
    const QImage displaced = doc.Buffer.image().copy(QRect(rect.topLeft(), copy.size()));
    doc.Buffer.editPixels(
        [&](ui::PixelRows &rows) { CopyPixels(copy, QPoint(0, 0), rows, rect.topLeft(), copy.size()); });
    doc.Undo.setImage(displaced);
    RefreshZoomedView(doc, 0, 0, doc.ZoomFactor);
    return true;
}

} // namespace korbelle
