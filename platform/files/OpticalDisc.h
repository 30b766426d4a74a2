#pragma once
// What is in an optical drive: a disc at all (the drive's status), and
// whether the disc has audio tracks (asked through libcdio; a drive without
// a disc, or a device that cannot be opened, has none).
#include <QString>

namespace optical {

bool DiscReady(const QString &device);
int AudioTrackCount(const QString &device);

} // namespace optical
