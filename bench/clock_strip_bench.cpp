// The sleep timer's moving message strip: the program's CPU while the real
// window shows it for the given seconds (default 30), beside a
// QPropertyAnimation moving a QLabel of the same text, size and speed across
// a panel of the same size. Offscreen unless QT_QPA_PLATFORM says otherwise.
//
//   clock_strip_bench [seconds]
#include "platform/core/Twips.h"
#include "tessivo/SleepTimer.h"
#include "tessivo/core/ClockFrameLogic.h"

#include <QApplication>
#include <QEventLoop>
#include <QFrame>
#include <QLabel>
#include <QPropertyAnimation>
#include <QTimer>

#include <cstdio>
#include <ctime>

namespace {

double cpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// Runs the event loop for `seconds`; answers the CPU seconds it took.
double runFor(int seconds)
{
    const double start = cpuSeconds();
    QEventLoop loop;
    QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
    loop.exec();
    return cpuSeconds() - start;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    twips::setTwipsPerPixel(15, 15);
    const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 30;

    double ours = 0;
    QSize strip, label;
    QString text;
    {
        tessivo::SleepTimer timer;
        timer.Load();
        timer.Show();
        timer.SetStripText(QStringLiteral("Quorvane sleep timer, a text somewhat longer than the strip"));
        strip = timer.Picture2->size();
        label = timer.lblMessage->size();
        text = timer.lblMessage->text();
        runFor(1); // fonts and surfaces made once, not measured
        ours = runFor(seconds);
        timer.Unload();
    }

    // The peer: the same label moved by an animation at the same speed.
    QFrame panel;
    panel.resize(strip);
    QLabel moving(text, &panel);
    moving.resize(label);
    panel.show();
    const double travelPx = strip.width() + label.width();
    const double pxPerSecond = tessivo::clockframe::StripTwipsPerSecond / 15.0;
    QPropertyAnimation animation(&moving, "pos");
    animation.setStartValue(QPoint(strip.width() - 1, 0));
    animation.setEndValue(QPoint(-label.width(), 0));
    animation.setDuration(int(travelPx / pxPerSecond * 1000));
    animation.setLoopCount(-1);
    animation.start();
    runFor(1);
    const double peer = runFor(seconds);

    std::printf("clock_strip_bench: %d s, strip %dx%d px, label %d px wide\n", seconds, strip.width(), strip.height(),
                label.width());
    std::printf("  sleep timer window: %.3f s CPU (%.2f %% of a core)\n", ours, 100.0 * ours / seconds);
    std::printf("  QPropertyAnimation: %.3f s CPU (%.2f %% of a core)\n", peer, 100.0 * peer / seconds);
    std::printf("  ratio: %.2f (goal at most 1.0)\n", peer > 0 ? ours / peer : 0.0);
    return 0;
}
