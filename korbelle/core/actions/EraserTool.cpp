#include "korbelle/core/actions/EraserTool.h"

#include "korbelle/core/DrawingState.h"
#include "korbelle/core/PictureDocument.h"
#include "korbelle/core/actions/PenTool.h"

namespace korbelle {

void EraserTool::call(PictureDocument &doc, const ToolCall &at)
{
    doc.Buffer.setForeColor(RGB(255, 255, 255));
    doc.BufferSelected.setForeColor(RGB(255, 255, 255));
    FreehandStep(doc, at, nearest(Drawing().settingValue(setting::EraserWidth)));
}

} // namespace korbelle
