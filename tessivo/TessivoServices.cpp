#include "tessivo/TessivoServices.h"

#include "common/ProgramVariables.h"
#include "common/SettingValues.h"
#include "platform/ui/Form.h"
#include "tessivo/Menu.h"
#include "tessivo/MessageRouting.h"
#include "tessivo/core/TessivoModule.h"

#include <QAction>

namespace tessivo {

void OnApplicationActivate()
{
    ShowPopupHelpFlag = SettingBoolean(keys::ShowPopupHelp);
    Menu *menu = Menu::instance();
    if (menu)
        menu->mnuHelp->setChecked(ShowPopupHelpFlag);
    if (auto *window = qobject_cast<ui::Form *>(ActiveForm.data()))
        window->Form_Activate();
    if (menu)
        menu->RunQueue();
}

bool TessivoServices::HandleSystemCommand(std::uint32_t commandId)
{
    // The main window has no commands of its own; what it hears goes to the players.
    PlayerSystemMenuCommand(commandId);
    return false;
}

void TessivoServices::HandleFolderChange()
{
    UpdateSearchTree();
}

void TessivoServices::HandleAppActivate()
{
    OnApplicationActivate();
}

void TessivoServices::SetSplashStatus(const QString &text)
{
    if (Menu *menu = Menu::instance())
        menu->SetSplashMessage(text);
}

} // namespace tessivo
