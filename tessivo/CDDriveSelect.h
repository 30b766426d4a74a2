#pragma once
// The CD drive chooser: a small window without a title bar that asks which
// of several CD drives to play (CdDrives, filled by the caller), by each
// drive's device name ("sr0"). OK, or 7 seconds without input, leaves the
// chosen drive in DriveEntry with CdDriveCancelled False; Cancel and Esc
// set CdDriveCancelled and leave DriveEntry as it was, and so does OK when
// the chosen drive is no longer a CD drive of FileSystem's list. The wait
// starts again at every key, click and change of focus in the window.
#include "platform/ui/Form.h"
#include "tessivo/OwnedWindow.h"
#include "tessivo/PlayerWindows.h"

#include <QStringList>
#include <array>
#include <memory>

class QComboBox;
class QPushButton;
class QTimer;

namespace ui {
class LabelControl;
class LineControl;
} // namespace ui

namespace tessivo {

class CDDriveSelect : public ui::Form {
    Q_OBJECT
public:
    // Inner size, twips (the window has no frame of its own).
    static constexpr int DesignWidth = 2070;
    static constexpr int DesignHeight = 990;
    static constexpr int WaitMs = 7000;

    CDDriveSelect();
    ~CDDriveSelect() override;

    std::unique_ptr<ui::LabelControl> Label3; // "Select CD Drive:"
    QComboBox *DriveList;
    QPushButton *okButton;
    QPushButton *CancelButton;
    QTimer *Timer1;
    // The frame, Line1 to Line4 (index 0 unused).
    std::array<std::unique_ptr<ui::LineControl>, 5> Line;

    void okButton_Click();
    void CancelButton_Click();
    void Timer1_Timer();

    // The drive paths of the list's entries, in its order.
    const QStringList &listedDrives() const { return m_paths; }

protected:
    void Form_Load() override;
    void Form_KeyDown(int &KeyCode, int &Shift) override;

private:
    // Timer1 off, then on: the wait starts again.
    void restartWait();

    QStringList m_paths;
};

// The face through which the main window opens the chooser: a new chooser,
// loaded, for the drives of CdDrives.
class CDDriveSelectWindow : public OwnedWindowFace<PlayerFace, CDDriveSelect> {
public:
    CDDriveSelectWindow();
};

} // namespace tessivo
