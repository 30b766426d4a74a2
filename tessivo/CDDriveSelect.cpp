#include "tessivo/CDDriveSelect.h"

#include "common/CDAudio.h"
#include "common/FormUtilities.h"
#include "common/ProgramVariables.h"
#include "platform/core/KeyCodes.h"
#include "platform/core/Twips.h"
#include "platform/files/FileSystemObject.h"
#include "platform/ui/GraphicControls.h"
#include "tessivo/FormRoutines.h"
#include "tessivo/WindowParts.h"
#include "tessivo/core/TessivoModule.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

namespace tessivo {

namespace {

QString withoutEndSlash(QString path)
{
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

// The CD drive of FileSystem's list at `path` (a root with or without its "/").
std::shared_ptr<Drive> CdDriveAt(const QString &path)
{
    if (!FileSystem || path.isEmpty())
        return nullptr;
    const QString wanted = withoutEndSlash(path);
    for (const std::shared_ptr<Drive> &drive : FileSystem->Drives())
        if (drive->DriveType() == drivetype::CdRom && withoutEndSlash(drive->Path()) == wanted)
            return drive;
    return nullptr;
}

} // namespace

CDDriveSelect::CDDriveSelect()
{
    setObjectName(QStringLiteral("CDDriveSelect"));
    setBorderStyle(ui::border::None);
    setKeyPreview(true);
    setAutoRedraw(true);
    setFont(WindowFont());
    setSurfaceFont(WindowFont());
    Move(0, 0, DesignWidth, DesignHeight);

    // A raised frame along the edges.
    const struct {
        double x1, y1, x2, y2;
        Colour colour;
    } frame[4] = {
        {0, 0, DesignWidth - 15, 0, RGB(255, 255, 255)},
        {0, 0, 0, DesignHeight - 15, RGB(255, 255, 255)},
        {0, DesignHeight - 15, DesignWidth, DesignHeight - 15, RGB(64, 64, 64)},
        {DesignWidth - 15, 0, DesignWidth - 15, DesignHeight, RGB(64, 64, 64)},
    };
    for (int n = 1; n <= 4; ++n) {
        Line[n] = std::make_unique<ui::LineControl>(this);
        Line[n]->setBorderColor(frame[n - 1].colour);
        Line[n]->setPoints(frame[n - 1].x1, frame[n - 1].y1, frame[n - 1].x2, frame[n - 1].y2);
    }

    Label3 = MakeWindowLabel(this, QStringLiteral("Select CD Drive:"), 120, 165, 1335, 255, RGB(0, 0, 0));
    DriveList = new QComboBox(this);
    DriveList->setObjectName(QStringLiteral("DriveList"));
    DriveList->setFont(WindowFont());
    PlaceControl(DriveList, 1380, 135, 540, 315);
    okButton = MakeWindowButton(this, "okButton", QStringLiteral("&OK"), 120, 540, 735, 315);
    okButton->setDefault(true);
    CancelButton = MakeWindowButton(this, "CancelButton", QStringLiteral("Cancel"), 1200, 540, 735, 315);
    setTabOrder(DriveList, okButton);
    setTabOrder(okButton, CancelButton);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(WaitMs);
    Timer1->setTimerType(Qt::PreciseTimer);

    connect(okButton, &QPushButton::clicked, this, [this] { okButton_Click(); });
    connect(CancelButton, &QPushButton::clicked, this, [this] { CancelButton_Click(); });
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    connect(DriveList, &QComboBox::activated, this, [this] { restartWait(); });
    MouseDown.connect([this](int &, int &, double &, double &) { restartWait(); });
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (now && now->window() == this)
            restartWait();
    });
}

CDDriveSelect::~CDDriveSelect() = default;

void CDDriveSelect::Form_Load()
{
    setBackColor(RGB(244, 122, 0));
    for (QPushButton *button : {okButton, CancelButton})
        SetControlBackColour(button, LightGrey);
    // Each drive once, by its device name.
    for (int i = 0; i < CdDriveCount && i < CdDrives.size(); ++i) {
        const QString path = CdDrives[i];
        bool listed = false;
        for (const QString &seen : std::as_const(m_paths))
            listed = listed || withoutEndSlash(seen) == withoutEndSlash(path);
        if (listed || path.isEmpty())
            continue;
        const std::shared_ptr<Drive> drive = CdDriveAt(path);
        DriveList->addItem(drive ? CdDeviceName(*drive) : QFileInfo(withoutEndSlash(path)).fileName());
        m_paths << path;
    }
    DriveList->setCurrentIndex(DriveList->count() > 0 ? 0 : -1);
    // The stand-in font and the list's arrow want more room than the design
    // gave: the list takes what it needs up to the frame, beside the label.
    const double needed = twips::fromPixelsX(DriveList->sizeHint().width());
    const double width = std::clamp(needed, 540.0, DesignWidth - 45.0 - 1350.0);
    PlaceControl(DriveList, std::min(1380.0, DesignWidth - 45.0 - width), 135, width, 315);
    Timer1->start();
}

void CDDriveSelect::restartWait()
{
    if (!isLoaded() || !Timer1->isActive())
        return;
    Timer1->stop();
    Timer1->start();
}

void CDDriveSelect::okButton_Click()
{
    Timer1->stop();
    // The chosen drive as FileSystem lists it now: one that went, or is no
    // CD drive any more, leaves DriveEntry as it was.
    if (const std::shared_ptr<Drive> drive = CdDriveAt(m_paths.value(DriveList->currentIndex()))) {
        DriveEntry = drive;
        CdDriveCancelled = false;
    } else {
        CdDriveCancelled = true;
    }
    Unload();
}

void CDDriveSelect::CancelButton_Click()
{
    Timer1->stop();
    CdDriveCancelled = true;
    Unload();
}

void CDDriveSelect::Timer1_Timer()
{
    okButton_Click();
}

void CDDriveSelect::Form_KeyDown(int &KeyCode, int &Shift)
{
    Timer1->stop();
    if (KeyCode == vk::Escape) {
        CdDriveCancelled = true;
    } else if (KeyCode == vk::Return && Shift == 0) {
        // Enter presses the button with the focus, else the default one.
        KeyCode = 0;
        if (focusWidget() == CancelButton)
            CancelButton_Click();
        else
            okButton_Click();
        return;
    } else {
        Timer1->start();
    }
    const int key = KeyCode;
    if (key == vk::Escape)
        KeyCode = 0;
    HandleFormKeyDown(this, key, Shift, false, false);
}

// ---- The face.

CDDriveSelectWindow::CDDriveSelectWindow() : OwnedWindowFace(QStringLiteral("CDDriveSelect")) {}

} // namespace tessivo
