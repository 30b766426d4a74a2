#include "quorvane/core/FileMenu.h"

namespace quorvane {

namespace thumbnails {

namespace {
struct ItemText {
    const char *name;
    const char *caption;
};
constexpr ItemText Items[FileMenuItemCount] = {
    {"mnuRename", "Rename"},
    {"mnuCopy", "Copy"},
    {"mnuMove", "Move"},
    {"mnuDelete", "Delete"},
    {"mnuPaint", "Paint"},
    {"mnuEmail", "E-mail"},
    {"mnuPrint", "Print"},
    {"mnuShoot", "Shoot"},
    {"mnuClipboard", "Clipboard"},
    {"mnuSlideshow", "Slideshow"},
    {"mnuProperties", "Properties"},
    {"mnuMP3", "\"Tag\" Data"},
};
} // namespace

QString FileMenuCaption(FileMenuItem item)
{
    return QString::fromLatin1(Items[item].caption);
}

QString FileMenuName(FileMenuItem item)
{
    return QString::fromLatin1(Items[item].name);
}

FileMenuStates FileMenuStatesFor(FileMenuCell cell, const QString &kindOrExtension, bool albumMode, int totalImages)
{
    FileMenuStates states;
    auto set = [&states](FileMenuItem item, std::optional<bool> visible, std::optional<bool> enabled) {
        states[item] = {visible, enabled};
    };
    // The commands that change the file need it in a folder.
    for (FileMenuItem item : {mnuRename, mnuCopy, mnuMove, mnuDelete})
        set(item, std::nullopt, !albumMode);

    const bool picture =
        cell == FileMenuCell::Picture && kindOrExtension.size() == 1 && QStringLiteral("PIC").contains(kindOrExtension);
    // What a picture of the picture lists offers; everything else hides it.
    for (FileMenuItem item : {mnuPaint, mnuPrint, mnuClipboard})
        set(item, picture, picture);
    states[mnuShoot].visible = picture;
    const bool slideshow = picture && totalImages >= 2;
    set(mnuSlideshow, slideshow, slideshow);

    const bool mpeg = cell == FileMenuCell::Audio
                      && (kindOrExtension == QLatin1String("mp1") || kindOrExtension == QLatin1String("mp2")
                          || kindOrExtension == QLatin1String("mp3"));
    if (cell == FileMenuCell::Audio)
        set(mnuMP3, mpeg, mpeg && !albumMode);
    else
        states[mnuMP3].visible = false;
    return states;
}

} // namespace thumbnails

} // namespace quorvane
