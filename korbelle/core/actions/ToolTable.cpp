#include "korbelle/core/actions/ToolTable.h"
#include "korbelle/core/actions/TextTool.h"

#include "korbelle/core/DrawingState.h"
#include "korbelle/core/actions/BrushTools.h"
#include "korbelle/core/actions/CircleTool.h"
#include "korbelle/core/actions/CropTool.h"
#include "korbelle/core/actions/CursorTool.h"
#include "korbelle/core/actions/EraserTool.h"
#include "korbelle/core/actions/FillTools.h"
#include "korbelle/core/actions/GradientTool.h"
#include "korbelle/core/actions/PenTool.h"
#include "korbelle/core/actions/RectangleTool.h"
#include "korbelle/core/actions/SelectAreaTool.h"

namespace korbelle {

namespace {

// The tool made for each button; the others run the common steps only.
std::unique_ptr<Tool> MakeTool(int index)
{
    switch (index) {
    case tool::Cursor: return std::make_unique<CursorTool>();
    case tool::Pen: return std::make_unique<PenTool>();
    case tool::SelectArea: return std::make_unique<SelectAreaTool>();
    case tool::Crop: return std::make_unique<CropTool>();
    case tool::Rectangle: return std::make_unique<RectangleTool>();
    case tool::Circle: return std::make_unique<CircleTool>();
    case tool::Eraser: return std::make_unique<EraserTool>();
    case tool::FloodFill: return std::make_unique<FloodFillTool>();
    case tool::Gradient: return std::make_unique<GradientTool>();
    case tool::Airbrush: return std::make_unique<AirbrushTool>();
    case tool::Eyedropper: return std::make_unique<EyedropperTool>();
    case tool::Brighten: return std::make_unique<BrightenTool>();
    case tool::Blur: return std::make_unique<BlurTool>();
    case tool::Text: return std::make_unique<TextTool>();
    default: return nullptr;
    }
}

} // namespace

ToolTable::ToolTable()
{
    for (int i = 0; i < Size; ++i)
        m_tools[size_t(i)] = MakeTool(i);
}

Tool *ToolTable::tool(int index) const
{
    return index >= 0 && index < Size ? m_tools[size_t(index)].get() : nullptr;
}

std::unique_ptr<Tool> ToolTable::setTool(int index, std::unique_ptr<Tool> tool)
{
    if (index < 0 || index >= Size)
        return nullptr;
    std::swap(m_tools[size_t(index)], tool);
    return tool;
}

ToolTable &DrawingToolTable()
{
    static ToolTable table;
    return table;
}

} // namespace korbelle
