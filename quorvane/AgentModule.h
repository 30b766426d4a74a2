#pragma once
// The guided tour: the character is prepared and introduces itself, then
// the whole tour is issued in one pass from the table HelpFile and the
// character performs it from its queue while the program goes on.
#include <QtGlobal>
#include <functional>

class QWidget;

namespace speech {
class AnimatedGuide;
}

namespace quorvane {

class AgentHelp;

// The tour's host window (its Agent1 loads the character); the flags go.
void SetAgentHostForm(AgentHelp *frm);
// Sound on, the character loaded, placed and shown, the introduction issued
// and waited for (33 seconds, or until the character goes); then the tour
// body over `frm` when it is the thumbnail window, unless the character
// went meanwhile. While a tour is on screen only the sound is seen to.
void StartAgentTour(QWidget *frm);
// The tour body: the windows it would cover close, the picture tab shows,
// "MerlinShown" is set, every line of the tour is issued with its move or
// gesture, then the farewell.
void RunAgentTour(QWidget *frm);
// "Goodbye", a wave, and the character hides.
void EndAgentTour();
// Ends a tour still shown and releases the character.
void ReleaseAgentCharacter();
// Waits up to `seconds` while the character is visible, letting events run.
void AgentWait(int seconds);
// The character of the host, null without one.
speech::AnimatedGuide *AgentCharacter();

namespace agent {
// The steady milliseconds AgentWait measures by (not the time of day);
// null puts back the program's own.
void SetWaitClock(std::function<qint64()> clock);
// The intro's own words, in order (after "Greet" and "RestPose"; "DoMagic1"
// follows the first).
const char *const *IntroLines();
int IntroLineCount();
} // namespace agent

} // namespace quorvane
