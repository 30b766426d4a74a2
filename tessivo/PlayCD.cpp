#include "tessivo/PlayCD.h"

#include "common/CDAudio.h"
#include "common/FormUtilities.h"
#include "common/ProgramVariables.h"
#include "common/SettingValues.h"
#include "common/SystemMenu.h"
#include "controls/DarkGrid.h"
#include "controls/NewHeader.h"
#include "controls/NewSlider.h"
#include "controls/WorkAreaInfo.h"
#include "platform/core/Twips.h"
#include "platform/files/FileSystemObject.h"
#include "platform/settings/Settings.h"
#include "platform/ui/GraphicControls.h"
#include "platform/ui/PictureBox.h"
#include "tessivo/FormFrame.h"
#include "tessivo/FormRoutines.h"
#include "tessivo/MessageRouting.h"
#include "tessivo/PlayerParts.h"
#include "tessivo/PlayerPictures.h"
#include "tessivo/PlaylistGrid.h"
#include "tessivo/SongNotice.h"
#include "tessivo/VolumeDisplay.h"
#include "tessivo/WindowParts.h"
#include "tessivo/core/CdPlayerLogic.h"
#include "tessivo/core/TessivoModule.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace tessivo {

PlayCD::PlayCD() : BalloonOCX(this), m_shuffle(RandomRowOrder)
{
    SetUpPlayerWindow(this, "PlayCD", QStringLiteral(" CD Player"), ui::border::None);
    setAutoRedraw(true);
    setWindowIcon(QIcon(QPixmap::fromImage(pictures::CdIcon(32))));
    Move(0, 0, WindowWidth, LargeHeight);
    CreateControls();
    CreateDisplay();
    CreateLowerPanel();
    ConnectControls();
    ConnectPlaying();
}

PlayCD::~PlayCD() = default;

// ---- Controls.

void PlayCD::CreateControls()
{
    MakePlayerHeader(this, *this, QStringLiteral("CD Player"), pictures::CdIcon());
    MakePlayerControls(this, *this,
                       {.positionTop = 1920,
                        .positionWidth = 2460,
                        .volumeTop = 2610,
                        .volumeLabelTop = 2640,
                        .volumeLabelWidth = 735,
                        .percentTop = 2640,
                        .mutePicture = MutePicture(false),
                        .muteWidth = 405,
                        .positionInterval = 1000});
    Slider1->setFocusPolicy(Qt::ClickFocus); // not a tab stop

    // The raised look of the upper part: a bevel round the display, a
    // groove between the transport and the volume row and one under the header.
    const Colour dark = RGB(64, 64, 64), grey = RGB(128, 128, 128), light = RGB(255, 255, 255);
    const struct {
        int number;
        double x1, y1, x2, y2;
        Colour colour;
    } upper[] = {
        {1, 165, 480, 4290, 480, grey},     {2, 165, 480, 165, 1935, grey},     {3, 165, 1935, 4290, 1935, light},
        {4, 4290, 480, 4290, 1935, light},  {5, 150, 465, 4305, 465, dark},     {6, 150, 465, 150, 1950, dark},
        {7, 150, 1950, 4305, 1950, light},  {8, 4305, 465, 4305, 1950, light},  {9, 225, 2580, 4200, 2580, grey},
        {10, 225, 2595, 4200, 2595, light}, {11, 3720, 2625, 3720, 2910, grey}, {24, 3735, 2625, 3735, 2910, light},
        {25, 225, 2940, 4200, 2940, grey},
    };
    for (const auto &line : upper) {
        Line[size_t(line.number)] = std::make_unique<ui::LineControl>(this);
        Line[size_t(line.number)]->setBorderColor(line.colour);
        Line[size_t(line.number)]->setPoints(line.x1, line.y1, line.x2, line.y2);
    }
}

void PlayCD::CreateDisplay()
{
    MediaDisplay = new ui::PictureBox(this);
    MediaDisplay->setObjectName(QStringLiteral("MediaDisplay"));
    MediaDisplay->setBackColor(RGB(0, 0, 0));
    MediaDisplay->setSurfaceFont(WindowFont());
    MediaDisplay->setAutoRedraw(true);
    MediaDisplay->moveUnits(180, 495, 4095, 1425);

    const Colour yellow = RGB(255, 255, 0), white = RGB(255, 255, 255);
    const struct {
        std::unique_ptr<ui::LabelControl> &name, &value;
        const char *caption;
        double top;
    } rows[] = {
        {Label4, CDSongLabel, "Title:", 45},   {Label3, CDArtistLabel, "Artist:", 240},
        {Label2, CDTitleLabel, "Album:", 435}, {Label5, CDYearLabel, "Year:", 630},
        {Label6, CDStyleLabel, "Style:", 825},
    };
    for (const auto &row : rows) {
        row.name = MakeWindowLabel(MediaDisplay, QString::fromLatin1(row.caption), 60, row.top, 540, 195, yellow);
        // The stand-in font is wider than the original: the values start a little further right.
        row.value = MakeWindowLabel(MediaDisplay, QStringLiteral("Unknown"), 660, row.top, 3375, 195, yellow);
    }
    StatusLabel = MakeWindowLabel(MediaDisplay, QStringLiteral("Playing"), 60, 1110, 1380, 195, white);
    TitleLabel = MakeWindowLabel(MediaDisplay, QString(), 1515, 1110, 660, 195, yellow);
    TitleLabel->setAlignment(ui::LabelControl::Center);
    cTimeLabel = MakeWindowLabel(MediaDisplay, QStringLiteral("00:00"), 2970, 1110, 450, 195, white);
    tTimeLabel = MakeWindowLabel(MediaDisplay, QStringLiteral("/ 00:00"), 3420, 1110, 615, 195, white);
}

void PlayCD::CreateLowerPanel()
{
    // The groove above the panel.
    const Colour groove[2] = {RGB(128, 128, 128), RGB(255, 255, 255)};
    for (int n = 12; n <= 13; ++n) {
        Line[size_t(n)] = std::make_unique<ui::LineControl>(this);
        Line[size_t(n)]->setBorderColor(groove[n - 12]);
        Line[size_t(n)]->setPoints(120, 2985 + 15 * (n - 12), 4335, 2985 + 15 * (n - 12));
    }
    Label7 = MakeWindowLabel(this, QStringLiteral("Play Sequence Options"), 330, 3075, 1695, 195, RGB(255, 255, 255));
    // The heading takes the room its text needs; the frame opens for it.
    Label7->setAutoSize(true);
    MakeOptionButtons(this, 3285, "sOption", sOption);
    MakeOptionsFrame(this, &Line[14], 3165, 4185, std::max(2025.0, Label7->left() + Label7->width() + 30));

    SongList = new DarkGrid(this);
    SongList->setObjectName(QStringLiteral("SongList"));
    SongList->initNew();
    SongList->moveUnits(180, 4230, 4080, 1890);

    selectButton = MakeWindowButton(this, "selectButton", QStringLiteral("Select &All"), 180, 6135, 1350, 330);
    deselectButton = MakeWindowButton(this, "deselectButton", QStringLiteral("&Deselect All"), 1530, 6135, 1365, 330);
    titleButton = MakeWindowButton(this, "titleButton", QStringLiteral("&Change Titles"), 2895, 6135, 1380, 330);
    // Navy is not readable on the dark end of the gradient here: the summary is white.
    const Colour summary = RGB(255, 255, 255);
    Status1 = MakeWindowLabel(this, QString(), 180, 6480, 1455, 195, summary);
    Status2 = MakeWindowLabel(this, QString(5, QLatin1Char(' ')), 1650, 6480, 2610, 195, summary);
    Status2->setAlignment(ui::LabelControl::RightJustify);

    QWidget *order[] = {Check1,     playButton,  pauseButton, stopButton,   restartButton,  fbButton,   ffButton,
                        nextButton, ejectButton, Slider2,     muteButton,   sizeButton,     sOption[0], sOption[1],
                        sOption[2], sOption[3],  SongList,    selectButton, deselectButton, titleButton};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void PlayCD::ConnectControls()
{
    DragPlayerBy(this, Header, {&MouseDown, &MediaDisplay->MouseDown});
    connect(sizeButton, &QPushButton::clicked, this, [this] { sizeButton_Click(); });
}

// ---- Placement.

QPointF PlayCD::DefaultPosition() const
{
    return DefaultPlayerPosition(this);
}

// ---- Creation and activation.

void PlayCD::Form_Load()
{
    Move(Left(), Top(), WindowWidth, MeasureTitleHeight(this) + LargeHeight);
    const QPointF place = StoredPlace(this, keys::CDTop, keys::CDLeft, DefaultPosition());
    Move(place.x(), place.y());
    CDDriveLetter.clear();
    PaintPlayerWindow();
    const Colour optionShades[4] = {RGB(137, 137, 137), RGB(129, 129, 129), RGB(122, 122, 122), RGB(117, 117, 117)};
    for (int i = 0; i < 4; ++i)
        SetControlBackColour(sOption[size_t(i)], optionShades[i]);
    for (QPushButton *button : {sizeButton, selectButton, deselectButton, titleButton})
        SetControlBackColour(button, LightGrey);

    SongList->setCols(2);
    SongList->setColWidth(0, 3015);
    SongList->setColWidth(1, 600);
    SongList->setColAlignment(1, 2);
    SongList->setCellData(0, 0, QStringLiteral("Title"));
    SongList->setCellData(1, 0, QStringLiteral("Time"));

    DiscLoaded = false;
    m_requestedTrack = 0;
    LastStartedTrack = 0;
    PlayCDLoaded = true;
    Timer2_Timer();

    AddPlayerMenuCommands(this, 1021,
                          {"Play", "Pause", "Stop", "Rewind", "Jump Backward", "Jump Forward", "Next Track"});
}

void PlayCD::Form_Activate()
{
    Header->setFormHandle(qint64(windowId()));
    ActivatePlayerWindow(this, BalloonOCX, m_helpShown, [this] { SetupBalloonHelp(); });
}

void PlayCD::SetupBalloonHelp()
{
    AddTransportTips(BalloonOCX, {playButton, pauseButton, stopButton, restartButton, fbButton, ffButton},
                     QStringLiteral("audio"));
    const BalloonTip tips[] = {
        {nextButton, "Next", "Click here to skip to the next audio file"},
        {Slider1, "Audio Position", "Monitors/changes the current audio's position"},
        {Check1, "Continuous Play",
         "Check this option to cause the player to\r\nrestart the current CD track\r\nautomatically when it reaches "
         "the end"},
        {ejectButton, "Open CD Door", "Click here to open the CD door"},
        {muteButton, "Mute", "Click here to mute or unmute the computer's speakers"},
        {Slider2, "Volume", "Use this control to change the computer's sound volume"},
        {sizeButton, "Playlist", "Click here to display or hide the CD playlist"},
        {sOption[0], "Play Sequence Options",
         "Select this option to play all songs\r\non the CD in order, without repeating"},
        {sOption[1], "Play Sequence Options",
         "Select this option to play all songs on the CD\r\nin order, and then start over at the beginning"},
        {sOption[2], "Play Sequence Options",
         "Select this option to play songs,\r\npicked from the CD, in random order"},
        {sOption[3], "Play Sequence Options",
         "Select this option to play selected songs\r\n(selected by clicking on the left column of the "
         "grid)\r\ncontinuously from the CD"},
        {SongList, "Song List", "Displays all songs on your CD."},
        {selectButton, "Select All",
         "Click here to select all CD songs,\r\nwhich can be played as part of the\r\nfourth 'Play Sequence' option"},
        {deselectButton, "Deselect All",
         "Click here to unselect any previously selected CD songs, so\r\nthey won't be played as part of the "
         "fourth 'Play Sequence' option"},
        {titleButton, "Change Titles", "Click here to change the song titles that display on the CD list"},
    };
    AddTipTable(BalloonOCX, tips);
}

// ---- Layouts and skin.

void PlayCD::PaintPlayerWindow()
{
    PaintPlayerSkin(this, LargeLayout(), {RGB(178, 178, 178), RGB(103, 103, 103), RGB(157, 157, 157), RGB(50, 50, 50)},
                    Label1.get(), Check1, Slider1, Slider2);
}

void PlayCD::SetLargeWindowRegion()
{
    ClipPlayerToHeight(this, LargeRegionHeight);
}

void PlayCD::showLowerPanel(bool on)
{
    Label7->setVisible(on);
    for (int n = 12; n <= 23; ++n)
        Line[size_t(n)]->setVisible(on);
    sizeButton->setIcon(QIcon(QPixmap::fromImage(on ? ArrowUp : ArrowDown)));
    SongList->setFocusPolicy(on ? Qt::StrongFocus : Qt::NoFocus);
    for (QWidget *control : std::initializer_list<QWidget *>{selectButton, deselectButton, titleButton, sOption[0],
                                                             sOption[1], sOption[2], sOption[3]})
        control->setVisible(on);
}

void PlayCD::sizeButton_Click()
{
    if (IsCDPlaying())
        pauseButton->setFocus();
    else
        playButton->setFocus();
    if (LargeLayout()) {
        Move(Left(), Top(), Width(), FormTitleHeight + SmallHeight);
        PaintPlayerWindow();
        showLowerPanel(false);
    } else {
        SetLargeWindowRegion();
        Move(Left(), Top(), Width(), FormTitleHeight + LargeHeight);
        PaintPlayerWindow();
        showLowerPanel(true);
    }
}

// ---- Caption.

bool PlayCD::minimised() const
{
    return windowStateCode() == ui::state::Minimized;
}

void PlayCD::UpdateWindowCaption()
{
    // The window's own drive, not DriveEntry, which every drive walk elsewhere moves.
    const QString driveName = m_drive ? CdDeviceName(*m_drive) : QString();
    setCaption(cdplayer::WindowCaption(minimised(), CDSongLabel->caption(), CurrentCdTitle, TitleLabel->caption(),
                                       CdDriveCount, driveName));
}

void PlayCD::Form_Resize()
{
    UpdateWindowCaption();
}

// ---- Keys.

void PlayCD::Form_KeyDown(int &KeyCode, int &Shift)
{
    PlayerKeyDown(this, KeyCode, Shift, [this] {
        const QPointF home = DefaultPosition();
        Move(home.x(), home.y());
        SavePlace(this, keys::CDTop, keys::CDLeft);
    });
}

void PlayCD::Form_KeyUp(int &KeyCode, int &Shift)
{
    PlayerAltKeyUp(this, KeyCode, Shift,
                   {playButton, pauseButton, stopButton, restartButton, fbButton, ffButton, nextButton}, 'N',
                   sizeButton, false);
}

// ---- Closing.

void PlayCD::Form_QueryUnload(int &cancel, int)
{
    // A close asked for while a load lets events run closes the window once
    // the load has returned.
    if (m_loadDepth > 0 && !m_closingItself) {
        m_closePending = true;
        cancel = 1;
        return;
    }
    PlayCDLoaded = false;
    CloseSongBalloon();
    DiscLoaded = false;
    Timer1->stop();
    Timer2->stop();
    if (IsCDPlaying())
        StopCDAudio();
    CloseAllMCIDevices();
    if (!minimised()) {
        SavePlace(this, keys::CDTop, keys::CDLeft);
    }
    BalloonOCX.RemoveAllTips();
    m_helpShown = false;
    UnhookTaskbarMenu(this);
}

// ---- The face.

void PlayCDWindow::LoadAudio()
{
    PlayCD *player = m_window.make();
    if (!player)
        return;
    const bool outermost = !player->Loading();
    player->LoadAudio();
    // Calls that came while the load ran, in a window that closed itself
    // meanwhile (a failed check): they run in a new one.
    while (outermost && !window() && m_window.current()) {
        const QStringList pending = m_window.current()->takePendingLoads();
        if (pending.isEmpty())
            break;
        for (const QString &command : pending) {
            MediaCommand = command;
            if (PlayCD *next = m_window.make())
                next->LoadAudio();
        }
    }
}

bool PlayCDWindow::DiscLoaded() const
{
    const PlayCD *player = window();
    return player && player->DiscLoaded;
}

QString PlayCDWindow::SaveDriveLetter() const
{
    const PlayCD *player = window();
    return player ? player->CDDriveLetter : QString();
}

QString PlayCDWindow::StatusLabel() const
{
    const PlayCD *player = window();
    return player ? player->StatusLabel->caption() : QString();
}

void PlayCDWindow::setStatusLabel(const QString &caption)
{
    if (PlayCD *player = window())
        player->StatusLabel->setCaption(caption);
}

QString PlayCDWindow::cTimeLabel() const
{
    const PlayCD *player = window();
    return player ? player->cTimeLabel->caption() : QString();
}

void PlayCDWindow::setcTimeLabel(const QString &caption)
{
    if (PlayCD *player = window())
        player->cTimeLabel->setCaption(caption);
}

void PlayCDWindow::setTimer1(bool on)
{
    if (PlayCD *player = window()) {
        if (on)
            player->Timer1->start();
        else
            player->Timer1->stop();
    }
}

int PlayCDWindow::Slider1() const
{
    const PlayCD *player = window();
    return player ? player->Slider1->value() : 0;
}

void PlayCDWindow::setSlider1(int value)
{
    if (PlayCD *player = window())
        player->Slider1->setValue(value);
}

int PlayCDWindow::Slider1Max() const
{
    const PlayCD *player = window();
    return player ? player->Slider1->Max() : 0;
}

int PlayCDWindow::Slider1LargeChange() const
{
    const PlayCD *player = window();
    return player ? player->Slider1->LargeChange() : 0;
}

void PlayCDWindow::setSongListRow(int row)
{
    if (PlayCD *player = window())
        player->SongList->setRow(row);
}

int PlayCDWindow::TrackCount() const
{
    const PlayCD *player = window();
    return player ? player->TrackCount : 0;
}

int PlayCDWindow::CurrentTrack() const
{
    const PlayCD *player = window();
    return player ? player->CurrentTrack : 0;
}

int PlayCDWindow::CurrentDiscTrack() const
{
    const PlayCD *player = window();
    return player ? player->CurrentTrack + player->TrackOffset() : 0;
}

int PlayCDWindow::TrackElapsed() const
{
    const PlayCD *player = window();
    return player ? player->TrackElapsed : 0;
}

int PlayCDWindow::SequenceOption() const
{
    const PlayCD *player = window();
    return player ? player->SequenceOption : 0;
}

int PlayCDWindow::LastStartedTrack() const
{
    const PlayCD *player = window();
    return player ? player->LastStartedTrack : 0;
}

void PlayCDWindow::setLastStartedTrack(int track)
{
    if (PlayCD *player = window())
        player->LastStartedTrack = track;
}

void PlayCDWindow::ChangeCDPosition()
{
    if (PlayCD *player = window())
        player->ChangeCDPosition();
}

void PlayCDWindow::StartRandomTrack()
{
    if (PlayCD *player = window())
        player->StartRandomTrack();
}

void PlayCDWindow::StartSelectedTrack()
{
    if (PlayCD *player = window())
        player->StartSelectedTrack();
}

void PlayCDWindow::TitlesEdited(const CdTitleEdit &edit)
{
    if (PlayCD *player = window())
        player->TitlesEdited(edit);
}

} // namespace tessivo
