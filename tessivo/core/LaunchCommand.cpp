#include "tessivo/core/LaunchCommand.h"

#include "common/StartCommand.h"

#include <QUrl>

namespace tessivo {

bool NamesDataFile(const QString &command)
{
    return command.size() >= 3 && command.right(3).compare(QLatin1String("qvd"), Qt::CaseInsensitive) == 0;
}

QString StripCommandQuotes(const QString &command)
{
    QString text = command;
    if (text.startsWith(QLatin1Char('"')))
        text.remove(0, 1);
    if (text.endsWith(QLatin1Char('"')))
        text.chop(1);
    return text;
}

bool IsWebAddress(const QString &text)
{
    static const QString schemes[] = {QStringLiteral("http://"), QStringLiteral("https://"), QStringLiteral("ftp://")};
    QString address;
    for (const QString &scheme : schemes) {
        if (text.startsWith(scheme, Qt::CaseInsensitive))
            address = text;
    }
    const bool ftpHost = address.isEmpty() && text.startsWith(QLatin1String("ftp."), Qt::CaseInsensitive);
    if (ftpHost)
        address = QStringLiteral("ftp://") + text;
    if (address.isEmpty())
        return false;
    const QUrl url(address, QUrl::StrictMode);
    // An ftp. host names something after its "ftp.".
    return url.isValid() && !url.host().isEmpty() && (!ftpHost || url.host().size() > 4);
}

LaunchTest ClassifyLaunchCommand(const QString &command, const std::function<bool(const QString &)> &namesCdDrive)
{
    if (command.isEmpty())
        return LaunchTest::None;
    if (NamesDataFile(command))
        return LaunchTest::DataFile;
    if (command == QLatin1String("//audio"))
        return LaunchTest::AudioSwitch;
    if (command == QLatin1String("//video"))
        return LaunchTest::VideoSwitch;
    if (command == QLatin1String("/dvd"))
        return LaunchTest::DvdVerb;
    if (command == QLatin1String("//dvd"))
        return LaunchTest::DvdSwitch;
    if (IsWebAddress(command))
        return LaunchTest::WebAddress;
    if (command == QLatin1String("//browser"))
        return LaunchTest::BrowserSwitch;
    if (command == QLatin1String("//sleep"))
        return LaunchTest::SleepSwitch;
    if (command == QLatin1String("//alarm"))
        return LaunchTest::AlarmSwitch;
    if (namesCdDrive && namesCdDrive(command))
        return LaunchTest::CdDrive;
    if (command == QLatin1String("//cd"))
        return LaunchTest::CdSwitch;
    return LaunchTest::MediaFile;
}

QString CommandFromArguments(const QStringList &arguments, const QString &workingFolder)
{
    QString command = arguments.join(QLatin1Char(' '));
    if (command.endsWith(QLatin1Char('/')))
        command.chop(1);
    return AbsoluteIfPresent(command, workingFolder);
}

} // namespace tessivo
