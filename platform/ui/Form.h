#pragma once
// A top-level window of the programs: position and size in twips (outer
// frame), caption, border style, window state, keep-on-top, modal and
// modeless Show, and the handlers Load, Activate, Deactivate, Resize,
// QueryUnload and Unload. Activate runs when the window becomes the active
// window of this program; coming back from another program does not run it
// again (the programs do that themselves on application activation).
#include "platform/ui/SurfaceWidget.h"

#include <QElapsedTimer>
#include <QPointer>

class QEventLoop;
class QKeyEvent;
class QMdiArea;
class QMdiSubWindow;

namespace ui {

// Why a window is asked to close (the QueryUnload argument).
namespace unload {
constexpr int FormControlMenu = 0; // the user closed it
constexpr int FormCode = 1;        // the program unloads it
constexpr int AppWindows = 2;      // the session ends
constexpr int AppTaskManager = 3;
constexpr int FormOwner = 5;
} // namespace unload

// Window states.
namespace state {
constexpr int Normal = 0, Minimized = 1, Maximized = 2;
}

// Border styles.
namespace border {
constexpr int None = 0, FixedSingle = 1, Sizable = 2, FixedDialog = 3, FixedToolWindow = 4, SizableToolWindow = 5;
}

// The child-window area of the program's main window. A form marked as an
// MDI child lives in a sub-window of it once loaded; without an area (a
// program that has none, a unit test) it stays a top-level window.
void SetMdiArea(QMdiArea *area);
QMdiArea *MdiArea();

class Form : public SurfaceWidget {
    Q_OBJECT
public:
    explicit Form(QWidget *parent = nullptr);
    ~Form() override;

    // Outer position and size in twips (of the screen; of the child-window
    // area for an MDI child), and the inner size in the form's scale.
    double Left() const;
    double Top() const;
    double Width() const;
    double Height() const;
    void Move(double left, std::optional<double> top = std::nullopt, std::optional<double> width = std::nullopt,
              std::optional<double> height = std::nullopt);
    // Centres the window in the screen's work area.
    void centreOnScreen();

    QString caption() const { return windowTitle(); }
    void setCaption(const QString &text) { setWindowTitle(text); }

    int borderStyle() const { return m_borderStyle; }
    void setBorderStyle(int style);

    int windowStateCode() const;
    void setWindowStateCode(int code);

    bool onTop() const;
    void setOnTop(bool on);

    // An MDI child: set before the form loads. Its window state, position and
    // activation are those of its sub-window; a border style of None gives a
    // sub-window without a frame.
    bool mdiChild() const { return m_mdiChild; }
    void setMdiChild(bool on) { m_mdiChild = on; }
    // The sub-window holding the form, null while it is a top-level window.
    QMdiSubWindow *subWindow() const;

    // Key events of the window's controls reach the form's key handlers first.
    bool keyPreview() const { return m_keyPreview; }
    void setKeyPreview(bool on);

    // Lifecycle.
    bool isLoaded() const { return m_loaded; }
    void Load();
    void Show(bool modal = false);
    void Hide();
    // Asks the window to close (QueryUnload, then Unload); answers whether it closed.
    bool Unload(int mode = unload::FormCode);
    bool isModalShown() const { return m_modalLoop != nullptr; }

    // Moves the window with the mouse until the button is released, as if
    // its caption were dragged (for windows without one).
    void beginDrag();
    bool dragging() const { return m_dragging; }

    // The window that was activated last in this program.
    static Form *lastActive();

    // Handlers: public so that the programs can run a window's activation
    // again when the program as a whole becomes active.
    virtual void Form_Activate() {}
    virtual void Form_Deactivate() {}

    // Raised after the window has unloaded.
    Event<> Unloaded;

protected:
    virtual void Form_Load() {}
    virtual void Form_Resize() {}
    virtual void Form_QueryUnload(int &cancel, int unloadMode)
    {
        Q_UNUSED(cancel);
        Q_UNUSED(unloadMode);
    }
    virtual void Form_Unload(int &cancel) { Q_UNUSED(cancel); }
    // The keys of the form itself, and with keyPreview those of its controls
    // before they get them; a code set to 0 stops the key.
    virtual void Form_KeyDown(int &keyCode, int &shift)
    {
        Q_UNUSED(keyCode);
        Q_UNUSED(shift);
    }
    virtual void Form_KeyPress(int &keyAscii) { Q_UNUSED(keyAscii); }
    virtual void Form_KeyUp(int &keyCode, int &shift)
    {
        Q_UNUSED(keyCode);
        Q_UNUSED(shift);
    }

    void onResize() override;
    int onKeyDown(int keyCode, int shift) override;
    int onKeyPress(int keyAscii) override;
    int onKeyUp(int keyCode, int shift) override;

    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    friend class MdiActivation;
    friend class DragStart;
    bool runUnload(int mode);
    void applyFlags();
    void endDrag();
    // The drag proper, once the pointer has moved from the press.
    void startDrag(QPoint pressGlobal, QPoint nowGlobal);
    void enterMdiArea();
    void applySubWindowFlags();
    // Activation: each Form_Activate is followed by at most one Form_Deactivate.
    void windowActivated();
    void applyOuterPlacement();
    void runActivate();
    static void runDeactivate(Form *form);

    int m_borderStyle = border::Sizable;
    bool m_mdiChild = false;
    QPointer<QMdiSubWindow> m_subWindow;
    // The outer placement asked for before the window system knew the frame.
    std::optional<QRectF> m_outerBeforeShow;
    QElapsedTimer m_shownAt;
    bool m_loaded = false;
    bool m_activated = false;
    bool m_keyPreview = false;
    bool m_unloading = false;
    bool m_dragging = false;
    bool m_reflagging = false; // flags changing: the hide that brings is no close
    QPoint m_dragOffset;
    QPointer<QObject> m_dragStart; // watching for a drag after a press
    QEventLoop *m_modalLoop = nullptr;
    // The key the preview saw last, to see it once on its way up from the control.
    struct PreviewedKey {
        const QEvent *event = nullptr;
        quint64 timestamp = 0;
        int key = 0;
        int type = 0;
        bool is(const QKeyEvent *event) const;
    } m_previewed;
};

} // namespace ui
