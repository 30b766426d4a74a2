#include "korbelle/Main.h"

#include "common/MsgBoxEnhanced.h"

namespace korbelle {

int Main()
{
    GlobalMsgBox().MsgBox(QStringLiteral("The Korbelle main window is not there yet."), 48, QStringLiteral("Korbelle"));
    ReleaseGlobalMsgBox();
    return 0;
}

} // namespace korbelle
