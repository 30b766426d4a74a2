#include "korbelle/core/actions/PasteCommand.h"

#include "korbelle/core/DrawingState.h"
#include "korbelle/core/Engine.h"
#include "korbelle/core/PictureDocument.h"
#include "korbelle/core/Selection.h"

#include <algorithm>

namespace korbelle {

bool PasteCommand::execute(PictureDocument &doc)
{
    if (m_picture.isNull())
        return false;
    RefreshZoomedView(doc, 0, 0, doc.ZoomFactor);
    const int k = std::max(1, nearest(doc.ZoomFactor / 100.0));
    const QRect rect(QPoint(nearest(double(m_corner.x()) / k), nearest(double(m_corner.y()) / k)), m_picture.size());
    doc.BufferSelectedRect = rect;
    doc.BufferSelected.setImage(m_picture.convertToFormat(QImage::Format_RGB32));
    const double px = doc.Buffer.currentX() - rect.x(), py = doc.Buffer.currentY() - rect.y();
    doc.BufferSelected.setCurrentX(px);
    doc.BufferSelected.setCurrentY(py);
    // What lies under it is kept, not the background colour.
    KeepBackground(doc);
    doc.SelectedBack.setCurrentX(px);
    doc.SelectedBack.setCurrentY(py);
    PlaceFrame(doc, doc.SelectArea, rect);
    doc.SelectionOrigin = QPoint(nearest(doc.SelectArea.rect.x()), nearest(doc.SelectArea.rect.y()));
    RefreshZoomedView(doc, 0, 0, doc.ZoomFactor);
    doc.Dirty = true;
    return true;
}

} // namespace korbelle
