#pragma once
// The hidden window that carries the guided tour's character (Agent1): its
// load makes it the tour's host, its closing releases the character, and
// the character's going (the end of the tour, or the user's Hide) leads the
// user on: to the options while they were never saved, else back to the
// thumbnails; then the window closes.
#include "platform/ui/Form.h"

#include <functional>
#include <memory>

namespace speech {
class AnimatedGuide;
class SpeechEngine;
} // namespace speech

namespace quorvane {

class AgentHelp : public ui::Form {
    Q_OBJECT
public:
    AgentHelp();
    ~AgentHelp() override;

    speech::AnimatedGuide *Agent1 = nullptr;

    // How the character's voice is made (the flite voice; tests put a fake).
    static std::function<std::unique_ptr<speech::SpeechEngine>()> VoiceMaker;

    void Agent1_Hide(const QString &characterId, int cause);

protected:
    void Form_Load() override;
    void Form_QueryUnload(int &cancel, int unloadMode) override;
};

} // namespace quorvane
