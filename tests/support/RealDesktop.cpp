#include "tests/support/RealDesktop.h"

#include "tests/support/ProgramProcess.h"
#include "tests/support/Snapshot.h"
#include "tests/support/Waiting.h"
#include "tests/support/XWindows.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>

#include <algorithm>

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
