#pragma once
// The splash window of the three programs: a borderless picture with
// rounded corners that names the suite, shows the running program's version
// and a status line that the start-up steps overwrite as they go. The
// starting program decides whether it shows (SplashShown) and unloads it
// when its work window is up.
#include "platform/ui/Form.h"

#include <array>
#include <memory>

namespace ui {
class ImageControl;
class LabelControl;
} // namespace ui

class Logo : public ui::Form {
    Q_OBJECT
public:
    // Design size, twips; the rounded corners' ellipse in pixels.
    static constexpr int DesignWidth = 6300;
    static constexpr int DesignHeight = 3600;
    static constexpr int CornerEllipse = 40;

    Logo();
    ~Logo() override;

    // Element 0 the suite's name, 2 the version line (element 1 is unused).
    std::array<std::unique_ptr<ui::LabelControl>, 3> Label;
    std::unique_ptr<ui::LabelControl> Message;
    std::unique_ptr<ui::ImageControl> Image1;
    std::unique_ptr<ui::ImageControl> Image2;
    std::unique_ptr<ui::ImageControl> Image3;

    // Shows the window modeless and runs its activation at once: a splash
    // must be up and drawn before the start-up goes on, whether or not the
    // window system hands it the focus.
    void ShowSplash();
    // Writes a status line and draws it at once (the start-up lets no events run).
    void SetMessage(const QString &text);

    // On top, drawn, then one second's wait without letting events run
    // (measured on a monotonic clock). Runs once per window.
    void Form_Activate() override;

    // How long the activation waits, in milliseconds.
    static int WaitMilliseconds;

protected:
    void Form_Load() override;

private:
    void PaintBackground();
    bool m_activated = false;
};
