#pragma once
// The alarm's volume notice: a small window at the bottom centre of the
// work area that tells the user the alarm clock is running and the
// speakers must be loud enough. It closes itself after seven seconds, at
// the first key or at a click on it or one of its lines.
#include "platform/ui/Form.h"

#include <array>

class QLabel;
class QTimer;

namespace tessivo {

class VolumeMessage : public ui::Form {
    Q_OBJECT
public:
    VolumeMessage();
    ~VolumeMessage() override;

    static constexpr int WindowWidth = 5040;
    static constexpr int WindowHeight = 2190;

    // Label1 to Label4 by number (index 0 unused).
    std::array<QLabel *, 5> Label{};
    QTimer *Timer1; // 7000 ms from the load: the notice closes

protected:
    void Form_Load() override;
    void Form_KeyDown(int &KeyCode, int &Shift) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
};

// The notice while it is loaded, else null.
VolumeMessage *LoadedVolumeMessage();
// Shows the notice (loading it when it is not) and gives it the focus.
VolumeMessage *ShowVolumeMessage();
// Unloads it when it is loaded.
void UnloadVolumeMessage();

} // namespace tessivo
