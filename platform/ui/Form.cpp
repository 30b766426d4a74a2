#include "platform/ui/Form.h"

#include "platform/core/KeyCodes.h"
#include "platform/core/Logging.h"
#include "platform/core/Twips.h"
#include "platform/ui/FrameExtents.h"
#include "platform/ui/Input.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QHash>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>
#include <QWindow>
#include <algorithm>

namespace ui {
class FocusKeeper;
namespace {
QPointer<Form> lastActiveForm;
QPointer<QMdiArea> mdiArea;
QPointer<Form> activeMdiChild; // the MDI child whose sub-window is active

// The window a widget lies in: the nearest form that is a window of its own
// (a top-level window, or a child window in the main window's area); the
// frame of a child window belongs to its form.
Form *formOf(QWidget *w)
{
    for (; w; w = w->parentWidget()) {
        if (auto *form = qobject_cast<Form *>(w); form && form->standsAlone())
            return form;
        if (auto *sub = qobject_cast<QMdiSubWindow *>(w))
            if (auto *form = qobject_cast<Form *>(sub->widget()))
                return form;
    }
    return nullptr;
}

// A widget's name, else its class.
QString nameOf(const QObject *o)
{
    if (!o->objectName().isEmpty())
        return o->objectName();
    const QString type = QString::fromLatin1(o->metaObject()->className());
    return type.mid(type.lastIndexOf(QLatin1Char(':')) + 1);
}

// A widget, the window of its own it lies in and the top-level window.
QString describe(const QObject *o)
{
    if (!o)
        return QStringLiteral("none");
    QString text = nameOf(o);
    if (const auto *w = qobject_cast<const QWidget *>(o); w && w->window() != w) {
        const Form *form = formOf(const_cast<QWidget *>(w));
        if (form && form != w && form != w->window())
            text += QStringLiteral(" in ") + nameOf(form);
        text += QStringLiteral(" in ") + nameOf(w->window());
    }
    return text;
}

QString screenRect(const QWidget *w)
{
    const QPoint at = w->mapToGlobal(QPoint(0, 0));
    return QStringLiteral("%1,%2 %3x%4").arg(at.x()).arg(at.y()).arg(w->width()).arg(w->height());
}

// Where a window lies on the screen, its inside and the control lowest and
// furthest right in it (of those the inside shows at least in part), each
// time it becomes active, moves or changes size.
void traceGeometry(const char *what, const Form *form)
{
    if (!lcFocus().isDebugEnabled() || !form->isVisible())
        return;
    const auto mine = [form](const QWidget *w) { return w->isVisible() && formOf(const_cast<QWidget *>(w)) == form; };
    const QWidget *last = nullptr;
    QRect lastRect;
    for (const QWidget *w : form->findChildren<QWidget *>()) {
        // The controls themselves: shown, of this window (not of a child
        // window in it), holding no shown widget of this window of their own.
        if (!mine(w))
            continue;
        const QList<QWidget *> inner = w->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        if (std::any_of(inner.begin(), inner.end(), mine))
            continue;
        const QRect r(w->mapTo(form, QPoint(0, 0)), w->size());
        if (!r.intersects(form->rect()))
            continue;
        if (!last || r.bottom() > lastRect.bottom()
            || (r.bottom() == lastRect.bottom() && r.right() > lastRect.right())) {
            last = w;
            lastRect = r;
        }
    }
    qCDebug(lcFocus).noquote() << what << describe(form) << "inside" << screenRect(form) << "last"
                               << (last ? nameOf(last) + QStringLiteral(" ") + screenRect(last)
                                        : QStringLiteral("none"));
}

// Traces the presses, releases and keys each widget receives.
class InputTrace : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ContextMenu:
            if (watched->isWidgetType())
                qCDebug(lcFocus).noquote() << event->type() << describe(watched);
            break;
        default: break;
        }
        return false;
    }
};

// Can take the keyboard focus now.
bool canTakeFocus(const QWidget *w)
{
    return w && w->isVisible() && w->isEnabled() && (w->focusPolicy() != Qt::NoFocus || qobject_cast<const Form *>(w));
}

// The form is the one its window shows as active: the active child window
// of its area, or a window of its own that is shown.
bool isCurrentForm(const Form *form)
{
    if (!form || !form->isVisible())
        return false;
    return form->subWindow() ? form == activeMdiChild : true;
}

} // namespace

// Keeps the keyboard focus in the window the user works in, where Qt would
// let it fall elsewhere: a control that goes out of sight or is disabled for
// a moment (a window laying itself out again) takes the focus out of its
// window to the next control of the whole main window or to none; and a
// window that becomes active again (a message box or dialog closed) gets the
// focus back in the child window it had it in, though Qt would give it to
// the control it had last outside that child, or to the main window itself.
class FocusKeeper : public QObject {
public:
    explicit FocusKeeper(QObject *parent) : QObject(parent)
    {
        connect(qApp, &QApplication::focusChanged, this, &FocusKeeper::focusChanged);
    }

private:
    void focusChanged(QWidget *old, QWidget *now)
    {
        QWidget *window = now ? now->window() : nullptr;
        // The focus comes with the window's activation: another window had it last.
        const bool activation = now && window != m_focusWindow;
        if (now)
            m_focusWindow = window;
        const QPointer<QWidget> remembered = window ? m_last.value(window) : nullptr;
        if (old && (!old->isVisible() || !old->isEnabled()) && (!now || formOf(now) != formOf(old))) {
            if (Form *form = formOf(old); form && isCurrentForm(form) && (!now || now->window() == form->window()))
                keepIn(form, old, now);
        }
        if (activation && remembered && remembered != now && window->isActiveWindow()) {
            Form *form = formOf(remembered);
            if (form && form != now && !form->isAncestorOf(now) && form->window() == window && isCurrentForm(form)) {
                if (canTakeFocus(remembered) && formOf(remembered) == form)
                    remembered->setFocus(Qt::ActiveWindowFocusReason);
                else
                    form->takeFocus(Qt::ActiveWindowFocusReason);
                return;
            }
        }
        // A main window that gets the focus itself passes it to its active child window.
        if (activation && now == window && activeMdiChild && activeMdiChild->window() == window
            && isCurrentForm(activeMdiChild)) {
            activeMdiChild->takeFocus(Qt::ActiveWindowFocusReason);
            return;
        }
        if (now) {
            m_last[window] = now;
            if (Form *form = formOf(now))
                form->m_lastFocus = now;
        }
    }

    // Once the window has laid itself out, unless the focus has gone on
    // from where Qt put it: the control back if it is in sight again, else
    // the form.
    void keepIn(Form *form, QWidget *control, QWidget *placed)
    {
        QTimer::singleShot(0, form,
                           [form, control = QPointer<QWidget>(control), placed = QPointer<QWidget>(placed),
                            wasPlaced = placed != nullptr] {
                               QWidget *focus = QApplication::focusWidget();
                               if (focus != placed || (wasPlaced && !placed))
                                   return;
                               if (!isCurrentForm(form) || !form->window()->isActiveWindow())
                                   return;
                               if (canTakeFocus(control) && formOf(control) == form)
                                   control->setFocus(Qt::OtherFocusReason);
                               else
                                   form->takeFocus(Qt::OtherFocusReason);
                           });
    }

    QPointer<QWidget> m_focusWindow;
    // The control that had the focus last in each window.
    QHash<const QWidget *, QPointer<QWidget>> m_last;
};

namespace {
// Installed with the first window: the focus keeper, and with
// quorvane.focus.debug on a trace of every move of the keyboard focus, of
// the active window and of the input: what the window manager and Qt made
// of a click.
void installWatchers()
{
    static bool installed = false;
    if (installed || !qApp)
        return;
    installed = true;
    new FocusKeeper(qApp);
    KeepInputInOrder();
    if (!lcFocus().isDebugEnabled())
        return;
    qApp->installEventFilter(new InputTrace(qApp));
    QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget *old, QWidget *now) {
        qCDebug(lcFocus).noquote() << "focus" << describe(old) << "->" << describe(now) << "active"
                                   << describe(QApplication::activeWindow());
    });
}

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

protected:
    void moveEvent(QMoveEvent *event) override
    {
        QMdiSubWindow::moveEvent(event);
        if (auto *form = qobject_cast<Form *>(widget()); form && form->activated())
            traceGeometry("placed", form);
    }

    // The frame itself takes no keys: they go to the form inside it (a
    // click on the caption, a window becoming active with nothing in it
    // that takes the focus).
    void focusInEvent(QFocusEvent *event) override
    {
        QMdiSubWindow::focusInEvent(event);
        if (hasFocus())
            if (auto *form = qobject_cast<Form *>(widget()); form && form->isVisible())
                form->takeFocus(event->reason());
    }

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
        // The active child window holds the keyboard focus, as the window
        // it lies in would: the control of it that had it last, unless a
        // click put it on another (the area leaves the focus where it was
        // when no control of the child takes it).
        if (form && form->isVisible() && sub->window()->isActiveWindow()) {
            QWidget *focus = QApplication::focusWidget();
            const bool inside = focus && (focus == sub || sub->isAncestorOf(focus));
            const bool clicked = PressInDelivery() || QGuiApplication::mouseButtons() != Qt::NoButton;
            if (!inside || (!clicked && form->m_lastFocus && focus != form->m_lastFocus))
                form->takeFocus(Qt::ActiveWindowFocusReason);
        }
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
    installWatchers();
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

void Form::takeFocus(Qt::FocusReason reason)
{
    const auto takes = [this](QWidget *w) {
        return w && w != this && isAncestorOf(w) && formOf(w) == this && canTakeFocus(w);
    };
    for (QWidget *last : {m_lastFocus.data(), focusWidget()}) {
        if (takes(last)) {
            last->setFocus(reason);
            return;
        }
    }
    for (QWidget *w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
        if (takes(w) && (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(reason);
            return;
        }
    }
    setFocus(reason);
}

void Form::activateNextChild()
{
    if (!m_subWindow || !mdiArea || mdiArea->activeSubWindow() != m_subWindow)
        return;
    // Once the window has gone: unless another child window became active
    // meanwhile (the one this one opened), or the main window is no longer
    // the active one.
    QTimer::singleShot(0, mdiArea, [area = mdiArea, gone = QPointer<QMdiSubWindow>(m_subWindow)] {
        if (!area || !area->window()->isActiveWindow())
            return;
        QMdiSubWindow *active = area->activeSubWindow();
        if (active && active != gone && active->isVisible())
            return;
        const QList<QMdiSubWindow *> order = area->subWindowList(QMdiArea::ActivationHistoryOrder);
        for (auto it = order.rbegin(); it != order.rend(); ++it) {
            if (*it != gone && (*it)->isVisible()) {
                area->setActiveSubWindow(*it);
                return;
            }
        }
    });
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

QMargins Form::frameMargins() const
{
    if (!isWindow())
        return {};
    const QRect frame = frameGeometry(), inner = geometry();
    if (frame != inner) {
        m_expectedFrame = QMargins(inner.left() - frame.left(), inner.top() - frame.top(),
                                   frame.right() - inner.right(), frame.bottom() - inner.bottom());
        return *m_expectedFrame;
    }
    // Not framed yet (hidden, or shown a moment ago): the frame to come.
    if (!m_expectedFrame)
        m_expectedFrame = RequestFrameExtents(const_cast<Form *>(this)).value_or(QMargins());
    return *m_expectedFrame;
}

QRect Form::outerGeometry() const
{
    const QRect frame = frameGeometry();
    if (!isWindow() || frame != geometry())
        return frame;
    const QMargins margins = frameMargins();
    return QRect(frame.topLeft(), frame.size().grownBy(margins));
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
    const QRect frame = outerGeometry();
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
    // Another kind of window, another frame.
    m_expectedFrame.reset();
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
    if (m_subWindow) {
        // As the child windows of a main window go, the one before comes back.
        if (m_subWindow->isVisible())
            activateNextChild();
        m_subWindow->hide();
    }
    hide();
    // A window hidden is the active one no more: shown again, it is
    // activated again (a child window hears of it from its area), also when
    // a child window became the program's last active one meanwhile.
    if (!m_subWindow) {
        if (lastActiveForm == this)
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
    if (!event->spontaneous() && isWindow())
        takeOwner();
    SurfaceWidget::showEvent(event);
    if (m_outerBeforeShow && !event->spontaneous())
        m_shownAt.start();
    applyOuterPlacement();
}

void Form::takeOwner()
{
    QWindow *handle = windowHandle();
    if (!handle || parentWidget())
        return;
    QWidget *owner = QApplication::activeWindow();
    if (!owner || owner == this)
        owner = lastActiveForm && lastActiveForm != this ? lastActiveForm->window() : nullptr;
    if (owner == this)
        owner = nullptr;
    const bool owned = owner && owner->windowHandle() && (windowModality() != Qt::NonModal || !owner->isEnabled());
    handle->setTransientParent(owned ? owner->windowHandle() : nullptr);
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
    if (m_activated && isWindow())
        traceGeometry("placed", this);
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
    QPointer<Form> alive(this);
    Form_Activate();
    if (alive)
        traceGeometry("activated", this);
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
    // A window disabled while it waits on a window of its own passes a
    // click on it on to that window, as the user expects of a program that
    // waits on a dialog.
    if (event->type() == QEvent::ActivationChange && isWindow() && isActiveWindow() && !isEnabled() && windowHandle()) {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w != this && w->isVisible() && w->windowHandle()
                && w->windowHandle()->transientParent() == windowHandle()) {
                w->raise();
                w->activateWindow();
                break;
            }
        }
    }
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
    if (m_activated)
        traceGeometry("placed", this);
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
