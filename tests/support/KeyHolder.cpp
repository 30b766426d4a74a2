#include "tests/support/KeyHolder.h"

#include <QStandardPaths>

namespace support {
namespace {
constexpr int answerTimeout = 10000;
}

KeyHolder::KeyHolder()
{
    m_process.setProgram(QStringLiteral(KEY_HOLDER_PROGRAM));
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start();
    if (!m_process.waitForStarted(answerTimeout)) {
        m_error = QStringLiteral("the holder did not start: ") + m_process.errorString();
        return;
    }
    while (!m_process.canReadLine() && m_process.waitForReadyRead(answerTimeout)) {
    }
    const QString first = QString::fromUtf8(m_process.readLine()).trimmed();
    m_ready = first == QStringLiteral("ready");
    if (!m_ready)
        m_error = QStringLiteral("the holder answered: ") + first;
}

KeyHolder::~KeyHolder()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.closeWriteChannel();
    if (!m_process.waitForFinished(answerTimeout)) {
        m_process.kill();
        m_process.waitForFinished(answerTimeout);
    }
}

QString KeyHolder::ask(const QString &line)
{
    if (!m_ready)
        return QStringLiteral("error not running");
    m_process.write(line.toUtf8() + '\n');
    m_process.waitForBytesWritten(answerTimeout);
    while (!m_process.canReadLine() && m_process.waitForReadyRead(answerTimeout)) {
    }
    if (!m_process.canReadLine())
        return QStringLiteral("error no answer");
    return QString::fromUtf8(m_process.readLine()).trimmed();
}

QString KeyHolder::grab(int modifiers, std::uint32_t keysym)
{
    return ask(QStringLiteral("grab %1 %2").arg(modifiers).arg(keysym, 0, 16));
}

QString KeyHolder::grabKeycode(int modifiers, int keycode)
{
    return ask(QStringLiteral("grabcode %1 %2").arg(modifiers).arg(keycode));
}

void KeyHolder::letGo(int modifiers, std::uint32_t keysym)
{
    ask(QStringLiteral("release %1 %2").arg(modifiers).arg(keysym, 0, 16));
}

void KeyHolder::letGoKeycode(int modifiers, int keycode)
{
    ask(QStringLiteral("releasecode %1 %2").arg(modifiers).arg(keycode));
}

bool KeyHolder::heldElsewhere(int modifiers, std::uint32_t keysym)
{
    const QString answer = grab(modifiers, keysym);
    if (answer == QStringLiteral("ok"))
        letGo(modifiers, keysym);
    return answer == QStringLiteral("busy");
}

bool KeyHolder::keycodeHeldElsewhere(int modifiers, int keycode)
{
    const QString answer = grabKeycode(modifiers, keycode);
    if (answer == QStringLiteral("ok"))
        letGoKeycode(modifiers, keycode);
    return answer == QStringLiteral("busy");
}

QString KeyHolder::grabRaw(int xMask, int keycode)
{
    return ask(QStringLiteral("grabraw %1 %2").arg(xMask).arg(keycode));
}

void KeyHolder::letGoRaw(int xMask, int keycode)
{
    ask(QStringLiteral("releaseraw %1 %2").arg(xMask).arg(keycode));
}

QList<int> KeyHolder::keycodes(std::uint32_t keysym)
{
    QList<int> found;
    const QString answer = ask(QStringLiteral("keycodes %1").arg(keysym, 0, 16));
    for (const QString &word : answer.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int keycode = word.toInt(&ok);
        if (ok)
            found.append(keycode);
    }
    return found;
}

int KeyHolder::spareKeycode()
{
    return ask(QStringLiteral("spare")).toInt();
}

bool KeyHolder::remap(int keycode, std::uint32_t keysym)
{
    return ask(QStringLiteral("remap %1 %2").arg(keycode).arg(keysym, 0, 16)) == QStringLiteral("ok");
}

bool PressKeys(const QStringList &keys)
{
    const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    if (xdotool.isEmpty())
        return false;
    QProcess process;
    process.start(xdotool, QStringList{QStringLiteral("key")} + keys);
    return process.waitForFinished(answerTimeout) && process.exitStatus() == QProcess::NormalExit
           && process.exitCode() == 0;
}

} // namespace support
