#include "korbelle/core/actions/SelectAllCommand.h"

#include "korbelle/core/PictureDocument.h"
#include "korbelle/core/Selection.h"

namespace korbelle {

bool SelectAllCommand::execute(PictureDocument &doc)
{
    PlaceFrame(doc, doc.SelectArea, QRect(QPoint(0, 0), doc.pictureSize()));
    return LiftSelection(doc);
}

} // namespace korbelle
