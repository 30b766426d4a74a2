#include "korbelle/core/actions/CutCommand.h"

#include "korbelle/core/PictureDocument.h"
#include "korbelle/core/Selection.h"
#include "korbelle/core/actions/CopyCommand.h"

namespace korbelle {

bool CutCommand::execute(PictureDocument &doc)
{
    CopyCommand copy;
    if (!copy.execute(doc))
        return false;
    m_image = copy.image();
    ClearAndDropSelection(doc);
    return true;
}

} // namespace korbelle
