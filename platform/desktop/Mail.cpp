#include "platform/desktop/Mail.h"

#include "platform/core/Logging.h"
#include "platform/desktop/Desktop.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QSet>

namespace desktop {

namespace {

// The mail programs started and not yet ended. When this program ends they
// are forgotten, not destroyed: destroying one would kill the message the
// user is writing. The list itself is never destroyed, so that they stay
// listed (kept on purpose, not lost) to the program's very end.
QSet<QProcess *> &Running()
{
    static QSet<QProcess *> &running = *new QSet<QProcess *>;
    static const bool forgetAtQuit = [] {
        if (QCoreApplication *app = QCoreApplication::instance())
            QObject::connect(app, &QCoreApplication::aboutToQuit, [] {
                for (QProcess *process : std::as_const(Running()))
                    process->disconnect();
            });
        return true;
    }();
    Q_UNUSED(forgetAtQuit);
    return running;
}

} // namespace

void ComposeMail(const QStringList &attachments, std::function<void(bool taken)> finished)
{
    const QStringList command = ResolveCommand({QStringLiteral("xdg-email")});
    if (command.isEmpty()) {
        qCWarning(lcDesktop, "No mail can be written: xdg-email is not installed");
        finished(false);
        return;
    }
    QStringList arguments;
    for (const QString &path : attachments) {
        const QFileInfo file(path);
        const QString absolute = file.canonicalFilePath();
        if (!file.isFile() || absolute.isEmpty()) {
            qCWarning(lcDesktop) << "No mail is written: the attachment" << path << "is no file";
            finished(false);
            return;
        }
        arguments << QStringLiteral("--attach") << absolute;
    }

    auto *process = new QProcess;
    process->setProgram(command.first());
    process->setArguments(arguments);
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    Running().insert(process);
    auto done = std::make_shared<bool>(false);
    auto end = [process, done, finished](bool taken) {
        if (*done)
            return;
        *done = true;
        Running().remove(process);
        process->deleteLater();
        finished(taken);
    };
    QObject::connect(process, &QProcess::errorOccurred, process, [process, end](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        qCWarning(lcDesktop) << "The mail program could not be started:" << process->errorString();
        end(false);
    });
    QObject::connect(process, &QProcess::finished, process, [end](int exitCode, QProcess::ExitStatus status) {
        const bool taken = status == QProcess::NormalExit && exitCode == 0;
        if (!taken)
            qCWarning(lcDesktop, "The mail program ended with exit code %d%s", exitCode,
                      status == QProcess::NormalExit ? "" : " (it crashed)");
        end(taken);
    });
    process->start();
}

} // namespace desktop
