// Building the thumbnail window's three lists of a folder, against find(1)
// with the same -iname tests and a -printf of the sort key piped into
// sort(1) with the matching key, on the same folder in one run.
//   thumbnail_lists_bench [rounds]   folders of 1,000, 10,000 and 32,000 files (default 9 rounds)
// Prints the median of the rounds of each order, ascending and descending.
#include "quorvane/core/ThumbnailLists.h"
#include "tests/support/Files.h"
#include "tests/support/Statistics.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

using namespace quorvane;

namespace {

// What lies in a folder: the three kinds in mixed case and a fifth of names
// that match nothing.
const char *const Extensions[] = {"jpg", "JPG", "png", "Gif", "tiff", "avi", "MPEG",
                                  "mp3", "WAV", "mid", "txt", "doc",  "html"};
constexpr int MatchingKinds = 10; // the first ten; the rest a fifth of the files

void buildFolder(const QString &path, int count)
{
    QDir().mkpath(path);
    const QDateTime base(QDate(2005, 1, 1), QTime(12, 0));
    for (int i = 0; i < count; ++i) {
        const bool matching = i % 5 != 0;
        const char *extension = matching ? Extensions[(i * 7) % MatchingKinds] : Extensions[MatchingKinds + i % 3];
        const QString name = QStringLiteral("%1/%2_%3.%4")
                                 .arg(path, QLatin1String(i % 2 ? "Holiday" : "walk"))
                                 .arg((i * 7919) % count, 6, 10, QLatin1Char('0'))
                                 .arg(QLatin1String(extension));
        support::MakeSizedFile(name, qint64(i % 97) * 104729, base.addDays((i * 37) % 7000));
    }
}

double oursMs(const QString &folder, const thumbnails::Patterns &patterns, int order, bool descending)
{
    QElapsedTimer clock;
    clock.start();
    const auto entries = thumbnails::ListFolder(folder, order == 4, order == 3);
    const thumbnails::Lists lists = thumbnails::FolderLists(*entries, patterns, order, descending);
    const double ms = clock.nsecsElapsed() / 1e6;
    if (lists.files[0].isEmpty())
        std::fprintf(stderr, "no pictures listed\n");
    return ms;
}

// find ... -printf KEY | sort ARGS, as two processes joined by a pipe.
double peerMs(const QString &folder, const QStringList &inames, int order, bool descending)
{
    QStringList find{folder,
                     QStringLiteral("-maxdepth"),
                     QStringLiteral("1"),
                     QStringLiteral("-type"),
                     QStringLiteral("f"),
                     QStringLiteral("(")};
    for (int i = 0; i < inames.size(); ++i) {
        if (i > 0)
            find << QStringLiteral("-o");
        find << QStringLiteral("-iname") << inames[i];
    }
    find << QStringLiteral(")") << QStringLiteral("-printf");
    QStringList sort{QStringLiteral("-f")};
    switch (order) {
    case 2:
        find << QStringLiteral("%f\\n");
        sort << QStringLiteral("-t.") << QStringLiteral("-k2");
        break;
    case 3: find << QStringLiteral("%TY%Tm%Td;%f\\n"); break;
    case 4: find << QStringLiteral("%20s;%f\\n"); break;
    default: find << QStringLiteral("%f\\n"); break;
    }
    if (descending)
        sort << QStringLiteral("-r");
    QProcess finder, sorter;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    finder.setProcessEnvironment(env);
    sorter.setProcessEnvironment(env);
    finder.setStandardOutputProcess(&sorter);
    QElapsedTimer clock;
    clock.start();
    sorter.start(QStringLiteral("sort"), sort);
    finder.start(QStringLiteral("find"), find);
    finder.waitForFinished(-1);
    sorter.waitForFinished(-1);
    const double ms = clock.nsecsElapsed() / 1e6;
    if (sorter.readAllStandardOutput().isEmpty())
        std::fprintf(stderr, "the peer listed nothing\n");
    return ms;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 9;
    QTemporaryDir root;
    const thumbnails::Patterns patterns =
        thumbnails::BuildPatterns(QStringLiteral("11111111000000000001"), QStringLiteral("11110000000000000000"),
                                  QStringLiteral("11111100000000000000"));
    QStringList inames;
    for (const QString *p : {&patterns.picture, &patterns.video, &patterns.audio})
        inames += thumbnails::PatternItems(*p);

    std::printf("| files | order | ours, ms | find + sort, ms | ratio |\n|---|---|---|---|---|\n");
    for (int count : {1000, 10000, 32000}) {
        const QString folder = root.filePath(QStringLiteral("f%1").arg(count));
        buildFolder(folder, count);
        for (int order = 1; order <= 4; ++order) {
            for (bool descending : {false, true}) {
                oursMs(folder, patterns, order, descending); // warm the caches
                peerMs(folder, inames, order, descending);
                std::vector<double> ours, peer;
                for (int r = 0; r < rounds; ++r) { // taking turns, so both see the same load
                    ours.push_back(oursMs(folder, patterns, order, descending));
                    peer.push_back(peerMs(folder, inames, order, descending));
                }
                const double o = support::Median(ours), p = support::Median(peer);
                std::printf("| %d | %d%s | %.2f | %.2f | %.2f |\n", count, order, descending ? " desc" : "", o, p,
                            o / p);
                std::fflush(stdout);
            }
        }
    }
    return 0;
}
