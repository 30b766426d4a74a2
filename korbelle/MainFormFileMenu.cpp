// The main window's File menu: its picture commands.
#include "korbelle/MainForm.h"

#include "common/MessageSink.h"
#include "korbelle/KorbelleWindows.h"
#include "platform/ui/Form.h"

namespace korbelle {

void MainForm::NewImage_Click()
{
    Windows().LoadWindow(KorbelleWindow::frmNew);
}

void MainForm::FileOpen_Click()
{
    ShowMessage(QStringLiteral("SaveDialog is not there yet."));
}

void MainForm::mnuIcon_Click()
{
    if (ui::Form *tool = Windows().LoadWindow(KorbelleWindow::IconExtractor))
        tool->Show(false);
}

void MainForm::Save_Click()
{
    ShowMessage(QStringLiteral("SaveDialog is not there yet."));
}

void MainForm::SaveAs_Click()
{
    ShowMessage(QStringLiteral("SaveDialog is not there yet."));
}

} // namespace korbelle
