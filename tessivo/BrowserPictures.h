#pragma once
// The pictures of the browser's buttons and status images, drawn here. Each
// is a new picture of the given size in pixels on a transparent ground.
#include <QImage>

namespace tessivo::pictures {

enum class BrowserButton {
    NewPage,
    Back,
    Forward,
    Stop,
    Refresh,
    Home,
    Search,
    Find,
    Print,
    Test,
    Options,
    Block,
    Clean,
    MakerSite,
    ClosePage,
    CloseAll,
};

QImage BrowserButtonPicture(BrowserButton kind, int size = 20);
// The connection indicator: connected or not.
QImage ConnectionPicture(bool connected, int size = 16);
// The secure-page indicator: the lock, or nothing.
QImage LockPicture(bool secure, int size = 16);

} // namespace tessivo::pictures
