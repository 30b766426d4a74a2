#pragma once
// Edit > Select All: the whole picture becomes the floating selection (a
// selection floating before is dropped where it is); no undo copy.
#include "korbelle/core/actions/PictureCommand.h"

namespace korbelle {

class SelectAllCommand : public PictureCommand {
public:
    bool execute(PictureDocument &doc) override;
};

} // namespace korbelle
