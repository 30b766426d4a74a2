#include "tessivo/SleepExecute.h"

#include "common/FormUtilities.h"
#include "common/Mixer.h"
#include "common/SystemInfo.h"
#include "platform/core/FontMap.h"
#include "platform/core/Twips.h"
#include "platform/desktop/SystemPower.h"
#include "tessivo/FormRoutines.h"
#include "tessivo/Menu.h"
#include "tessivo/PlayerWindows.h"
#include "tessivo/ProgramExit.h"
#include "tessivo/core/SleepTimerLogic.h"
#include "tessivo/core/TessivoLogging.h"
#include "tessivo/core/TessivoModule.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <cstring>

namespace tessivo {

namespace {

const QString Source = QStringLiteral("tessivo.mShutDown");

ShutdownResult failure(quint32 number, const QString &text)
{
    return {false, number, text, Source};
}

QString answerText(const desktop::PowerAnswer &answer)
{
    return answer.errorMessage.isEmpty() ? answer.errorName : answer.errorMessage;
}

void unloadFace(PlayerFace &face)
{
    if (ui::Form *form = face.loadedForm())
        form->Unload();
}

// Made at its first use and never destroyed with the program's statics
// (after the application); an unloaded one goes at the next load.
QPointer<SleepExecute> &theWindow()
{
    static QPointer<SleepExecute> w;
    return w;
}

} // namespace

SleepExecute::SleepExecute()
{
    setObjectName(QStringLiteral("SleepExecute"));
    setCaption(QString());
    // A fixed dialog frame without a title bar.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::FramelessWindowHint);
    Move(0, 0, WindowWidth, WindowHeight);
    auto label = [this](const char *name, const QString &text, int left, int top, int width, int height, double size,
                        bool bold) {
        auto *l = new QLabel(text, this);
        l->setObjectName(QString::fromLatin1(name));
        l->setFont(OriginalFont(QStringLiteral("MS Sans Serif"), size, bold));
        l->setAlignment(Qt::AlignCenter);
        PlaceControl(l, left, top, width, height);
        return l;
    };
    Label1 = label("Label1", QStringLiteral("Sleep Timer"), 60, 300, 4695, 495, 24, true);
    CounterDisplay = label("CounterDisplay", QStringLiteral("60"), 2040, 900, 645, 495, 24, true);
    Label2 = label("Label2", QStringLiteral("seconds remaining"), 60, 1440, 4695, 420, 18, true);
    ShutdownMessage =
        label("ShutdownMessage", QStringLiteral("(The computer will be shut down)"), 60, 2040, 4695, 420, 18, false);
    // The standing-in font is wider than the original: the line keeps to its width.
    for (QLabel *l : {Label1, Label2, ShutdownMessage}) {
        QFont f = l->font();
        while (f.pointSizeF() > 8 && QFontMetrics(f).horizontalAdvance(l->text()) > l->width() - 4)
            f.setPointSizeF(f.pointSizeF() - 0.5);
        l->setFont(f);
    }
    CancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    CancelButton->setFont(OriginalFont(QStringLiteral("MS Sans Serif"), 12));
    CancelButton->setDefault(true);
    PlaceControl(CancelButton, 1470, 2760, 1845, 495);
    connect(CancelButton, &QPushButton::clicked, this, [this] { CancelButton_Click(); });
    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
}

SleepExecute::~SleepExecute() = default;

void SleepExecute::Form_Load()
{
    SecondsLeft = 61;
    StepCountdown();
    centreOnScreen();
}

void SleepExecute::Form_Activate()
{
    SetFormOnTop(this, true);
}

bool SleepExecute::ShutsDown() const
{
    return !ShutdownMessage->isHidden();
}

void SleepExecute::WithoutShutdown()
{
    ShutdownMessage->hide();
    PlaceControl(CancelButton, 1470, 2160, 1845, 495);
    Move(Left(), Top(), Width(), ShortHeight);
    centreOnScreen();
}

void SleepExecute::StepCountdown()
{
    --SecondsLeft;
    if (SecondsLeft >= 0) {
        CounterDisplay->setText(QString::number(SecondsLeft));
    } else {
        CounterDisplay->setText(QStringLiteral("0"));
        CancelButton->setDefault(false);
        CancelButton->setEnabled(false);
    }
}

void SleepExecute::Timer1_Timer()
{
    StepCountdown();
    if (SecondsLeft >= 0)
        return;
    Timer1->stop();
    QPointer<SleepExecute> alive(this);
    PlayerWindows &windows = Windows();
    unloadFace(windows.PlayCD());
    unloadFace(windows.PlayList1());
    unloadFace(windows.SingleAudio());
    unloadFace(windows.PlayDVD());
    SetMixerMute(mixer::SpeakersMute, SavedSpeakerMute);
    QCoreApplication::processEvents();
    if (!alive)
        return;
    if (ShutsDown()) {
        const ShutdownResult result = ShutdownSystem(13);
        if (result.ok) {
            ProgramExit(0);
            return;
        }
        // Refused: the computer stays on, and so does the program.
        qCWarning(lcPower).noquote() << "the shut-down was refused:" << result.text;
        ShowFormMessage(this, result.text, 48, QStringLiteral("Sleep Timer"));
        if (!alive)
            return;
    }
    Unload();
}

void SleepExecute::CancelButton_Click()
{
    Unload();
    QCoreApplication::processEvents();
    Menu::enableItem(&Menu::mnuSleep, false);
    if (ui::Form *timer = Windows().SleepTimer().form())
        timer->Show();
}

ShutdownResult SleepExecute::ShutdownSystem(qint64 mode)
{
    using sleeptimer::ShutdownAction;
    const ShutdownAction action = sleeptimer::ActionOfMode(mode);
    if (action == ShutdownAction::Invalid)
        return failure(0x8004062f, QStringLiteral("Invalid parameter to ShutdownSystem: %1").arg(mode));
    desktop::SystemPower *power = desktop::CurrentSystemPower();
    if (!power)
        return failure(0x8004062b, QStringLiteral("ShutdownSystem failed: no login manager can be reached"));
    if (IsNT() && action != ShutdownAction::TerminateSession) {
        // Whether this user may power the machine off at all.
        const desktop::PowerAnswer can = power->canPowerOff();
        if (!can.ok)
            return failure(0x8004062b, QStringLiteral("ShutdownSystem failed: ") + answerText(can));
        if (can.value == QLatin1String("no") || can.value == QLatin1String("na"))
            return failure(0x8004062e, QStringLiteral("Can't enable shutdown: You do not have the privileges to "
                                                      "shutdown this system. [%1]")
                                           .arg(can.value));
    }
    desktop::PowerAnswer answer;
    switch (action) {
    case ShutdownAction::Reboot: answer = power->reboot(); break;
    case ShutdownAction::PowerOff: answer = power->powerOff(); break;
    default: answer = power->terminateSession(); break;
    }
    if (!answer.ok)
        return failure(0x8004062b, QStringLiteral("ShutdownSystem failed: ") + answerText(answer));
    return {true, 0, QString(), QString()};
}

bool SleepExecute::IsNT()
{
    return IsWindowsNT();
}

QString SleepExecute::WinError(int code)
{
    if (code == 0)
        return QString();
    return QString::fromLocal8Bit(std::strerror(code));
}

SleepExecute *LoadedSleepExecute()
{
    SleepExecute *w = theWindow().data();
    return w && w->isLoaded() ? w : nullptr;
}

SleepExecute *LoadSleepExecute()
{
    QPointer<SleepExecute> &w = theWindow();
    if (w && !w->isLoaded()) {
        w->deleteLater();
        w = nullptr;
    }
    if (!w)
        w = new SleepExecute;
    w->Load();
    return LoadedSleepExecute();
}

void UnloadSleepExecute()
{
    if (SleepExecute *w = LoadedSleepExecute()) {
        w->Timer1->stop();
        w->Unload();
    }
}

} // namespace tessivo
