#pragma once
// The player program's tray menu as its user reads it: every caption in
// order, "-" for a separator, the options' six after "Options".
#include <QStringList>

namespace support {

inline QStringList TrayMenuCaptions()
{
    return {"Open Quorvane",
            "Open Korbelle",
            "Open Audio Playlist",
            "Open Video Playlist",
            "-",
            "Start Music CD Player",
            "Open CD Door",
            "Close CD Door",
            "Start DVD Player",
            "-",
            "Search for a Media File",
            "Audio Mixer Settings",
            "Sound Settings",
            "Internet Web Browser",
            "-",
            "Sleep Timer",
            "Alarm Clock",
            "-",
            "Options",
            "Load Tessivo at log-in?",
            "Place a link to the Tessivo in the applications menu?",
            "Display Splash Screen at StartUp?",
            "Display Help Data in \"Popup Windows\"?",
            "Allow entry and display of picture captions?",
            "Show Song-Change \"Popup Windows\"?",
            "About Quorvane",
            "Exit"};
}

} // namespace support
