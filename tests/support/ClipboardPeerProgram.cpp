// Another program on the same display, for the tests of the clipboard and
// the settings store across processes:
//   put W H      puts a W x H picture of known pixels (support::NoisePicture's
//                pattern) on the clipboard, says "ready" and keeps it there
//                until its input closes;
//   read FILE    saves the clipboard's picture as FILE (PNG); exit code 1
//                when it holds none;
//   setting KEY  prints the stored value of the setting KEY.
#include "platform/settings/Settings.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QSocketNotifier>
#include <cstdio>
#include <unistd.h>

namespace {

QImage Pattern(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, qRgb((x * 37 + y * 11) & 255, (x * 5 + y * 71) & 255, (x * y * 3 + 7) & 255));
    return picture;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() == 3 && args[0] == QLatin1String("put")) {
        QGuiApplication::clipboard()->setImage(Pattern(args[1].toInt(), args[2].toInt()));
        std::printf("ready\n");
        std::fflush(stdout);
        QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
        QObject::connect(&input, &QSocketNotifier::activated, &app, [&app] {
            char buffer[64];
            if (read(STDIN_FILENO, buffer, sizeof buffer) <= 0)
                app.quit();
        });
        return app.exec();
    }
    if (args.size() == 2 && args[0] == QLatin1String("read")) {
        const QImage picture = QGuiApplication::clipboard()->image();
        if (picture.isNull())
            return 1;
        return picture.save(args[1], "PNG") ? 0 : 2;
    }
    if (args.size() == 2 && args[0] == QLatin1String("setting")) {
        std::printf("%s\n", qPrintable(GetSetting(args[1])));
        return 0;
    }
    std::fprintf(stderr, "usage: put W H | read FILE | setting KEY\n");
    return 3;
}
