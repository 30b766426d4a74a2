#include "quorvane/AgentHelp.h"

#include "platform/settings/Settings.h"
#include "platform/speech/AnimatedGuide.h"
#include "platform/speech/SpeechEngine.h"
#include "quorvane/AgentModule.h"
#include "quorvane/AlbumWindows.h"
#include "quorvane/core/MediaModule.h"

#include <QPointer>
#include <QTimer>

namespace quorvane {

std::function<std::unique_ptr<speech::SpeechEngine>()> AgentHelp::VoiceMaker = [] { return speech::MakeFliteSpeech(); };

AgentHelp::AgentHelp()
{
    setObjectName(QStringLiteral("AgentHelp"));
    setCaption(QStringLiteral("AgentHelp"));
    setBorderStyle(ui::border::None);
}

AgentHelp::~AgentHelp()
{
    delete Agent1;
}

void AgentHelp::Form_Load()
{
    Agent1 = new speech::AnimatedGuide(VoiceMaker ? VoiceMaker() : nullptr);
    Agent1->Hidden = [this](const QString &id, int cause) { Agent1_Hide(id, cause); };
    SetAgentHostForm(this);
}

void AgentHelp::Form_QueryUnload(int &, int)
{
    ReleaseAgentCharacter();
}

void AgentHelp::Agent1_Hide(const QString &, int)
{
    if (GetSetting(keys::Defined) != QLatin1String("Yes"))
        Windows().optionsButton_Click();
    else if (ui::Form *thumbnails = Windows().Window(AlbumWindow::Thumbnails))
        thumbnails->setFocus();
    TourActive = false;
    // The character's own call is still running: the window closes after it.
    QPointer<AgentHelp> self(this);
    QTimer::singleShot(0, [self] {
        if (self)
            Windows().UnloadWindow(AlbumWindow::AgentHelp);
    });
}

} // namespace quorvane
