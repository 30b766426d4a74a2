#include "tessivo/SingleVideo.h"

#include "common/FormUtilities.h"
#include "common/ProgramVariables.h"
#include "common/SettingValues.h"
#include "controls/AudioVideoPlayer.h"
#include "controls/NewSlider.h"
#include "controls/WorkAreaInfo.h"
#include "platform/core/Twips.h"
#include "platform/settings/Settings.h"
#include "platform/ui/GraphicControls.h"
#include "tessivo/FormRoutines.h"
#include "tessivo/PlayerParts.h"
#include "tessivo/PlayerPictures.h"
#include "tessivo/VolumeDisplay.h"
#include "tessivo/WindowParts.h"
#include "tessivo/core/DisplayFit.h"
#include "tessivo/core/TessivoModule.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTimer>

namespace tessivo {

SingleVideo::SingleVideo() : BalloonOCX(this)
{
    SetUpPlayerWindow(this, "SingleVideo", QStringLiteral(" Video Tessivo"), ui::border::Sizable);
    Move(0, 0, displayfit::VideoMinWidth, displayfit::VideoMinHeight);
    CreateControls();
    ConnectControls();
}

SingleVideo::~SingleVideo() = default;

void SingleVideo::CreateControls()
{
    DescriptionLabel = MakeWindowLabel(this, QString(), 0, 30, 5355, 195, RGB(255, 255, 255));

    Check1 = new QCheckBox(QStringLiteral("Continuous play"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->setFont(WindowFont());
    // The box takes the width its text needs (the stand-in font is wider
    // than the design's); the position slider gives way.
    const double checkWidth = std::max(1440, twips::fromPixelsX(Check1->sizeHint().width()));
    const double checkLeft = std::min(3735.0, DesignWidth - 45 - checkWidth);
    PlaceControl(Check1, checkLeft, 270, checkWidth, 195);

    Slider1 = new NewSlider(this);
    Slider1->setObjectName(QStringLiteral("Slider1"));
    Slider1->initNew();
    Slider1->setShowBorder(false);
    Slider1->moveUnits(45, 240, std::min(3600.0, checkLeft - 135), 285);

    struct ButtonDesign {
        QPushButton *&button;
        const char *name;
        pictures::Transport picture;
        double left;
    };
    const ButtonDesign transport[] = {
        {playButton, "playButton", pictures::Transport::Play, 90},
        {pauseButton, "pauseButton", pictures::Transport::Pause, 495},
        {stopButton, "stopButton", pictures::Transport::Stop, 900},
        {restartButton, "restartButton", pictures::Transport::Restart, 1305},
        {fbButton, "fbButton", pictures::Transport::JumpBack, 1710},
        {ffButton, "ffButton", pictures::Transport::JumpForward, 2115},
        {nextButton, "nextButton", pictures::Transport::Next, 2520},
    };
    for (const ButtonDesign &design : transport)
        design.button = MakePictureButton(this, design.name, pictures::TransportPicture(design.picture), design.left,
                                          525, 406, 360);

    Slider2 = new NewSlider(this);
    Slider2->setObjectName(QStringLiteral("Slider2"));
    Slider2->initNew();
    Slider2->setShowBorder(false);
    Slider2->setMax(100);
    Slider2->moveUnits(3030, 510, 1080, 285);
    Label1 = MakeWindowLabel(this, QStringLiteral("Volume"), 3000, 750, 1140, 165, RGB(0, 0, 0));
    Label1->setAlignment(ui::LabelControl::Center);
    Volume = MakeWindowLabel(this, QStringLiteral("100%"), 4140, 585, 510, 225, RGB(255, 255, 255));
    muteButton = MakePictureButton(this, "muteButton", MutePicture(false), 4755, 525, 405, 360);

    VideoPlayer1 = new AudioVideoPlayer(this);
    VideoPlayer1->setObjectName(QStringLiteral("VideoPlayer1"));
    VideoPlayer1->initNew();
    // Each control has a player of its own: its number names no device here.
    VideoPlayer1->setChildNo(2);
    VideoPlayer1->setMinimumWidth(DesignWidth);
    VideoPlayer1->setFastForwardBySec(5);
    VideoPlayer1->setFastRewindBySec(5);
    VideoPlayer1->moveUnits(0, PlayerTop, DesignWidth, 1500);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(10);
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(500);
    ResizeTimer = new QTimer(this);
    ResizeTimer->setObjectName(QStringLiteral("ResizeTimer"));
    ResizeTimer->setInterval(300);
    ResizeTimer->setSingleShot(true);

    QWidget *order[] = {Slider1,  Check1,   playButton, pauseButton, stopButton, restartButton,
                        fbButton, ffButton, nextButton, Slider2,     muteButton};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void SingleVideo::ConnectControls()
{
    m_volume = std::make_unique<VolumeDisplay>(Slider2, Volume.get(), muteButton, Timer2);
    ConnectTransportHandlers(this);
    connect(Check1, &QCheckBox::clicked, this, [this] { Check1_Click(); });
    connect(ResizeTimer, &QTimer::timeout, this, [this] { ResizeTimer_Timer(); });
    Slider1->Changed.connect([this](int) { SeekToSlider(); });
    Slider1->ValueSet.connect([this](int) { SeekToSlider(); });
    Slider1->GotFocus.connect([this] { Slider1_GotFocus(); });
    VideoPlayer1->OnSelfResize.connect([this](int, int) { VideoPlayer1_OnSelfResize(); });
    VideoPlayer1->PlayStateChange.connect([this](int state) { VideoPlayer1_PlayStateChange(state); });
    VideoPlayer1->OnPlayFinish.connect([this] { VideoPlayer1_OnPlayFinish(); });
}

// ---- Placement.

QRectF SingleVideo::WorkArea() const
{
    const WorkAreaInfo area(const_cast<SingleVideo *>(this));
    return QRectF(area.WorkAreaLeft(), area.WorkAreaTop(), area.WorkAreaWidth(), area.WorkAreaHeight());
}

QPointF SingleVideo::DefaultPosition() const
{
    return WorkArea().topLeft();
}

// ---- Load and activation.

void SingleVideo::Form_Load()
{
    const QPointF place = StoredPlace(this, keys::VideoTop, keys::VideoLeft, DefaultPosition());
    Move(place.x(), place.y());
    setBackColor(MediumGrey);
    SetControlBackColour(Check1, MediumGrey);
    Slider1->setBackColor(MediumGrey);
    Slider2->setBackColor(MediumGrey);
    InvalidCount = 0;
    CurrentFile.clear();
    SliderUpdating = Closing = Stopping = SelfResizing = false;
    FreshLoad = FirstShow = true;
    HelpShown = false;
    ShownHeight = ShownWidth = 0;
    // Ticking the box runs its click handler, as a click does.
    if (SettingBoolean(keys::ContinuousPlayVideo)) {
        Check1->setChecked(true);
        Check1_Click();
    }
    Timer2_Timer();
}

void SingleVideo::Form_Activate()
{
    VideoPlayer1->Refresh();
    ActivatePlayerWindow(this, BalloonOCX, HelpShown, [this] { AddBalloonTips(); });
}

void SingleVideo::AddBalloonTips()
{
    AddTransportTips(BalloonOCX, {playButton, pauseButton, stopButton, restartButton, fbButton, ffButton},
                     QStringLiteral("video"));
    const BalloonTip tips[] = {
        {nextButton, "Skip to End", "Click here to skip to the end of the current video file"},
        {Slider1, "Video Position", "Monitors/changes the current video's position"},
        {Check1, "Continuous Play",
         "Check this option to cause the player to restart\r\nautomatically when it reaches the end"},
        {muteButton, "Mute", "Click here to mute or unmute the computer's speakers"},
        {Slider2, "Volume", "Use this control to change the computer's sound volume"},
    };
    AddTipTable(BalloonOCX, tips);
}

// ---- Keys.

void SingleVideo::Form_KeyDown(int &KeyCode, int &Shift)
{
    PlayerKeyDown(
        this, KeyCode, Shift,
        [this] {
            setWindowStateCode(ui::state::Normal);
            const QRectF area = WorkArea();
            Move(area.left(), area.top(), ShownWidth, ShownHeight);
        },
        [this] {
            Check1->setChecked(!Check1->isChecked());
            Check1_Click();
        });
}

void SingleVideo::Form_KeyUp(int &KeyCode, int &Shift)
{
    PlayerAltKeyUp(this, KeyCode, Shift,
                   {playButton, pauseButton, stopButton, restartButton, fbButton, ffButton, nextButton}, 'E', nullptr,
                   true);
}

// ---- Closing.

void SingleVideo::Form_QueryUnload(int &, int)
{
    Closing = true;
    Timer1->stop();
    Timer2->stop();
    ResizeTimer->stop();
    VideoPlayer1->StopPlay();
    VideoPlayer1->ClosePlayer();
    BalloonOCX.RemoveAllTips();
    HelpShown = false;
    if (windowStateCode() != ui::state::Minimized)
        SavePlace(this, keys::VideoTop, keys::VideoLeft);
    FirstShow = true;
    InvalidCount = 0;
}

// ---- The face.

void SingleVideoWindow::LoadVideo()
{
    if (SingleVideo *player = m_window.make())
        player->LoadVideo();
}

void SingleVideoWindow::focusPauseButton()
{
    if (SingleVideo *player = window())
        player->pauseButton->setFocus();
}

int SingleVideoWindow::InvalidCount() const
{
    const SingleVideo *player = window();
    return player ? player->InvalidCount : 0;
}

void SingleVideoWindow::setInvalidCount(int count)
{
    if (SingleVideo *player = window())
        player->InvalidCount = count;
}

} // namespace tessivo
