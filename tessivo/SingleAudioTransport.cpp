// The audio player's transport buttons, position slider, continuous play,
// volume and mute.
#include "tessivo/SingleAudio.h"

namespace tessivo {

void SingleAudio::playButton_Click() {}
void SingleAudio::pauseButton_Click() {}
void SingleAudio::stopButton_Click() {}
void SingleAudio::restartButton_Click() {}
void SingleAudio::fbButton_Click() {}
void SingleAudio::ffButton_Click() {}
void SingleAudio::nextButton_Click() {}
void SingleAudio::ejectButton_Click() {}
void SingleAudio::Check1_Click() {}
void SingleAudio::Timer1_Timer() {}
void SingleAudio::Timer2_Timer() {}
void SingleAudio::muteButton_Click() {}
void SingleAudio::SeekToSlider() {}
void SingleAudio::Slider1_GotFocus() {}

} // namespace tessivo
