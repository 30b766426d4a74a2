#pragma once
// The magnifier " Magnifier": a small tool window of its own, kept on top,
// that shows the screen round the mouse pointer doubled pixel for pixel,
// taken anew every 100 ms. While the pointer is over the magnifier itself
// the last picture stays; while the window is hidden nothing is taken. On a
// desktop that gives no screen pictures (Wayland, offscreen) it says so
// once and closes.
#include "platform/ui/Form.h"

#include <QImage>
#include <functional>

class QTimer;

namespace ui {
class PictureBox;
}

namespace quorvane {

class Magnifier : public ui::Form {
    Q_OBJECT
public:
    // Client size, twips.
    static constexpr int DesignWidth = 3600;
    static constexpr int DesignHeight = 2400;

    Magnifier();
    ~Magnifier() override;

    ui::PictureBox *Picture1;
    QTimer *Timer1;

    // The screen can be taken on this desktop.
    static bool ScreenGrabAvailable();
    // Takes the screen round `pointer` and shows it doubled.
    void Magnify(QPoint pointer);
    void Timer1_Timer();

protected:
    void Form_Load() override;
    void Form_KeyDown(int &keyCode, int &shift) override;
};

} // namespace quorvane
