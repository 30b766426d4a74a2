#pragma once
// A dialog of the paint program that the main window waits on: shown while
// the main window is disabled, it gives the main window back whenever it
// goes away, and it is loaded once and afterwards only hidden (keeping its
// entries) until the program closes, when it unloads for real.
#include "platform/ui/Form.h"

#include <array>
#include <functional>

class QBoxLayout;
class QPushButton;

namespace korbelle {

class KeptDialog : public ui::Form {
    Q_OBJECT
public:
    using ui::Form::Form;

protected:
    // The "&OK" (1, the default) and "Cancel" (0) buttons `Command1`, in a
    // row at the end of `layout`; a click calls `click` with the index.
    std::array<QPushButton *, 2> AddOkCancel(QBoxLayout *layout, const std::function<void(int)> &click);
    // Hidden (or, while the program closes, unloaded); the main window back.
    void CloseDialog();
    void GiveMainWindowBack();
    // Closed by the user (Esc, the close box): only hidden.
    void Form_QueryUnload(int &cancel, int unloadMode) override;
    void Form_Unload(int &cancel) override;
};

} // namespace korbelle
