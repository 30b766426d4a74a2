#include "tessivo/PlaylistSelect.h"

#include "common/CDAudio.h"
#include "common/FormUtilities.h"
#include "common/MsgBoxEnhanced.h"
#include "common/PlaylistTables.h"
#include "common/ProgramVariables.h"
#include "common/SettingValues.h"
#include "platform/core/KeyCodes.h"
#include "platform/settings/Settings.h"
#include "platform/ui/GraphicControls.h"
#include "tessivo/FormRoutines.h"
#include "tessivo/Menu.h"
#include "tessivo/WindowParts.h"
#include "tessivo/core/TessivoModule.h"

#include <QColor>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QPalette>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

namespace tessivo {

namespace {

bool audioKind()
{
    return CurrentPlaylistType == QLatin1String("A");
}

const SettingKey &selectedKey()
{
    return audioKind() ? keys::AudioPlaylistSelected : keys::VideoPlaylistSelected;
}


} // namespace

PlaylistSelect::PlaylistSelect() : BalloonOCX(this)
{
    setObjectName(QStringLiteral("PlaylistSelect"));
    setBorderStyle(ui::border::None);
    setKeyPreview(true);
    setAutoRedraw(true);
    setFont(WindowFont());
    setSurfaceFont(WindowFont());
    Move(0, 0, DesignWidth, CountdownHeight);

    const Colour navy = RGB(0, 0, 128);
    FormTitle = MakeWindowLabel(this, QStringLiteral(" Playlist Selection"), 30, 60, 3465, 270, RGB(255, 255, 255));
    Label4 = MakeWindowLabel(this, QString(), 30, 0, 3465, 60, navy);
    Label2 = MakeWindowLabel(this, QString(), 0, 0, 30, 330, navy);
    for (ui::LabelControl *strip : {FormTitle.get(), Label4.get(), Label2.get()}) {
        strip->setBackOpaque(true);
        strip->setBackColor(navy);
    }
    Label3 = MakeWindowLabel(this, QStringLiteral("Playlist name:"), 240, 600, 975, 255, RGB(0, 0, 0));
    // The stand-in font is wider than the design's: the labels take the room their texts need.
    Label3->setAutoSize(true);
    PlayList = new QComboBox(this);
    PlayList->setObjectName(QStringLiteral("PlayList"));
    PlayList->setFont(WindowFont());
    PlaceControl(PlayList, 1305, 570, 1965, 315);
    openButton = MakeWindowButton(this, "openButton", QStringLiteral("&Open"), 240, 990, 855, 315);
    openButton->setDefault(true);
    CancelButton = MakeWindowButton(this, "CancelButton", QStringLiteral("Close"), 2400, 990, 855, 315);
    addButton = MakeWindowButton(this, "addButton", QStringLiteral("&Add new"), 240, 1410, 855, 315);
    changeButton = MakeWindowButton(this, "changeButton", QStringLiteral("&Change"), 1320, 1410, 855, 315);
    deleteButton = MakeWindowButton(this, "deleteButton", QStringLiteral("&Delete"), 2400, 1410, 855, 315);
    Label1 = MakeWindowLabel(this, QStringLiteral("Auto-Open Timer:"), 240, 1830, 1260, 195, RGB(255, 255, 255));
    Label1->setAutoSize(true);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, AutoOpenCountdown::Full);
    ProgressBar1->setValue(AutoOpenCountdown::Full);
    ProgressBar1->setTextVisible(false);
    QPalette bar = ProgressBar1->palette();
    bar.setColor(QPalette::Highlight, QColor(128, 128, 128));
    bar.setColor(QPalette::Base, Qt::white);
    ProgressBar1->setPalette(bar);
    PlaceControl(ProgressBar1, 1560, 1830, 1695, 210);
    setTabOrder(PlayList, openButton);
    setTabOrder(openButton, CancelButton);
    setTabOrder(CancelButton, addButton);
    setTabOrder(addButton, changeButton);
    setTabOrder(changeButton, deleteButton);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);

    connect(openButton, &QPushButton::clicked, this, [this] { openButton_Click(); });
    connect(CancelButton, &QPushButton::clicked, this, [this] { Unload(); });
    connect(addButton, &QPushButton::clicked, this, [this] { addButton_Click(); });
    connect(changeButton, &QPushButton::clicked, this, [this] { changeButton_Click(); });
    connect(deleteButton, &QPushButton::clicked, this, [this] { deleteButton_Click(); });
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    // A choice in the list, its drop-down and a button taking the focus are touches.
    connect(PlayList, &QComboBox::activated, this, [this] { StopAutoOpen(); });
    PlayList->installEventFilter(this);
    for (QPushButton *button : {openButton, CancelButton, addButton, changeButton, deleteButton})
        button->installEventFilter(this);
}

PlaylistSelect::~PlaylistSelect() = default;

bool PlaylistSelect::eventFilter(QObject *watched, QEvent *event)
{
    const bool onList =
        watched == PlayList && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::Wheel);
    const bool intoButton = event->type() == QEvent::FocusIn
                            && (watched == openButton || watched == CancelButton || watched == addButton
                                || watched == changeButton || watched == deleteButton);
    if (onList || intoButton)
        StopAutoOpen();
    return ui::Form::eventFilter(watched, event);
}

void PlaylistSelect::Form_Load()
{
    PaintGradient(this, 255, 255, 255, 1);
    FormTitle->setCaption(audioKind() ? QStringLiteral(" Audio Playlist Selection")
                                      : QStringLiteral(" Video Playlist Selection"));
    const int remembered = WholeNumberOf(GetSetting(selectedKey())).value_or(0);
    const int position =
        m_names.fill(playlistsByName(audioKind() ? QStringLiteral("A") : QStringLiteral("V")), remembered);
    PlaylistIDs = m_names.ids();
    if (m_names.isEmpty()) {
        // Nothing to choose: the editor starts a new playlist instead.
        Unload();
        QCoreApplication::processEvents();
        addButton_Click();
        return;
    }
    for (const QString &name : m_names.names())
        PlayList->addItem(name);
    for (QPushButton *button : {openButton, CancelButton, addButton, changeButton, deleteButton})
        SetControlBackColour(button, LightGrey);
    PlayList->setCurrentIndex(position);
    PlayList->setFocus();
    StartAutoOpen();
}

void PlaylistSelect::Form_Activate()
{
    ActiveForm = this;
    ApplyBalloonHelp(BalloonOCX, m_helpShown, [this] { SetupBalloonHelp(); });
}

void PlaylistSelect::SetupBalloonHelp()
{
    const BalloonTip tips[] = {
        {PlayList, "Playlist Name", "Select an existing playlist"},
        {openButton, "Open", "Click here to open an existing playlist"},
        {CancelButton, "Close", "Click here to close the playlist selection form"},
        {addButton, "Add New", "Click here to add a new playlist"},
        {changeButton, "Change", "Click here to change an existing playlist"},
        {deleteButton, "Delete", "Click here to delete an existing playlist"},
    };
    AddTipTable(BalloonOCX, tips);
}

void PlaylistSelect::TakeChosenPlaylist()
{
    if (const std::optional<int> id = m_names.idAt(PlayList->currentIndex()))
        CurrentPlaylistID = *id;
}

void PlaylistSelect::openButton_Click()
{
    // Open runs once: a refused open is not tried again by the count-down.
    StopAutoOpen();
    if (m_names.isEmpty())
        return;
    TakeChosenPlaylist();
    SaveSetting(selectedKey(), QString::number(CurrentPlaylistID));
    PlayerWindows &windows = Windows();
    CloseWindow(windows.PlayCD());
    CloseWindow(windows.SingleImage());
    if (LoadedPlaylistID != CurrentPlaylistID) {
        UnloadCancelled = false;
        if (!CloseWindow(windows.PlayList1()) || UnloadCancelled) {
            // The editor kept its changes: the chooser stays.
            if (ui::Form *list = windows.PlayList1().loadedForm())
                list->setFocus();
            return;
        }
        CloseWindow(windows.SingleAudio());
        CloseWindow(windows.SingleVideo());
        // Only when the players were closed does the CD stop.
        if (IsCDPlaying())
            StopCDAudio();
        CloseAllMCIDevices();
    }
    if (!audioKind()) {
        LoadedPlaylistID = CurrentPlaylistID;
        if (ui::Form *list = windows.PlayList1().form())
            list->Show();
    } else if (!HasSoundDevice()) {
        ShowNoSoundMessage();
    } else {
        SingleAudioFace &player = windows.SingleAudio();
        if (LoadedPlaylistID != CurrentPlaylistID) {
            player.SetLarge();
            player.GetNextItem();
        }
        LoadedPlaylistID = CurrentPlaylistID;
        if (ui::Form *window = player.form()) {
            window->Show();
            player.focusPauseButton();
            window->setWindowStateCode(ui::state::Normal);
        }
    }
    Unload();
}

void PlaylistSelect::OpenEditor()
{
    if (ui::Form *editor = Windows().PlayList2().form()) {
        editor->setCaption(audioKind() ? QStringLiteral(" Audio Playlist Editor")
                                       : QStringLiteral(" Video Playlist Editor"));
        editor->Show();
    }
    Unload();
}

void PlaylistSelect::addButton_Click()
{
    CurrentPlaylistID = 0;
    OpenEditor();
}

void PlaylistSelect::changeButton_Click()
{
    if (m_names.isEmpty())
        return;
    TakeChosenPlaylist();
    OpenEditor();
}

void PlaylistSelect::deleteButton_Click()
{
    if (!deleteButton->isEnabled() || m_names.isEmpty())
        return;
    MsgStyle = 292;
    MsgResponse = GlobalMsgBox().MsgBox(QStringLiteral("Are you sure you wish to delete this playlist?"), MsgStyle,
                                        QStringLiteral("Delete Playlist"));
    if (MsgResponse != 6 || !isLoaded())
        return;
    const int position = PlayList->currentIndex();
    const std::optional<int> id = m_names.idAt(position);
    if (!id)
        return;
    if (WholeNumberOf(GetSetting(selectedKey())).value_or(0) == *id)
        SaveSetting(selectedKey(), QStringLiteral("0"));
    deletePlaylist(*id);
    m_names.remove(position);
    PlaylistIDs = m_names.ids();
    PlayList->removeItem(position);
    PlayList->setCurrentIndex(m_names.isEmpty() ? -1 : 0);
    if (m_names.isEmpty())
        NoPlaylistsLeft();
}

void PlaylistSelect::NoPlaylistsLeft()
{
    // Nothing left to open, change or delete: Add new is what remains.
    openButton->setDefault(false);
    addButton->setDefault(true);
    openButton->setEnabled(false);
    changeButton->setEnabled(false);
    deleteButton->setEnabled(false);
    StopAutoOpen();
}

void PlaylistSelect::StartAutoOpen()
{
    m_countdown.start();
    ProgressBar1->setValue(m_countdown.value());
    Move(Left(), Top(), Width(), CountdownHeight);
    Label1->setVisible(true);
    ProgressBar1->setVisible(true);
    Timer1->start();
}

void PlaylistSelect::StopAutoOpen()
{
    Timer1->stop();
    m_countdown.stop();
    Move(Left(), Top(), Width(), ShortHeight);
    Label1->setVisible(false);
    ProgressBar1->setVisible(false);
    ProgressBar1->setValue(m_countdown.value());
}

void PlaylistSelect::Timer1_Timer()
{
    const bool open = m_countdown.tick();
    ProgressBar1->setValue(m_countdown.value());
    if (open)
        openButton_Click();
}

void PlaylistSelect::Form_KeyDown(int &KeyCode, int &Shift)
{
    StopAutoOpen();
    switch (KeyCode) {
    case vk::Insert: addButton_Click(); break;
    case vk::Delete:
        if (deleteButton->isEnabled())
            deleteButton_Click();
        break;
    default: HandleFormKeyDown(this, KeyCode, Shift, false, false); break;
    }
}

void PlaylistSelect::Form_QueryUnload(int &, int)
{
    Timer1->stop();
    BalloonOCX.RemoveAllTips();
    m_helpShown = false;
}

PlaylistSelectWindow::PlaylistSelectWindow() = default;

void PlaylistSelectWindow::stopCountdown()
{
    PlaylistSelect *chooser = window();
    if (!chooser)
        return;
    const double lost = chooser->Height() - PlaylistSelect::ShortHeight;
    chooser->StopAutoOpen();
    chooser->Move(chooser->Left(), chooser->Top() + lost);
}

} // namespace tessivo
