#pragma once
// A command on a picture (a menu item, a panel button): it works on the
// document and answers whether it acted. Its caller takes the undo copy
// it names before running it.
namespace korbelle {

class PictureDocument;

enum class UndoCopy {
    None,    // the command takes no copy
    Picture, // a copy of the whole picture
    Target,  // a copy of the floating selection while it shows, else of the picture
};

class PictureCommand {
public:
    virtual ~PictureCommand() = default;
    virtual bool execute(PictureDocument &doc) = 0;
    virtual UndoCopy undoCopy() const { return UndoCopy::None; }
};

} // namespace korbelle
