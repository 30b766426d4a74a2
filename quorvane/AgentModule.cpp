#include "quorvane/AgentModule.h"

#include "common/HelpFileTable.h"
#include "common/Mixer.h"
#include "common/ProgramVariables.h"
#include "common/SettingValues.h"
#include "controls/NewTabControl.h"
#include "platform/core/Logging.h"
#include "platform/core/Twips.h"
#include "platform/settings/Settings.h"
#include "platform/speech/AnimatedGuide.h"
#include "quorvane/AgentHelp.h"
#include "quorvane/AlbumWindows.h"
#include "quorvane/MainForm.h"
#include "quorvane/Thumbnails.h"
#include "quorvane/core/MediaModule.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QThread>

namespace quorvane {

namespace {

QPointer<AgentHelp> AgentHost;
bool IntroSpoken = false;
bool CharacterShown = false;
std::function<qint64()> waitClock;

const char *const Intro[] = {
    "During the next few minutes, please allow me to take you on a tour of the Brenthollow Quorvane program.",
    "If you wish to exit the tour before the end of my presentation,",
    "press the right button on your mouse while the pointer is on top of me, then click on 'Hide'.",
    // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): one sentence, wrapped over two lines.
    "To restart the tour, click on the button with the green question mark in the bottom, right corner of your "
    "screen,",
    "or just press the F1 key.",
};
const QString Greeting = QStringLiteral("Greetings, I am your Quorvane guide.");

qint64 steadyMs()
{
    if (waitClock)
        return waitClock();
    static QElapsedTimer started;
    if (!started.isValid())
        started.start();
    return started.elapsed();
}

// The character while it can still take requests.
speech::AnimatedGuide *usableCharacter()
{
    speech::AnimatedGuide *guide = AgentCharacter();
    return guide && guide->Loaded() && !guide->Released() ? guide : nullptr;
}

int pixelsX(double twipsValue)
{
    return twips::roundHalfEven(twipsValue / twips::perPixelX());
}

int pixelsY(double twipsValue)
{
    return twips::roundHalfEven(twipsValue / twips::perPixelY());
}

// The places the character goes to, from the windows as they are now.
enum class Place { Home, CountLabel, ThumbnailMiddleRight, CommandBarRight, MainCentre };

QPoint placeOf(Place place)
{
    const ui::Form *main = MainWindow();
    const Thumbnails *thumbnails = Windows().ThumbnailsWindow();
    const ui::Form *bar = Windows().Window(AlbumWindow::CommandBar);
    const double mainLeft = main ? main->Left() : 0, mainTop = main ? main->Top() : 0;
    const double mainWidth = main ? main->Width() : 0;
    const double width = thumbnails ? thumbnails->Width() : 0, height = thumbnails ? thumbnails->Height() : 0;
    const double top = thumbnails ? thumbnails->Top() : 0;
    const double barTop = bar ? bar->Top() : 0;
    switch (place) {
    case Place::Home: return {pixelsX(mainLeft + width) - 112, pixelsY(mainTop + top) + 10};
    case Place::CountLabel: {
        const ui::LabelControl *label = thumbnails ? thumbnails->CountLabel[1].get() : nullptr;
        const double left = label ? label->left() : 0, labelWidth = label ? label->width() : 0;
        return {pixelsX(left + mainLeft + labelWidth) - 65, pixelsY(barTop + mainTop) - 80};
    }
    case Place::ThumbnailMiddleRight: return {pixelsX(width + mainLeft) - 155, pixelsY(height / 2 + mainTop) - 62};
    case Place::CommandBarRight: return {pixelsX(width + mainLeft) - 80, pixelsY(barTop + mainTop) - 75};
    case Place::MainCentre: return {pixelsX(mainWidth / 2 + mainLeft) - 60, pixelsY(height / 2 + mainTop) - 62};
    }
    return {};
}

void moveTo(speech::AnimatedGuide *guide, Place place)
{
    const QPoint at = placeOf(place);
    guide->MoveTo(at.x(), at.y());
}

// What the character does before a line is spoken.
void actOnLine(speech::AnimatedGuide *guide, int line)
{
    const auto play = [guide](const char *name) { guide->Play(QLatin1String(name)); };
    switch (line) {
    case 20:
        moveTo(guide, Place::CountLabel);
        play("GestureDown");
        break;
    case 25: play("RestPose"); break;
    case 30: play("GestureRight"); break;
    case 35: play("GestureLeft"); break;
    case 40:
        moveTo(guide, Place::ThumbnailMiddleRight);
        play("RestPose");
        break;
    case 41: play("GestureLeft"); break;
    case 42: play("RestPose"); break;
    case 50: play("GestureUp"); break;
    case 51: play("RestPose"); break;
    case 60:
        moveTo(guide, Place::CommandBarRight);
        play("RestPose");
        break;
    case 61: play("GestureRight"); break;
    case 62: play("RestPose"); break;
    case 70: play("GestureDown"); break;
    case 71: play("RestPose"); break;
    case 80:
        moveTo(guide, Place::MainCentre);
        play("RestPose");
        break;
    case 90: moveTo(guide, Place::Home); break;
    default: break;
    }
}

} // namespace

speech::AnimatedGuide *AgentCharacter()
{
    return AgentHost ? AgentHost->Agent1 : nullptr;
}

void SetAgentHostForm(AgentHelp *frm)
{
    AgentHost = frm;
    IntroSpoken = false;
    CharacterShown = false;
}

void StartAgentTour(QWidget *frm)
{
    QPointer<QWidget> target(frm);
    SetMixerMute(mixer::SpeakersMute, false);
    if (GetMixerVolume(mixer::Speakers) == 0) {
        const int volume = std::clamp(WholeNumberOf(GetSetting(keys::AlarmVolume)).value_or(100), 0, 100);
        SetHeardVolume(volume);
    }
    // A tour on screen (issued, or still being performed) is not started again.
    if (CharacterShown || (AgentCharacter() && AgentCharacter()->Visible()))
        return;
    if (target)
        target->setFocus();
    speech::AnimatedGuide *guide = AgentCharacter();
    if (!guide)
        return;
    if (!IntroSpoken && !guide->Loaded())
        guide->Load(AgentCharacterPath, QStringLiteral("Guide"));
    if (!usableCharacter())
        return;
    if (!CharacterShown) {
        moveTo(guide, Place::Home);
        guide->Show();
        CharacterShown = true;
    }
    if (!IntroSpoken) {
        guide->Play(QStringLiteral("Greet"));
        guide->Play(QStringLiteral("RestPose"));
        guide->Speak(Greeting);
        guide->Play(QStringLiteral("DoMagic1"));
        for (const char *line : Intro)
            guide->Speak(QString::fromUtf8(line));
        IntroSpoken = true;
        AgentWait(33);
    }
    // The character hidden or released during the introduction: no tour.
    if (!usableCharacter() || !target)
        return;
    if (target->objectName() == QLatin1String("Thumbnails"))
        RunAgentTour(target);
}

void RunAgentTour(QWidget *frm)
{
    AlbumWindows &windows = Windows();
    for (AlbumWindow id : {AlbumWindow::ChooseDirectory, AlbumWindow::DeleteVerify})
        windows.UnloadWindow(id);
    windows.UnloadFindFiles();
    for (AlbumWindow id : {AlbumWindow::OptionsEntry, AlbumWindow::RenameFile, AlbumWindow::SelectionSort,
                           AlbumWindow::SingleAudio, AlbumWindow::SingleImage, AlbumWindow::SingleVideo})
        windows.UnloadWindow(id);
    if (auto *thumbnails = qobject_cast<Thumbnails *>(frm))
        thumbnails->ThumbnailTabs->setCurrentTab(1);
    TourActive = true;
    SaveSetting(keys::MerlinShown, QStringLiteral("Yes"));
    if (speech::AnimatedGuide *guide = usableCharacter()) {
        guide->Play(QStringLiteral("ReadContinued"));
        for (const HelpLineRow &row : helpLines()) {
            if (row.HelpText.trimmed().isEmpty())
                continue;
            actOnLine(guide, row.HelpLine);
            guide->Speak(row.HelpText);
        }
    }
    EndAgentTour();
    TourActive = false;
}

void EndAgentTour()
{
    if (speech::AnimatedGuide *guide = usableCharacter()) {
        guide->Speak(QStringLiteral("Goodbye"));
        guide->Play(QStringLiteral("Wave"));
        guide->Hide();
    }
    CharacterShown = false;
}

void ReleaseAgentCharacter()
{
    if (CharacterShown)
        EndAgentTour();
    if (speech::AnimatedGuide *guide = AgentCharacter())
        guide->Release();
}

void AgentWait(int seconds)
{
    const qint64 end = steadyMs() + qint64(seconds) * 1000;
    while (steadyMs() < end) {
        const speech::AnimatedGuide *guide = AgentCharacter();
        if (!guide || !guide->Visible() || ProgramClosing)
            return;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
}

namespace agent {

void SetWaitClock(std::function<qint64()> clock)
{
    waitClock = std::move(clock);
}

const char *const *IntroLines()
{
    return Intro;
}

int IntroLineCount()
{
    return int(std::size(Intro));
}

} // namespace agent

} // namespace quorvane
