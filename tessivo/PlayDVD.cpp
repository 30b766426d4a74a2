#include "tessivo/PlayDVD.h"

#include "common/FormUtilities.h"
#include "common/ProgramVariables.h"
#include "controls/NewSlider.h"
#include "controls/WorkAreaInfo.h"
#include "platform/core/FontMap.h"
#include "platform/core/KeyCodes.h"
#include "platform/core/Twips.h"
#include "platform/files/FileSystemObject.h"
#include "platform/settings/Settings.h"
#include "tessivo/DVDModule.h"
#include "tessivo/DvdButtonState.h"
#include "tessivo/DvdControl.h"
#include "tessivo/FormRoutines.h"
#include "tessivo/Menu.h"
#include "tessivo/PlayerPictures.h"
#include "tessivo/VolumeDisplay.h"
#include "tessivo/WindowParts.h"
#include "tessivo/core/TessivoModule.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>

namespace tessivo {

namespace {

const QString Caption = QStringLiteral(" DVD Player");

// The stored size: a number, else the default; the window's minimum
// applies at the first resize.
double storedSize(const SettingKey &key, double fallback)
{
    bool ok = false;
    const double value = GetSetting(key).trimmed().toDouble(&ok);
    return ok && value > 0 ? value : fallback;
}

std::optional<double> storedPlace(const SettingKey &key)
{
    bool ok = false;
    const double value = GetSetting(key).trimmed().toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

// The pictures of the buttons, drawn: arrows, bars and squares in dark grey.
QImage buttonPicture(int index)
{
    QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 40, 40));
    auto triangle = [&](QPointF a, QPointF b, QPointF c) {
        QPainterPath path;
        path.moveTo(a);
        path.lineTo(b);
        path.lineTo(c);
        path.closeSubpath();
        p.drawPath(path);
    };
    auto right = [&](double x) { triangle({x, 3}, {x + 6, 8}, {x, 13}); };
    auto left = [&](double x) { triangle({x + 6, 3}, {x, 8}, {x + 6, 13}); };
    switch (index) {
    case 0: triangle({8, 3}, {13, 11}, {3, 11}); break;
    case 1: triangle({3, 5}, {13, 5}, {8, 13}); break;
    case 2: left(5); break;
    case 3: right(5); break;
    case 4:
        p.drawRect(QRectF(2, 3, 2, 10));
        left(4);
        left(9);
        break;
    case 5:
        left(2);
        left(8);
        break;
    case 6: p.drawRect(QRectF(4, 4, 8, 8)); break;
    case 7: right(5); break;
    case 8:
        p.drawRect(QRectF(4, 3, 3, 10));
        p.drawRect(QRectF(9, 3, 3, 10));
        break;
    case 9:
        right(2);
        right(8);
        break;
    case 10:
        right(1);
        right(6);
        p.drawRect(QRectF(12, 3, 2, 10));
        break;
    case 11:
        triangle({8, 3}, {14, 9}, {2, 9});
        p.drawRect(QRectF(2, 11, 12, 2));
        break;
    case 12:
        for (int y : {3, 9})
            for (int x : {2, 9})
                p.drawRect(QRectF(x, y, 5, 4));
        break;
    case 13:
        for (int y : {3, 7, 11})
            p.drawRect(QRectF(3, y, 10, 2));
        break;
    case 14:
        p.setPen(QPen(QColor(40, 40, 40), 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(2, 3, 12, 10));
        break;
    case 15:
        p.drawEllipse(QRectF(3, 3, 10, 10));
        p.setBrush(QColor(192, 192, 192));
        p.drawEllipse(QRectF(6, 6, 4, 4));
        break;
    case 16:
        right(3);
        p.drawRect(QRectF(10, 3, 2, 10));
        break;
    default: { // the title button: a "T"
        p.drawRect(QRectF(3, 3, 10, 2));
        p.drawRect(QRectF(7, 3, 2, 10));
        break;
    }
    }
    return image;
}

// The left edges of the action buttons along the top bar.
constexpr int ButtonLefts[17] = {6930, 7260, 7590, 7920, 2250, 2580, 2910, 3240, 3570,
                                 4230, 4560, 4920, 5250, 5580, 5910, 6240, 3900};

} // namespace

QString DvdSource()
{
    if (!FileSystem)
        return QString();
    QString device;
    for (const std::shared_ptr<Drive> &drive : FileSystem->Drives()) {
        if (!drive || drive->DriveType() != drivetype::CdRom || !drive->IsReady())
            continue;
        const QDir mount(drive->Path());
        for (const QString &entry : mount.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            if (entry.compare(QLatin1String("VIDEO_TS"), Qt::CaseInsensitive) == 0)
                return drive->Path();
        if (device.isEmpty() && !drive->DevicePath().isEmpty() && !drive->HasAudioCd())
            device = drive->DevicePath();
    }
    return device;
}

PlayDVD::PlayDVD() : BalloonOCX(this), m_control(MakeDvdControl())
{
    setObjectName(QStringLiteral("PlayDVD"));
    setCaption(Caption);
    setBorderStyle(ui::border::Sizable);
    setKeyPreview(true);
    const QFont font = OriginalFont(QStringLiteral("MS Sans Serif"), 8.25);
    setFont(font);
    Move(0, 0, DefaultWidth, DefaultHeight);

    Label1 = new QLabel(QStringLiteral("Volume:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    PlaceControl(Label1, 30, 30, 750, 255);
    Slider1 = new NewSlider(this);
    Slider1->setObjectName(QStringLiteral("Slider1"));
    Slider1->setMax(100);
    PlaceControl(Slider1, 780, 30, 1080, 285);
    muteButton = new QPushButton(this);
    muteButton->setObjectName(QStringLiteral("muteButton"));
    PlaceControl(muteButton, 1890, 15, 330, 285);
    for (int i = 0; i < 17; ++i) {
        QPushButton *button = new QPushButton(this);
        button->setObjectName(QStringLiteral("actionButton%1").arg(i));
        button->setIcon(QIcon(QPixmap::fromImage(buttonPicture(i))));
        PlaceControl(button, ButtonLefts[i], 15, 330, 285);
        connect(button, &QPushButton::clicked, this, [this, i] { actionButton_Click(i); });
        actionButton[size_t(i)] = button;
    }
    titleButton = new QPushButton(this);
    titleButton->setObjectName(QStringLiteral("titleButton"));
    titleButton->setIcon(QIcon(QPixmap::fromImage(buttonPicture(-1))));
    PlaceControl(titleButton, 6570, 15, 330, 285);
    connect(titleButton, &QPushButton::clicked, this, [this] { titleButton_Click(); });
    connect(muteButton, &QPushButton::clicked, this, [this] { muteButton_Click(); });
    muteButton->setIcon(QIcon(QPixmap::fromImage(MutePicture(false))));

    DVDContainer = new QFrame(this);
    DVDContainer->setObjectName(QStringLiteral("DVDContainer"));
    DVDContainer->setAutoFillBackground(true);
    QPalette black = DVDContainer->palette();
    black.setColor(QPalette::Window, Qt::black);
    DVDContainer->setPalette(black);
    PlaceControl(DVDContainer, 0, 315, 7935, 5940);
    DVDWindow = m_control->picture();
    DVDWindow->setParent(DVDContainer);
    DVDWindow->setObjectName(QStringLiteral("DVDWindow"));
    DVDWindow->setGeometry(0, 0, DVDContainer->width(), DVDContainer->height());
    DVDWindow->hide();
    // The keys of the picture reach the window first too.
    DVDWindow->installEventFilter(this);

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    const char *tips[7] = {nullptr,          "DVD Title Playing",        "DVD Running Time",
                           "DVD Total Time", "Title and Chapter Number", "Play State",
                           "Sound State"};
    const char *texts[7] = {nullptr,   "",           "Time: 00:00:00", "Length: 00:00:00", "Title: 00  Chapter: 00",
                            "Stopped", "Sound: 100%"};
    for (int i = 1; i <= 6; ++i) {
        auto *panel = new QLabel(QString::fromLatin1(texts[i]), StatusBar1);
        panel->setObjectName(QStringLiteral("Panel%1").arg(i));
        panel->setToolTip(QString::fromLatin1(tips[i]));
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Sunken);
        // Wide enough for the longest text each panel shows.
        const char *longest[7] = {
            nullptr, "", "Time: 00:00:00", "Length: 00:00:00", "Title: 00  Chapter: 00", "Stopped", "Sound: 100%"};
        panel->setMinimumWidth(i == 1 ? 120 : panel->fontMetrics().horizontalAdvance(longest[i]) + 12);
        StatusBar1->addWidget(panel, i == 1 ? 3 : 1);
        Panel[size_t(i)] = panel;
    }

    Timer1 = new QTimer(this);
    Timer1->setInterval(500);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    Timer2 = new QTimer(this);
    Timer2->setInterval(7000);
    Timer2->setSingleShot(true);
    connect(Timer2, &QTimer::timeout, this, [this] { Timer2_Timer(); });
    TimerMain = new QTimer(this);
    TimerMain->setInterval(10000);
    TimerMain->setSingleShot(true);
    connect(TimerMain, &QTimer::timeout, this, [this] { TimerMain_Timer(); });

    m_volume = std::make_unique<VolumeDisplay>(Slider1, muteButton, Timer1,
                                               [this](int volume, bool muted) { showSound(volume, muted); });
}

PlayDVD::~PlayDVD()
{
    RestorePointer();
}

// ---- Loading.

void PlayDVD::Form_Load()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_waitPointer = true;
    m_checkFailed = false;
    m_onTopApplied = -1;
    Menu::enableItem(&Menu::mnuDVD, false);
    SetControlBackColour(this, MediumGrey);
    for (QPushButton *button : actionButton)
        SetControlBackColour(button, LightGrey);
    SetControlBackColour(titleButton, LightGrey);
    Slider1->setBackColor(MediumGrey);

    PlayerWindows &windows = Windows();
    CloseWindow(windows.PlayCD());
    CloseWindow(windows.SingleAudio());
    CloseWindow(windows.SingleVideo());
    setButtons({}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16});
    titleButton->setEnabled(false);

    Timer1->start();
    Timer2->start();
    TimerMain->start();
    const QString source = DvdSource();
    const bool ready =
        !source.isEmpty() && m_control->open(source) ? LookUpDVDTitle(*m_control, this) : DvdNotAvailable();
    if (!ready) {
        Timer1->stop();
        Timer2->stop();
        TimerMain->stop();
        RestorePointer();
        m_checkFailed = true;
        Unload();
        return;
    }

    const WorkAreaInfo area(this);
    if (GetSetting(keys::DVDMaximized) == QLatin1String("Yes")) {
        DVDWindowMaximized = true;
        setWindowStateCode(ui::state::Maximized);
    } else {
        DVDWindowMaximized = false;
        const double height = storedSize(keys::DVDHeight, DefaultHeight);
        const double width = storedSize(keys::DVDWidth, DefaultWidth);
        Move(Left(), Top(), width, height);
        const double top =
            storedPlace(keys::DVDTop).value_or(area.WorkAreaTop() + (area.WorkAreaHeight() - height) / 2);
        const double left =
            storedPlace(keys::DVDLeft).value_or(area.WorkAreaLeft() + (area.WorkAreaWidth() - width) / 2);
        Move(left, top);
    }
    if (area.WorkAreaHeight() < Height())
        Move(Left(), Top(), Width(), area.WorkAreaHeight());
    if (area.WorkAreaWidth() < Width())
        Move(Left(), Top(), area.WorkAreaWidth(), Height());
    LastHeight = Height();
    LastWidth = Width();

    TitleText = QStringLiteral("Title: 0");
    ChapterText = QStringLiteral("Chapter: 0");
    TimeText = QStringLiteral("Time: 00:00:00");
    LengthText = QStringLiteral("Length: 00:00:00");
    Panel[1]->setText(DVDDiscTitle);
    Panel[2]->setText(TimeText);
    Panel[3]->setText(LengthText);
    Panel[4]->setText(TitleText + QStringLiteral("  ") + ChapterText);
}

void PlayDVD::RestorePointer()
{
    if (m_waitPointer) {
        m_waitPointer = false;
        QApplication::restoreOverrideCursor();
    }
}

void PlayDVD::Form_Activate()
{
    ActiveForm = this;
    if (ShowPopupHelpFlag != TipsState) {
        if (ShowPopupHelpFlag)
            SetDVDToolTips();
        else
            BalloonOCX.RemoveAllTips();
        TipsState = ShowPopupHelpFlag;
    }
}

void PlayDVD::SetDVDToolTips()
{
    const BalloonTip tips[] = {
        {actionButton[0], "Cursor Move", "Click here to move the cursor up when viewing a menu"},
        {actionButton[1], "Cursor Move", "Click here to move the cursor down when viewing a menu"},
        {actionButton[2], "Cursor Move", "Click here to move the cursor left when viewing a menu"},
        {actionButton[3], "Cursor Move", "Click here to move the cursor right when viewing a menu"},
        {actionButton[4], "Previous Chapter", "Click here to skip back to the previous chapter in the movie"},
        {actionButton[5], "Backwards", "Click here to move backwards through the movie"},
        {actionButton[6], "Stop", "Click here to stop the current movie"},
        {actionButton[7], "Play", "Click here to start the current movie playing"},
        {actionButton[8], "Pause", "Click here to pause the current movie"},
        {actionButton[9], "Fast Forward", "Click here to fast forward through the movie"},
        {actionButton[10], "Next Chapter", "Click here to skip to the next chapter in the movie"},
        {actionButton[11], "Open DVD Tray", "Click here to open the DVD tray door"},
        {actionButton[12], "Scene Selection", "Click here to jump to scene selection"},
        {actionButton[13], "Main Menu", "Click here to jump to the main menu"},
        {actionButton[14], "Full Screen", "Click here to view the movie in full-screen mode"},
        {actionButton[15], "Playback Options", "Click here to define the DVD playback options"},
        {actionButton[16], "Step Mode", "Click here to step through the movie"},
        {titleButton, "DVD Title", "Change the title for the current DVD"},
        {muteButton, "Mute", "Click here to mute or unmute the computer's speakers"},
        {Slider1, "Volume", "Use this control to change the computer's sound volume"},
    };
    AddTipTable(BalloonOCX, tips);
}

// ---- Size, on top, keys.

void PlayDVD::ApplyOnTop()
{
    // Only a change is applied: setting the flag again would show the window anew.
    const int wanted = windowStateCode() != ui::state::Minimized && GetSetting(keys::DVDOnTop).trimmed() == "1";
    if (wanted == m_onTopApplied)
        return;
    m_onTopApplied = wanted;
    SetFormOnTop(this, wanted != 0);
}

void PlayDVD::paintEvent(QPaintEvent *event)
{
    ui::Form::paintEvent(event);
    if (isLoaded())
        QTimer::singleShot(0, this, [this] {
            if (isLoaded())
                ApplyOnTop();
        });
}

void PlayDVD::showEvent(QShowEvent *event)
{
    ui::Form::showEvent(event);
    if (isLoaded())
        DVDWindowShown = windowStateCode() != ui::state::Minimized;
}

void PlayDVD::Form_Resize()
{
    if (windowStateCode() == ui::state::Minimized) {
        DVDWindowShown = false;
        setCaption(QLatin1Char(' ') + DVDDiscTitle);
        ApplyOnTop();
        return;
    }
    DVDWindowMaximized = windowStateCode() == ui::state::Maximized;
    ApplyOnTop();
    DVDWindowShown = isLoaded();
    setCaption(Caption);
    if (windowStateCode() == ui::state::Normal) {
        if (Width() < MinimumWidth || Height() < MinimumHeight)
            Move(Left(), Top(), std::max<double>(Width(), MinimumWidth), std::max<double>(Height(), MinimumHeight));
        LastHeight = Height();
        LastWidth = Width();
    }
    const int innerWidth = width();
    const int bar = StatusBar1->sizeHint().height();
    StatusBar1->setGeometry(0, height() - bar, innerWidth, bar);
    DVDContainer->setGeometry(0, twips::toPixelsY(315), innerWidth,
                              std::max(0, height() - bar - twips::toPixelsY(315)));
    DVDWindow->setGeometry(0, 0, DVDContainer->width(), DVDContainer->height());
}

void PlayDVD::Form_KeyDown(int &KeyCode, int &Shift)
{
    if (KeyCode == vk::F1 + 1) {
        setWindowStateCode(ui::state::Minimized);
        KeyCode = 0;
        return;
    }
    if (Shift == 4) // Alt alone: its letters act on the key's release
        return;
    const int key = KeyCode;
    HandleFormKeyDown(this, key, Shift, false, false);
}

void PlayDVD::Form_KeyUp(int &KeyCode, int &Shift)
{
    if (Shift != 4 || KeyCode < 'B' || KeyCode > 'Z')
        return;
    const int index = dvdstate::ButtonOfAltLetter(char(KeyCode));
    if (index >= 0 && actionButton[size_t(index)]->isEnabled()) {
        KeyCode = 0;
        actionButton_Click(index);
    }
}

// ---- Closing.

void PlayDVD::Form_QueryUnload(int &, int)
{
    Timer1->stop();
    Timer2->stop();
    TimerMain->stop();
    RestorePointer();
    m_control->Stop();
    DVDWindowShown = false;
    // A window whose disc check failed was never placed: nothing to store.
    if (!m_checkFailed) {
        if (!DVDWindowMaximized) {
            SaveSetting(keys::DVDMaximized, QStringLiteral("No"));
            if (windowStateCode() != ui::state::Minimized) {
                SaveSetting(keys::DVDTop, QString::number(Top()));
                SaveSetting(keys::DVDLeft, QString::number(Left()));
            }
            SaveSetting(keys::DVDHeight, QString::number(qRound(LastHeight)));
            SaveSetting(keys::DVDWidth, QString::number(qRound(LastWidth)));
        } else {
            SaveSetting(keys::DVDMaximized, QStringLiteral("Yes"));
        }
    }
    BalloonOCX.RemoveAllTips();
    TipsState = false;
    Menu::enableItem(&Menu::mnuDVD, true);
}

// ---- The face.

PlayDVDWindow::PlayDVDWindow() : PlayerFace(QStringLiteral("PlayDVD")) {}

PlayDVDWindow::~PlayDVDWindow() = default;

PlayDVD *PlayDVDWindow::window() const
{
    return m_window && m_window->isLoaded() ? m_window.get() : nullptr;
}

PlayDVD *PlayDVDWindow::make()
{
    // A new window for each opening: the control and its disc go with the old one.
    if (m_window && !m_window->isLoaded())
        m_window.release()->deleteLater();
    if (!m_window)
        m_window = std::make_unique<PlayDVD>();
    if (!m_window->isLoaded())
        m_window->Load();
    return window();
}

ui::Form *PlayDVDWindow::loadedForm() const
{
    return window();
}

ui::Form *PlayDVDWindow::form()
{
    return make();
}

bool PlayDVDWindow::load()
{
    return make() != nullptr;
}

} // namespace tessivo
