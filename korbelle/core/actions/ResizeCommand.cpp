#include "korbelle/core/actions/ResizeCommand.h"

#include "korbelle/core/Engine.h"
#include "korbelle/core/ImageSizeModel.h"
#include "korbelle/core/PaintShell.h"
#include "korbelle/core/PictureDocument.h"

namespace korbelle {

bool ResizeCommand::execute(PictureDocument &doc)
{
    if (!ImageSizeModel::Acceptable(m_size))
        return false;
    // A floating selection stays where it is, at the picture's scale.
    if (doc.SelectArea.shown) {
        RefreshZoomedView(doc, 0, 0, doc.ZoomFactor);
        doc.SelectArea.shown = false;
    }
    const QImage kept = doc.Buffer.image();
    const QSize from = kept.size();
    if (from != m_size) {
        const bool shrinks = m_size.width() < from.width() || m_size.height() < from.height();
        QImage scaled =
            kept.scaled(m_size, Qt::IgnoreAspectRatio, shrinks ? Qt::SmoothTransformation : Qt::FastTransformation);
        if (scaled.isNull())
            return false; // no memory for it: the picture stays
        if (!doc.setPicture(std::move(scaled)))
            return false;
    }
    doc.FitPaintAreaToZoom();
    Shell().RealignZoom(doc, -1, -1);
    RefreshZoomedView(doc, 0, 0, doc.ZoomFactor);
    doc.Dirty = true;
    return true;
}

} // namespace korbelle
