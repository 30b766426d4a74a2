#include "korbelle/core/Undo.h"

#include "korbelle/core/PictureDocument.h"

namespace korbelle {

void TakeUndoCopy(PictureDocument &doc, UndoCopy what)
{
    if (what == UndoCopy::None)
        return;
    if (what == UndoCopy::Target && doc.SelectArea.shown) {
        doc.Undo.setImage(doc.BufferSelected.image());
        doc.UndoFrom = UndoSource::Selection;
        doc.UndoRect = doc.BufferSelectedRect;
        return;
    }
    doc.Undo.setImage(doc.Buffer.image());
    doc.UndoFrom = UndoSource::Picture;
    doc.UndoRect = QRect(QPoint(0, 0), doc.pictureSize());
}

} // namespace korbelle
