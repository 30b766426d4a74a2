// Another program on the user's defaults, for the tests of programs changing
// them at once:
//   association_worker apply ROUNDS
//       applies the associations ROUNDS times, the picture types taken and
//       given up by turns;
//   association_worker add COUNT
//       adds the defaults "x-test/kind-N=other.desktop;" (N from 1 to COUNT),
//       one at a time, as a program of the suite does.
// Prints "done" at its end.
#include "common/AssociationMaintenance.h"
#include "common/ProgramVariables.h"
#include "platform/desktop/MimeApps.h"
#include "platform/settings/Settings.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 3)
        return 2;
    const int count = arguments[2].toInt();
    if (arguments[1] == QLatin1String("apply")) {
        TessivoExePath = QStringLiteral("/opt/suite/tessivo");
        for (int round = 0; round < count; ++round) {
            SaveSetting(keys::PictureOptions,
                        round % 2 ? QStringLiteral("00000000000000000000") : QStringLiteral("11111111000000000001"));
            if (!ApplyAssociations())
                return 3;
        }
    } else if (arguments[1] == QLatin1String("add")) {
        for (int n = 1; n <= count; ++n) {
            const QString type = QStringLiteral("x-test/kind-%1").arg(n);
            const auto result = desktop::EditUserMimeApps(
                [&](desktop::MimeAppsFile &file) { file.setDefaults(type, {QStringLiteral("other.desktop")}); });
            if (result == desktop::WriteResult::Failed)
                return 3;
        }
    } else {
        return 2;
    }
    std::puts("done");
    return 0;
}
