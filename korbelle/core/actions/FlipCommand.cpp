#include "korbelle/core/actions/FlipCommand.h"

#include "korbelle/core/Engine.h"
#include "korbelle/core/PictureDocument.h"
#include "platform/ui/Surface.h"

namespace korbelle {

bool FlipCommand::execute(PictureDocument &doc)
{
    ui::Surface &layer = TargetLayer(doc);
    if (layer.image().isNull())
        return false;
    layer.setImage(layer.image().mirrored(m_horizontal, !m_horizontal));
    RefreshZoomedView(doc, 0, 0, doc.ZoomFactor);
    doc.Dirty = true;
    return true;
}

} // namespace korbelle
