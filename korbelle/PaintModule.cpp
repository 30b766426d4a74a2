#include "korbelle/PaintModule.h"

#include "common/FormUtilities.h"
#include "common/Logo.h"
#include "common/MsgBoxEnhanced.h"
#include "common/ProgramVariables.h"
#include "common/SettingValues.h"
#include "common/SystemInfo.h"
#include "common/frmAbout.h"
#include "controls/ExplorerTreeView.h"
#include "korbelle/KorbelleModule.h"
#include "korbelle/KorbelleWindows.h"
#include "platform/core/KeyCodes.h"
#include "platform/presence/Presence.h"
#include "platform/settings/Settings.h"
#include "platform/ui/Form.h"
#include "platform/ui/GraphicControls.h"

#include <QEventLoop>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <memory>

namespace korbelle {

namespace {

Waiter installedWaiter;
std::unique_ptr<Logo> splash;
QPointer<ui::Form> mainWindow;

// Lets the events run for the time; the timer's clock is monotonic, so a
// wait across midnight or a change of the clock still ends on time.
void runEventsFor(int seconds)
{
    if (seconds <= 0)
        return;
    QEventLoop loop;
    QTimer::singleShot(seconds * 1000, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

void WaitSeconds(int seconds)
{
    if (installedWaiter)
        installedWaiter(seconds);
    else
        runEventsFor(seconds);
}

void SetWaiter(Waiter waiter)
{
    installedWaiter = std::move(waiter);
}

void SelectWholeText(QLineEdit *textBox)
{
    SelectAllText(textBox);
}

void PaintFormGradient(ui::SurfaceWidget *form, int red, int green, int blue, int type)
{
    PaintGradient(form, red, green, blue, type);
}

void CloseOnEscape(ui::Form *form, int keyCode, int shift)
{
    if (keyCode != vk::Escape || (shift != 0 && shift != 1) || !form)
        return;
    QPointer<ui::Form> alive(form);
    form->Unload();
    if (shift == 1 && mainWindow && mainWindow != alive)
        mainWindow->Unload();
}

bool IsNTPlatform()
{
    return IsWindowsNT();
}

void RefreshSaveDialogFolders()
{
    ui::Form *dialog = Windows().Window(KorbelleWindow::SaveDialog);
    if (!dialog)
        return;
    if (auto *tree = dialog->findChild<ExplorerTreeView *>(QStringLiteral("FolderTree"))) {
        tree->SetUpdateFlag();
        tree->Refresh();
    }
}

bool HandleSystemMenuCommand(quint32 commandId)
{
    if (commandId != AboutCommand)
        return false;
    AboutBox().Show(false);
    return true;
}

void AppActivateHook() {}

bool QueryExitHook()
{
    return false;
}

int GetTitleBarHeight(const QWidget *form)
{
    return MeasureTitleHeight(form);
}

int GetBorderWidth(const QWidget *form)
{
    return MeasureBorderWidth(form);
}

void BeginFormDrag(ui::Form *form)
{
    if (form)
        form->beginDrag();
}

void SetMessageBoxDefaults()
{
    StyleMessageBox();
    GlobalMsgBox().setDefaultTitle(QStringLiteral("Korbelle"));
    GlobalMsgBox().setStartUpPosition(1);
}

void ShowSplashWhenWanted()
{
    TessivoWindow = presence::WindowExists(presence::TessivoCaption);
    QuorvaneWindow = presence::WindowExists(presence::QuorvaneCaption);
    SplashShown = false;
    if (NumberOf(GetSetting(keys::ShowSplashScreen)) != 1.0 || TessivoWindow || QuorvaneWindow)
        return;
    ShowSplash();
    WaitSeconds(1);
}

void ShowSplash()
{
    splash = std::make_unique<Logo>();
    splash->Label[0]->setCaption(QStringLiteral("Korbelle"));
    splash->centreOnScreen();
    SplashShown = true;
    splash->ShowSplash();
}

void SetSplashStatus(const QString &text)
{
    if (SplashShown && splash)
        splash->SetMessage(text);
}

void UnloadSplash()
{
    SplashShown = false;
    if (!splash)
        return;
    // Gone once the window system is done with it (this may run inside a
    // change of the active window that still addresses the splash).
    splash->Unload();
    splash.release()->deleteLater();
}

Logo *SplashWindow()
{
    return splash.get();
}

ui::Form *MainWindow()
{
    return mainWindow.data();
}

void SetMainWindow(ui::Form *window)
{
    mainWindow = window;
}

} // namespace korbelle
