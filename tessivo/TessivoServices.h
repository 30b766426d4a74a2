#pragma once
// What the shared foundation hands to the player program: the program
// becoming active again, the commands of the main window's system menu, the
// folders and drives that change, and the splash window's status line.
#include "common/ProgramServices.h"

namespace tessivo {

// The program became active (or a later start handed a command over):
// the balloon-help option is read again and shown on its tray item, the
// window activated last runs its activation again so that options changed
// meanwhile (also by the album program) take effect, and the commands
// handed over run.
void OnApplicationActivate();

class TessivoServices : public ProgramServices {
public:
    bool HandleSystemCommand(std::uint32_t commandId) override;
    void HandleAppActivate() override;
    void HandleFolderChange() override;
    void SetSplashStatus(const QString &text) override;
};

} // namespace tessivo
