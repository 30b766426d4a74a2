#include "korbelle/MainForm.h"

#include "korbelle/ColorPanel.h"
#include "korbelle/EditMenu.h"
#include "korbelle/EffectsMenu.h"
#include "korbelle/ImageMenu.h"

#include "common/DataFile.h"
#include "common/FormUtilities.h"
#include "common/MainPlacement.h"
#include "common/MsgBoxEnhanced.h"
#include "common/ProgramServices.h"
#include "common/ProgramVariables.h"
#include "common/SettingValues.h"
#include "common/SuitePrograms.h"
#include "common/SystemMenu.h"
#include "common/SystemMonitor.h"
#include "common/frmAbout.h"
#include "controls/WorkAreaInfo.h"
#include "korbelle/KorbelleModule.h"
#include "korbelle/KorbelleWindows.h"
#include "korbelle/PaintModule.h"
#include "korbelle/PictureWindow.h"
#include "korbelle/PrepareGui.h"
#include "korbelle/SwatchPanel.h"
#include "korbelle/ToolPanelFace.h"
#include "korbelle/ToolPictures.h"
#include "korbelle/core/DrawingState.h"
#include "korbelle/core/MainPlacement.h"
#include "korbelle/core/actions/RunEffect.h"
#include "korbelle/frmMonitor.h"
#include "platform/core/FontMap.h"
#include "platform/core/KeyCodes.h"
#include "platform/core/Logging.h"
#include "platform/core/Twips.h"
#include "platform/presence/Presence.h"
#include "platform/settings/Settings.h"
#include "platform/ui/GraphicControls.h"
#include "platform/ui/PictureBox.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>

namespace korbelle {

namespace {

QPointer<MainForm> theMainForm;

// The bars' sizes, pixels.
constexpr int TopBarHeight = 33;    // 495 twips
constexpr int LeftBarWidth = 65;    // 975 twips
constexpr int RightBarWidth = 147;  // 2205 twips
constexpr int BottomBarHeight = 21; // 315 twips
constexpr int ToolButtonSide = 28;  // 420 twips

// The tool buttons' places in the left bar (twips): for each top the tool
// at left 0 and the one at left 480 (-1: none).
struct ToolRow {
    int top, left, right;
};
constexpr ToolRow ToolRows[] = {
    {60, 0, 5}, {540, 7, 2}, {1080, 6, 1}, {1560, 4, 3}, {2040, 10, 9}, {2520, -1, 14}, {3060, 13, 11}, {3540, 12, 8},
};

ui::PictureBox *panel(QWidget *parent, const char *name)
{
    auto *box = new ui::PictureBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setScaleMode(ui::ScaleMode::Pixels);
    box->setAutoRedraw(true);
    box->setBackColor(SystemColour::ButtonFace);
    box->setFocusPolicy(Qt::ClickFocus);
    return box;
}

std::unique_ptr<ui::LabelControl> label(ui::SurfaceWidget *on, const QString &caption, int left, int top, int width,
                                        int height)
{
    auto made = std::make_unique<ui::LabelControl>(on);
    made->setBackOpaque(false);
    made->setFont(OriginalFont(QStringLiteral("MS Sans Serif"), 8));
    made->setCaption(caption);
    made->move(left, top, width, height);
    return made;
}

QLabel *infoLabel(QWidget *parent, const char *name, const QString &text)
{
    auto *made = new QLabel(text, parent);
    if (name)
        made->setObjectName(QString::fromLatin1(name));
    made->setFont(OriginalFont(QStringLiteral("MS Sans Serif"), 8));
    return made;
}

} // namespace

MainForm *MainForm::instance()
{
    return theMainForm.data();
}

MainForm::MainForm()
{
    theMainForm = this;
    setObjectName(QStringLiteral("MainForm"));
    setCaption(presence::KorbelleCaption);
    MdiClient = new QMdiArea(this);
    MdiClient->setObjectName(QStringLiteral("MdiClient"));
    MdiClient->setViewMode(QMdiArea::SubWindowView);
    MdiClient->setBackground(QColor(128, 128, 128));
    MdiClient->setFrameShape(QFrame::NoFrame);
    ui::SetMdiArea(MdiClient);

    SysInfo = new WorkAreaInfo(this);
    SysInfo->setObjectName(QStringLiteral("SysInfo"));
    SysInfo->SettingChanged.connect([this](int) { FitToWorkArea(); });
    // Its design size, centred in the work area until a stored placement moves it.
    Move(mainplacement::Centred(SysInfo->WorkAreaWidth(), placement::MinimumWidth),
         mainplacement::Centred(SysInfo->WorkAreaHeight(), placement::MinimumHeight), placement::MinimumWidth,
         placement::MinimumHeight);
    // Once sized: its picture is made at its design size.
    setBackColor(SystemColour::ButtonFace);

    lstEffects = new QListWidget(this);
    lstEffects->setObjectName(QStringLiteral("lstEffects"));
    lstEffects->hide();
    CoordsTimer = new QTimer(this);
    CoordsTimer->setObjectName(QStringLiteral("CoordsTimer"));
    CoordsTimer->setInterval(1000);

    BuildMenus();
    BuildPanels();
    LayOut();
    SetMainWindow(this);

    EndProgram = [](int exitCode) { QCoreApplication::exit(exitCode); };
}

MainForm::~MainForm()
{
    if (ui::MdiArea() == MdiClient)
        ui::SetMdiArea(nullptr);
    if (MainWindow() == this)
        SetMainWindow(nullptr);
}

// ---- Building.

void MainForm::BuildMenus()
{
    MenuBar = new QMenuBar(this);
    MenuBar->setObjectName(QStringLiteral("MenuBar"));
    MenuBar->setNativeMenuBar(false);
    auto menu = [this](QMenu *&made, const char *name, const QString &caption) {
        made = MenuBar->addMenu(caption);
        made->setObjectName(QString::fromLatin1(name));
    };
    const auto item = AddMenuItem;
    menu(File, "File", QStringLiteral("&File"));
    item(File, NewImage, "NewImage", QStringLiteral("&New..."));
    item(File, FileOpen, "FileOpen", QStringLiteral("&Open..."));
    item(File, Close, "Close", QStringLiteral("&Close"));
    item(File, mnuIcon, "mnuIcon", QStringLiteral("Icon Extraction"));
    File->addSeparator();
    item(File, Save, "Save", QStringLiteral("&Save..."));
    item(File, SaveAs, "SaveAs", QStringLiteral("Save &As..."));
    File->addSeparator();
    item(File, Quorvane, "Quorvane", QStringLiteral("Open Quorvane"));
    item(File, Splash, "Splash", QStringLiteral("Display Splash Screen at StartUp"));
    Splash->setCheckable(true);
    File->addSeparator();
    item(File, Exit, "Exit", QStringLiteral("E&xit"));
    // The drawing tools' menus, filled by their own work.
    menu(Edit, "Edit", QStringLiteral("&Edit"));
    EditCommands = new EditMenu(Edit, this);
    menu(Image, "Image", QStringLiteral("&Image"));
    ImageCommands = new ImageMenu(Image, this);
    menu(Effects, "Effects", QStringLiteral("Effec&ts"));
    new EffectsMenu(*this, Effects);
    menu(Window, "Window", QStringLiteral("&Window"));
    item(Window, ArrHorizontal, "ArrHorizontal", QStringLiteral("Tile &Horizontal"));
    item(Window, ArrVertival, "ArrVertival", QStringLiteral("Tile &Vertical"));
    item(Window, Cascade, "Cascade", QStringLiteral("&Cascade"));
    menu(Help, "Help", QStringLiteral("&Help"));
    item(Help, AboutQuorvane, "AboutQuorvane", QStringLiteral("&About Quorvane"));

    connect(File, &QMenu::aboutToShow, this, &MainForm::File_Click);
    connect(Window, &QMenu::aboutToShow, this, &MainForm::FillWindowList);
    connect(NewImage, &QAction::triggered, this, &MainForm::NewImage_Click);
    connect(FileOpen, &QAction::triggered, this, &MainForm::FileOpen_Click);
    connect(Close, &QAction::triggered, this, &MainForm::Close_Click);
    connect(mnuIcon, &QAction::triggered, this, &MainForm::mnuIcon_Click);
    connect(Save, &QAction::triggered, this, &MainForm::Save_Click);
    connect(SaveAs, &QAction::triggered, this, &MainForm::SaveAs_Click);
    connect(Quorvane, &QAction::triggered, this, &MainForm::Quorvane_Click);
    connect(Splash, &QAction::triggered, this, &MainForm::Splash_Click);
    connect(Exit, &QAction::triggered, this, &MainForm::Exit_Click);
    connect(ArrHorizontal, &QAction::triggered, this, &MainForm::ArrHorizontal_Click);
    connect(ArrVertival, &QAction::triggered, this, &MainForm::ArrVertival_Click);
    connect(Cascade, &QAction::triggered, this, &MainForm::Cascade_Click);
    connect(AboutQuorvane, &QAction::triggered, this, &MainForm::AboutQuorvane_Click);
}

void MainForm::BuildPanels()
{
    TopBar = panel(this, "TopBar");
    // Its edge lines are drawn afresh at every repaint (the bar follows the
    // window's width).
    TopBar->setAutoRedraw(false);
    TopBar->Paint.connect([this] {
        ui::Surface &s = TopBar->surface();
        s.cls();
        const double w = s.scaleWidth();
        s.line(0, 0, w, 0, SystemColour::ButtonShadow);
        s.line(0, 1, w, 1, SystemColour::ButtonHighlight);
    });
    CoordsInfo = panel(TopBar, "CoordsInfo");
    CoordsInfo->resize(100, TopBarHeight - 2);
    lblCoords = label(CoordsInfo, QStringLiteral("0, 0"), 8, 3, 90, 13);
    lblArea = label(CoordsInfo, QStringLiteral("0 x 0"), 8, 16, 90, 13);

    LeftBar = panel(this, "LeftBar");
    for (const ToolRow &row : ToolRows) {
        for (const auto &[tool, left] : {std::pair{row.left, 0}, std::pair{row.right, 480}}) {
            if (tool < 0)
                continue;
            ui::PictureBox *button = panel(LeftBar, "Cmd");
            button->setProperty("index", tool);
            button->setGeometry(twips::toPixelsX(left) + 2, twips::toPixelsY(row.top), ToolButtonSide, ToolButtonSide);
            button->setPicture(ToolPicture(tool, ToolButtonSide));
            button->setToolTip(ToolName(tool));
            button->setMouseTracking(true);
            button->installEventFilter(this);
            button->Click.connect([this, tool = tool] { Cmd_Click(tool); });
            button->KeyDown.connect([this](int &keyCode, int &shift) { HandlePanelKey(keyCode, shift); });
            Cmd[tool] = button;
        }
    }

    RightBar = panel(this, "RightBar");
    BuildRightBar();

    ProcessBg = panel(this, "ProcessBg");
    lblProcessing = label(ProcessBg, QStringLiteral("Processing:"), 6, 4, 60, 13);
    Process = panel(ProcessBg, "Process");
    Process->setGeometry(70, 3, 100, BottomBarHeight - 6);
    Process->setBorderStyle(1);

    for (ui::PictureBox *keyed : {TopBar, LeftBar, RightBar, ColorsBg, SwatchesBg, Picture3, Process})
        keyed->KeyDown.connect([this](int &keyCode, int &shift) { HandlePanelKey(keyCode, shift); });
}

void MainForm::BuildRightBar()
{
    ColorsBg = panel(RightBar, "ColorsBg");
    ColorsBg->setGeometry(0, 0, RightBarWidth, 246);
    // The colour panel (2130 x 1920 twips) and the swatch panel under it.
    SwatchesBg = panel(ColorsBg, "SwatchesBg");
    SwatchesBg->setGeometry(3, 4, 142, 128);
    Picture3 = panel(ColorsBg, "Picture3");
    Picture3->setGeometry(3, 134, 142, 110);
    Colors = std::make_unique<ColorPanel>(*this);
    Swatches = std::make_unique<SwatchPanel>(*this);

    ui::PictureBox *separator = panel(RightBar, "SplitH");
    separator->setProperty("index", 0);
    separator->setGeometry(0, 250, RightBarWidth, 2);
    SplitH.push_back(separator);

    InfoFrame = new QGroupBox(QStringLiteral("Image Information"), RightBar);
    InfoFrame->setObjectName(QStringLiteral("InfoFrame"));
    InfoFrame->setFont(OriginalFont(QStringLiteral("MS Sans Serif"), 8));
    InfoFrame->setGeometry(4, 256, RightBarWidth - 8, 96);
    auto *grid = new QGridLayout(InfoFrame);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setVerticalSpacing(1);
    iType = infoLabel(InfoFrame, "iType", QString());
    IWidth = infoLabel(InfoFrame, "IWidth", QString());
    IHeight = infoLabel(InfoFrame, "IHeight", QString());
    IBits = infoLabel(InfoFrame, "IBits", QString());
    const std::pair<const char *, QLabel *> rows[] = {{"Type:", iType},
                                                      {"Width:", IWidth},
                                                      {"Height:", IHeight},
                                                      {"Bits per pixel:", IBits}};
    int row = 0;
    for (const auto &[caption, value] : rows) {
        grid->addWidget(infoLabel(InfoFrame, nullptr, QString::fromLatin1(caption)), row, 0);
        grid->addWidget(value, row, 1, Qt::AlignRight);
        ++row;
    }
    // No picture window shows its information yet.
    InfoFrame->hide();
    separator->hide();
}

void MainForm::resizeEvent(QResizeEvent *event)
{
    LayOut();
    ui::Form::resizeEvent(event);
}

void MainForm::LayOut()
{
    const QRect inner = contentRect();
    const int menuHeight = MenuBar->sizeHint().height();
    MenuBar->setGeometry(inner.left(), inner.top(), inner.width(), menuHeight);
    const int top = inner.top() + menuHeight;
    TopBar->setGeometry(inner.left(), top, inner.width(), TopBarHeight);
    const int bottom = inner.bottom() + 1 - BottomBarHeight;
    ProcessBg->setGeometry(inner.left(), bottom, inner.width(), BottomBarHeight);
    const int sidesTop = top + TopBarHeight;
    const int sidesHeight = std::max(0, bottom - sidesTop);
    LeftBar->setGeometry(inner.left(), sidesTop, LeftBarWidth, sidesHeight);
    RightBar->setGeometry(inner.right() + 1 - RightBarWidth, sidesTop, RightBarWidth, sidesHeight);
    MdiClient->setGeometry(inner.left() + LeftBarWidth, sidesTop,
                           std::max(0, inner.width() - LeftBarWidth - RightBarWidth), sidesHeight);
}

int MainForm::ScaleWidthTwips() const
{
    return twips::fromPixelsX(MdiClient->width());
}

int MainForm::ScaleHeightTwips() const
{
    return twips::fromPixelsY(MdiClient->height());
}

// ---- Load.

void MainForm::Form_Load()
{
    LastWindowState = ui::state::Normal;
    RestoreWindowPlacement();
    if (GetSetting(keys::KorbelleMaximized) == QLatin1String("Yes"))
        setWindowStateCode(ui::state::Maximized);
    LeftBar->setBackColor(SystemColour::ButtonFace);
    RightBar->setBackColor(SystemColour::ButtonFace);
    Panel().SetColorBars();
    SetMessageBoxDefaults();
    PrepareGui(*this);
    QCoreApplication::processEvents();
    if (SplashShown) {
        Services().SetSplashStatus(QStringLiteral("Loading Swatches"));
        WaitSeconds(1);
    }
    Panel().LoadColorSwatches();
    qint16 zero = 0;
    Panel().SelectTool(zero);
    zero = 0;
    Panel().SelectShapeFill(zero);
    zero = 0;
    Panel().SelectPenStyle(zero);
    zero = 0;
    Panel().SelectBrightenMode(zero);
    PlaceCoordsInfo();
    UnloadSplash();
    OpenFilterIndex = 0;
    QCoreApplication::processEvents();

    // The window shows before the hand-over runs, as its load ends; its
    // frame is known once it shows. The focus starts on the tool bar: a
    // number box taking it as the window first activates would run the
    // splash's pending deletion inside the activation.
    LeftBar->setFocus();
    Show(false);
    activateWindow();
    QCoreApplication::processEvents();
    MeasureTitleBar();

    SystemMenu *menu = SystemMenu::of(this);
    menu->AppendItem(AboutCommand, QStringLiteral("About Quorvane"));
    menu->AppendSeparator();
    if (HookWindow(this))
        StartShellNotify(this);

    if (m_monitor) {
        if (!m_monitor->isLoaded())
            m_monitor->Load();
        m_monitor->Start(m_startCommand);
    }
    qCInfo(lcKorbelleStartup, "ready");
}

void MainForm::RestoreWindowPlacement()
{
    placement::StoredPlacement stored;
    stored.width = GetSetting(keys::KorbelleWidth);
    stored.height = GetSetting(keys::KorbelleHeight);
    stored.left = GetSetting(keys::KorbelleLeft);
    stored.top = GetSetting(keys::KorbelleTop);
    const placement::Placement p =
        placement::RestoredPlacement(stored, SysInfo->WorkAreaWidth(), SysInfo->WorkAreaHeight());
    if (p.width)
        Move(Left(), Top(), *p.width, Height());
    if (p.height)
        Move(Left(), Top(), Width(), *p.height);
    if (p.left)
        Move(*p.left, Top());
    if (p.top)
        Move(Left(), *p.top);
    // The least size of the normal window, which its first resize would
    // give it, is given here while the window is hidden and its frame not
    // known yet.
    const QSize outer(twips::roundHalfEven(Width()), twips::roundHalfEven(Height()));
    if (const std::optional<QSize> raised = placement::RaisedToMinimum(outer)) {
        if (const std::optional<QSize> both = placement::RaisedToMinimum(*raised))
            Move(Left(), Top(), both->width(), both->height());
        else
            Move(Left(), Top(), raised->width(), raised->height());
    }
    NormalHeight = twips::roundHalfEven(Height());
    NormalWidth = twips::roundHalfEven(Width());
}

void MainForm::MeasureTitleBar()
{
    TitleBarHeight = GetTitleBarHeight(this);
}

// ---- Resizing.

void MainForm::Form_Resize()
{
    const int state = windowStateCode();
    if (state == ui::state::Normal) {
        MainFrameHeight = twips::roundHalfEven(Height()) - ScaleHeightTwips();
        MainFrameWidth = twips::roundHalfEven(Width()) - ScaleWidthTwips();
        MeasureTitleBar();
        if (LastWindowState != ui::state::Maximized) {
            const QSize outer(twips::roundHalfEven(Width()), twips::roundHalfEven(Height()));
            if (const std::optional<QSize> raised = placement::RaisedToMinimum(outer)) {
                // The change brings a resize of its own.
                Move(Left(), Top(), raised->width(), raised->height());
                return;
            }
            NormalHeight = outer.height();
            NormalWidth = outer.width();
        }
    }
    if (state != ui::state::Minimized)
        LastWindowState = state;
    PlaceCoordsInfo();
    Process->setGeometry(Process->x(), Process->y(), std::max(0, ProcessBg->width() - Process->x()), Process->height());
}

void MainForm::PlaceCoordsInfo()
{
    int x = TopBar->width() - CoordsInfo->width();
    if (const QWidget *strip = Panel().DrawToolbar(Drawing().CurrentTool);
        strip && strip->parentWidget() == TopBar && strip->x() + strip->width() > x)
        x = strip->x() + strip->width();
    CoordsInfo->move(x, 1);
}

void MainForm::FitToWorkArea()
{
    if (!isLoaded())
        return;
    const int state = windowStateCode();
    if (state == ui::state::Maximized)
        return;
    if (state == ui::state::Minimized)
        setWindowStateCode(ui::state::Normal);
    const QSize outer(twips::roundHalfEven(Width()), twips::roundHalfEven(Height()));
    const QSize workArea(SysInfo->WorkAreaWidth(), SysInfo->WorkAreaHeight());
    if (const std::optional<QSize> fitted = placement::FittedToWorkArea(outer, workArea))
        Move(Left(), Top(), fitted->width(), fitted->height());
}

// ---- Keys and tool buttons.

void MainForm::HandlePanelKey(int keyCode, int shift)
{
    if (keyCode == vk::F1 + 1) {
        setWindowStateCode(ui::state::Minimized);
        return;
    }
    CloseOnEscape(this, keyCode, shift);
}

void MainForm::Cmd_Click(int index)
{
    qint16 tool = qint16(index);
    Panel().SelectTool(tool);
    PlaceCoordsInfo();
}

bool MainForm::eventFilter(QObject *watched, QEvent *event)
{
    // The hover look of the tool buttons follows the pointer into, over and
    // out of them.
    switch (event->type()) {
    case QEvent::Enter:
    case QEvent::Leave: Panel().TrackToolButtonHover(QCursor::pos()); break;
    case QEvent::MouseMove:
        Panel().TrackToolButtonHover(static_cast<QMouseEvent *>(event)->globalPosition().toPoint());
        break;
    default: break;
    }
    return ui::Form::eventFilter(watched, event);
}

// ---- The menus of this window.

void MainForm::File_Click()
{
    QuorvaneWindow = presence::WindowExists(presence::QuorvaneCaption);
    Quorvane->setEnabled(!QuorvaneWindow);
    Splash->setChecked(NumberOf(GetSetting(keys::ShowSplashScreen)) == 1.0);
    const bool picture = Windows().ActivePaintWindow() != nullptr;
    for (QAction *needsPicture : {Save, SaveAs, Close})
        needsPicture->setEnabled(picture);
}

void MainForm::Close_Click()
{
    if (PictureWindow *window = Windows().ActivePaintWindow())
        window->Unload();
}

void MainForm::Exit_Click()
{
    // As the close box does, once the menu is gone.
    QTimer::singleShot(0, this, [this] { close(); });
}

void MainForm::Quorvane_Click()
{
    StartSuiteProgram(QStringLiteral("quorvane"), {});
}

void MainForm::Splash_Click()
{
    // The item's tick has turned already.
    SaveSetting(keys::ShowSplashScreen, Splash->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

void MainForm::ArrHorizontal_Click()
{
    Tile(true);
}

void MainForm::ArrVertival_Click()
{
    Tile(false);
}

void MainForm::Cascade_Click()
{
    MdiClient->cascadeSubWindows();
}

void MainForm::AboutQuorvane_Click()
{
    AboutBox().Show(false);
}

void MainForm::Tile(bool rows)
{
    QList<QMdiSubWindow *> tiled;
    for (QMdiSubWindow *sub : MdiClient->subWindowList()) {
        if (sub->isVisible() && !sub->isMinimized())
            tiled << sub;
    }
    const QRect area(QPoint(0, 0), MdiClient->viewport()->size());
    const QList<QRect> places =
        rows ? placement::TileRows(area, int(tiled.size())) : placement::TileColumns(area, int(tiled.size()));
    for (qsizetype i = 0; i < tiled.size() && i < places.size(); ++i) {
        if (tiled[i]->isMaximized())
            tiled[i]->showNormal();
        tiled[i]->setGeometry(places[i]);
    }
}

void MainForm::FillWindowList()
{
    for (QAction *old : m_windowList) {
        Window->removeAction(old);
        old->deleteLater();
    }
    m_windowList.clear();
    const QList<PictureWindow *> windows = Windows().PaintWindows();
    if (windows.isEmpty())
        return;
    m_windowList << Window->addSeparator();
    const PictureWindow *active = Windows().ActivePaintWindow();
    int number = 1;
    for (PictureWindow *window : windows) {
        QAction *entry = Window->addAction(QStringLiteral("&%1 %2").arg(number++).arg(window->caption()));
        entry->setCheckable(true);
        entry->setChecked(window == active);
        QPointer<ui::Form> form = window->form();
        connect(entry, &QAction::triggered, this, [this, form] {
            if (form && form->subWindow())
                MdiClient->setActiveSubWindow(form->subWindow());
        });
        m_windowList << entry;
    }
}

// ---- Closing.

void MainForm::Form_QueryUnload(int &cancel, int)
{
    // An effect program still at work is ended; its picture stays.
    StopRunningEffect();
    // Every picture window first; a user who keeps one keeps everything open.
    for (PictureWindow *window : Windows().PaintWindows()) {
        UnloadCancelled = false;
        QPointer<ui::Form> form = window->form();
        const bool closed = window->Unload();
        if (!closed || UnloadCancelled) {
            cancel = 1;
            if (form) {
                if (QMdiSubWindow *sub = form->subWindow())
                    MdiClient->setActiveSubWindow(sub);
                form->setFocus();
            }
            return;
        }
    }
    ProgramClosing = true;
    UnloadOtherWindows();
    SavePlacement();
    ReleaseGlobalMsgBox();
    DriveEntry.reset();
    FileSystem.reset();
    StopShellNotify();
    UnhookWindow(this);
    CloseDataFile();
    if (!QueryExitHook())
        EndProgram(0);
}

void MainForm::UnloadOtherWindows()
{
    ReleaseAboutBox();
    if (m_monitor && m_monitor->isLoaded())
        m_monitor->Unload();
    for (ui::Form *dialog : Windows().LoadedWindows())
        dialog->Unload();
    // And whatever other window of the program is still loaded.
    QList<QPointer<ui::Form>> others;
    for (QWidget *w : QApplication::allWidgets()) {
        auto *form = qobject_cast<ui::Form *>(w);
        if (form && form != this && form->isLoaded())
            others << form;
    }
    for (const QPointer<ui::Form> &form : others) {
        if (form && form->isLoaded())
            form->Unload();
    }
    UnloadSplash();
}

void MainForm::SavePlacement()
{
    mainplacement::ClosingState state;
    state.lastStateMaximised = LastWindowState == ui::state::Maximized;
    state.positionKept = windowStateCode() != ui::state::Minimized; // not the minimised window's
    state.left = Left();
    state.top = Top();
    state.width = NormalWidth;
    state.height = NormalHeight;
    state.workAreaWidth = SysInfo->WorkAreaWidth();
    state.workAreaHeight = SysInfo->WorkAreaHeight();
    const mainplacement::SavedPlacement saved = mainplacement::ClosingPlacement(state);
    SaveSetting(keys::KorbelleMaximized, saved.maximised);
    if (saved.left) {
        if (Left() < 0 || Top() < 0)
            Move(std::max(0.0, Left()), std::max(0.0, Top()));
        SaveSetting(keys::KorbelleLeft, QString::number(*saved.left));
        SaveSetting(keys::KorbelleTop, QString::number(*saved.top));
    }
    if (saved.width)
        SaveSetting(keys::KorbelleWidth, QString::number(*saved.width));
    if (saved.height)
        SaveSetting(keys::KorbelleHeight, QString::number(*saved.height));
}

} // namespace korbelle
