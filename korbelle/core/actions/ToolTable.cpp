#include "korbelle/core/actions/ToolTable.h"

#include "korbelle/core/DrawingState.h"

namespace korbelle {

namespace {

// The tool made for each button; none yet has one of its own.
std::unique_ptr<Tool> MakeTool(int index)
{
    switch (index) {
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

void ToolTable::setTool(int index, std::unique_ptr<Tool> tool)
{
    if (index >= 0 && index < Size)
        m_tools[size_t(index)] = std::move(tool);
}

ToolTable &DrawingToolTable()
{
    static ToolTable table;
    return table;
}

} // namespace korbelle
