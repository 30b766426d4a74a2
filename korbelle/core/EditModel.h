#pragma once
// What the Edit menu needs without widgets: its items' states when it
// opens, and the clipboard's picture as a layer takes it.
#include <QImage>

namespace korbelle {

struct EditStates {
    bool Undo = false, Cut = false, Copy = false, Paste = false, PasteSpecial = false, SelectAll = false,
         ClearSelection = false;
    bool operator==(const EditStates &) const = default;
};

// Undo, Cut, Copy and Select All need a picture window; Paste also a picture
// on the clipboard; Paste Special only that; Clear Selection a window with a
// floating selection.
EditStates EditMenuStates(bool windowActive, bool selectionFloats, bool clipboardHasPicture);

// A picture from the clipboard as a layer: Format_RGB32, any alpha laid on
// white. Null for none (or an empty one).
QImage ClipboardLayer(const QImage &picture);

} // namespace korbelle
