#pragma once
// The player commands of the hot keys and of the players' context menus,
// carried out on the audio player (its player control, position slider and
// timer) or on the CD player (its labels, timer, slider, song list and the
// CD routines). Every step that fails is passed over and the next one runs.
#include "tessivo/PlayerActions.h"

#include <optional>

namespace tessivo {

class HotkeyActions : public PlayerActions {
public:
    void Play(PlayerTarget target) override;
    void Pause(PlayerTarget target) override;
    void Stop(PlayerTarget target) override;
    void Rewind(PlayerTarget target) override;
    void JumpBack(PlayerTarget target) override;
    void JumpForward(PlayerTarget target) override;
    void Next(PlayerTarget target) override;
    void NextTrackStep() override;
};

// The player the playback keys act on: the audio player while it is open,
// else the CD player while it is loaded, else none.
std::optional<PlayerTarget> HotkeyTarget();

} // namespace tessivo
