// A second process for the settings tests:
//   settings_writer set KEY VALUE   stores a value
//   settings_writer get KEY         prints the stored value
//   settings_writer many PREFIX N   stores PREFIX0 .. PREFIX<N-1>
#include "platform/settings/Settings.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 4 && args[1] == QLatin1String("set"))
        return SaveSetting(args[2], args[3]) ? 0 : 1;
    if (args.size() == 3 && args[1] == QLatin1String("get")) {
        std::fputs(GetSetting(args[2], QStringLiteral("<none>")).toUtf8().constData(), stdout);
        return 0;
    }
    if (args.size() == 4 && args[1] == QLatin1String("many")) {
        int n = args[3].toInt();
        for (int i = 0; i < n; ++i) {
            if (!SaveSetting(args[2] + QString::number(i), QString::number(i)))
                return 1;
        }
        return 0;
    }
    return 2;
}
