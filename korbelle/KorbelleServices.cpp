#include "korbelle/KorbelleServices.h"

#include "korbelle/PaintModule.h"

namespace korbelle {

bool KorbelleServices::HandleSystemCommand(std::uint32_t commandId)
{
    return HandleSystemMenuCommand(commandId);
}

void KorbelleServices::HandleAppActivate()
{
    AppActivateHook();
}

void KorbelleServices::HandleFolderChange()
{
    RefreshSaveDialogFolders();
}

void KorbelleServices::SetSplashStatus(const QString &text)
{
    korbelle::SetSplashStatus(text);
}

} // namespace korbelle
