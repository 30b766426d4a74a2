#include "tessivo/FormRoutines.h"

#include "common/FormUtilities.h"
#include "common/MsgBoxEnhanced.h"
#include "common/ProgramVariables.h"
#include "controls/ExplorerTreeView.h"
#include "platform/core/KeyCodes.h"
#include "platform/ui/Form.h"
#include "tessivo/Menu.h"
#include "tessivo/PlayerWindows.h"

#include <QAction>
#include <QFileInfo>

namespace tessivo {

void HandleFormKeyDown(ui::Form *form, int keyCode, int shift, bool, bool refreshFolderTree)
{
    if (shift == 0) {
        switch (keyCode) {
        case vk::Escape:
            if (form)
                form->Unload();
            break;
        case vk::F1 + 4: // F5
            if (refreshFolderTree && form)
                if (auto *tree = form->findChild<ExplorerTreeView *>(QStringLiteral("FolderTree")))
                    tree->Refresh();
            break;
        case vk::F1 + 5: StepVolume(-1); break;
        case vk::F1 + 6: StepVolume(1); break;
        case vk::F1 + 7: ToggleMute(); break;
        default: break;
        }
    } else if (shift == vk::CtrlMask && keyCode == vk::KeyA + ('F' - 'A')) {
        Menu *menu = Menu::instance();
        if (menu && menu->mnuSearch->isEnabled())
            menu->mnuSearch_Click();
    }
}

int ShowFormMessage(ui::Form *form, const QString &prompt, int buttons, const QString &title)
{
    MsgBoxEnhanced &box = GlobalMsgBox();
    if (!form || form->windowStateCode() != ui::state::Minimized)
        box.setStartUpPosition(1);
    const int answer = box.MsgBox(prompt, buttons, title);
    box.setStartUpPosition(2);
    return answer;
}

bool PlaylistEditorStays()
{
    UnloadCancelled = false;
    ui::Form *editor = Windows().PlayList2().loadedForm();
    if (!editor)
        return false;
    editor->Unload();
    if (!UnloadCancelled)
        return false;
    FocusWindow(editor);
    return true;
}

bool MediaFileFound(const QString &path)
{
    const QFileInfo info(path);
    return !path.isEmpty() && info.isFile() && info.isReadable();
}

} // namespace tessivo
