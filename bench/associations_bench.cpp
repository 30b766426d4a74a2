// ApplyAssociations beside `xdg-mime default` on the same types, in
// freedesktop folders of the benchmark's own: every type changed (taken, then
// given up), and nothing changed (applied again). xdg-mime gets one call per
// desktop entry with all of its types. Medians of the rounds; see README.md.
#include "bench/ChildProcess.h"
#include "common/AssociationMaintenance.h"
#include "common/ProgramVariables.h"
#include "platform/settings/Settings.h"
#include "tests/support/DesktopFolders.h"
#include "tests/support/Statistics.h"

#include <QCoreApplication>
#include <QHash>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>

namespace {
using Clock = std::chrono::steady_clock;

double timed(const std::function<void()> &work)
{
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void choose(bool all)
{
    const QString mask = all ? QStringLiteral("11111111111111111111") : QStringLiteral("00000000000000000000");
    for (const SettingKey *key : {&keys::PictureOptions, &keys::VideoOptions, &keys::AudioOptions})
        SaveSetting(*key, mask);
    SaveSetting(keys::DefaultBrowser, all ? QStringLiteral("1") : QStringLiteral("0"));
}

// Our entries and the types the list gives each, read off the list.
QHash<QString, QStringList> TypesTaken(const support::DesktopFolders &folders)
{
    QHash<QString, QStringList> taken;
    QFile file(folders.userMimeApps());
    file.open(QIODevice::ReadOnly);
    bool inDefaults = false;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        if (line.startsWith(u'['))
            inDefaults = line == QLatin1String("[Default Applications]");
        else if (inDefaults && line.contains(u'='))
            taken[line.section(u'=', 1).section(u';', 0, 0)] << line.section(u'=', 0, 0);
    }
    return taken;
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    support::DesktopFolders folders;
    for (const char *type :
         {"image/jpeg", "image/png", "image/gif", "video/mpeg", "audio/mpeg", "text/html", "x-scheme-handler/http",
          "x-scheme-handler/https", "x-scheme-handler/ftp", "x-content/video-dvd"})
        folders.setSystemDefault(QLatin1String(type), QStringLiteral("other.desktop"));
    QTemporaryDir program;
    TessivoExePath = program.filePath(QStringLiteral("tessivo"));

    // Once, so that the data file type is declared before the rounds.
    choose(true);
    ApplyAssociations();
    const QHash<QString, QStringList> taken = TypesTaken(folders);
    int typeCount = 0;
    for (const QStringList &types : taken)
        typeCount += int(types.size());

    std::vector<double> takeOver, giveUp, unchanged, peer, peerAgain;
    bool peerOk = true;
    for (int round = 0; round < rounds; ++round) {
        choose(false);
        giveUp.push_back(timed([] { ApplyAssociations(); }));
        choose(true);
        takeOver.push_back(timed([] { ApplyAssociations(); }));
        unchanged.push_back(timed([] { ApplyAssociations(); }));
        for (std::vector<double> *times : {&peer, &peerAgain}) {
            times->push_back(timed([&] {
                for (auto it = taken.cbegin(); it != taken.cend(); ++it)
                    peerOk &=
                        bench::RunChild(QStringList{QStringLiteral("xdg-mime"), QStringLiteral("default"), it.key()}
                                        + it.value())
                            .ok;
            }));
        }
    }
    std::printf("%d types in %d desktop entries, %d rounds, medians in ms\n", typeCount, int(taken.size()), rounds);
    std::printf("  ApplyAssociations, every type taken over   %8.2f\n", support::Median(takeOver));
    std::printf("  ApplyAssociations, every type given up     %8.2f\n", support::Median(giveUp));
    std::printf("  ApplyAssociations, nothing changed         %8.2f\n", support::Median(unchanged));
    std::printf("  xdg-mime default, the same types           %8.2f%s\n", support::Median(peer),
                peerOk ? "" : "  (xdg-mime failed)");
    std::printf("  xdg-mime default, again                    %8.2f\n", support::Median(peerAgain));
    std::printf("  unchanged / xdg-mime %.3f, taken over / xdg-mime %.3f\n",
                support::Median(unchanged) / support::Median(peer), support::Median(takeOver) / support::Median(peer));
    return peerOk ? 0 : 1;
}
