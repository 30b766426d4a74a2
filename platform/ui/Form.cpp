#include "platform/ui/Form.h"

#include "platform/core/KeyCodes.h"
#include "platform/core/Twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QShowEvent>
#include <QWindow>

namespace ui {
namespace {
QPointer<Form> lastActiveForm;
QPointer<QMdiArea> mdiArea;
QPointer<Form> activeMdiChild; // the MDI child whose sub-window is active

// The sub-window of one form; it lets the form know when it goes first.
class FormSubWindow : public QMdiSubWindow {
public:
    FormSubWindow(Form *form, QPointer<QMdiSubWindow> &slot) : m_slot(&slot)
    {
        setAttribute(Qt::WA_DeleteOnClose, false);
        setWidget(form);
        slot = this;
    }
    ~FormSubWindow() override
    {
        if (m_slot)
            *m_slot = nullptr;
    }
    // The form goes first.
    void release() { m_slot = nullptr; }

private:
    QPointer<QMdiSubWindow> *m_slot;
};
} // namespace

// After a press that may drag its window: past the drag distance with the
// button still held the drag starts; a release first ends the watch.
class DragStart : public QObject {
public:
    DragStart(Form *form, QPoint press) : QObject(form), m_form(form), m_press(press)
    {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonRelease) {
            deleteLater();
            qApp->removeEventFilter(this);
        } else if (event->type() == QEvent::MouseMove) {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            if (mouse->buttons() == Qt::NoButton) {
                deleteLater();
                qApp->removeEventFilter(this);
            } else if ((mouse->globalPosition().toPoint() - m_press).manhattanLength()
                       >= QApplication::startDragDistance()) {
                qApp->removeEventFilter(this);
                deleteLater();
                m_form->startDrag(m_press, mouse->globalPosition().toPoint());
            }
        }
        return false;
    }

private:
    Form *m_form;
    QPoint m_press;
};

// The area's active sub-window is the active MDI child: the child before it
// is deactivated, the new one activated. The main window itself is not
// deactivated by its children.
class MdiActivation {
public:
    static void subWindowActivated(QMdiSubWindow *sub)
    {
        // No active sub-window: the last child was unloaded or hidden.
        Form *form = sub ? qobject_cast<Form *>(sub->widget()) : nullptr;
        if (!form || !form->m_loaded || (form == activeMdiChild && form->m_activated))
            return;
        QPointer<Form> previous = activeMdiChild;
        activeMdiChild = form;
        if (previous && previous != form)
            Form::runDeactivate(previous);
        form->runActivate();
    }
};

void SetMdiArea(QMdiArea *area)
{
    if (mdiArea)
        QObject::disconnect(mdiArea, &QMdiArea::subWindowActivated, nullptr, nullptr);
    mdiArea = area;
    activeMdiChild = nullptr;
    if (area)
        QObject::connect(area, &QMdiArea::subWindowActivated, area, &MdiActivation::subWindowActivated);
}

QMdiArea *MdiArea()
{
    return mdiArea;
}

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
    if (m_subWindow) {
        static_cast<FormSubWindow *>(m_subWindow.data())->release();
        m_subWindow->hide();
        m_subWindow->deleteLater();
    }
}

QMdiSubWindow *Form::subWindow() const
{
    return m_subWindow.data();
}

double Form::Left() const
{
    return m_subWindow ? twips::fromPixelsX(m_subWindow->x()) : leftUnits();
}

double Form::Top() const
{
    return m_subWindow ? twips::fromPixelsY(m_subWindow->y()) : topUnits();
}

double Form::Width() const
{
    return m_subWindow ? twips::fromPixelsX(m_subWindow->width()) : widthUnits();
}

double Form::Height() const
{
    return m_subWindow ? twips::fromPixelsY(m_subWindow->height()) : heightUnits();
}

void Form::enterMdiArea()
{
    if (!m_mdiChild || m_subWindow || !mdiArea)
        return;
    const QRect placed = geometry();
    auto *sub = new FormSubWindow(this, m_subWindow);
    setStandsAlone(true);
    applySubWindowFlags();
    // The area places a new child where it finds room for it: for the size
    // it will have (within the area), not for the little size of a fresh
    // sub-window, which fits at an edge the child then reaches far beyond.
    sub->resize(placed.size().boundedTo(mdiArea->viewport()->size()));
    mdiArea->addSubWindow(sub);
    sub->resize(placed.size());
}

void Form::applySubWindowFlags()
{
    if (!m_subWindow)
        return;
    Qt::WindowFlags flags = Qt::SubWindow;
    switch (m_borderStyle) {
    case border::None: flags |= Qt::FramelessWindowHint; break;
    case border::FixedSingle:
    case border::FixedDialog:
    case border::FixedToolWindow:
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                 | Qt::WindowCloseButtonHint;
        break;
    default: break;
    }
    m_subWindow->setWindowFlags(flags);
}

Form *Form::lastActive()
{
    return lastActiveForm.data();
}

void Form::Move(double left, std::optional<double> top, std::optional<double> width, std::optional<double> height)
{
    if (m_subWindow) {
        m_subWindow->setGeometry(twips::toPixelsX(left), twips::toPixelsY(top.value_or(Top())),
                                 std::max(0, twips::toPixelsX(width.value_or(Width()))),
                                 std::max(0, twips::toPixelsY(height.value_or(Height()))));
        return;
    }
    moveUnits(left, top.value_or(Top()), width, height);
    // A hidden window's frame is not known yet: the outer size is made good
    // when it shows.
    if (!isVisible())
        m_outerBeforeShow = QRectF(Left(), Top(), width.value_or(Width()), height.value_or(Height()));
}

void Form::centreOnScreen()
{
    if (m_subWindow) {
        const QWidget *area = m_subWindow->parentWidget();
        if (area)
            m_subWindow->move((area->width() - m_subWindow->width()) / 2, (area->height() - m_subWindow->height()) / 2);
        return;
    }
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
    if (m_subWindow) {
        applySubWindowFlags();
        return;
    }
    const bool visible = isVisible();
    Qt::WindowFlags flags = windowFlags() & Qt::WindowStaysOnTopHint;
    switch (m_borderStyle) {
    case border::None: flags |= Qt::Window | Qt::FramelessWindowHint; break;
    case border::FixedToolWindow:
    case border::SizableToolWindow: flags |= Qt::Tool; break;
    case border::FixedDialog: flags |= Qt::Dialog; break;
    default: flags |= Qt::Window; break;
    }
    m_reflagging = true;
    setWindowFlags(flags);
    if (visible)
        show();
    m_reflagging = false;
}

int Form::windowStateCode() const
{
    const Qt::WindowStates s = m_subWindow ? m_subWindow->windowState() : windowState();
    if (s & Qt::WindowMinimized)
        return state::Minimized;
    if (s & Qt::WindowMaximized)
        return state::Maximized;
    return state::Normal;
}

void Form::setWindowStateCode(int code)
{
    QWidget *window = m_subWindow ? static_cast<QWidget *>(m_subWindow.data()) : this;
    Qt::WindowStates s = window->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized);
    if (code == state::Minimized)
        s |= Qt::WindowMinimized;
    else if (code == state::Maximized)
        s |= Qt::WindowMaximized;
    window->setWindowState(s);
}

bool Form::onTop() const
{
    return windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

void Form::setOnTop(bool on)
{
    if (on == onTop() || m_subWindow)
        return;
    const bool visible = isVisible();
    if (QWindow *handle = windowHandle(); visible && handle) {
        // A window on show keeps its place and its keyboard focus: new
        // flags through the widget would hide and show it again, and a
        // window shown again is not activated by the window manager.
        const Qt::WindowFlags flags =
            on ? windowFlags() | Qt::WindowStaysOnTopHint : windowFlags() & ~Qt::WindowStaysOnTopHint;
        overrideWindowFlags(flags);
        handle->setFlags(flags);
        return;
    }
    m_reflagging = true;
    setWindowFlag(Qt::WindowStaysOnTopHint, on);
    if (visible)
        show();
    m_reflagging = false;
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
    enterMdiArea();
    Form_Load();
}

void Form::Show(bool modal)
{
    Load();
    if (!m_loaded)
        return; // the load handler unloaded the window again
    if (!modal || m_subWindow) {
        const bool appearing = !isVisible();
        show();
        // Shown, a window becomes the active one. A window manager focuses
        // a new window of its own accord, but not a tool window.
        if (appearing && !m_subWindow && windowFlags().testFlag(Qt::Tool)
            && !testAttribute(Qt::WA_ShowWithoutActivating))
            activateWindow();
        if (m_subWindow) {
            m_subWindow->show();
            if (mdiArea)
                mdiArea->setActiveSubWindow(m_subWindow);
        }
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
    if (m_subWindow)
        m_subWindow->hide();
    hide();
    // A window hidden is the active one no more: shown again, it is
    // activated again (a child window hears of it from its area).
    if (!m_subWindow && lastActiveForm == this) {
        lastActiveForm = nullptr;
        runDeactivate(this);
    }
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
    if (activeMdiChild == this)
        activeMdiChild = nullptr;
    m_activated = false; // an unloaded window is not deactivated
    Hide();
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

void Form::showEvent(QShowEvent *event)
{
    SurfaceWidget::showEvent(event);
    if (m_outerBeforeShow && !event->spontaneous())
        m_shownAt.start();
    applyOuterPlacement();
}

void Form::applyOuterPlacement()
{
    // The window manager tells the frame a moment after the window shows;
    // until then the outer size asked for is kept to be made good.
    constexpr int FrameWaitMs = 3000;
    if (!m_outerBeforeShow || !isVisible() || !m_shownAt.isValid())
        return;
    if (m_shownAt.elapsed() > FrameWaitMs || windowStateCode() != state::Normal) {
        m_outerBeforeShow.reset();
        return;
    }
    if (frameGeometry().size() == geometry().size())
        return;
    const QRectF outer = *m_outerBeforeShow;
    m_outerBeforeShow.reset();
    moveUnits(outer.left(), outer.top(), outer.width(), outer.height());
}

void Form::moveEvent(QMoveEvent *event)
{
    SurfaceWidget::moveEvent(event);
    applyOuterPlacement();
}

void Form::hideEvent(QHideEvent *event)
{
    SurfaceWidget::hideEvent(event);
    // New window flags hide the window for a moment: its modal run goes on.
    if (m_modalLoop && !event->spontaneous() && !m_reflagging)
        m_modalLoop->quit();
}

void Form::runActivate()
{
    lastActiveForm = this;
    if (m_activated)
        return;
    m_activated = true;
    Form_Activate();
}

void Form::runDeactivate(Form *form)
{
    if (!form || !form->m_activated)
        return;
    form->m_activated = false;
    if (form->m_loaded)
        form->Form_Deactivate();
}

void Form::changeEvent(QEvent *event)
{
    // An MDI child is activated with its sub-window (MdiActivation).
    if (event->type() == QEvent::ActivationChange && !m_subWindow && isActiveWindow())
        windowActivated();
    // Minimising and restoring keep the window's size here, so no resize
    // event comes; the window's resize handler runs all the same.
    if (event->type() == QEvent::WindowStateChange && !m_subWindow && m_loaded) {
        const auto *change = static_cast<QWindowStateChangeEvent *>(event);
        if ((change->oldState() ^ windowState()) & Qt::WindowMinimized)
            onResize();
    }
    SurfaceWidget::changeEvent(event);
}

void Form::windowActivated()
{
    QPointer<Form> last = lastActiveForm;
    // Coming back from another program runs nothing again.
    if (last == this || (last && last->m_subWindow && last->window() == this && last->m_activated))
        return;
    // Another window of the program was active: it goes, and so does the
    // main window of a child.
    if (last) {
        runDeactivate(last);
        if (last && last->m_subWindow)
            if (auto *main = qobject_cast<Form *>(last->window()); main && main != this)
                runDeactivate(main);
    }
    QPointer<Form> alive(this);
    runActivate();
    // The main window's active child is active again with it.
    if (alive && mdiArea && mdiArea->window() == this && activeMdiChild && activeMdiChild->m_loaded)
        activeMdiChild->runActivate();
}

void Form::onResize()
{
    applyOuterPlacement();
    Form_Resize();
    SurfaceWidget::onResize();
}

// Keys of the form itself (no control has the focus).
void Form::keyPressEvent(QKeyEvent *event)
{
    // A control's key that comes on to the window was seen by the preview.
    if (m_keyPreview && m_previewed.is(event)) {
        event->accept();
        return;
    }
    SurfaceWidget::keyPressEvent(event);
}

void Form::keyReleaseEvent(QKeyEvent *event)
{
    if (m_keyPreview && m_previewed.is(event)) {
        event->accept();
        return;
    }
    SurfaceWidget::keyReleaseEvent(event);
}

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

namespace {
// The window a widget lies in: the nearest form that is a window of its own
// (a top-level window, or a child window in the main window's area).
Form *formOf(QWidget *w)
{
    for (; w; w = w->parentWidget())
        if (auto *form = qobject_cast<Form *>(w); form && form->standsAlone())
            return form;
    return nullptr;
}
} // namespace

bool Form::PreviewedKey::is(const QKeyEvent *event) const
{
    return this->event == event && timestamp == event->timestamp() && key == event->key() && type == int(event->type());
}

bool Form::eventFilter(QObject *watched, QEvent *event)
{
    // Key preview: keys bound for a control of this window pass the form's
    // handlers first; a handler that zeroes the code stops them. A key goes
    // to the focused control and, when that leaves it, on to the controls
    // holding it: the form sees it once, on its way to the first.
    if (!m_keyPreview || (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease))
        return false;
    auto *w = qobject_cast<QWidget *>(watched);
    if (!w || w == this || formOf(w) != this)
        return false;
    // An open menu keeps its keys (Esc closes the menu, not the window).
    if (qobject_cast<QMenu *>(w->window()))
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    if (m_previewed.is(key))
        return false; // passed on from the control to the ones holding it
    m_previewed = {key, key->timestamp(), key->key(), int(key->type())};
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
    // A click moves nothing: the window follows only once the pointer is
    // dragged with the button held. The window manager, asked to move the
    // window at the press, would go on moving it after a quick release
    // (which it has not seen as the end of the move) until the next click.
    delete m_dragStart.data();
    m_dragStart = new DragStart(this, SurfaceWidget::lastPressGlobal());
}

void Form::startDrag(QPoint pressGlobal, QPoint nowGlobal)
{
    // The window follows the mouse itself until the button is released, the
    // point pressed staying under the pointer. (Handing the move to the
    // window manager would start it late, by the drag distance, and with a
    // release close behind it the manager may miss the end of the move.)
    m_dragging = true;
    m_dragOffset = pressGlobal - frameGeometry().topLeft();
    move(nowGlobal - m_dragOffset);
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
