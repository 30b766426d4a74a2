#pragma once
// The slideshow " Slideshow", shown modally from the picture list: a dark
// backdrop over the main window's client area, the picture window on it
// showing the pictures of the list one after another from the selected one
// (deleted entries skipped, round the end again), every Ciferra1 seconds
// (1 to 99, 5 at first). Stop, Esc, or closing the picture window or the
// backdrop ends it: the picture on show becomes the selected one and the
// thumbnail window's Timer1 closes what is left.
#include "common/Background.h"
#include "platform/ui/Form.h"

#include <QPointer>
#include <QRect>
#include <memory>

class Ciferra;
class QPushButton;
class QTimer;

namespace ui {
class LabelControl;
}

namespace quorvane {

// The backdrop's place on the screen while a slideshow runs (pixels), else empty.
QRect SlideshowArea();

class SlideshowController : public ui::Form {
    Q_OBJECT
public:
    // Client size, twips.
    static constexpr int DesignWidth = 2850;
    static constexpr int DesignHeight = 1050;

    SlideshowController();
    ~SlideshowController() override;

    std::unique_ptr<ui::LabelControl> SecondsLabel;
    Ciferra *Ciferra1;
    QPushButton *stopButton;
    QTimer *Timer1;

    // The list entry on show.
    int Current() const { return m_current; }
    Background *Backdrop() const { return m_backdrop; }

    void Timer1_Timer();
    void stopButton_Click();
    void Form_Activate() override;

protected:
    void Form_Load() override;
    void Form_QueryUnload(int &cancel, int unloadMode) override;
    void Form_KeyDown(int &keyCode, int &shift) override;

private:
    // Ends the slideshow once, however it is ended.
    void Finish();
    void ApplySeconds();
    void PlaceOverBackdrop();

    QPointer<Background> m_backdrop;
    int m_current = -1;
    bool m_finished = false;
};

} // namespace quorvane
