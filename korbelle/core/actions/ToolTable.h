#pragma once
// The tools of the fifteen tool buttons, by index. A slot without a tool
// runs only the engine's common steps (the magnifier's always is one: the
// picture window zooms itself). A new tool is one header/source pair and
// one row of MakeTool.
#include "korbelle/core/actions/Tool.h"

#include <array>
#include <memory>

namespace korbelle {

class ToolTable {
public:
    static constexpr int Size = 15;

    // The program's tools.
    ToolTable();

    // The tool of a button; null for an empty slot or an index outside 0 to 14.
    Tool *tool(int index) const;
    // Puts a tool in a slot (null empties it) and answers the one it held;
    // an index outside is ignored (null).
    std::unique_ptr<Tool> setTool(int index, std::unique_ptr<Tool> tool);

private:
    std::array<std::unique_ptr<Tool>, Size> m_tools;
};

// The table the engine dispatches through.
ToolTable &DrawingToolTable();

} // namespace korbelle
