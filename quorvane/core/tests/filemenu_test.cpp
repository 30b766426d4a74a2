// The pop-up file menu's items and what a pop-up over each kind of cell
// sets of them, without a menu on screen.
#include "quorvane/core/FileMenu.h"

#include <gtest/gtest.h>

using namespace quorvane;

using namespace thumbnails;

namespace {

// One row of the items' table: V shown, H hidden, E enabled, D disabled, a
// dash left alone; two letters for visible and enabled.
std::string row(const FileMenuStates &states)
{
    std::string out;
    for (const FileMenuItemState &s : states) {
        out += s.visible ? (*s.visible ? 'V' : 'H') : '-';
        out += s.enabled ? (*s.enabled ? 'E' : 'D') : '-';
        out += ' ';
    }
    return out;
}

} // namespace

TEST(FileMenu, ItemsInTheirOrderWithTheirCaptions)
{
    const char *captions[] = {"Rename", "Copy",  "Move",      "Delete",    "Paint",      "E-mail",
                              "Print",  "Shoot", "Clipboard", "Slideshow", "Properties", "\"Tag\" Data"};
    for (int i = 0; i < FileMenuItemCount; ++i)
        EXPECT_EQ(FileMenuCaption(FileMenuItem(i)), QString::fromLatin1(captions[i])) << i;
    EXPECT_EQ(FileMenuName(mnuRename), QStringLiteral("mnuRename"));
    EXPECT_EQ(FileMenuName(mnuMP3), QStringLiteral("mnuMP3"));
}

TEST(FileMenu, APopUpSetsTheItemsOfItsCell)
{
    //                  Rename Copy Move Delete Paint E-mail Print Shoot Clip Slide Prop MP3
    const struct {
        FileMenuCell cell;
        const char *kind;
        bool album;
        int pictures;
        const char *items;
    } cases[] = {
        {FileMenuCell::Picture, "P", false, 2, "-E -E -E -E VE -- VE V- VE VE -- H- "},
        {FileMenuCell::Picture, "I", false, 5, "-E -E -E -E VE -- VE V- VE VE -- H- "},
        {FileMenuCell::Picture, "C", false, 2, "-E -E -E -E VE -- VE V- VE VE -- H- "},
        {FileMenuCell::Picture, "P", false, 1, "-E -E -E -E VE -- VE V- VE HD -- H- "},
        {FileMenuCell::Picture, "P", true, 2, "-D -D -D -D VE -- VE V- VE VE -- H- "},
        {FileMenuCell::Picture, "U", false, 2, "-E -E -E -E HD -- HD H- HD HD -- H- "},
        {FileMenuCell::Picture, "W", true, 2, "-D -D -D -D HD -- HD H- HD HD -- H- "},
        {FileMenuCell::Video, "", false, 9, "-E -E -E -E HD -- HD H- HD HD -- H- "},
        {FileMenuCell::Video, "", true, 9, "-D -D -D -D HD -- HD H- HD HD -- H- "},
        {FileMenuCell::Audio, "mp3", false, 9, "-E -E -E -E HD -- HD H- HD HD -- VE "},
        {FileMenuCell::Audio, "mp1", false, 9, "-E -E -E -E HD -- HD H- HD HD -- VE "},
        {FileMenuCell::Audio, "mp2", true, 9, "-D -D -D -D HD -- HD H- HD HD -- VD "},
        {FileMenuCell::Audio, "wav", false, 9, "-E -E -E -E HD -- HD H- HD HD -- HD "},
        {FileMenuCell::Audio, "cda", true, 9, "-D -D -D -D HD -- HD H- HD HD -- HD "},
    };
    for (const auto &c : cases)
        EXPECT_EQ(row(FileMenuStatesFor(c.cell, QString::fromLatin1(c.kind), c.album, c.pictures)), c.items)
            << int(c.cell) << " " << c.kind << (c.album ? " album" : "") << " " << c.pictures;
}
