#include "korbelle/core/actions/ClearSelectionCommand.h"

#include "korbelle/core/PictureDocument.h"
#include "korbelle/core/Selection.h"
#include "korbelle/core/Undo.h"

namespace korbelle {

bool ClearSelectionCommand::execute(PictureDocument &doc)
{
    TakeUndoCopy(doc, undoCopy());
    if (!doc.SelectArea.shown)
        return false;
    ClearAndDropSelection(doc);
    return true;
}

} // namespace korbelle
