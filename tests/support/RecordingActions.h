#pragma once
// The player program's actions played by a recorder: while it lives, every
// action the hot keys and the players' context menus run is written down in
// `calls` ("Play audio", "Stop CD", "NextTrackStep"). Link tessivo_windows to use it.
#include "tessivo/PlayerActions.h"

#include <QStringList>

namespace support {

class RecordingActions : public tessivo::PlayerActions {
public:
    RecordingActions() { tessivo::SetPlayerActions(this); }
    ~RecordingActions() override { tessivo::SetPlayerActions(nullptr); }
    RecordingActions(const RecordingActions &) = delete;
    RecordingActions &operator=(const RecordingActions &) = delete;

    void Play(tessivo::PlayerTarget t) override { note("Play", t); }
    void Pause(tessivo::PlayerTarget t) override { note("Pause", t); }
    void Stop(tessivo::PlayerTarget t) override { note("Stop", t); }
    void Rewind(tessivo::PlayerTarget t) override { note("Rewind", t); }
    void JumpBack(tessivo::PlayerTarget t) override { note("JumpBack", t); }
    void JumpForward(tessivo::PlayerTarget t) override { note("JumpForward", t); }
    void Next(tessivo::PlayerTarget t) override { note("Next", t); }
    void NextTrackStep() override { calls << QStringLiteral("NextTrackStep"); }

    QStringList calls;

private:
    void note(const char *what, tessivo::PlayerTarget t)
    {
        calls << QString::fromLatin1(what)
                     + (t == tessivo::PlayerTarget::Audio ? QStringLiteral(" audio") : QStringLiteral(" CD"));
    }
};

} // namespace support
