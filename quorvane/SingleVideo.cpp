#include "quorvane/SingleVideo.h"

#include "common/ProgramVariables.h"
#include "controls/AudioVideoPlayer.h"
#include "platform/core/Twips.h"
#include "quorvane/core/MediaModule.h"

namespace quorvane {

SingleVideo::SingleVideo()
    : MediaDisplayWindow(2, QStringLiteral("SingleVideo"), QStringLiteral(" Video"), QStringLiteral("VideoPlayer1"))
{
    VideoPlayer1 = Player();
    VideoPlayer1->setChildNo(2);
    VideoPlayer1->OnSelfResize.connect([this](int, int) { VideoPlayer1_OnSelfResize(); });
}

SingleVideo::~SingleVideo() = default;

void SingleVideo::LoadVideo()
{
    CloseFile();
    PageTheList();
    ShowEntry(SelectedVideo);
}

void SingleVideo::ShowFile()
{
    // The movie at its own size first; the window then wraps round it.
    if (windowStateCode() != ui::state::Maximized)
        VideoPlayer1->setMovieSizer(0);
    MediaDisplayWindow::ShowFile();
}

void SingleVideo::FileLoaded(bool playable)
{
    if (windowStateCode() == ui::state::Normal) {
        if (!playable)
            VideoPlayer1->VidSize(3000, 1500);
        WrapAroundPlayer();
    } else {
        ResizeWork();
    }
}

void SingleVideo::VideoPlayer1_OnSelfResize()
{
    // Only the movie's own size is wrapped; a fitted movie follows the window.
    if (VideoPlayer1->MovieSizer() == 0 && windowStateCode() == ui::state::Normal)
        WrapAroundPlayer();
}

void SingleVideo::WrapAroundPlayer()
{
    double width = VideoPlayer1->widthUnits();
    double height = VideoPlayer1->heightUnits();
    // The child area is the limit: a larger movie is shown smaller.
    const double roomWidth = ChildAreaRight() - Left() - FrameWidth() - 2 * Margin;
    const double roomHeight = ChildAreaBottom() - Top() - FrameHeight() - PlayerTop - Margin;
    if (roomWidth > 0 && roomHeight > 0 && width > 0 && height > 0 && (width > roomWidth || height > roomHeight)) {
        const double scale = std::min(roomWidth / width, roomHeight / height);
        VideoPlayer1->setMovieSizer(1);
        VideoPlayer1->VidSize(std::floor(width * scale), std::floor(height * scale));
        width = VideoPlayer1->widthUnits();
        height = VideoPlayer1->heightUnits();
    }
    const double outerWidth = std::max(width + 2 * Margin, RowWidth() + Margin) + FrameWidth();
    const double outerHeight = PlayerTop + height + Margin + FrameHeight();
    MoveWindow(Left(), Top(), outerWidth, outerHeight);
    VideoPlayer1->moveUnits(std::max<double>(Margin, (outerWidth - FrameWidth() - width) / 2), PlayerTop);
}

void SingleVideo::LayoutWork()
{
    const double innerWidth = twips::fromPixelsX(this->width());
    VideoPlayer1->moveUnits(std::max<double>(Margin, (innerWidth - VideoPlayer1->widthUnits()) / 2), PlayerTop);
}

void SingleVideo::ResizeWork()
{
    const double innerWidth = twips::fromPixelsX(this->width());
    const double innerHeight = twips::fromPixelsY(this->height());
    VideoPlayer1->setMovieSizer(1);
    VideoPlayer1->VidSize(innerWidth - 2 * Margin, innerHeight - PlayerTop - Margin);
    VideoPlayer1->moveUnits(std::max<double>(Margin, (innerWidth - VideoPlayer1->widthUnits()) / 2), PlayerTop);
}

} // namespace quorvane
