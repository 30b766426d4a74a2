#pragma once
// Edit > Clear Selection: takes an undo copy of the picture, fills the
// floating selection with the background colour, stamps and drops it, and
// marks the picture changed. Without a selection only the copy is taken.
#include "korbelle/core/actions/PictureCommand.h"

namespace korbelle {

class ClearSelectionCommand : public PictureCommand {
public:
    bool execute(PictureDocument &doc) override;
    UndoCopy undoCopy() const override { return UndoCopy::Picture; }
};

} // namespace korbelle
