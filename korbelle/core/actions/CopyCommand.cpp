#include "korbelle/core/actions/CopyCommand.h"

#include "korbelle/core/PictureDocument.h"
#include "korbelle/core/actions/SelectAllCommand.h"

namespace korbelle {

bool CopyCommand::execute(PictureDocument &doc)
{
    if (!doc.SelectArea.shown && !SelectAllCommand().execute(doc))
        return false;
    m_image = doc.BufferSelected.image().copy();
    return !m_image.isNull();
}

} // namespace korbelle
