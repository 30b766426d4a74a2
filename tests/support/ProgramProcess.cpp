#include "tests/support/ProgramProcess.h"

#include "tests/support/MessageLogFile.h"
#include "tests/support/Waiting.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>

#include <csignal>

namespace support {

ProgramProcess::ProgramProcess(const QString &executable, const QString &programFolder)
    : m_executable(executable), m_copy(QDir(programFolder).filePath(QFileInfo(executable).fileName())),
      // Beside the program folder, so that the folder holds only what the program makes.
      m_logPath(QFileInfo(programFolder).absoluteFilePath() + QStringLiteral("-messages.log"))
{
}

ProgramProcess::~ProgramProcess()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
    QFile::remove(m_logPath);
}

void ProgramProcess::showMessages()
{
    setEnvironmentValue(QString::fromLatin1(MessageLogVariable), QString());
}

bool ProgramProcess::start(const QStringList &arguments)
{
    if (!QFileInfo::exists(m_copy) && !QFile::copy(m_executable, m_copy))
        return false;
    QFile::setPermissions(m_copy, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QString::fromLatin1(MessageLogVariable), m_logPath);
    for (const QString &name : m_environment.keys()) {
        if (m_environment.value(name).isEmpty())
            env.remove(name);
        else
            env.insert(name, m_environment.value(name));
    }
    m_process.setProcessEnvironment(env);
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    // The program makes its own folder current.
    m_process.setWorkingDirectory(m_workingDirectory.isEmpty() ? QDir::tempPath() : m_workingDirectory);
    m_process.start(m_copy, arguments);
    return m_process.waitForStarted(10000);
}

bool ProgramProcess::waitForExit(int timeoutMs)
{
    return m_process.state() == QProcess::NotRunning || m_process.waitForFinished(timeoutMs);
}

void ProgramProcess::signal(int signalNumber)
{
    if (m_process.state() == QProcess::Running)
        ::kill(static_cast<pid_t>(m_process.processId()), signalNumber);
}

bool ProgramProcess::running() const
{
    return m_process.state() == QProcess::Running;
}

int ProgramProcess::exitCode() const
{
    if (m_process.state() != QProcess::NotRunning || m_process.exitStatus() != QProcess::NormalExit)
        return -1;
    return m_process.exitCode();
}

QStringList ProgramProcess::messages() const
{
    QFile log(m_logPath);
    if (!log.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QByteArray ProgramProcess::errorOutput()
{
    m_errors += m_process.readAllStandardError();
    return m_errors;
}

QStringList ProgramProcess::errorLines()
{
    return QString::fromUtf8(errorOutput()).split(QLatin1Char('\n'));
}

bool ProgramProcess::waitForErrorLine(const QString &line, int timeoutMs)
{
    return WaitFor([&] { return errorLines().contains(line); }, timeoutMs);
}

bool ProgramProcess::endsWith(int code, int timeoutMs)
{
    return waitForExit(timeoutMs) && exitCode() == code;
}

ProgramProcess *TheOneLeftRunning(const std::vector<ProgramProcess *> &starts, int timeoutMs)
{
    ProgramProcess *running = nullptr;
    const bool one = WaitFor(
        [&] {
            int ended = 0;
            for (ProgramProcess *start : starts) {
                if (start->running())
                    running = start;
                else
                    ++ended;
            }
            return ended == int(starts.size()) - 1;
        },
        timeoutMs);
    return one ? running : nullptr;
}

} // namespace support
