#include "platform/ui/Form.h"

#include "platform/core/KeyCodes.h"
#include "platform/core/Twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QWindow>

namespace ui {
namespace {
QPointer<Form> lastActiveForm;
} // namespace

Form::Form(QWidget *parent) : SurfaceWidget(parent, Qt::Window)
{
    setFocusPolicy(Qt::NoFocus);
    applyFlags();
}

Form::~Form()
{
    if (m_modalLoop)
        m_modalLoop->quit();
    if (m_keyPreview)
        qApp->removeEventFilter(this);
}

Form *Form::lastActive()
{
    return lastActiveForm.data();
}

void Form::Move(double left, std::optional<double> top, std::optional<double> width, std::optional<double> height)
{
    moveUnits(left, top.value_or(Top()), width, height);
}

void Form::centreOnScreen()
{
    QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QRect frame = frameGeometry();
    move(area.x() + (area.width() - frame.width()) / 2, area.y() + (area.height() - frame.height()) / 2);
}

void Form::setBorderStyle(int style)
{
    m_borderStyle = style;
    applyFlags();
}

void Form::applyFlags()
{
    const bool visible = isVisible();
    Qt::WindowFlags flags = windowFlags() & Qt::WindowStaysOnTopHint;
    switch (m_borderStyle) {
    case border::None: flags |= Qt::Window | Qt::FramelessWindowHint; break;
    case border::FixedToolWindow:
    case border::SizableToolWindow: flags |= Qt::Tool; break;
    case border::FixedDialog: flags |= Qt::Dialog; break;
    default: flags |= Qt::Window; break;
    }
    setWindowFlags(flags);
    if (visible)
        show();
}

int Form::windowStateCode() const
{
    const Qt::WindowStates s = windowState();
    if (s & Qt::WindowMinimized)
        return state::Minimized;
    if (s & Qt::WindowMaximized)
        return state::Maximized;
    return state::Normal;
}

void Form::setWindowStateCode(int code)
{
    Qt::WindowStates s = windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized);
    if (code == state::Minimized)
        s |= Qt::WindowMinimized;
    else if (code == state::Maximized)
        s |= Qt::WindowMaximized;
    setWindowState(s);
}

bool Form::onTop() const
{
    return windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

void Form::setOnTop(bool on)
{
    if (on == onTop())
        return;
    const bool visible = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, on);
    if (visible)
        show();
}

void Form::setKeyPreview(bool on)
{
    if (on == m_keyPreview)
        return;
    m_keyPreview = on;
    if (on)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

void Form::Load()
{
    if (m_loaded)
        return;
    m_loaded = true;
    Form_Load();
}

void Form::Show(bool modal)
{
    Load();
    if (!m_loaded)
        return; // the load handler unloaded the window again
    if (!modal) {
        show();
        return;
    }
    if (m_modalLoop)
        return;
    setWindowModality(Qt::ApplicationModal);
    show();
    raise();
    activateWindow();
    QEventLoop loop;
    m_modalLoop = &loop;
    QPointer<Form> alive(this);
    loop.exec(QEventLoop::DialogExec);
    if (alive) {
        m_modalLoop = nullptr;
        setWindowModality(Qt::NonModal);
    }
}

void Form::Hide()
{
    hide();
}

bool Form::Unload(int mode)
{
    if (!m_loaded)
        return true;
    return runUnload(mode);
}

bool Form::runUnload(int mode)
{
    if (m_unloading)
        return false;
    m_unloading = true;
    int cancel = 0;
    Form_QueryUnload(cancel, mode);
    if (cancel == 0)
        Form_Unload(cancel);
    m_unloading = false;
    if (cancel != 0)
        return false;
    m_loaded = false;
    endDrag();
    hide();
    if (lastActiveForm == this)
        lastActiveForm = nullptr;
    Unloaded();
    return true;
}

void Form::closeEvent(QCloseEvent *event)
{
    // Closed by the user or the window manager; a window already unloading
    // from code is simply allowed to go.
    if (m_unloading || !m_loaded) {
        event->accept();
        return;
    }
    if (runUnload(unload::FormControlMenu))
        event->accept();
    else
        event->ignore();
}

void Form::hideEvent(QHideEvent *event)
{
    SurfaceWidget::hideEvent(event);
    if (m_modalLoop && !event->spontaneous())
        m_modalLoop->quit();
}

void Form::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && lastActiveForm != this) {
        QPointer<Form> previous = lastActiveForm;
        lastActiveForm = this;
        if (previous)
            previous->Form_Deactivate();
        Form_Activate();
    }
    SurfaceWidget::changeEvent(event);
}

void Form::onResize()
{
    Form_Resize();
    SurfaceWidget::onResize();
}

// Keys of the form itself (no control has the focus).
int Form::onKeyDown(int keyCode, int shift)
{
    Form_KeyDown(keyCode, shift);
    return keyCode == 0 ? 0 : SurfaceWidget::onKeyDown(keyCode, shift);
}

int Form::onKeyPress(int keyAscii)
{
    Form_KeyPress(keyAscii);
    return keyAscii == 0 ? 0 : SurfaceWidget::onKeyPress(keyAscii);
}

int Form::onKeyUp(int keyCode, int shift)
{
    Form_KeyUp(keyCode, shift);
    return keyCode == 0 ? 0 : SurfaceWidget::onKeyUp(keyCode, shift);
}

bool Form::eventFilter(QObject *watched, QEvent *event)
{
    // Key preview: keys bound for a control of this window pass the form's
    // handlers first; a handler that zeroes the code stops them.
    if (!m_keyPreview || (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease))
        return false;
    auto *w = qobject_cast<QWidget *>(watched);
    if (!w || w == this || w->window() != this)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    int code = VirtualKeyFromQt(key->key(), key->modifiers());
    int shift = ShiftState(key->modifiers());
    if (event->type() == QEvent::KeyRelease) {
        if (code != 0) {
            Form_KeyUp(code, shift);
            return code == 0;
        }
        return false;
    }
    if (code != 0) {
        Form_KeyDown(code, shift);
        if (code == 0)
            return true;
    }
    if (int ascii = KeyAsciiOf(key)) {
        Form_KeyPress(ascii);
        if (ascii == 0)
            return true;
    }
    return false;
}

void Form::beginDrag()
{
    if (!isWindow())
        return;
    // Under a window manager the system moves the window; elsewhere the
    // window follows the mouse itself until the button is released.
    if (QWindow *handle = windowHandle(); handle && handle->startSystemMove())
        return;
    m_dragging = true;
    m_dragOffset = SurfaceWidget::lastPressGlobal() - frameGeometry().topLeft();
    grabMouse();
}

void Form::endDrag()
{
    if (m_dragging) {
        m_dragging = false;
        releaseMouse();
    }
}

void Form::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragging) {
        move(event->globalPosition().toPoint() - m_dragOffset);
        event->accept();
        return;
    }
    SurfaceWidget::mouseMoveEvent(event);
}

void Form::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_dragging) {
        move(event->globalPosition().toPoint() - m_dragOffset);
        endDrag();
    }
    SurfaceWidget::mouseReleaseEvent(event);
}

} // namespace ui
