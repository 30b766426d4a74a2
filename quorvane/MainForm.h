#pragma once
// The album program's main window " Quorvane": the frame that holds every
// other window of the program in its child-window area. Its load decides
// the splash, opens the data file (the program ends when that fails),
// restores its placement, starts the player program when an alarm is set
// and puts "About Quorvane" on its system menu; its first activation loads
// the thumbnail window; its closing unloads every window, closes the data
// file and stores its placement.
#include "platform/ui/Form.h"

#include <functional>
#include <memory>

class Logo;
class QMdiArea;
class QTimer;
class WorkAreaInfo;

namespace quorvane {

enum class AlbumWindow;

class MainForm : public ui::Form {
    Q_OBJECT
public:
    // The system-menu command of "About Quorvane".
    static constexpr quint32 AboutCommand = 1010;
    // The first-run timer's intervals and the resize timer's, milliseconds.
    static constexpr int FirstRunRecheckMs = 60000;
    static constexpr int ResizeSettleMs = 600;

    MainForm();
    ~MainForm() override;

    // The first-run timer (disabled until the thumbnail window starts it),
    // the resize timer and the system-information control.
    QTimer *Timer1;
    QTimer *Timer2;
    WorkAreaInfo *SysInfo;
    // The client area, which holds the child windows.
    QMdiArea *MdiClient;

    // The form's own state.
    bool FirstRunPending = false;       // from load until the first tick of Timer1
    bool FirstActivation = false;       // from load until the first activation loaded Thumbnails
    bool FocusSelectionPending = false; // from load until an activation focused the selected cell
    bool WasMinimised = false;          // the last resize left the window minimised
    int RecordedHeight = 0;             // outer size at the last activation, twips
    int RecordedWidth = 0;
    int BorderWidth = 0;     // one side frame, twips
    int LastWindowState = 0; // 0 normal or 2 maximised: the last state that was not minimised

    // The load failed (the data file could not be opened): the program ends.
    bool LoadFailed() const { return m_loadFailed; }
    // The splash window while it shows.
    Logo *Splash() const { return m_logo.get(); }

    // Reads and applies the stored placement.
    void RestorePlacement();
    // Measures BorderWidth and FormTitleHeight on the window's frame.
    void MeasureFrame();
    // The first-run timer: offers the guided tour or the options dialog.
    void Timer1_Timer();

    void Form_Activate() override;

    // Narrows a child window that passes the child-window area's right limit
    // and shortens one that passes its bottom limit.
    void SizeForms(ui::Form *f);

    // Ends the program with an exit code (leaves the event loop at once);
    // tests put a recorder here.
    std::function<void(int)> EndProgram;

protected:
    void Form_Load() override;
    void Form_Resize() override;
    void Form_QueryUnload(int &cancel, int unloadMode) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // The layout rebuild after a size change, the resize timer's tick and the
    // reaction to a changed work area.
    virtual void RebuildLayout();
    void Timer2_Timer();
    void SysInfo_SettingChanged(int setting);
    // A child window put back inside the child-window area (MainFormLayout.cpp).
    void KeepFormInside(ui::Form *f);
    // A ".gif" in the picture window refitted; the video window placed.
    void RefitGifPicture();
    void PlaceVideoWindow();

    void DecideSplash();
    void StartPlayerForAlarm();
    void AddSystemMenu();
    // Unloads one dialog that may refuse; false when it did (the closing stops).
    // At the session's end (`sessionEnd`) the dialogs close without asking.
    bool UnloadDialog(AlbumWindow which, bool sessionEnd);
    void UnloadOtherWindows();
    void SavePlacement();
    void CloseSplash();
    void Ending(int exitCode);

    std::unique_ptr<Logo> m_logo;
    bool m_loadFailed = false;
};

// The program's main window while it exists, else null.
MainForm *MainWindow();

} // namespace quorvane
