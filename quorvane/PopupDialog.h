#pragma once
// The small dialogs of the album program that behave like pop-ups (the
// album chooser, the file properties, the MP3 tag editor): loaded out of
// sight, placed by their opener in the main window's client area, and
// closed as soon as another window of the program becomes active. A message
// of their own does not close them.
#include "platform/ui/Form.h"

#include <functional>
#include <memory>

namespace ui {
class LabelControl;
}

namespace quorvane {

class PopupDialog : public ui::Form {
    Q_OBJECT
public:
    // Puts the dialog at left, top twips of the main window's client area
    // (of the screen when there is none).
    void PlaceInMainArea(double left, double top);
    // Shows it and gives it the activation, so that the next window the
    // user activates closes it.
    void ShowActive();

protected:
    // Moves the dialog to `top` twips above the screen's top.
    void PlaceOutOfSight(double top);
    // Shows a message (see MessageSink.h) while the dialog stays open.
    int ShowOwnMessage(const QString &prompt, int buttons, const QString &title = QString());
    // Runs `step` while the dialog stays open whatever window it activates.
    void KeepingOpen(const std::function<void()> &step);

    void Form_Deactivate() override;

    // A label in the dialogs' font.
    std::unique_ptr<ui::LabelControl> MakeLabel(int left, int top, int width, int height, const QString &caption);

private:
    int m_keptOpen = 0;
};

} // namespace quorvane
