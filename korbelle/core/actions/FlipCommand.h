#pragma once
// Image > Flip Horizontal and Flip Vertical: mirrors the floating selection
// while it shows, else the picture; marks it changed; the undo copy stays.
#include "korbelle/core/actions/PictureCommand.h"

namespace korbelle {

class FlipCommand : public PictureCommand {
public:
    explicit FlipCommand(bool horizontal) : m_horizontal(horizontal) {}
    bool execute(PictureDocument &doc) override;

private:
    bool m_horizontal;
};

} // namespace korbelle
