#include "quorvane/OptionsEntry.h"

#include "common/DvdAvailability.h"
#include "common/FormUtilities.h"
#include "common/MessageSink.h"
#include "common/PathShortening.h"
#include "common/ProgramServices.h"
#include "common/ProgramVariables.h"
#include "common/ShortcutMaintenance.h"
#include "common/UserFolders.h"
#include "controls/Ciferra.h"
#include "controls/NewLabel2.h"
#include "controls/UpDown.h"
#include "platform/core/Twips.h"
#include "quorvane/AlbumWindows.h"
#include "quorvane/SharedKeys.h"
#include "quorvane/core/MediaModule.h"
#include "quorvane/core/OptionsTexts.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>

namespace quorvane {

using options::Box;
using options::Control;

namespace {

const QString PlayerLink = QStringLiteral("Tessivo");
constexpr int RowHeight = 270;
constexpr int BoxHeight = 255;
// The navigation buttons' row on every tab page.
constexpr int NavigationTop = 3960;
constexpr Colour GreyedLabel = RGB(128, 128, 128);


QString objectNameOf(const Control &control)
{
    return control.index >= 0 ? control.name + QString::number(control.index) : control.name;
}

QString captionOf(Box box, int index)
{
    for (const options::BoxCaption &caption : options::BoxCaptions())
        if (caption.box == box && caption.index == index)
            return caption.caption;
    return QString();
}

QString controlCaption(const char *name)
{
    for (const auto &[control, caption] : options::ControlCaptions())
        if (control == QLatin1String(name))
            return caption;
    return QString();
}

// The check box's name in its control array (or alone).
Control boxControl(Box box, int index)
{
    switch (box) {
    case Box::Picture: return {QStringLiteral("picSelection"), index};
    case Box::Video: return {QStringLiteral("VidSelection"), index};
    case Box::Audio: return {QStringLiteral("AudSelection"), index};
    case Box::General: return {QStringLiteral("GenSelection"), index};
    case Box::AllPictures: return {QStringLiteral("AllPictures"), -1};
    case Box::AllVideos: return {QStringLiteral("AllVideos"), -1};
    case Box::AllAudios: return {QStringLiteral("AllAudios"), -1};
    case Box::DefaultBrowser: return {QStringLiteral("DefaultBrowser"), -1};
    case Box::QuickLaunch: return {QStringLiteral("QuickLaunch"), -1};
    }
    return {};
}

void colourLabel(QLabel *label, bool enabled)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, ToQColor(enabled ? RGB(0, 0, 0) : GreyedLabel));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, ToQColor(enabled ? RGB(0, 0, 0) : GreyedLabel));
    label->setPalette(palette);
}

} // namespace

OptionsEntry::OptionsEntry() : BalloonOCX(this)
{
    setObjectName(QStringLiteral("OptionsEntry"));
    setMdiChild(true);
    setBorderStyle(ui::border::FixedSingle);
    setCaption(options::DialogCaption);
    setKeyPreview(true);
    resize(twips::toPixelsX(DesignWidth), twips::toPixelsY(DesignHeight));

    TabControl = new QTabWidget(this);
    TabControl->setObjectName(QStringLiteral("TabControl"));
    PlaceControl(TabControl, 120, 120, 6660, 4860);
    QWidget *pages[5];
    for (int tab = 0; tab < 5; ++tab)
        pages[tab] = NewPage(tab);

    // The file-type tabs: a heading, the box for all files, one per type.
    for (int tab = 0; tab < 3; ++tab) {
        Heading[tab] = new QLabel(options::Heading(options::Tab(tab)), pages[tab]);
        Heading[tab]->setObjectName(QStringLiteral("Heading%1").arg(tab));
        Heading[tab]->setWordWrap(true);
        PlaceControl(Heading[tab], 180, 120, 6120, 480);
    }
    AllPictures = NewBox(pages[0], Box::AllPictures, 0, 240, 720);
    for (int i = 1; i <= 9; ++i)
        picSelection[i] = NewBox(pages[0], Box::Picture, i, 480, 720 + RowHeight * i);
    AllVideos = NewBox(pages[1], Box::AllVideos, 0, 240, 720);
    // The DVD box first, as it stands for the discs rather than a file type.
    VidSelection[0] = NewBox(pages[1], Box::Video, 0, 480, 720 + RowHeight);
    for (int i = 1; i <= 4; ++i)
        VidSelection[i] = NewBox(pages[1], Box::Video, i, 480, 720 + RowHeight * (i + 1));
    AllAudios = NewBox(pages[2], Box::AllAudios, 0, 240, 720);
    for (int i = 1; i <= 6; ++i)
        AudSelection[i] = NewBox(pages[2], Box::Audio, i, 480, 720 + RowHeight * i);
    // The streaming types have no player here: never shown, never changed.
    VidSelection[4]->setEnabled(false);
    VidSelection[4]->hide();
    AudSelection[6]->setEnabled(false);
    AudSelection[6]->hide();

    // General.
    QWidget *general = pages[options::GeneralTab];
    const std::pair<Box, int> generalBoxes[] = {{Box::General, 1}, {Box::QuickLaunch, 0}, {Box::DefaultBrowser, 0},
                                                {Box::General, 3}, {Box::General, 2},     {Box::General, 4},
                                                {Box::General, 5}};
    int top = 150;
    for (const auto &[box, index] : generalBoxes) {
        QCheckBox *check = NewBox(general, box, index, 240, top);
        if (box == Box::General)
            GenSelection[index] = check;
        else if (box == Box::QuickLaunch)
            QuickLaunch = check;
        else
            DefaultBrowser = check;
        top += RowHeight;
    }
    FolderLabel = NewLabel(general, QStringLiteral("FolderLabel"), 240, 2250, 1320);
    DefaultFolder = new NewLabel2(general);
    DefaultFolder->setObjectName(QStringLiteral("DefaultFolder"));
    PlaceControl(DefaultFolder, 1560, 2205, 4200, 315);
    DirectoryButton =
        AddButton(general, QStringLiteral("DirectoryButton"), QStringLiteral("..."), 5820, 2190, 480, 345);
    SnoozeLabel = NewLabel(general, QStringLiteral("SnoozeLabel"), 240, 2730, 2700);
    SnoozeMinutes = new NewLabel2(general);
    SnoozeMinutes->setObjectName(QStringLiteral("SnoozeMinutes"));
    SnoozeMinutes->setRightAdjust(true);
    PlaceControl(SnoozeMinutes, 3000, 2685, 600, 315);
    UpDown1 = new UpDown(general);
    UpDown1->setObjectName(QStringLiteral("UpDown1"));
    PlaceControl(UpDown1, 3600, 2685, 255, 315);
    VolumeLabel = NewLabel(general, QStringLiteral("VolumeLabel"), 240, 3150, 2700);
    AlarmVolume = new NewLabel2(general);
    AlarmVolume->setObjectName(QStringLiteral("AlarmVolume"));
    AlarmVolume->setRightAdjust(true);
    PlaceControl(AlarmVolume, 3000, 3105, 600, 315);
    UpDown2 = new UpDown(general);
    UpDown2->setObjectName(QStringLiteral("UpDown2"));
    PlaceControl(UpDown2, 3600, 3105, 255, 315);

    // CD titles.
    QWidget *cd = pages[options::CdTitlesTab];
    GenSelection[6] = NewBox(cd, Box::General, 6, 240, 150);
    Frame1 = new QGroupBox(controlCaption("Frame1"), cd);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    PlaceControl(Frame1, 240, 450, 6120, 1230);
    Label3 = NewLabel(Frame1, QStringLiteral("Label3"), 180, 345, 900);
    Address1 = NewTextBox(Frame1, QStringLiteral("Address1"), 1080, 300, 4860);
    Label4 = NewLabel(Frame1, QStringLiteral("Label4"), 180, 765, 900);
    Port1 = NewPortBox(Frame1, QStringLiteral("Port1"), QStringLiteral("####0"), 1080, 720);
    resetButton = AddButton(Frame1, QStringLiteral("resetButton"), controlCaption("resetButton"), 4020, 705, 1920, 345);
    GenSelection[7] = NewBox(cd, Box::General, 7, 240, 1800);
    Frame2 = new QGroupBox(controlCaption("Frame2"), cd);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    PlaceControl(Frame2, 240, 2100, 6120, 1620);
    Label8 = NewLabel(Frame2, QStringLiteral("Label8"), 180, 345, 900);
    Address2 = NewTextBox(Frame2, QStringLiteral("Address2"), 1080, 300, 4860);
    Label9 = NewLabel(Frame2, QStringLiteral("Label9"), 180, 765, 900);
    Port2 = NewPortBox(Frame2, QStringLiteral("Port2"), QStringLiteral("#####"), 1080, 720);
    Label10 = NewLabel(Frame2, QStringLiteral("Label10"), 180, 1185, 900);
    UserName = NewTextBox(Frame2, QStringLiteral("UserName"), 1080, 1140, 1920);
    Label11 = NewLabel(Frame2, QStringLiteral("Label11"), 3120, 1185, 900);
    Password = NewTextBox(Frame2, QStringLiteral("Password"), 4020, 1140, 1920);
    Password->setEchoMode(QLineEdit::Password);

    // Next and previous tab.
    for (int tab = 0; tab < 5; ++tab) {
        if (tab < 4) {
            TabForward[tab] = AddButton(pages[tab], QStringLiteral("Tab%1F").arg(tab), QStringLiteral(">>"), 5820,
                                        NavigationTop, 540, 330);
            connect(TabForward[tab], &QPushButton::clicked, this,
                    [this, tab] { TabControl->setCurrentIndex(tab + 1); });
        }
        if (tab > 0) {
            TabBack[tab] = AddButton(pages[tab], QStringLiteral("Tab%1B").arg(tab), QStringLiteral("<<"), 180,
                                     NavigationTop, 540, 330);
            connect(TabBack[tab], &QPushButton::clicked, this, [this, tab] { TabControl->setCurrentIndex(tab - 1); });
        }
    }

    saveButton = AddButton(this, QStringLiteral("saveButton"), controlCaption("saveButton"), 1500, 5160, 1215);
    exitButton = AddButton(this, QStringLiteral("exitButton"), QStringLiteral("Cancel"), 4185, 5160, 1215);
    ConnectControls();
}

OptionsEntry::~OptionsEntry() = default;

QWidget *OptionsEntry::NewPage(int tab)
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("Page%1").arg(tab));
    TabControl->addTab(page, options::TabCaptions().value(tab));
    return page;
}

QCheckBox *OptionsEntry::NewBox(QWidget *parent, Box box, int index, int left, int top, int width)
{
    auto *check = new QCheckBox(captionOf(box, index), parent);
    check->setObjectName(objectNameOf(boxControl(box, index)));
    PlaceControl(check, left, top, width, BoxHeight);
    connect(check, &QCheckBox::clicked, this, [this, box, index](bool on) {
        m_model.setValue(box, index, on ? 1 : 0);
        ShowModel();
    });
    return check;
}

QLabel *OptionsEntry::NewLabel(QWidget *parent, const QString &name, int left, int top, int width)
{
    auto *label = new QLabel(controlCaption(name.toLatin1().constData()), parent);
    label->setObjectName(name);
    PlaceControl(label, left, top, width, BoxHeight);
    return label;
}

QLineEdit *OptionsEntry::NewTextBox(QWidget *parent, const QString &name, int left, int top, int width)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    PlaceControl(box, left, top, width, 315);
    box->installEventFilter(this);
    return box;
}

Ciferra *OptionsEntry::NewPortBox(QWidget *parent, const QString &name, const QString &format, int left, int top)
{
    auto *box = new Ciferra(parent);
    box->setObjectName(name);
    box->setFormat(format);
    box->setPositiveOnly(true);
    PlaceControl(box, left, top, 900, 315);
    box->Change.connect([this, box] { PortChanged(box); });
    return box;
}

void OptionsEntry::ConnectControls()
{
    const std::pair<QLineEdit *, void (options::OptionsModel::*)(const QString &)> texts[] = {
        {Address1, &options::OptionsModel::setServerAddress},
        {Address2, &options::OptionsModel::setProxyAddress},
        {UserName, &options::OptionsModel::setUserName},
        {Password, &options::OptionsModel::setPassword},
    };
    for (const auto &[box, set] : texts)
        connect(box, &QLineEdit::textChanged, this, [this, set = set](const QString &text) {
            if (m_showing)
                return;
            (m_model.*set)(text);
            ShowModel();
        });
    UpDown1->UpClick.connect([this] {
        m_model.setSnoozeMinutes(m_model.snoozeMinutes() + 1);
        ShowModel();
    });
    UpDown1->DownClick.connect([this] {
        m_model.setSnoozeMinutes(m_model.snoozeMinutes() - 1);
        ShowModel();
    });
    UpDown2->UpClick.connect([this] {
        m_model.setAlarmVolume(m_model.alarmVolume() + 1);
        ShowModel();
    });
    UpDown2->DownClick.connect([this] {
        m_model.setAlarmVolume(m_model.alarmVolume() - 1);
        ShowModel();
    });
    connect(TabControl, &QTabWidget::currentChanged, this, [this](int tab) { TabControl_Click(tab); });
    connect(resetButton, &QPushButton::clicked, this, [this] { resetButton_Click(); });
    connect(DirectoryButton, &QPushButton::clicked, this, [this] { DirectoryButton_Click(); });
    connect(saveButton, &QPushButton::clicked, this, [this] { saveButton_Click(); });
    connect(exitButton, &QPushButton::clicked, this, [this] { exitButton_Click(); });
}

QWidget *OptionsEntry::ControlWidget(const Control &control) const
{
    return findChild<QWidget *>(objectNameOf(control));
}

void OptionsEntry::PortChanged(Ciferra *box)
{
    if (m_showing)
        return;
    const qint64 typed = qint64(std::min(box->value(), 1e12));
    if (box == Port1)
        m_model.setServerPort(typed);
    else
        m_model.setProxyPort(typed);
    // A port above the largest goes back to it at once.
    const int port = box == Port1 ? m_model.serverPort() : m_model.proxyPort();
    if (typed != port) {
        m_showing = true;
        box->setValue(port);
        m_showing = false;
    }
    ShowModel();
}

void OptionsEntry::ShowModel()
{
    m_showing = true;
    auto show = [this](QCheckBox *check, Box box, int index) {
        if (!check)
            return;
        check->setChecked(m_model.value(box, index) == 1);
        if (!check->isHidden())
            check->setEnabled(m_model.enabled(box, index));
    };
    show(AllPictures, Box::AllPictures, 0);
    show(AllVideos, Box::AllVideos, 0);
    show(AllAudios, Box::AllAudios, 0);
    for (int i = 1; i <= 9; ++i)
        show(picSelection[i], Box::Picture, i);
    for (int i = 0; i <= 4; ++i)
        show(VidSelection[i], Box::Video, i);
    for (int i = 1; i <= 6; ++i)
        show(AudSelection[i], Box::Audio, i);
    for (int i = 1; i <= 7; ++i)
        show(GenSelection[i], Box::General, i);
    show(DefaultBrowser, Box::DefaultBrowser, 0);
    show(QuickLaunch, Box::QuickLaunch, 0);

    SnoozeMinutes->setCaption(QString::number(m_model.snoozeMinutes()));
    AlarmVolume->setCaption(QString::number(m_model.alarmVolume()));
    const std::pair<QLineEdit *, QString> texts[] = {{Address1, m_model.serverAddress()},
                                                     {Address2, m_model.proxyAddress()},
                                                     {UserName, m_model.userName()},
                                                     {Password, m_model.password()}};
    for (const auto &[box, text] : texts)
        if (box->text() != text)
            box->setText(text);
    if (int(Port1->value()) != m_model.serverPort())
        Port1->setValue(m_model.serverPort());
    if (int(Port2->value()) != m_model.proxyPort())
        Port2->setValue(m_model.proxyPort());

    // The server frames follow their boxes, their labels greyed with them.
    const bool server = m_model.serverFrameEnabled(), proxy = m_model.proxyFrameEnabled();
    for (QWidget *w : std::initializer_list<QWidget *>{Frame1, Address1, resetButton})
        w->setEnabled(server);
    Port1->setEnabled(server);
    for (QLabel *label : {Label3, Label4})
        colourLabel(label, server);
    for (QWidget *w : std::initializer_list<QWidget *>{Frame2, Address2, UserName, Password})
        w->setEnabled(proxy);
    Port2->setEnabled(proxy);
    for (QLabel *label : {Label8, Label9, Label10, Label11})
        colourLabel(label, proxy);

    saveButton->setEnabled(m_model.saveEnabled());
    saveButton->setFocusPolicy(m_model.saveInTabOrder() ? Qt::StrongFocus : Qt::NoFocus);
    exitButton->setText(m_model.exitCaption());
    QWidget *defaultButton = ControlWidget(m_model.defaultButton());
    for (QPushButton *button : findChildren<QPushButton *>())
        button->setDefault(button == defaultButton);
    m_showing = false;
}

void OptionsEntry::ShowFolder()
{
    const int width = twips::fromPixelsX(DefaultFolder->width());
    DefaultFolder->setCaption(ShortenPathForForm(DefaultFolder, m_model.defaultFolder() + u' ', width, 3));
}

void OptionsEntry::MarkChanged()
{
    m_model.MarkChanged();
    ShowModel();
}

void OptionsEntry::Form_Load()
{
    FitSubWindowToClient(this, DesignWidth, DesignHeight);
    PositionForm();
    setBackColor(MediumGrey);
    TintBackground(TabControl, MediumGrey);
    for (int tab = 0; tab < TabControl->count(); ++tab)
        TintBackground(TabControl->widget(tab), MediumGrey);
    for (QCheckBox *check : findChildren<QCheckBox *>())
        TintBackground(check, MediumGrey);
    for (QGroupBox *frame : {Frame1, Frame2})
        TintBackground(frame, MediumGrey);
    for (QPushButton *button : {saveButton, exitButton})
        TintControl(button, QPalette::Button, LightGrey);
    for (NewLabel2 *label : {DefaultFolder, SnoozeMinutes, AlarmVolume})
        label->setBackColor(RGB(255, 255, 255));

    options::OptionsModel::LoadInput input;
    input.dvdAvailable = DvdPlayerAvailable();
    input.startupShortcut = QFileInfo(FindStartupShortcut(PlayerLink)).isFile();
    input.quickLaunchShortcut = QFileInfo(QuickLaunchShortcutPath(PlayerLink)).isFile();
    input.mediaFolder = UserMediaFolder(MediaFolderKind::Pictures);
    m_model.Load(input);
    OptionsEntryOpen = true;
    m_showing = true;
    Port1->setValue(m_model.serverPort());
    Port2->setValue(m_model.proxyPort());
    m_showing = false;
    ShowModel();
    ShowFolder();
    m_tipsShown = false;
    BalloonOCX.FollowSetting(ShowPopupHelpFlag, m_tipsShown, [this] { LoadHelpTexts(); });
}

void OptionsEntry::PositionForm()
{
    const QSize main = Services().MainFormSize();
    Move(std::max(0.0, (main.width() - Width()) / 2), std::max(0.0, (main.height() - Height()) / 2 - 240));
}

void OptionsEntry::Form_Resize()
{
    if (windowStateCode() != ui::state::Minimized)
        PositionForm();
}

void OptionsEntry::Form_Activate()
{
    OptionsEntryOpen = true;
    HelpForm = this;
    BalloonOCX.FollowSetting(ShowPopupHelpFlag, m_tipsShown, [this] { LoadHelpTexts(); });
    if (const std::optional<options::Focus> first = m_model.FirstActivation()) {
        if (TabControl->currentIndex() != int(m_model.currentTab()))
            TabControl->setCurrentIndex(int(m_model.currentTab())); // which shows the tab's focus
        else
            ApplyFocus(*first);
    }
}

void OptionsEntry::TabControl_Click(int tab)
{
    if (tab < 0 || tab > options::CdTitlesTab)
        return;
    ApplyFocus(m_model.SelectTab(options::Tab(tab)));
}

void OptionsEntry::ApplyFocus(const options::Focus &focus)
{
    ShowModel();
    if (QWidget *w = ControlWidget(focus.focus))
        w->setFocus(Qt::TabFocusReason);
}

bool OptionsEntry::eventFilter(QObject *watched, QEvent *event)
{
    // A text box entered selects its whole text (after the click that may
    // have put the cursor somewhere).
    if (event->type() == QEvent::FocusIn)
        if (auto *box = qobject_cast<QLineEdit *>(watched))
            QTimer::singleShot(0, box, [box] { SelectAllText(box); });
    return ui::Form::eventFilter(watched, event);
}

void OptionsEntry::resetButton_Click()
{
    m_model.RestoreDefaults();
    ShowModel();
}

void OptionsEntry::DirectoryButton_Click()
{
    ChosenFolder = m_model.defaultFolder();
    DirectoryCancelled = true;
    QPointer<OptionsEntry> alive(this);
    Windows().ChooseDirectoryDisplay(ChosenFolder, QStringLiteral("Show"));
    // The chooser is modeless: the other windows stay usable meanwhile.
    WaitWhileVisible(AlbumWindow::ChooseDirectory);
    if (!alive)
        return;
    if (!DirectoryCancelled)
        m_model.FolderChosen(ChosenFolder);
    ShowModel();
    ShowFolder();
    setWindowStateCode(ui::state::Normal);
}

bool OptionsEntry::Save(bool closing)
{
    if (const std::optional<options::Refusal> refusal =
            m_model.SaveRefusal(QFileInfo(m_model.defaultFolder()).isDir())) {
        TabControl->setCurrentIndex(int(refusal->tab));
        ShowMessage(refusal->message, 48);
        if (QWidget *w = ControlWidget(refusal->focus))
            w->setFocus();
        return false;
    }
    options::WriteOptions(m_model, ProgramFolder);
    ShowModel();
    if (!closing)
        Unload();
    Windows().LoadHelp();
    return true;
}

void OptionsEntry::saveButton_Click()
{
    Save(false);
}

void OptionsEntry::exitButton_Click()
{
    Unload();
}

void OptionsEntry::Form_QueryUnload(int &cancel, int unloadMode)
{
    // The session ends: no question, the changes are not saved (as No).
    if (unloadMode == ui::unload::AppWindows)
        return;
    const options::OptionsModel::CloseOutcome outcome = m_model.Close(
        [this] {
            setFocus();
            MsgStyle = 35;
            MsgResponse = ShowMessage(options::ClosingQuestion, MsgStyle, options::ClosingTitle);
            return MsgResponse;
        },
        [this] { return Save(true); });
    if (outcome.unload)
        return;
    cancel = 1;
    UnloadCancelled = true;
    setFocus();
}

void OptionsEntry::Form_Unload(int &)
{
    OptionsEntryOpen = false;
    BalloonOCX.RemoveAllTips();
    m_tipsShown = false;
}

void OptionsEntry::LoadHelpTexts()
{
    for (const options::Tip &tip : options::Tips())
        for (const Control &control : tip.controls)
            if (QWidget *w = ControlWidget(control))
                BalloonOCX.AddTip(w, tip.text, 1, tip.title, 1, 65535, 0);
}

void OptionsEntry::Form_KeyDown(int &KeyCode, int &Shift)
{
    switch (KeyCode) {
    case shortcut::Escape:
        EscapeDialog(this, Shift);
        KeyCode = 0;
        return;
    case 13:
        // Enter presses the default button (Qt keeps default buttons for dialogs only).
        if (Shift == 0 && !qobject_cast<QPushButton *>(focusWidget()))
            if (auto *button = qobject_cast<QPushButton *>(ControlWidget(m_model.defaultButton()))) {
                if (button->isEnabled())
                    button->click();
                KeyCode = 0;
            }
        return;
    default: HandleShortcutKey(this, KeyCode, Shift, shortcut::WindowKeys);
    }
}

} // namespace quorvane
