#pragma once
// The audio window " Audio": plays the selected sound file of the
// thumbnails (or the search's file) as soon as it opens, and on while it is
// minimised. Its player shows the file's tags, times and status.
#include "quorvane/MediaDisplayWindow.h"

namespace quorvane {

class SingleAudio : public MediaDisplayWindow {
    Q_OBJECT
public:
    SingleAudio();
    ~SingleAudio() override;

    AudioVideoPlayer *AudioPlayer1;

protected:
    void FileLoaded(bool playable) override;
    void Rewrap() override { FileLoaded(true); }
};

} // namespace quorvane
