#pragma once
// The video window " Video": plays the selected video of the thumbnails
// (or the search's file) as soon as it opens. The window wraps itself round
// the movie at the movie's own size, within the child area (a larger movie
// is shown smaller, proportions kept); resized or maximised, it fits the
// movie to itself. LoadVideo plays the selected video in the open window.
#include "quorvane/MediaDisplayWindow.h"

namespace quorvane {

class SingleVideo : public MediaDisplayWindow {
    Q_OBJECT
public:
    SingleVideo();
    ~SingleVideo() override;

    AudioVideoPlayer *VideoPlayer1;

    // Loads and plays the selected video (SelectedVideo of VideoFiles).
    void LoadVideo();
    // Wraps the window round the player control after it sized itself.
    void VideoPlayer1_OnSelfResize();

protected:
    void ShowFile() override;
    void FileLoaded(bool playable) override;
    void LayoutWork() override;
    void ResizeWork() override;
    void Rewrap() override { WrapAroundPlayer(); }

private:
    void WrapAroundPlayer();
};

} // namespace quorvane
