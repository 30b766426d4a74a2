#pragma once
// What the shared foundation hands to the paint program through the main
// window's window procedure: the system-menu command, the program becoming
// active, a folder change, and the splash's status line.
#include "common/ProgramServices.h"

namespace korbelle {

class KorbelleServices : public ProgramServices {
public:
    bool HandleSystemCommand(std::uint32_t commandId) override;
    void HandleAppActivate() override;
    void HandleFolderChange() override;
    void SetSplashStatus(const QString &text) override;
};

} // namespace korbelle
