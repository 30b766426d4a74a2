#pragma once
// The thumbnail window's pop-up file menu without widgets: its twelve items
// in their order with their captions, and what a pop-up over a cell does to
// each item's visibility and state. An item a pop-up does not touch keeps
// what the last pop-up gave it.
#include <QString>
#include <array>
#include <optional>

namespace quorvane {

namespace thumbnails {

enum FileMenuItem {
    mnuRename,
    mnuCopy,
    mnuMove,
    mnuDelete,
    mnuPaint,
    mnuEmail,
    mnuPrint,
    mnuShoot,
    mnuClipboard,
    mnuSlideshow,
    mnuProperties,
    mnuMP3,
};
constexpr int FileMenuItemCount = 12;

// The item's caption; `"Tag" Data` for mnuMP3.
QString FileMenuCaption(FileMenuItem item);
// The item's name as its code knows it ("mnuRename").
QString FileMenuName(FileMenuItem item);

// What a pop-up sets of one item; nothing where it leaves the item as it is.
struct FileMenuItemState {
    std::optional<bool> visible;
    std::optional<bool> enabled;
};
using FileMenuStates = std::array<FileMenuItemState, FileMenuItemCount>;

// The cell the menu pops up over.
enum class FileMenuCell { Picture, Video, Audio };

// The items for a pop-up over a cell: `kindOrExtension` is the media kind
// letter of a picture's name ("P", "I", "C", ...) or the lower-case
// extension of an audio file's name; a video cell ignores it. In album mode
// the commands that change files are disabled; the slideshow needs two
// pictures.
FileMenuStates FileMenuStatesFor(FileMenuCell cell, const QString &kindOrExtension, bool albumMode, int totalImages);

} // namespace thumbnails

} // namespace quorvane
