#pragma once
// The one-level undo of a picture window. The copy remembers what it was
// taken of: the whole picture, or the floating selection with its
// rectangle then. Undo exchanges it with what it was taken of, so the
// pixels displaced become the copy and Undo twice changes nothing.
#include "korbelle/core/actions/PictureCommand.h"

#include <QRect>

namespace korbelle {

class PictureDocument;

// What the undo copy holds.
enum class UndoSource {
    None,      // no copy yet
    Picture,   // the whole picture, size included
    Selection, // the floating selection at `PictureDocument::UndoRect`
};

// Takes the undo copy a command or a press names: of the whole picture, or
// (Target) of the floating selection while its frame shows, else of the
// picture. None takes nothing. No pixels are copied (the layers share).
void TakeUndoCopy(PictureDocument &doc, UndoCopy what);

} // namespace korbelle
