#include "platform/media/MediaEngine.h"

#include "platform/media/SoundFont.h"

#include <QCoreApplication>
#include <mutex>
#include <vector>
#include <vlc/vlc.h>

namespace media {
namespace {
libvlc_instance_t *instance = nullptr;
QString error;
std::once_flag made;

void makeInstance()
{
    // No X calls of libVLC's own (video comes through the frame callbacks),
    // no title over the video, nothing fetched from the network for a file's
    // tags or cover, no subtitle files picked up beside the movie.
    // MIDI files play through the synthesiser with the General MIDI font found.
    const QByteArray font = "--soundfont=" + SoundFontPath().toLocal8Bit();
    std::vector<const char *> args = {
        "--quiet",
        "--no-xlib",
        "--no-video-title-show",
        "--no-metadata-network-access",
        "--no-sub-autodetect-file",
        "--no-stats",
        "--no-snapshot-preview",
    };
    if (font.size() > int(sizeof("--soundfont=") - 1))
        args.push_back(font.constData());
    instance = libvlc_new(static_cast<int>(args.size()), args.data());
    if (!instance) {
        const char *message = libvlc_errmsg();
        error = message ? QString::fromUtf8(message) : QStringLiteral("libVLC could not be started");
        return;
    }
    // The name the sound server shows for the program's playback.
    QByteArray name = QCoreApplication::applicationName().toUtf8();
    if (name.isEmpty())
        name = "Quorvane";
    libvlc_set_user_agent(instance, name.constData(), name.constData());
    const QByteArray id = "org.quorvane." + name.toLower();
    libvlc_set_app_id(instance, id.constData(), "1.0", name.toLower().constData());
}
} // namespace

libvlc_instance_t *Engine()
{
    std::call_once(made, makeInstance);
    return instance;
}

QString EngineError()
{
    Engine();
    return error;
}

} // namespace media
