#include "tessivo/PlayerActions.h"

namespace tessivo {

void PlayerActions::Play(PlayerTarget) {}
void PlayerActions::Pause(PlayerTarget) {}
void PlayerActions::Stop(PlayerTarget) {}
void PlayerActions::Rewind(PlayerTarget) {}
void PlayerActions::JumpBack(PlayerTarget) {}
void PlayerActions::JumpForward(PlayerTarget) {}
void PlayerActions::Next(PlayerTarget) {}
void PlayerActions::NextTrackStep() {}

namespace {
PlayerActions *installed = nullptr;
} // namespace

PlayerActions &Actions()
{
    static PlayerActions none;
    return installed ? *installed : none;
}

void SetPlayerActions(PlayerActions *actions)
{
    installed = actions;
}

} // namespace tessivo
