#include "korbelle/frmMonitor.h"

#include "common/MsgBoxEnhanced.h"
#include "common/ProgramVariables.h"
#include "korbelle/KorbelleModule.h"
#include "korbelle/KorbelleWindows.h"
#include "korbelle/PaintModule.h"
#include "korbelle/PictureWindow.h"
#include "korbelle/core/PictureFiles.h"
#include "platform/core/Logging.h"
#include "platform/settings/Settings.h"

#include <QPointer>
#include <QTimer>

namespace korbelle {

frmMonitor::frmMonitor() : m_queue([this](const QString &command) { Dispatch(command); })
{
    setObjectName(QStringLiteral("frmMonitor"));
    setCaption(presence::KorbelleMonitorCaption);
    setBorderStyle(ui::border::None);
}

frmMonitor::~frmMonitor() = default;

void frmMonitor::Form_Load()
{
    // Above the screen, should it ever be shown.
    Move(0, -3000, 0, 0);
}

void frmMonitor::Form_QueryUnload(int &, int)
{
    m_queue.setHeld(true);
}

presence::HandOverAnswer frmMonitor::takeCommand(const QString &command)
{
    if (ProgramClosing || !isLoaded())
        return presence::HandOverAnswer::Closing;
    m_queue.enqueue(command);
    // Run once this answer is out (the queue does nothing while it is held
    // or already running).
    QTimer::singleShot(0, this, [this] { m_queue.run(); });
    return presence::HandOverAnswer::Queued;
}

void frmMonitor::Start(const QString &ownCommand)
{
    Dispatch(ownCommand);
    m_queue.setHeld(false);
    m_queue.run();
}

void frmMonitor::Form_Activate()
{
    // The command in hand is CommandPicturePath (set by Dispatch).
    ui::Form *main = MainWindow();
    QString outcome = QStringLiteral("nothing");
    if (!CommandPicturePath.isEmpty()) {
        if (main && main->windowStateCode() == ui::state::Minimized)
            main->setWindowStateCode(ui::state::Normal);
        outcome = OpenCommandPicture();
        CommandPicturePath.clear();
        SaveSetting(keys::CommandLine2, QString());
    }
    if (main && main->isLoaded() && !main->isVisible())
        main->Show();
    qCInfo(lcKorbelleDispatch).noquote() << outcome + QStringLiteral(": ") + m_dispatching;
}

void frmMonitor::Dispatch(const QString &command)
{
    m_dispatching = command;
    CommandPicturePath = command;
    Form_Activate();
    m_dispatching.clear();
}

QString frmMonitor::OpenCommandPicture()
{
    const QString path = CommandPicturePath;
    PictureWindow *window = Windows().NewPaintWindow();
    if (!window)
        return QStringLiteral("no window");
    window->setTag(path);
    window->setCaption(path + QStringLiteral(" - 100%"));
    // Loaded before it shows: a picture that cannot be loaded never shows
    // an empty window.
    if (!window->OpenPictureFile(path)) {
        GlobalMsgBox().MsgBox(OpenFailureMessage(window->PictureTooLarge()), 48, QStringLiteral("Korbelle"));
        window->Unload();
        return QStringLiteral("failed");
    }
    const QString caption = window->caption();
    window->Show();
    return QStringLiteral("opened ") + caption;
}

} // namespace korbelle
