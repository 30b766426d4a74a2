#pragma once
// Edit > Undo: exchanges the undo copy with what it was taken of. While a
// selection floats, the selection takes a rectangle of its size from the
// copy's corner and is stamped; otherwise a picture copy replaces the
// picture whole (its size too) and a selection copy goes back to its
// rectangle. Without a copy nothing happens.
#include "korbelle/core/actions/PictureCommand.h"

namespace korbelle {

class UndoCommand : public PictureCommand {
public:
    bool execute(PictureDocument &doc) override;
};

} // namespace korbelle
