#pragma once
// The player commands that the system-wide hot keys and the players' own
// context menus give: each acts on the audio player or on the CD player.
// The program installs the real actions; until then they do nothing.
namespace tessivo {

enum class PlayerTarget { Audio, CD };

class PlayerActions {
public:
    virtual ~PlayerActions() = default;
    virtual void Play(PlayerTarget target);
    // Pauses, or resumes what is paused.
    virtual void Pause(PlayerTarget target);
    virtual void Stop(PlayerTarget target);
    // Back to the start of the song or track (on a CD already there: the track before).
    virtual void Rewind(PlayerTarget target);
    virtual void JumpBack(PlayerTarget target);
    virtual void JumpForward(PlayerTarget target);
    // The next song or track.
    virtual void Next(PlayerTarget target);
    // The CD player's step to its next track by its play-sequence option.
    virtual void NextTrackStep();
};

// The installed actions; never null (doing nothing until some are installed).
PlayerActions &Actions();
// Installs the actions (not owned); null restores the ones that do nothing.
void SetPlayerActions(PlayerActions *actions);

} // namespace tessivo
