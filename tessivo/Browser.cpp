#include "tessivo/Browser.h"

#include "common/FormUtilities.h"
#include "common/ProgramVariables.h"
#include "common/SettingValues.h"
#include "controls/AutoComplete.h"
#include "controls/Button.h"
#include "controls/ButtonFlat.h"
#include "controls/WorkAreaInfo.h"
#include "platform/core/FontMap.h"
#include "platform/core/Twips.h"
#include "platform/settings/Settings.h"
#include "platform/ui/GraphicControls.h"
#include "platform/ui/Pointers.h"
#include "tessivo/BrowserAddLink.h"
#include "tessivo/BrowserExtras.h"
#include "tessivo/BrowserPictures.h"
#include "tessivo/BrowserProfile.h"
#include "tessivo/FindOnPage.h"
#include "tessivo/FormRoutines.h"
#include "tessivo/Menu.h"
#include "tessivo/WebPage.h"
#include "tessivo/WebTabStrip.h"
#include "tessivo/core/BrowserLayout.h"
#include "tessivo/core/TessivoLogging.h"
#include "tessivo/core/TessivoModule.h"
#include "tessivo/core/TypedAddresses.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QFileDialog>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>

namespace tessivo {

namespace {

using pictures::BrowserButton;

constexpr auto place = PlaceControl;

void placeLeft(QWidget *control, double left)
{
    control->move(twips::toPixelsX(left), control->y());
}

QFont windowFont()
{
    return OriginalFont(QStringLiteral("MS Sans Serif"), 8.25);
}

void setBackground(QWidget *control, Colour colour)
{
    QPalette palette = control->palette();
    palette.setColor(QPalette::Window, ToQColor(colour));
    palette.setColor(QPalette::Button, ToQColor(colour));
    control->setPalette(palette);
    control->setAutoFillBackground(true);
}

std::unique_ptr<ui::LabelControl> makeLabel(ui::SurfaceWidget *on, const QString &caption, double left, double top,
                                            double width, double height)
{
    auto label = std::make_unique<ui::LabelControl>(on);
    label->setFont(windowFont());
    label->setBackOpaque(false);
    label->setForeColor(RGB(0, 0, 0));
    label->setCaption(caption);
    label->move(left, top, width, height);
    return label;
}

// The browser's settings of the work area, for its default placement.
browserlayout::WorkArea areaOf(const WorkAreaInfo &info)
{
    return {double(info.WorkAreaLeft()), double(info.WorkAreaTop()), double(info.WorkAreaWidth()),
            double(info.WorkAreaHeight())};
}

QString storedOrNull(const SettingKey &key)
{
    // A missing setting reads as its empty default: tell it from a stored "".
    const QString value = GetSetting(key.Name(), QStringLiteral("\x01"));
    return value == QLatin1String("\x01") ? QString() : value;
}

} // namespace

const QString Browser::MakerSite;

Browser::Browser() : BalloonOCX(this)
{
    setObjectName(QStringLiteral("Browser"));
    setCaption(QStringLiteral(" Web Browser"));
    setBorderStyle(ui::border::Sizable);
    setAutoRedraw(true);
    setFont(windowFont());
    setSurfaceFont(windowFont());
    Move(browserlayout::DesignLeft, browserlayout::DesignTop, browserlayout::DesignWidth, browserlayout::DesignHeight);
    ChooseFileToOpen = [this](const QString &folder, const QString &filter) {
        QFileDialog dialog(this, QString(), folder, filter);
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
    };
    ChooseFileToSave = [this](const QString &suggested) {
        QFileDialog dialog(this, QString(), suggested);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
    };
    CreateControls();
    CreateMenus();
    m_factory = std::make_unique<WebPageFactory>(WebFrame);
    m_tabs = std::make_unique<BrowserTabs>(*this, *m_factory);
    m_lists = std::make_unique<BrowserLists>(*this);
    m_rules = std::make_unique<AddressRules>(*m_tabs, *m_lists);
    m_tabs->setPopupGuard(m_rules.get());
    WebTabStrip->setTabs(m_tabs.get());
    ConnectControls();
    setKeyPreview(true);
}

Browser::~Browser()
{
    // The pages go before their frame and the profile.
    WebTabStrip->setTabs(nullptr);
    m_rules.reset();
    m_tabs.reset();
}

void Browser::CreateControls()
{
    const char *menuCaptions[5] = {"  <u>F</u>ile", "  <u>E</u>dit", "  Vie<u>w</u>", "  <u>G</u>o",
                                   "  Fa<u>v</u>orites"};
    const double menuLefts[5] = {0, 420, 885, 1365, 1770}, menuWidths[5] = {390, 420, 510, 390, 810};
    for (int i = 0; i < 5; ++i) {
        auto *label = new QLabel(QString::fromLatin1(menuCaptions[i]), this);
        label->setObjectName(QStringLiteral("MenuBar%1").arg(i));
        label->setFont(windowFont());
        label->setTextFormat(Qt::RichText);
        place(label, menuLefts[i], 15, menuWidths[i], i == 4 ? 255 : 225);
        label->installEventFilter(this);
        MenuBar[i] = label;
    }

    Check1 = new QCheckBox(QStringLiteral("Close blocked websites automatically?"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->setFont(windowFont());
    place(Check1, 4500, 60, browserlayout::Check1Width, 195);

    const struct {
        Button *&button;
        const char *name;
        BrowserButton picture;
        double left;
    } toolbar[] = {
        {newpageButton, "newpageButton", BrowserButton::NewPage, 0},
        {stopButton, "stopButton", BrowserButton::Stop, 1215},
        {refreshButton, "refreshButton", BrowserButton::Refresh, 1620},
        {homeButton, "homeButton", BrowserButton::Home, 2025},
        {searchButton, "searchButton", BrowserButton::Search, 2430},
        {findButton, "findButton", BrowserButton::Find, 2835},
        {printButton, "printButton", BrowserButton::Print, 3240},
        {testButton, "testButton", BrowserButton::Test, 3645},
        {optionsButton, "optionsButton", BrowserButton::Options, 4050},
        {blockButton, "blockButton", BrowserButton::Block, 4455},
        {cleanButton, "cleanButton", BrowserButton::Clean, 4860},
    };
    for (const auto &t : toolbar) {
        t.button = new Button(this);
        t.button->setObjectName(QString::fromLatin1(t.name));
        t.button->initNew();
        t.button->setCaption(QString());
        t.button->setPicture(pictures::BrowserButtonPicture(t.picture));
        t.button->moveUnits(t.left, 270, 405, 405);
    }
    const struct {
        QPushButton *&button;
        const char *name;
        BrowserButton picture;
        double left;
    } arrows[] = {
        {backButton, "backButton", BrowserButton::Back, 405},
        {forwardButton, "forwardButton", BrowserButton::Forward, 810},
    };
    for (const auto &a : arrows) {
        a.button = new QPushButton(this);
        a.button->setObjectName(QString::fromLatin1(a.name));
        a.button->setIcon(QIcon(QPixmap::fromImage(pictures::BrowserButtonPicture(a.picture))));
        a.button->setIconSize(QSize(20, 20));
        place(a.button, a.left, 270, 405, 405);
        a.button->setEnabled(false);
    }

    Label2 = makeLabel(this, QStringLiteral("Saved Links:"), 5565, 345, 960, 255);
    // The fonts standing in for the original one are wider: the labels take
    // the room their texts need.
    Label2->setAutoSize(true);
    Combo2 = new QComboBox(this);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    Combo2->setFont(windowFont());
    Combo2->setEditable(false);
    place(Combo2, 6540, 315, 1995, 315);
    // "Add" and "Browse" take no Alt key of their own: Alt+A closes all pages.
    addButton = new QPushButton(QStringLiteral("Add"), this);
    addButton->setObjectName(QStringLiteral("addButton"));
    place(addButton, 8655, 300, browserlayout::AddWidth, 315);
    removeButton = new QPushButton(QStringLiteral("&Remove"), this);
    removeButton->setObjectName(QStringLiteral("removeButton"));
    place(removeButton, 9420, 300, browserlayout::RemoveWidth, 315);
    removeButton->setEnabled(false);

    Label1 = makeLabel(this, QStringLiteral("Address:"), 120, 780, 615, 255);
    Label1->setAutoSize(true);
    Combo1 = new AutoComplete(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->initNew();
    Combo1->moveUnits(browserlayout::Combo1Left, 750, 6015, 315);
    Combo1->textBox()->installEventFilter(this);
    // Addresses can be long (a page's own data in its address).
    Combo1->textBox()->setMaxLength(1 << 20);
    openButton = new QPushButton(QStringLiteral("&Browse"), this);
    openButton->setObjectName(QStringLiteral("openButton"));
    place(openButton, 6975, 735, browserlayout::OpenWidth, 315);
    makerSiteButton = new Button(this);
    makerSiteButton->setObjectName(QStringLiteral("makerSiteButton"));
    makerSiteButton->initNew();
    makerSiteButton->setCaption(QString());
    makerSiteButton->setPicture(pictures::BrowserButtonPicture(BrowserButton::MakerSite));
    makerSiteButton->moveUnits(7920, 735, browserlayout::MakerWidth, 315);
    // The maker's site is a build constant; without one the button does nothing.
    makerSiteButton->setEnabled(!MakerSite.isEmpty());
    makerSiteButton->setWindowEnabled(!MakerSite.isEmpty());

    const struct {
        ButtonFlat *&button;
        const char *name;
        BrowserButton picture;
        double left;
    } closers[] = {
        {deleteButton, "deleteButton", BrowserButton::ClosePage, 8400},
        {deleteallButton, "deleteallButton", BrowserButton::CloseAll, 8760},
    };
    for (const auto &c : closers) {
        c.button = new ButtonFlat(this);
        c.button->setObjectName(QString::fromLatin1(c.name));
        c.button->initNew();
        const QImage picture = pictures::BrowserButtonPicture(c.picture, 15);
        c.button->setPicture(picture);
        c.button->setHoverPicture(picture);
        c.button->setClickPicture(picture);
        c.button->moveUnits(c.left, 855, 225, 225);
    }

    WebFrame = new QFrame(this);
    WebFrame->setObjectName(QStringLiteral("WebFrame"));
    WebFrame->setFrameShape(QFrame::NoFrame);
    place(WebFrame, 15, 1155, 6930, 3600);
    WebTabStrip = new tessivo::WebTabStrip(this);
    WebTabStrip->setShape(QTabBar::RoundedSouth);
    place(WebTabStrip, 0, 4755, 6975, 345);

    WebStatus = makeLabel(this, QString(), 0, 5520, 2880, browserlayout::StatusHeight);
    // The status row lies on the dark foot of the gradient.
    WebStatus->setForeColor(RGB(255, 255, 255));
    ConnectedImage = pictures::ConnectionPicture(true);
    DisconnectedImage = pictures::ConnectionPicture(false);
    LockImage = pictures::LockPicture(true);
    BlankImage = pictures::LockPicture(false);
    ConnectStatus = new QLabel(this);
    ConnectStatus->setObjectName(QStringLiteral("ConnectStatus"));
    ConnectStatus->setAlignment(Qt::AlignCenter);
    place(ConnectStatus, 2880, 5520, browserlayout::ConnectWidth, 255);
    ConnectStatus->setPixmap(QPixmap::fromImage(DisconnectedImage));
    LockedStatus = new QLabel(this);
    LockedStatus->setObjectName(QStringLiteral("LockedStatus"));
    LockedStatus->setAlignment(Qt::AlignCenter);
    place(LockedStatus, 3135, 5520, browserlayout::LockedWidth, 255);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 10000);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(true);
    ProgressBar1->setFormat(QStringLiteral("%p%"));
    ProgressBar1->setFont(windowFont());
    place(ProgressBar1, 3390, 5520, browserlayout::ProgressWidth, 255);
    setProgressColour(ProgressLoading);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(100);
    SysInfo = new WorkAreaInfo(this);

    // The tab order of the rows.
    QWidget *order[] = {Check1,      newpageButton,   backButton, forwardButton, stopButton,   refreshButton,
                        homeButton,  searchButton,    findButton, printButton,   testButton,   optionsButton,
                        blockButton, cleanButton,     Combo2,     addButton,     removeButton, Combo1,
                        openButton,  makerSiteButton, WebTabStrip};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void Browser::ConnectControls()
{
    for (Button *button : {newpageButton, stopButton, refreshButton, homeButton, searchButton, findButton, printButton,
                           testButton, optionsButton, blockButton, cleanButton, makerSiteButton}) {
        button->Click.connect([this, button] {
            if (button == newpageButton)
                newpageButton_Click();
            else if (button == stopButton)
                stopButton_Click();
            else if (button == refreshButton)
                refreshButton_Click();
            else if (button == homeButton)
                homeButton_Click();
            else if (button == searchButton)
                searchButton_Click();
            else if (button == findButton)
                findButton_Click();
            else if (button == printButton)
                printButton_Click();
            else if (button == testButton)
                testButton_Click();
            else if (button == optionsButton)
                optionsButton_Click();
            else if (button == blockButton)
                blockButton_Click();
            else if (button == cleanButton)
                cleanButton_Click();
            else if (button == makerSiteButton)
                makerSiteButton_Click();
        });
    }
    connect(backButton, &QPushButton::clicked, this, [this] { backButton_Click(); });
    connect(forwardButton, &QPushButton::clicked, this, [this] { forwardButton_Click(); });
    connect(addButton, &QPushButton::clicked, this, [this] { addButton_Click(); });
    connect(removeButton, &QPushButton::clicked, this, [this] { removeButton_Click(); });
    connect(openButton, &QPushButton::clicked, this, [this] { openButton_Click(); });
    connect(Check1, &QCheckBox::clicked, this, [this] { m_lists->Check1_Click(); });
    connect(Combo2, qOverload<int>(&QComboBox::activated), this, [this] { Combo2_Click(); });
    Combo1->Click.connect([this] { Combo1_ItemChosen(); });
    deleteButton->Click.connect([this] { m_tabs->deleteButton_Click(); });
    deleteallButton->Click.connect([this] { m_tabs->deleteallButton_Click(); });
    connect(Timer1, &QTimer::timeout, this, [this] { Extras().Timer1_Timer(*this); });
    SysInfo->SettingChanged.connect([this](int) { SysInfo_SettingChanged(); });
}

WebPage *Browser::ActivePage() const
{
    return qobject_cast<WebPage *>(m_tabs->ActivePage());
}

// ---- Load and activation.

void Browser::Form_Load()
{
    const ui::WaitPointer hourglass;
    const browserlayout::WorkArea area = areaOf(*SysInfo);
    const browserlayout::Placement placement =
        browserlayout::LoadPlacement({storedOrNull(keys::BrowserMaximized), storedOrNull(keys::BrowserHeight),
                                      storedOrNull(keys::BrowserWidth), storedOrNull(keys::BrowserTop),
                                      storedOrNull(keys::BrowserLeft)},
                                     area);
    if (placement.maximized) {
        setWindowStateCode(ui::state::Maximized);
        BrowserWindowMaximized = true;
    } else {
        BrowserWindowMaximized = false;
        Move(placement.left, placement.top, placement.width, placement.height);
    }
    LastBrowserHeight = Height();
    LastBrowserWidth = Width();
    m_tabs->Load();
    ArrangeBrowser();
    FirstActivation = true;
    // The browser's own typed addresses, most recent first, go in last found first.
    const QStringList typed = ReadTypedAddresses(TypedAddressesFile(BrowserProfileFolder()));
    for (auto it = typed.crbegin(); it != typed.crend(); ++it)
        Combo1->AddItem(*it);
    setBackground(Check1, RGB(240, 240, 240));
    makerSiteButton->setBackColor(RGB(200, 200, 200));
    for (QPushButton *button : {addButton, removeButton, openButton, backButton, forwardButton})
        setBackground(button, LightGrey);
    LoadBlockedList();
    LoadFavoritesList();
    homeButton_Click();
    Timer1->setInterval(100);
    Timer1->start();
}

void Browser::Form_Activate()
{
    BrowserOpen = true;
    Timer1->start();
    if (FirstActivation) {
        FirstActivation = false;
        focusAddressBox();
    }
    ActiveForm = this;
    if (ShowPopupHelpFlag != TipsState) {
        if (ShowPopupHelpFlag)
            SetBrowserTips();
        else
            BalloonOCX.RemoveAllTips();
        TipsState = ShowPopupHelpFlag;
    }
}

void Browser::showEvent(QShowEvent *event)
{
    ui::Form::showEvent(event);
    if (!event->spontaneous() && isLoaded()) {
        BrowserOpen = true;
        qCInfo(lcBrowser) << "shown with" << m_tabs->TabCount() << "tabs";
    }
}

void Browser::changeEvent(QEvent *event)
{
    ui::Form::changeEvent(event);
    // Maximised at the size it had (a window filling the work area): no
    // resize comes, but the state is noted all the same.
    if (event->type() == QEvent::WindowStateChange && isLoaded()) {
        const auto *change = static_cast<QWindowStateChangeEvent *>(event);
        if ((change->oldState() ^ windowState()) & Qt::WindowMaximized)
            Form_Resize();
    }
}

// ---- Layout.

void Browser::Form_Resize()
{
    const int state = windowStateCode();
    if (state != ui::state::Minimized) {
        BrowserWindowMaximized = state == ui::state::Maximized;
        PaintGradient(this, 255, 255, 255, 1);
        ArrangeBrowser();
    }
    LastWindowState = state;
}

void Browser::ArrangeBrowser()
{
    if (m_arranging)
        return;
    m_arranging = true;
    browserlayout::WindowState window;
    window.height = Height();
    window.width = Width();
    window.top = Top();
    window.left = Left();
    window.state = windowStateCode();
    window.lastState = LastWindowState;
    window.frameWidth = Width() - twips::fromPixelsX(width());
    window.frameHeight = Height() - twips::fromPixelsY(height());
    // The tab row below the pages is the caption's height, or the strip's own
    // where the window has no caption bar of its own to measure.
    window.captionHeight =
        std::max<double>(MeasureTitleHeight(this), twips::fromPixelsY(WebTabStrip->sizeHint().height()));
    const browserlayout::WorkArea area = areaOf(*SysInfo);
    const double storedTop = NumberOf(GetSetting(keys::BrowserTop)).value_or(area.top);
    const double storedLeft = NumberOf(GetSetting(keys::BrowserLeft)).value_or(area.left);
    const browserlayout::Arrangement a = browserlayout::ArrangeBrowser(window, area, storedTop, storedLeft);
    if (a.moveWidth
        && (*a.moveWidth != Width() || *a.moveHeight != Height() || *a.moveLeft != Left() || *a.moveTop != Top()))
        Move(*a.moveLeft, *a.moveTop, *a.moveWidth, *a.moveHeight);
    LastBrowserHeight = a.lastHeight;
    LastBrowserWidth = a.lastWidth;

    placeLeft(Check1, a.check1Left);
    placeLeft(removeButton, a.removeLeft);
    placeLeft(addButton, a.addLeft);
    place(Combo2, a.combo2Left, 315, a.combo2Width, 315);
    Label2->move(a.label2Left, Label2->top());
    deleteallButton->moveUnits(a.deleteAllLeft, 855);
    deleteButton->moveUnits(a.deleteLeft, 855);
    makerSiteButton->moveUnits(a.makerLeft, 735);
    placeLeft(openButton, a.openLeft);
    Combo1->moveUnits(browserlayout::Combo1Left, 750, a.combo1Width);

    WebStatus->move(0, a.statusTop, a.statusWidth, browserlayout::StatusHeight);
    place(ConnectStatus, a.connectLeft, a.statusTop, browserlayout::ConnectWidth, 255);
    place(LockedStatus, a.lockedLeft, a.statusTop, browserlayout::LockedWidth, 255);
    place(ProgressBar1, a.progressLeft, a.statusTop, browserlayout::ProgressWidth, 255);

    // The pages lie over the strip's body; its tabs run along its foot.
    place(WebFrame, 15, 1155, a.frameWidth, a.frameHeight);
    const double tabRow = window.captionHeight;
    place(WebTabStrip, 0, browserlayout::StripTop + a.stripHeight - tabRow, a.stripWidth, tabRow);
    for (int p = 1; p <= m_tabs->TabCount(); ++p)
        if (PageView *page = m_tabs->Instance(m_tabs->BrowserOfTab(p)))
            page->setSize(int(a.frameWidth), int(a.frameHeight));
    m_arranging = false;
}

void Browser::SysInfo_SettingChanged()
{
    if (!isLoaded() || windowStateCode() == ui::state::Maximized)
        return;
    if (windowStateCode() == ui::state::Minimized)
        setWindowStateCode(ui::state::Normal);
    const std::optional<browserlayout::Size> fit =
        browserlayout::FitToWorkArea(windowStateCode(), Height(), Width(), areaOf(*SysInfo));
    if (fit)
        Move(Left(), Top(), fit->width, fit->height);
}

// ---- Closing.

void Browser::Form_QueryUnload(int &cancel, int)
{
    if (m_addLink)
        m_addLink->Unload();
    Extras().UnloadBlockedWebSites();
    BrowserOpen = false;
    Timer1->stop();
    const browserlayout::PlacementToStore store =
        browserlayout::ClosingPlacement(BrowserWindowMaximized, windowStateCode(), Top(), Left(), LastBrowserHeight,
                                        LastBrowserWidth);
    SaveSetting(keys::BrowserMaximized, store.maximized);
    if (store.top)
        SaveSetting(keys::BrowserTop, *store.top);
    if (store.left)
        SaveSetting(keys::BrowserLeft, *store.left);
    if (store.height)
        SaveSetting(keys::BrowserHeight, *store.height);
    if (store.width)
        SaveSetting(keys::BrowserWidth, *store.width);
    if (ProgramClosing) {
        BalloonOCX.RemoveAllTips();
        TipsState = false;
        return;
    }
    // Only hidden: the pages stay.
    cancel = 1;
    Hide();
    Menu::enableItem(&Menu::mnuBrowser, true);
}

// ---- Lists and addresses.

void Browser::OpenURL(const QString &address)
{
    m_rules->OpenURL(address);
}

void Browser::LoadBlockedList()
{
    m_lists->LoadBlockedList();
}

void Browser::LoadFavoritesList()
{
    m_lists->LoadFavoritesList();
    removeButton->setEnabled(false);
}

void Browser::AddToFavorites(const QString &text)
{
    m_lists->AddToFavorites(text);
}

// ---- BrowserChrome.

QString Browser::addressText() const
{
    return Combo1->Text();
}

void Browser::setAddressText(const QString &text)
{
    Combo1->setText(text);
}

void Browser::focusAddressBox()
{
    Combo1->textBox()->setFocus(Qt::OtherFocusReason);
}

int Browser::addressListCount() const
{
    return Combo1->ListCount();
}

QString Browser::addressListEntry(int index) const
{
    return Combo1->List(index);
}

void Browser::setBackEnabled(bool enabled)
{
    backButton->setEnabled(enabled);
}

void Browser::setForwardEnabled(bool enabled)
{
    forwardButton->setEnabled(enabled);
}

int Browser::progressValue() const
{
    return ProgressBar1->value();
}

void Browser::setProgressValue(int value)
{
    ProgressBar1->setValue(std::clamp(value, 0, 10000));
}

void Browser::setProgressColour(Colour colour)
{
    QPalette palette = ProgressBar1->palette();
    for (QPalette::ColorRole role : {QPalette::Text, QPalette::HighlightedText, QPalette::WindowText})
        palette.setColor(role, ToQColor(colour));
    ProgressBar1->setPalette(palette);
    ProgressBar1->setProperty("textColour", QVariant::fromValue(colour));
}

void Browser::setStatusText(const QString &text)
{
    WebStatus->setCaption(text);
}

void Browser::showLock(bool secure)
{
    LockedStatus->setPixmap(QPixmap::fromImage(secure ? LockImage : BlankImage));
    LockedStatus->setToolTip(secure ? QStringLiteral(" This site is secured ")
                                    : QStringLiteral(" This site is NOT secured "));
}

void Browser::clearSavedLinks()
{
    Combo2->clear();
}

void Browser::addSavedLink(const QString &description)
{
    // The box chooses no entry by adding one.
    const int chosen = Combo2->currentIndex();
    Combo2->addItem(description);
    Combo2->setCurrentIndex(chosen);
}

void Browser::clearSavedLinkSelection()
{
    Combo2->setCurrentIndex(-1);
    removeButton->setEnabled(false);
}

int Browser::check1() const
{
    return Check1->isChecked() ? 1 : 0;
}

void Browser::setCheck1(int value)
{
    Check1->setChecked(value != 0);
}

int Browser::askCloseAll()
{
    MsgStyle = 292;
    MsgResponse = ShowFormMessage(this, QStringLiteral("Are you sure you wish to close all browser windows?"), 292,
                                  QStringLiteral("Web Browser"));
    return MsgResponse;
}

BrowserChrome::TabBounds Browser::tabBounds(int position) const
{
    return WebTabStrip->bounds(position);
}

QPoint Browser::cursorPosition() const
{
    return QCursor::pos();
}

void Browser::popUpTabMenu(bool severalTabs)
{
    mnuMove->setEnabled(severalTabs);
    mnuDeleteAll->setEnabled(severalTabs);
    AddDeleteMenu->popup(QCursor::pos());
}

void Browser::beginTabMove(QPoint cursor)
{
    WebTabStrip->beginMove(cursor);
}

// ---- The face.

BrowserWindow::BrowserWindow() = default;

BrowserWindow::~BrowserWindow() = default;

Browser *BrowserWindow::window() const
{
    return m_window && m_window->isLoaded() ? m_window.get() : nullptr;
}

ui::Form *BrowserWindow::loadedForm() const
{
    return window();
}

Browser *BrowserWindow::make()
{
    if (!m_window)
        m_window = std::make_unique<Browser>();
    if (!m_window->isLoaded())
        m_window->Load();
    return window();
}

ui::Form *BrowserWindow::form()
{
    return make();
}

bool BrowserWindow::load()
{
    return make() != nullptr;
}

void BrowserWindow::OpenURL(const QString &url)
{
    if (Browser *browser = make())
        browser->OpenURL(url);
}

void BrowserWindow::focusAddressBox()
{
    if (Browser *browser = window())
        browser->focusAddressBox();
}

} // namespace tessivo
