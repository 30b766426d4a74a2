#include "tests/support/XWindows.h"

#include "tests/support/ProgramProcess.h"
#include "tests/support/SoundServer.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>

namespace support {

QString Xdotool(const QStringList &arguments)
{
    QProcess run;
    run.start(QStringLiteral("xdotool"), arguments);
    run.waitForFinished(10000);
    return QString::fromUtf8(run.readAllStandardOutput()).trimmed();
}

bool XdotoolSucceeds(const QStringList &arguments)
{
    return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0;
}

QStringList VisibleWindows(const QString &namePattern)
{
    return Xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), namePattern})
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QString WindowGeometry(const QString &window)
{
    return Xdotool({QStringLiteral("getwindowgeometry"), window});
}

void PrepareForDisplayAndSound(ProgramProcess &program, const PrivateSoundServer &server)
{
    const QProcessEnvironment sound = server.clientEnvironment();
    for (const QString &name : sound.keys())
        program.setEnvironmentValue(name, sound.value(name));
    program.setEnvironmentValue(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    program.setEnvironmentValue(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("tessivo.startup.info=true"));
}

std::optional<bool> ProgramStreamCorked(const PrivateSoundServer &server, qint64 pid)
{
    for (const QJsonValue &stream : server.list(QStringLiteral("sink-inputs"))) {
        const QJsonObject object = stream.toObject();
        if (object[QStringLiteral("properties")].toObject()[QStringLiteral("application.process.id")].toString()
            == QString::number(pid))
            return object[QStringLiteral("corked")].toBool();
    }
    return std::nullopt;
}

} // namespace support
