#include "quorvane/SingleAudio.h"

#include "controls/AudioVideoPlayer.h"

namespace quorvane {

SingleAudio::SingleAudio()
    : MediaDisplayWindow(3, QStringLiteral("SingleAudio"), QStringLiteral(" Audio"), QStringLiteral("AudioPlayer1"))
{
    setBorderStyle(ui::border::FixedSingle);
    AudioPlayer1 = Player();
    AudioPlayer1->setChildNo(3);
}

SingleAudio::~SingleAudio() = default;

void SingleAudio::FileLoaded(bool)
{
    const double width = std::max(3000.0 + 2 * Margin, RowWidth() + Margin);
    AudioPlayer1->VidSize(width - 2 * Margin, 1500);
    MoveWindow(Left(), Top(), width + FrameWidth(), PlayerTop + 1500 + Margin + FrameHeight());
}

} // namespace quorvane
