#include "tessivo/SingleAudio.h"

#include "common/FormUtilities.h"
#include "common/ProgramVariables.h"
#include "common/SettingValues.h"
#include "common/SystemMenu.h"
#include "controls/AudioVideoPlayer.h"
#include "controls/DarkGrid.h"
#include "controls/NewHeader.h"
#include "controls/NewSlider.h"
#include "controls/WorkAreaInfo.h"
#include "platform/core/FontMap.h"
#include "platform/core/Twips.h"
#include "platform/settings/Settings.h"
#include "platform/ui/GraphicControls.h"
#include "platform/ui/Pointers.h"
#include "tessivo/FormFrame.h"
#include "tessivo/FormRoutines.h"
#include "tessivo/Menu.h"
#include "tessivo/MessageRouting.h"
#include "tessivo/PlayerParts.h"
#include "tessivo/PlayerPictures.h"
#include "tessivo/SongNotice.h"
#include "tessivo/VolumeDisplay.h"
#include "tessivo/WindowParts.h"
#include "tessivo/core/TessivoModule.h"

#include <QAction>
#include <QCheckBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QTimer>

namespace tessivo {

SingleAudio::SingleAudio() : BalloonOCX(this), m_shuffledRows(RandomRowOrder)
{
    SetUpPlayerWindow(this, "SingleAudio", QStringLiteral(" Audio Player"), ui::border::None);
    setAutoRedraw(true);
    Move(0, 0, WindowWidth, FullHeight);
    CreateControls();
    CreatePlaylistPart();
    ConnectControls();
}

SingleAudio::~SingleAudio() = default;

void SingleAudio::CreateControls()
{
    MakePlayerHeader(this, *this, QStringLiteral("Audio Player"), pictures::AudioIcon());

    DescriptionLabel = MakeWindowLabel(this, QString(), 180, 540, 4080, 195, RGB(0, 0, 0));

    AudioPlayer1 = new AudioVideoPlayer(this);
    AudioPlayer1->setObjectName(QStringLiteral("AudioPlayer1"));
    AudioPlayer1->initNew();
    AudioPlayer1->moveUnits(180, 780, 4095, 1410);

    MakePlayerControls(this, *this,
                       {.positionTop = 2205,
                        .positionWidth = 2535,
                        .volumeTop = 2895,
                        .volumeLabelTop = 2895,
                        .volumeLabelWidth = 750,
                        .percentTop = 2925,
                        .mutePicture = pictures::SpeakerPicture(false),
                        .muteWidth = 420,
                        .positionInterval = 10});
}

void SingleAudio::CreatePlaylistPart()
{
    const Colour separator[4] = {RGB(128, 128, 128), RGB(64, 64, 64), RGB(255, 255, 255), RGB(255, 255, 255)};
    for (int n = 1; n <= 4; ++n) {
        Line[n] = std::make_unique<ui::LineControl>(this);
        Line[n]->setBorderColor(separator[n - 1]);
        Line[n]->setPoints(120, 3240 + 15 * n, 4335, 3240 + 15 * n);
    }
    const Colour orange = RGB(255, 128, 0);
    Label3 = MakeWindowLabel(this, QStringLiteral("Playlist:"), 240, 3375, 795, 255, orange);
    PlaylistName = MakeWindowLabel(this, QStringLiteral("(Default)"), 1080, 3375, 3000, 255, orange);
    switchButton = new QPushButton(QStringLiteral("Switch"), this);
    switchButton->setObjectName(QStringLiteral("switchButton"));
    PlaceControl(switchButton, 3555, 3390, 660, 270);
    Label2 = MakeWindowLabel(this, QStringLiteral("Play Sequence Options"), 330, 3645, 1695, 195, RGB(255, 255, 255));
    // The fonts standing in for the original one are wider: the heading and
    // the options take the room their texts need, within the frame.
    Label2->setAutoSize(true);
    const double gapEnd = std::max(2025.0, Label2->left() + Label2->width() + 30);

    MakeOptionButtons(this, 3840, "pOption", pOption);
    // The etched frame round the options, open at the top where their heading stands.
    MakeOptionsFrame(this, &Line[5], 3720, 4755, gapEnd);

    PlayList = new DarkGrid(this);
    PlayList->setObjectName(QStringLiteral("PlayList"));
    PlayList->initNew();
    PlayList->moveUnits(180, 4770, 4080, 1680);

    const struct {
        QPushButton *&button;
        const char *name;
        const char *caption;
        double left, width;
    } buttons[] = {
        {selectButton, "selectButton", "Select &All", 180, 1350},
        {deselectButton, "deselectButton", "&Deselect All", 1530, 1365},
        {modifyButton, "modifyButton", "&Change List", 2895, 1380},
    };
    for (const auto &b : buttons) {
        b.button = new QPushButton(QString::fromLatin1(b.caption), this);
        b.button->setObjectName(QString::fromLatin1(b.name));
        PlaceControl(b.button, b.left, 6465, b.width, 330);
    }

    // The tab order runs through the player part, then the playlist part.
    QWidget *order[] = {Slider1,    Check1,       playButton,     pauseButton, stopButton, restartButton,
                        fbButton,   ffButton,     nextButton,     ejectButton, Slider2,    muteButton,
                        sizeButton, switchButton, pOption[0],     pOption[1],  pOption[2], pOption[3],
                        PlayList,   selectButton, deselectButton, modifyButton};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void SingleAudio::ConnectControls()
{
    DragPlayerBy(this, Header, {&DescriptionLabel->MouseDown, &MouseDown});

    connect(sizeButton, &QPushButton::clicked, this, [this] { sizeButton_Click(); });
    connect(switchButton, &QPushButton::clicked, this, [this] { switchButton_Click(); });
    connect(modifyButton, &QPushButton::clicked, this, [this] { modifyButton_Click(); });
    connect(selectButton, &QPushButton::clicked, this, [this] { selectButton_Click(); });
    connect(deselectButton, &QPushButton::clicked, this, [this] { deselectButton_Click(); });
    for (int i = 0; i < 4; ++i)
        connect(pOption[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                pOption_Click(i);
        });

    PlayList->RowColChange.connect([this] { PlayList_RowColChange(); });
    PlayList->RowSelected.connect([this](int &) { PlayList_RowSelected(); });
    PlayList->RowDeselected.connect([this](int &) { PlayList_RowDeselected(); });
    PlayList->RowsDeselected.connect([this] { PlayList_RowsDeselected(); });
    PlayList->SelectionChanged.connect([this](int &row) { PlayList_SelectionChanged(row); });
    AudioPlayer1->PlayStateChange.connect([this](int state) { AudioPlayer1_PlayStateChange(state); });
    AudioPlayer1->OnPlayFinish.connect([this] { AudioPlayer1_OnPlayFinish(); });

    ConnectTransportHandlers(this);
    connect(ejectButton, &QPushButton::clicked, this, [this] { ejectButton_Click(); });
    connect(Check1, &QCheckBox::clicked, this, [this] { Check1_Click(); });
    ConnectTransport();
}

// ---- Placement.

QPointF SingleAudio::DefaultPosition() const
{
    return DefaultPlayerPosition(this);
}

// ---- Load and activation.

void SingleAudio::Form_Load()
{
    const ui::WaitPointer hourglass;
    Move(Left(), Top(), WindowWidth, FullHeight);
    const QPointF place = StoredPlace(this, keys::AudioTop, keys::AudioLeft, DefaultPosition());
    Move(place.x(), place.y());
    ApplySkin();
    const Colour optionShades[4] = {RGB(118, 118, 118), RGB(110, 110, 110), RGB(103, 103, 103), RGB(95, 95, 95)};
    for (int i = 0; i < 4; ++i)
        SetControlBackColour(pOption[i], optionShades[i]);
    for (QPushButton *button : {sizeButton, switchButton, modifyButton, selectButton, deselectButton})
        SetControlBackColour(button, LightGrey);
    FirstPick = true;
    LargeSize = true;
    InvalidCount = 0;
    SetUpPlaylistGrid(PlayList, 3630);
    SelfChange = false;
    // Ticking the box runs its click handler, as a click does.
    if (SettingBoolean(keys::ContinuousPlayAudio)) {
        Check1->setChecked(true);
        Check1_Click();
    }
    Closing = false;
    PressedStop = false;
    DrawFormFrame(this);
    Timer2_Timer();

    AddPlayerMenuCommands(this, 1011,
                          {"Play", "Pause", "Stop", "Rewind", "Jump Backward", "Jump Forward",
                           "Skip to End/Next Song"});
}

void SingleAudio::showEvent(QShowEvent *event)
{
    ui::Form::showEvent(event);
    // Shown without the focus (the alarm at night), the window is open all the same.
    if (isLoaded())
        AudioPlayerOpen = true;
}

void SingleAudio::Form_Activate()
{
    AudioPlayerOpen = true;
    Header->setFormHandle(qint64(windowId()));
    ActivatePlayerWindow(this, BalloonOCX, m_appliedPopupHelp, [this] { AddBalloonTips(); });
}

void SingleAudio::AddBalloonTips()
{
    AddTransportTips(BalloonOCX, {playButton, pauseButton, stopButton, restartButton, fbButton, ffButton},
                     QStringLiteral("audio"));
    const BalloonTip tips[] = {
        {nextButton, "Skip to End", "Click here to skip to the end of the current audio file"},
        {Slider1, "Audio Position", "Monitors/changes the current audio's position"},
        {Check1, "Continuous Play",
         "Check this option to cause the player to restart\r\nautomatically when it reaches the end"},
        {ejectButton, "Open CD Door", "Click here to open the CD door"},
        {muteButton, "Mute", "Click here to mute or unmute the computer's speakers"},
        {Slider2, "Volume", "Use this control to change the computer's sound volume"},
        {sizeButton, "Playlist", "Click here to display or hide the audio playlist"},
    };
    AddTipTable(BalloonOCX, tips);
    AddPlaylistPartTips(BalloonOCX,
                        {switchButton, pOption, PlayList, "Song List", "Displays all songs on your playlist.",
                         selectButton, deselectButton, modifyButton},
                        QStringLiteral("audio"));
}

// ---- Layouts and skin.

void SingleAudio::ApplySkin()
{
    PaintPlayerSkin(this, FullLayout(), {RGB(167, 167, 167), RGB(97, 97, 97), RGB(146, 146, 146), RGB(52, 52, 52)},
                    Label1.get(), Check1, Slider1, Slider2);
}

void SingleAudio::ClipToFullHeight()
{
    ClipPlayerToHeight(this, 7365);
}

void SingleAudio::showPlaylistPart(bool on)
{
    for (ui::LabelControl *label : {Label3.get(), PlaylistName.get()})
        label->setVisible(on);
    switchButton->setVisible(on);
    for (int n = 1; n <= 4; ++n)
        Line[n]->setVisible(on);
    sizeButton->setIcon(QIcon(QPixmap::fromImage(on ? ArrowUp : ArrowDown)));
    // The parts below the compact layout stay where they are, out of the tab order.
    const Qt::FocusPolicy policy = on ? Qt::StrongFocus : Qt::NoFocus;
    for (QWidget *control :
         std::initializer_list<QWidget *>{switchButton, pOption[0], pOption[1], pOption[2], pOption[3], PlayList,
                                          modifyButton, selectButton, deselectButton})
        control->setFocusPolicy(policy);
}

void SingleAudio::SetSmall()
{
    const int compact = MeasureTitleHeight(this) + CompactHeight;
    if (Height() > FullLayoutFrom) {
        Move(Left(), Top(), Width(), compact);
        ApplySkin();
    }
    showPlaylistPart(false);
    AudioPlaylistMode = false;
    LargeSize = false;
    Menu::enableItem(&Menu::mnuAudio, true);
}

void SingleAudio::sizeButton_Click()
{
    if (FullLayout()) {
        SetSmall();
    } else {
        SetLarge();
        if (AudioPlayer1->PlayState() == 0)
            GetNextItem();
    }
    if (AudioPlayer1->PlayState() == 2)
        pauseButton->setFocus();
    else
        playButton->setFocus();
}

void SingleAudio::Form_Resize()
{
    if (windowStateCode() == ui::state::Minimized)
        setCaption(DescriptionLabel->caption());
    else
        setCaption(QStringLiteral(" Audio Player"));
}

// ---- Keys.

void SingleAudio::Form_KeyDown(int &KeyCode, int &Shift)
{
    PlayerKeyDown(
        this, KeyCode, Shift,
        [this] {
            const QPointF home = DefaultPosition();
            Move(home.x(), home.y());
            SavePlace(this, keys::AudioTop, keys::AudioLeft);
        },
        [this] {
            Check1->setChecked(!Check1->isChecked());
            Check1_Click();
        });
}

void SingleAudio::Form_KeyUp(int &KeyCode, int &Shift)
{
    PlayerAltKeyUp(this, KeyCode, Shift,
                   {playButton, pauseButton, stopButton, restartButton, fbButton, ffButton, nextButton}, 'E',
                   ejectButton, true);
}

// ---- Closing.

void SingleAudio::Form_QueryUnload(int &cancel, int)
{
    if (PlaylistEditorStays()) {
        cancel = 1;
        return;
    }
    CloseSongBalloon();
    Timer1->stop();
    Timer2->stop();
    Closing = true;
    AudioPlayer1->StopPlay();
    AudioPlayer1->ClosePlayer();
    DescriptionLabel->setCaption(QString());
    Menu::enableItem(&Menu::mnuAudio, true);
    if (windowStateCode() != ui::state::Minimized)
        SavePlace(this, keys::AudioTop, keys::AudioLeft);
    FirstPick = true;
    LoadedPlaylistID = 0;
    InvalidCount = 0;
    AudioPlayerOpen = false;
    LargeSize = true;
    BalloonOCX.RemoveAllTips();
    m_appliedPopupHelp = false;
    UnhookTaskbarMenu(this);
}

// ---- The face.

void SingleAudioWindow::LoadAudio()
{
    if (SingleAudio *player = m_window.make())
        player->LoadAudio();
}

void SingleAudioWindow::SetSmall()
{
    if (SingleAudio *player = window())
        player->SetSmall();
}

void SingleAudioWindow::SetLarge()
{
    if (SingleAudio *player = m_window.make())
        player->SetLarge();
}

void SingleAudioWindow::GetNextItem()
{
    if (SingleAudio *player = m_window.make())
        player->GetNextItem();
}

void SingleAudioWindow::resumePlay()
{
    if (SingleAudio *player = window()) {
        player->AudioPlayer1->Play();
        player->Timer1->start();
    }
}

void SingleAudioWindow::focusPauseButton()
{
    if (SingleAudio *player = window())
        player->pauseButton->setFocus();
}

void SingleAudioWindow::setContinuousPlay(bool on)
{
    if (SingleAudio *player = m_window.make()) {
        player->Check1->setChecked(on);
        player->Check1_Click();
    }
}

bool SingleAudioWindow::LargeSize() const
{
    const SingleAudio *player = window();
    return player ? player->LargeSize : true;
}


} // namespace tessivo
