#include "quorvane/MainForm.h"

#include "common/DataFile.h"
#include "common/FormUtilities.h"
#include "common/Logo.h"
#include "common/MainPlacement.h"
#include "common/MsgBoxEnhanced.h"
#include "common/Paths.h"
#include "common/ProgramVariables.h"
#include "common/SettingValues.h"
#include "common/SuitePrograms.h"
#include "common/SystemMenu.h"
#include "common/SystemMonitor.h"
#include "common/frmAbout.h"
#include "controls/WorkAreaInfo.h"
#include "platform/core/Twips.h"
#include "platform/files/FileSystemObject.h"
#include "platform/presence/Presence.h"
#include "platform/settings/Settings.h"
#include "quorvane/AlbumWindows.h"
#include "quorvane/FileOperations.h"
#include "quorvane/core/MainPlacement.h"
#include "quorvane/core/MediaModule.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QPointer>
#include <QTimer>

namespace quorvane {

namespace {
QPointer<MainForm> mainWindow;
} // namespace

MainForm *MainWindow()
{
    return mainWindow.data();
}

MainForm::MainForm()
{
    mainWindow = this;
    setObjectName(QStringLiteral("MainForm"));
    setCaption(presence::QuorvaneCaption);
    setBackColor(RGB(0, 0, 0));

    MdiClient = new QMdiArea(this);
    MdiClient->setObjectName(QStringLiteral("MdiClient"));
    MdiClient->setViewMode(QMdiArea::SubWindowView);
    MdiClient->setBackground(QColor(0, 0, 0));
    MdiClient->setFrameShape(QFrame::NoFrame);
    ui::SetMdiArea(MdiClient);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(FirstRunRecheckMs);
    connect(Timer1, &QTimer::timeout, this, &MainForm::Timer1_Timer);
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(ResizeSettleMs);
    Timer2->setSingleShot(true);
    connect(Timer2, &QTimer::timeout, this, &MainForm::Timer2_Timer);
    SysInfo = new WorkAreaInfo(this);
    SysInfo->setObjectName(QStringLiteral("SysInfo"));
    SysInfo->SettingChanged.connect([this](int setting) { SysInfo_SettingChanged(setting); });

    EndProgram = [](int exitCode) { QCoreApplication::exit(exitCode); };
}

MainForm::~MainForm()
{
    if (ui::MdiArea() == MdiClient)
        ui::SetMdiArea(nullptr);
    if (m_logo)
        SplashShown = false;
}

void MainForm::resizeEvent(QResizeEvent *event)
{
    MdiClient->setGeometry(contentRect());
    ui::Form::resizeEvent(event);
}

// ---- Load.

void MainForm::Form_Load()
{
    setCursor(Qt::WaitCursor);
    // The first showing of a window brings one resize, which the load's own
    // placement does not add to while the window is hidden.
    IgnoreNextResize = true;
    setBackColor(RGB(0, 0, 0));
    FirstRunPending = true;
    FocusSelectionPending = true;
    FirstActivation = true;
    AgentCharacterPath = GetWindowsFolder() + QStringLiteral("/Guide.png");
    MeasureFrame();

    DecideSplash();

    // The data file's message carries the program's title.
    GlobalMsgBox().setDefaultTitle(QStringLiteral("Quorvane"));
    if (!OpenDataFile()) {
        m_loadFailed = true;
        unsetCursor();
        Ending(1);
        return;
    }
    StyleMessageBox();
    GlobalMsgBox().setDefaultTitle(QStringLiteral("Quorvane"));
    GlobalMsgBox().setStartUpPosition(1);

    LoadExtensionLists();
    LoadGenreList();
    FileSystem = std::make_shared<FileSystemObject>();

    ShowPopupDataFlag = SettingBoolean(keys::ShowPopupData);
    ShowPopupHelpFlag = SettingBoolean(keys::ShowPopupHelp);
    SingleFilePath.clear();
    SingleFileName.clear();
    SingleFileFolder.clear();

    WasMinimised = false;
    LastWindowState = ui::state::Normal;
    RestorePlacement();
    if (GetSetting(keys::MainMaximized) == QLatin1String("Yes")) {
        if (windowStateCode() != ui::state::Maximized && isVisible())
            IgnoreNextResize = true;
        setWindowStateCode(ui::state::Maximized);
        LastWindowState = ui::state::Maximized;
    }

    StartPlayerForAlarm();
    AddSystemMenu();

    QCoreApplication::processEvents();
    Show(false);
    activateWindow();
}

void MainForm::DecideSplash()
{
    SplashShown = false;
    // Only a stored number 1 (or 1.0) shows it; a value that is no number does not.
    if (NumberOf(GetSetting(keys::ShowSplashScreen)) != 1.0)
        return;
    TessivoWindow = presence::WindowExists(presence::TessivoCaption);
    KorbelleWindow = presence::WindowExists(presence::KorbelleCaption);
    if (TessivoWindow || KorbelleWindow)
        return;
    SplashShown = true;
    m_logo = std::make_unique<Logo>();
    m_logo->centreOnScreen();
    m_logo->ShowSplash();
}

void MainForm::RestorePlacement()
{
    mainform::StoredPlacement stored;
    stored.left = WholeNumberOf(GetSetting(keys::MainLeft));
    stored.top = WholeNumberOf(GetSetting(keys::MainTop));
    stored.width = WholeNumberOf(GetSetting(keys::MainWidth));
    stored.height = WholeNumberOf(GetSetting(keys::MainHeight));
    const mainform::Placement p =
        mainform::RestoredPlacement(stored, SysInfo->WorkAreaWidth(), SysInfo->WorkAreaHeight());
    // A visible window is resized only when its size really changes; a hidden
    // one has its one resize still to come when it shows.
    if (isVisible() && (twips::roundHalfEven(Width()) != p.width || twips::roundHalfEven(Height()) != p.height))
        IgnoreNextResize = true;
    Move(p.left, p.top, p.width, p.height);
}

void MainForm::MeasureFrame()
{
    BorderWidth = MeasureBorderWidth(this);
    FormTitleHeight = MeasureTitleHeight(this);
}

void MainForm::StartPlayerForAlarm()
{
    if (GetSetting(keys::AlarmStatus) == QLatin1String("Off"))
        return;
    TessivoWindow = presence::WindowExists(presence::TessivoCaption);
    if (!TessivoWindow)
        StartSuiteProgram(QStringLiteral("tessivo"), {});
}

void MainForm::AddSystemMenu()
{
    SystemMenu *menu = SystemMenu::of(this);
    menu->AppendItem(AboutCommand, QStringLiteral("About Quorvane"));
    if (HookWindow(this))
        StartShellNotify(this);
    menu->AppendSeparator();
}

// ---- Activation, resizing and the timers.

void MainForm::Form_Activate()
{
    setCursor(Qt::WaitCursor);
    MeasureFrame();
    RecordedHeight = twips::roundHalfEven(Height());
    RecordedWidth = twips::roundHalfEven(Width());
    if (FirstActivation) {
        FirstActivation = false;
        // The first resize passes unseen, and with it the resize timer's
        // look at the work area: a stored place past the work area's edge
        // (and with it the row of minimised windows at the foot of the
        // child area) comes back onto the screen once the frame is known.
        Timer2->start();
        MdiClientHeight = RecordedHeight - FormTitleHeight - BorderWidth;
        MdiClientWidth = RecordedWidth - 2 * BorderWidth;
        QPointer<MainForm> alive(this);
        Windows().LoadWindow(AlbumWindow::Thumbnails);
        if (!alive)
            return;
        setCursor(Qt::WaitCursor);
        QCoreApplication::processEvents();
        if (!alive)
            return;
        if (SplashShown) {
            CloseSplash();
            SplashShown = false;
        }
    }
    Windows().SetThumbnailWheel(Windows().ThumbnailTab(), true);
    MainWindowActivated = true;
    if (FocusSelectionPending) {
        FocusSelectionPending = false;
        Windows().FocusSelectedCell();
    }
    unsetCursor();
}

void MainForm::Form_Resize()
{
    if (IgnoreNextResize) {
        IgnoreNextResize = false;
        return;
    }
    if (ProgramClosing)
        return;
    MeasureFrame();
    const int state = windowStateCode();
    if (state != ui::state::Minimized) {
        if (Height() < mainform::MinimumHeight) {
            Move(Left(), Top(), Width(), mainform::MinimumHeight);
            return;
        }
        if (Width() < mainform::MinimumWidth) {
            Move(Left(), Top(), mainform::MinimumWidth, Height());
            return;
        }
        MdiClientHeight = twips::roundHalfEven(Height()) - FormTitleHeight - BorderWidth;
        MdiClientWidth = twips::roundHalfEven(Width()) - 2 * BorderWidth;
        LastWindowState = state;
        if (state != ui::state::Maximized && (Left() < 0 || Top() < 0))
            Move(std::max(0.0, Left()), std::max(0.0, Top()));
    }
    if (!MainWindowActivated)
        return;
    if (state == ui::state::Minimized) {
        WasMinimised = true;
        Windows().UnloadWindow(AlbumWindow::Magnifier);
        return;
    }
    if (WasMinimised) {
        WasMinimised = false;
        const ui::Form *thumbnails = Windows().Window(AlbumWindow::Thumbnails);
        const double thumbnailsWidth = thumbnails ? thumbnails->Width() : 0;
        if (Width() - 195 != thumbnailsWidth) {
            RebuildLayout();
            return;
        }
    }
    if (state == ui::state::Maximized) {
        RebuildLayout();
        return;
    }
    Timer2->stop();
    Timer2->start();
}

void MainForm::Timer1_Timer()
{
    Timer1->setInterval(FirstRunRecheckMs);
    Timer1->stop();
    mainform::FirstRunInput in;
    in.characterExists = QFileInfo(AgentCharacterPath).isFile();
    in.speechEngine = in.characterExists && Windows().SpeechEngineAvailable();
    in.firstRunPending = FirstRunPending;
    in.defined = GetSetting(keys::Defined);
    in.tourShown = GetSetting(keys::MerlinShown);
    const mainform::FirstRunStep step = mainform::FirstRunDecision(in);
    Windows().SetHelpButtonEnabled(step.helpButtonEnabled);
    FirstRunPending = false;
    QPointer<MainForm> alive(this);
    switch (step.offer) {
    case mainform::FirstRunOffer::Tour: Windows().HelpButton_Click(); break;
    case mainform::FirstRunOffer::Options: Windows().optionsButton_Click(); break;
    case mainform::FirstRunOffer::Nothing: break;
    }
    if (alive && !Windows().HelpButtonEnabled())
        Timer1->start();
}

// ---- Closing.

void MainForm::Form_QueryUnload(int &cancel, int unloadMode)
{
    UnloadCancelled = false;
    ReleaseAboutBox();
    for (AlbumWindow dialog : {AlbumWindow::OptionsEntry, AlbumWindow::SelectionSort, AlbumWindow::AlbumEdit}) {
        if (!UnloadDialog(dialog, unloadMode == ui::unload::AppWindows)) {
            cancel = 1;
            return;
        }
    }
    ProgramClosing = true;
    UnloadOtherWindows();
    StopShellNotify();
    UnhookWindow(this);
    ReleaseGlobalMsgBox();
    Windows().ReleaseCdTitleLookup();
    DriveEntry.reset();
    FileSystem.reset();
    PictureDecoder.reset();
    CloseDataFile();
    SavePlacement();
    Ending(0);
}

bool MainForm::UnloadDialog(AlbumWindow which, bool sessionEnd)
{
    QCoreApplication::processEvents();
    UnloadCancelled = false;
    // The window learns that its owner is closing, not the user or a command;
    // at the session's end nobody is there to answer a question.
    const bool unloaded = Windows().UnloadWindow(which, sessionEnd ? ui::unload::AppWindows : ui::unload::FormOwner);
    if (unloaded && !UnloadCancelled)
        return true;
    // The user chose to stay in the dialog.
    if (ui::Form *dialog = Windows().Window(which)) {
        dialog->Show(false);
        dialog->setFocus();
        dialog->activateWindow();
    }
    return false;
}

void MainForm::UnloadOtherWindows()
{
    for (AlbumWindow id : AllAlbumWindows) {
        Windows().UnloadWindow(id);
        QCoreApplication::processEvents();
    }
    // And whatever other window of the program is still loaded.
    QList<QPointer<ui::Form>> others;
    for (QWidget *w : QApplication::allWidgets()) {
        auto *form = qobject_cast<ui::Form *>(w);
        if (form && form != this && form->isLoaded())
            others << form;
    }
    for (const QPointer<ui::Form> &form : others) {
        if (form)
            form->Unload();
        QCoreApplication::processEvents();
    }
    CloseSplash();
    SplashShown = false;
}

void MainForm::CloseSplash()
{
    // Gone once the window system is done with it: this may run inside the
    // change of the active window, which still addresses the splash.
    if (!m_logo)
        return;
    m_logo->Unload();
    m_logo.release()->deleteLater();
}

void MainForm::SavePlacement()
{
    mainplacement::ClosingState state;
    state.lastStateMaximised = LastWindowState == ui::state::Maximized;
    state.positionKept = windowStateCode() == ui::state::Normal; // only the normal window's own place
    state.left = Left();
    state.top = Top();
    state.width = RecordedWidth;
    state.height = RecordedHeight;
    state.workAreaWidth = SysInfo->WorkAreaWidth();
    state.workAreaHeight = SysInfo->WorkAreaHeight();
    const mainplacement::SavedPlacement saved = mainplacement::ClosingPlacement(state);
    SaveSetting(keys::MainMaximized, saved.maximised);
    if (saved.left)
        SaveSetting(keys::MainLeft, QString::number(*saved.left));
    if (saved.top)
        SaveSetting(keys::MainTop, QString::number(*saved.top));
    if (saved.width)
        SaveSetting(keys::MainWidth, QString::number(*saved.width));
    if (saved.height)
        SaveSetting(keys::MainHeight, QString::number(*saved.height));
}

void MainForm::Ending(int exitCode)
{
    if (EndProgram)
        EndProgram(exitCode);
}

} // namespace quorvane
