#include "tests/support/RealDesktop.h"

#include "platform/core/Twips.h"
#include "tests/support/ProgramProcess.h"
#include "tests/support/Snapshot.h"
#include "tests/support/Waiting.h"
#include "tests/support/XWindows.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace support {

namespace {

QString Run(const QString &program, const QStringList &arguments)
{
    QProcess run;
    run.start(program, arguments);
    run.waitForFinished(10000);
    return QString::fromUtf8(run.readAllStandardOutput());
}

// xdotool's coordinates and button numbers.
QStringList At(QPoint screen)
{
    return {QStringLiteral("mousemove"), QString::number(screen.x()), QString::number(screen.y())};
}

// The X server and the manager have seen the events once xdotool returns;
// a few milliseconds let the program's own connection read them too, so
// that the next event never overtakes the program's answer to this one.
void Pause()
{
    Settle(30);
}

// The test's own connection to its X server, and the things it asks there.
xcb_connection_t *Connection()
{
    auto *x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    return connection && !xcb_connection_has_error(connection) ? connection : nullptr;
}

xcb_window_t Root(xcb_connection_t *connection)
{
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

xcb_atom_t Atom(xcb_connection_t *connection, const char *name)
{
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, std::uint16_t(std::strlen(name)), name),
                              nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The 32-bit values of a window's property (windows, atoms, cardinals).
std::vector<std::uint32_t> Property(xcb_connection_t *connection, xcb_window_t window, const char *name)
{
    const xcb_atom_t atom = Atom(connection, name);
    if (atom == XCB_ATOM_NONE)
        return {};
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, 0, window, atom, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024),
                               nullptr),
        &std::free);
    if (!reply || reply->format != 32)
        return {};
    const auto *values = static_cast<const std::uint32_t *>(xcb_get_property_value(reply.get()));
    return std::vector<std::uint32_t>(values, values + xcb_get_property_value_length(reply.get()) / 4);
}

int Field(const QString &text, const QString &label)
{
    const QRegularExpression pattern(QRegularExpression::escape(label) + QStringLiteral(":\\s*(-?\\d+)"));
    const QRegularExpressionMatch match = pattern.match(text);
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

} // namespace

bool WindowManagerRuns()
{
    return !qEnvironmentVariableIsEmpty("SUITE_WINDOW_MANAGER")
           && Run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
                  .contains(QStringLiteral("window id"));
}

void PrepareForDesktop(ProgramProcess &program)
{
    program.setEnvironmentValue(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    program.setEnvironmentValue(QStringLiteral("QT_LOGGING_RULES"),
                                QStringLiteral("tessivo.startup.info=true;korbelle.startup.info=true;"
                                               "quorvane.focus.debug=true"));
}

QStringList VisibleWindowsNamed(const QString &namePattern)
{
    return VisibleWindows(namePattern);
}

QString WaitForWindow(const QString &namePattern, int timeoutMs)
{
    QString found;
    WaitFor(
        [&] {
            const QStringList windows = VisibleWindows(namePattern);
            for (const QString &window : windows) {
                // Framed: the manager has reparented it and placed it.
                if (!FrameGeometry(window).isEmpty()) {
                    found = window;
                    return true;
                }
            }
            return false;
        },
        timeoutMs);
    return found;
}

QString WindowName(const QString &window)
{
    return Xdotool({QStringLiteral("getwindowname"), window});
}

QString ActiveWindow()
{
    return Xdotool({QStringLiteral("getactivewindow")});
}

bool WaitForActiveWindow(const QString &window, int timeoutMs)
{
    return WaitFor([&] { return ActiveWindow() == window; }, timeoutMs);
}

void ActivateWindow(const QString &window)
{
    XdotoolSucceeds({QStringLiteral("windowactivate"), QStringLiteral("--sync"), window});
    Pause();
}

bool WaitForWindowGone(const QString &window, int timeoutMs)
{
    return WaitFor([&] { return InnerGeometry(window).isEmpty(); }, timeoutMs);
}

bool WindowMinimized(const QString &window)
{
    xcb_connection_t *connection = Connection();
    if (!connection)
        return false;
    const xcb_atom_t hidden = Atom(connection, "_NET_WM_STATE_HIDDEN");
    for (std::uint32_t state : Property(connection, window.toUInt(), "_NET_WM_STATE"))
        if (state == hidden)
            return true;
    return false;
}

QStringList StackingOrder()
{
    QStringList order;
    if (xcb_connection_t *connection = Connection())
        for (std::uint32_t window : Property(connection, Root(connection), "_NET_CLIENT_LIST_STACKING"))
            order << QString::number(window);
    return order;
}

bool PopupMenuShown()
{
    xcb_connection_t *connection = Connection();
    if (!connection)
        return false;
    const xcb_atom_t tip = Atom(connection, "_NET_WM_WINDOW_TYPE_TOOLTIP");
    const xcb_atom_t windowClass = XCB_ATOM_WM_CLASS;
    // Pop-ups are not managed: windows of the programs' own straight on the root.
    std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> tree(
        xcb_query_tree_reply(connection, xcb_query_tree(connection, Root(connection)), nullptr), &std::free);
    if (!tree)
        return false;
    const xcb_window_t *children = xcb_query_tree_children(tree.get());
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
        const xcb_window_t window = children[i];
        std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> attributes(
            xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, window), nullptr),
            &std::free);
        if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE || !attributes->override_redirect)
            continue;
        std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometry(
            xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr), &std::free);
        if (!geometry || geometry->width < 16 || geometry->height < 8)
            continue;
        std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> named(
            xcb_get_property_reply(connection,
                                   xcb_get_property(connection, 0, window, windowClass, XCB_ATOM_STRING, 0, 64),
                                   nullptr),
            &std::free);
        if (!named || xcb_get_property_value_length(named.get()) == 0)
            continue;
        const std::vector<std::uint32_t> types = Property(connection, window, "_NET_WM_WINDOW_TYPE");
        if (std::find(types.begin(), types.end(), tip) == types.end())
            return true;
    }
    return false;
}

QRect InnerGeometry(const QString &window)
{
    const QString info = Run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), window});
    if (!info.contains(QStringLiteral("Map State: IsViewable")))
        return {};
    return QRect(Field(info, QStringLiteral("Absolute upper-left X")),
                 Field(info, QStringLiteral("Absolute upper-left Y")), Field(info, QStringLiteral("Width")),
                 Field(info, QStringLiteral("Height")));
}

QRect FrameGeometry(const QString &window)
{
    const QRect inner = InnerGeometry(window);
    if (inner.isEmpty())
        return {};
    // _NET_FRAME_EXTENTS: left, right, top, bottom, set by the manager once it framed the window.
    const QString extents =
        Run(QStringLiteral("xprop"), {QStringLiteral("-id"), window, QStringLiteral("_NET_FRAME_EXTENTS")});
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("=\\s*(\\d+),\\s*(\\d+),\\s*(\\d+),\\s*(\\d+)")).match(extents);
    if (!match.hasMatch())
        return WindowManagerRuns() ? QRect() : inner;
    return inner.adjusted(-match.captured(1).toInt(), -match.captured(3).toInt(), match.captured(2).toInt(),
                          match.captured(4).toInt());
}

void MovePointer(QPoint screen)
{
    XdotoolSucceeds(At(screen));
    Pause();
}

void Press(QPoint screen, int button)
{
    XdotoolSucceeds(At(screen) + QStringList{QStringLiteral("mousedown"), QString::number(button)});
    Pause();
}

void Release(QPoint screen, int button)
{
    XdotoolSucceeds(At(screen) + QStringList{QStringLiteral("mouseup"), QString::number(button)});
    Pause();
}

void Click(QPoint screen, int button)
{
    XdotoolSucceeds(At(screen) + QStringList{QStringLiteral("click"), QString::number(button)});
    Pause();
}

void DoubleClick(QPoint screen)
{
    XdotoolSucceeds(At(screen)
                    + QStringList{QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"),
                                  QStringLiteral("--delay"), QStringLiteral("80"), QStringLiteral("1")});
    Pause();
}

void Drag(QPoint from, QPoint to, int button)
{
    Press(from, button);
    constexpr int steps = 5;
    for (int i = 1; i <= steps; ++i)
        MovePointer(from + (to - from) * i / steps);
    Release(to, button);
}

void TypeText(const QString &text)
{
    XdotoolSucceeds({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), text});
    Pause();
}

void Keys(const QString &combination)
{
    XdotoolSucceeds({QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("30"), combination});
    Pause();
}

QImage GrabScreen(const QRect &area)
{
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    const QImage whole = screen->grabWindow(0).toImage();
    return area.isEmpty() ? whole : whole.copy(area);
}

QString SaveScreenSnapshot(const QString &name, const QRect &area)
{
    return SaveSnapshot(GrabScreen(area), name);
}

bool WaitForScreen(const QRect &area, const std::function<bool(const QImage &)> &holds, int timeoutMs)
{
    return WaitFor([&] { return holds(GrabScreen(area)); }, timeoutMs);
}

int CountRgb(const QImage &image, QRgb rgb)
{
    const QImage picture = image.convertToFormat(QImage::Format_RGB32);
    int count = 0;
    for (int y = 0; y < picture.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            count += (line[x] & 0xFFFFFF) == (rgb & 0xFFFFFF);
    }
    return count;
}

QRect BoundsOfRgb(const QImage &image, QRgb rgb)
{
    const QImage picture = image.convertToFormat(QImage::Format_RGB32);
    int left = picture.width(), right = -1, top = picture.height(), bottom = -1;
    for (int y = 0; y < picture.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            if ((line[x] & 0xFFFFFF) != (rgb & 0xFFFFFF))
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

namespace {

const QRegularExpression &placementLine()
{
    static const QRegularExpression line(QStringLiteral("^quorvane\\.focus: (activated|placed) (\\S+)((?: in \\S+)*) "
                                                        "inside (-?\\d+),(-?\\d+) (\\d+)x(\\d+) last (.*)$"));
    return line;
}

QRect RectOf(const QRegularExpressionMatch &match, int first)
{
    return QRect(match.captured(first).toInt(), match.captured(first + 1).toInt(), match.captured(first + 2).toInt(),
                 match.captured(first + 3).toInt());
}

} // namespace

std::optional<TracedWindow> TracedPlacement(ProgramProcess &program, const QString &form)
{
    static const QRegularExpression control(QStringLiteral("^(.*?) ?(-?\\d+),(-?\\d+) (\\d+)x(\\d+)$"));
    std::optional<TracedWindow> found;
    for (const QString &line : program.errorLines()) {
        const QRegularExpressionMatch match = placementLine().match(line);
        if (!match.hasMatch() || match.captured(2) != form)
            continue;
        TracedWindow window;
        window.child = !match.captured(3).isEmpty();
        window.inside = RectOf(match, 4);
        const QRegularExpressionMatch last = control.match(match.captured(8));
        if (last.hasMatch()) {
            window.lastControl = last.captured(1);
            window.last = RectOf(last, 2);
        }
        found = window;
    }
    return found;
}

int TracedActivations(ProgramProcess &program, const QString &form)
{
    int count = 0;
    for (const QString &line : program.errorLines()) {
        const QRegularExpressionMatch match = placementLine().match(line);
        count += match.hasMatch() && match.captured(1) == QLatin1String("activated") && match.captured(2) == form;
    }
    return count;
}

bool TracedFocusIn(ProgramProcess &program, const QString &form, QString *focus)
{
    static const QRegularExpression line(QStringLiteral("^quorvane\\.focus: focus .* -> (.*) active .*$"));
    QString now;
    for (const QString &each : program.errorLines()) {
        const QRegularExpressionMatch match = line.match(each);
        if (match.hasMatch())
            now = match.captured(1);
    }
    if (focus)
        *focus = now;
    // "<control> in <form> in <main window>": the control and what holds it.
    return now.split(QStringLiteral(" in ")).contains(form);
}

namespace {

std::string Text(const QRect &r)
{
    return QStringLiteral("%1,%2 %3 x %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

// The part of the screen rectangle that managed windows above `window` cover.
bool CoveredAbove(const QString &window, const QRect &area)
{
    const QStringList order = StackingOrder();
    const qsizetype at = order.indexOf(window);
    for (qsizetype i = at + 1; at >= 0 && i < order.size(); ++i) {
        const QRect frame = FrameGeometry(order[i]);
        if (!frame.isEmpty() && frame.intersects(area))
            return true;
    }
    return false;
}

} // namespace

bool OpenDesignedWindow(ProgramProcess &program, const DesignedWindow &window, const std::function<void()> &open,
                        const QString &snapshot, int timeoutMs)
{
    const int before = TracedActivations(program, window.form);
    open();
    if (!WaitFor([&] { return TracedActivations(program, window.form) > before; }, timeoutMs)) {
        ADD_FAILURE() << "no " << window.form.toStdString() << " opened; "
                      << program.errorOutput().right(4000).toStdString();
        return false;
    }
    CheckDesignedWindow(program, window, snapshot);
    return true;
}

void CheckDesignedWindow(ProgramProcess &program, const DesignedWindow &window, const QString &snapshot)
{
    SCOPED_TRACE(window.form.toStdString());
    QString own;
    if (!window.caption.isEmpty()) {
        own = WaitForWindow(window.caption);
        EXPECT_FALSE(own.isEmpty()) << "no window " << window.caption.toStdString();
        EXPECT_TRUE(own.isEmpty() || WaitForActiveWindow(own)) << "not the active window";
    }
    const QSize designed(twips::toPixelsX(window.size.width()), twips::toPixelsY(window.size.height()));
    // The designed sides, within a pixel (twips round to whole pixels).
    const auto near = [&](QSize size) {
        return (designed.width() <= 0 || std::abs(size.width() - designed.width()) <= 1)
               && (designed.height() <= 0 || std::abs(size.height() - designed.height()) <= 1);
    };
    // The inside on the screen: as the manager shows a window of its own,
    // as the trace tells a child window's.
    const auto insideOf = [&](const TracedWindow &traced) {
        return own.isEmpty() ? traced.inside : InnerGeometry(own);
    };
    const auto measured = [&](const TracedWindow &traced) {
        if (window.outer && !own.isEmpty())
            return FrameGeometry(own).size();
        return insideOf(traced).size();
    };
    // The window has settled: its size traced as the manager shows it.
    std::optional<TracedWindow> traced;
    WaitFor(
        [&] {
            traced = TracedPlacement(program, window.form);
            return traced && near(measured(*traced)) && traced->inside.size() == insideOf(*traced).size();
        },
        5000);
    Settle(300);
    traced = TracedPlacement(program, window.form);
    ASSERT_TRUE(traced) << "no placement traced; " << program.errorOutput().right(3000).toStdString();
    // A window of its own without a caption: the active one, of its size.
    // (Where it lies the program may learn only later: the window manager
    // places it after it was activated.)
    if (own.isEmpty() && !traced->child) {
        EXPECT_TRUE(WaitFor(
            [&] {
                own = ActiveWindow();
                return !own.isEmpty() && InnerGeometry(own).size() == traced->inside.size();
            },
            5000))
            << "the window is not the active one";
        traced = TracedPlacement(program, window.form);
    }
    const QRect inside = insideOf(*traced);
    const QSize size = measured(*traced);
    EXPECT_TRUE(near(size)) << (window.outer ? "outside " : "inside ") << size.width() << " x " << size.height()
                            << ", designed " << designed.width() << " x " << designed.height();
    EXPECT_EQ(traced->inside.size(), inside.size())
        << "the window's own inside " << Text(traced->inside) << ", as the manager shows it " << Text(inside);
    if (!own.isEmpty())
        EXPECT_TRUE(FrameGeometry(own).contains(inside));
    // The control lowest and furthest right: inside, and on top there.
    if (!traced->lastControl.isEmpty()) {
        const QRect last = traced->last.translated(inside.topLeft() - traced->inside.topLeft());
        // Within a pixel, as twips round to pixels.
        EXPECT_TRUE(inside.adjusted(-1, -1, 1, 1).contains(last))
            << traced->lastControl.toStdString() << " at " << Text(last) << " is cut by the inside " << Text(inside);
        if (!own.isEmpty())
            EXPECT_FALSE(CoveredAbove(own, last)) << traced->lastControl.toStdString() << " is covered";
    }
    // The keyboard focus on the window or a control of it; a window of its
    // own with no control to take it has it itself (no focus widget).
    QString focus;
    const bool focused = WaitFor(
        [&] {
            return TracedFocusIn(program, window.form, &focus)
                   || (!own.isEmpty() && focus == QLatin1String("none") && ActiveWindow() == own);
        },
        3000);
    EXPECT_TRUE(focused) << "the keyboard focus is on " << focus.toStdString();
    // The pointer off to the screen's corner, where no window lies: the hover
    // help of the control it rests on (the button that opened the window)
    // would hide part of the window in the snapshot.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        MovePointer(screen->geometry().bottomRight());
        Settle(300);
    }
    // Once the window has drawn itself: a window just mapped shows the bare
    // screen (one colour) until its first paint reaches it.
    const QRect shown = own.isEmpty() ? inside : FrameGeometry(own);
    const auto drawn = [](const QImage &image) {
        const QImage picture = image.convertToFormat(QImage::Format_RGB32);
        return !picture.isNull()
               && CountRgb(picture, picture.pixel(picture.width() / 2, picture.height() / 2))
                      < picture.width() * picture.height();
    };
    EXPECT_TRUE(WaitForScreen(shown, drawn, 5000)) << "the window shows nothing";
    SaveScreenSnapshot(snapshot, shown);
}

QRect LowestSelectionBand(const QImage &image, int minWidth)
{
    // The blue runs from (58, 168, 238) to (46, 135, 191) and (49, 145, 204)
    // to (47, 138, 194), its edges darker.
    const auto blue = [](QRgb c) {
        return qRed(c) >= 40 && qRed(c) <= 60 && qGreen(c) >= 120 && qGreen(c) <= 170 && qBlue(c) >= 170
               && qBlue(c) <= 240;
    };
    const QImage picture = image.convertToFormat(QImage::Format_RGB32);
    QRect band;
    for (int y = picture.height() - 1; y >= 0; --y) {
        const auto *line = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
        int left = picture.width(), right = -1;
        for (int x = 0; x < picture.width(); ++x) {
            if (blue(line[x])) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
        if (right - left + 1 >= minWidth)
            band |= QRect(left, y, right - left + 1, 1);
        else if (!band.isEmpty())
            break;
    }
    return band;
}

} // namespace support
