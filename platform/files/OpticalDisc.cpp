#include "platform/files/OpticalDisc.h"

#include <QFile>

#include <cdio/cdio.h>
#include <cdio/logging.h>
#include <fcntl.h>
#include <linux/cdrom.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace optical {

namespace {
// libcdio reports every failed probe on stderr; a missing disc is no news.
void quietLog(cdio_log_level_t, const char *) {}

void silenceLibcdio()
{
    static const bool done = [] {
        cdio_log_set_handler(quietLog);
        return true;
    }();
    (void)done;
}
} // namespace

bool DiscReady(const QString &device)
{
    const QByteArray node = QFile::encodeName(device);
    // Non-blocking: the drive must not spin up or close its tray for a question.
    const int fd = ::open(node.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    const int status = ::ioctl(fd, CDROM_DRIVE_STATUS, CDSL_CURRENT);
    ::close(fd);
    return status == CDS_DISC_OK;
}

int AudioTrackCount(const QString &device)
{
    silenceLibcdio();
    const QByteArray node = QFile::encodeName(device);
    CdIo_t *cd = cdio_open(node.constData(), DRIVER_DEVICE);
    if (!cd)
        return 0;
    int audio = 0;
    const track_t first = cdio_get_first_track_num(cd);
    const track_t count = cdio_get_num_tracks(cd);
    if (first != CDIO_INVALID_TRACK && count != CDIO_INVALID_TRACK) {
        for (track_t t = first; t < first + count; ++t) {
            if (cdio_get_track_format(cd, t) == TRACK_FORMAT_AUDIO)
                ++audio;
        }
    }
    cdio_destroy(cd);
    return audio;
}

} // namespace optical
