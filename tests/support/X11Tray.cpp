#include "tests/support/X11Tray.h"

namespace support {

namespace {
constexpr int AnswerMs = 10000;
}

X11TrayStub::X11TrayStub()
{
    m_process.setProgram(QStringLiteral(X11_TRAY_PROGRAM));
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start();
    if (!m_process.waitForStarted(AnswerMs)) {
        m_error = QStringLiteral("the tray did not start: ") + m_process.errorString();
        return;
    }
    while (!m_process.canReadLine() && m_process.waitForReadyRead(AnswerMs)) {
    }
    const QString first = QString::fromUtf8(m_process.readLine()).trimmed();
    m_ready = first == QLatin1String("ready");
    if (!m_ready)
        m_error = QStringLiteral("the tray answered: ") + first;
}

X11TrayStub::~X11TrayStub()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.closeWriteChannel();
    if (!m_process.waitForFinished(AnswerMs)) {
        m_process.kill();
        m_process.waitForFinished(AnswerMs);
    }
}

} // namespace support
