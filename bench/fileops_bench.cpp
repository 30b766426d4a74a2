// The album program's copy, move and wipe on a 1 GiB file, side by side
// with the command-line tools: copy against `cp` followed by `sync` of the
// target, move against `mv`, wipe against `shred -n 3 -u`; each on one file
// system and across two.
//
//   fileops_bench FOLDER_A FOLDER_B [rounds]   FOLDER_A and FOLDER_B on two
//                                              file systems; medians of
//                                              `rounds` rounds (default 3)
//
// Every measurement runs in a child process of its own, so that its peak
// memory (the maximum resident set) is its own; the whole run of each child
// is timed. The files a measurement starts from are made before it, untimed,
// and the machine's dirty pages are written out before each timed run. The
// wipe's fixed pause of 3 seconds (which lets window events run while the
// busy notice shows) is left out of its time and timed apart.
#include "bench/ChildProcess.h"
#include "common/FileSearch.h"
#include "quorvane/core/FileSteps.h"
#include "tests/support/Statistics.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

using namespace quorvane;

namespace {

constexpr qint64 FileSize = qint64(1) << 30;

// ---- The children: one step each, "ok" on success.

int RunStep(const QStringList &args)
{
    const QString step = args.value(0);
    bool ok = false;
    QElapsedTimer timer;
    timer.start();
    if (step == QLatin1String("copy")) {
        ok = filesteps::copyFile(args.value(1), args.value(2), false).ok;
    } else if (step == QLatin1String("move")) {
        ok = filesteps::moveFile(args.value(1), args.value(2), false).ok;
    } else if (step == QLatin1String("wipe")) {
        filesteps::FileIdentity identity;
        ok = filesteps::overwriteFile(args.value(1), &identity).ok
             && filesteps::removeWipedFile(args.value(1), identity).ok;
    } else if (step == QLatin1String("pause")) {
        int argc = 1;
        char name[] = "fileops_bench";
        char *argv[] = {name, nullptr};
        QCoreApplication app(argc, argv);
        PauseSeconds(3);
        ok = true;
    }
    std::printf("%s %.2f\n", ok ? "ok" : "failed", double(timer.nsecsElapsed()) / 1e6);
    return ok ? 0 : 1;
}

// ---- The parent.

bool Run(const QStringList &args)
{
    const bench::ChildRun r = bench::RunChild(args);
    return r.ok;
}

// Writes the source once: bytes that do not compress or repeat.
bool MakeSource(const QString &path)
{
    if (QFileInfo(path).size() == FileSize)
        return true;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray block(1 << 20, Qt::Uninitialized);
    quint64 x = 88172645463325252ULL;
    for (qint64 written = 0; written < FileSize; written += block.size()) {
        for (qsizetype i = 0; i + 8 <= block.size(); i += 8) {
            x ^= x << 13;
            x ^= x >> 7;
            x ^= x << 17;
            std::memcpy(block.data() + i, &x, 8);
        }
        if (file.write(block) != block.size())
            return false;
    }
    return file.flush();
}

// Puts a fresh copy of the source at `path`, untimed.
bool Prepare(const QString &source, const QString &path)
{
    QFile::remove(path);
    return Run({QStringLiteral("cp"), source, path});
}

struct Figures {
    std::vector<double> ms;
    std::vector<double> stepMs; // ours: the step alone, inside its process
    long peakKiB = 0;
    void add(const bench::ChildRun &r)
    {
        ms.push_back(r.wallMs);
        peakKiB = std::max(peakKiB, r.peakKiB);
        const QList<QByteArray> words = r.output.trimmed().split(' ');
        if (words.size() == 2 && words[0] == "ok")
            stepMs.push_back(words[1].toDouble());
    }
};

struct Row {
    QString what;
    QString peer;
    Figures ours, theirs;
};

// One timed child after the dirty pages are out; false when it failed.
bool Timed(Figures &into, const QStringList &args)
{
    Run({QStringLiteral("sync")});
    const bench::ChildRun r = bench::RunChild(args);
    if (!r.ok) {
        std::fprintf(stderr, "failed: %s\n", qPrintable(args.join(QLatin1Char(' '))));
        return false;
    }
    into.add(r);
    return true;
}

// A peer of two steps (cp, then sync of the target) counts as one.
bool TimedPair(Figures &into, const QStringList &first, const QStringList &second)
{
    Run({QStringLiteral("sync")});
    const bench::ChildRun a = bench::RunChild(first);
    const bench::ChildRun b = bench::RunChild(second);
    if (!a.ok || !b.ok)
        return false;
    into.ms.push_back(a.wallMs + b.wallMs);
    into.peakKiB = std::max({into.peakKiB, a.peakKiB, b.peakKiB});
    return true;
}

double Mib(long kib)
{
    return kib / 1024.0;
}

} // namespace

int main(int argc, char **argv)
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    if (args.value(0) == QLatin1String("--step"))
        return RunStep(args.mid(1));
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: fileops_bench FOLDER_A FOLDER_B [rounds]\n");
        return 2;
    }
    const QString self = QFileInfo(QString::fromLocal8Bit(argv[0])).absoluteFilePath();
    const QString a = QDir(args[0]).absolutePath(), b = QDir(args[1]).absolutePath();
    const int rounds = std::max(1, args.value(2, QStringLiteral("3")).toInt());
    struct stat sa {
    }, sb{};
    if (::stat(QFile::encodeName(a).constData(), &sa) != 0 || ::stat(QFile::encodeName(b).constData(), &sb) != 0) {
        std::fprintf(stderr, "both folders must exist\n");
        return 2;
    }
    if (sa.st_dev == sb.st_dev)
        std::fprintf(stderr, "warning: both folders lie on one file system; \"across\" is not across\n");

    const QString source = a + QStringLiteral("/fileops-source.bin");
    std::fprintf(stderr, "writing the 1 GiB source...\n");
    if (!MakeSource(source)) {
        std::fprintf(stderr, "the source could not be written\n");
        return 1;
    }
    auto ours = [&self](const QStringList &step) { return QStringList{self, QStringLiteral("--step")} + step; };
    const QString work = a + QStringLiteral("/fileops-work.bin");

    std::vector<Row> rows;
    for (const bool across : {false, true}) {
        const QString there = across ? b : a;
        const QString where = across ? QStringLiteral("across") : QStringLiteral("on one");
        const QString copy = there + QStringLiteral("/fileops-copy.bin");
        const QString moved = there + QStringLiteral("/fileops-moved.bin");
        Row copyRow{QStringLiteral("copy ") + where, QStringLiteral("cp + sync"), {}, {}};
        Row moveRow{QStringLiteral("move ") + where, QStringLiteral("mv"), {}, {}};
        for (int round = 0; round < rounds; ++round) {
            std::fprintf(stderr, "%s, round %d\n", qPrintable(where), round + 1);
            QFile::remove(copy);
            Timed(copyRow.ours, ours({QStringLiteral("copy"), source, copy}));
            QFile::remove(copy);
            TimedPair(copyRow.theirs, {QStringLiteral("cp"), source, copy}, {QStringLiteral("sync"), copy});
            QFile::remove(copy);

            for (const bool peer : {false, true}) {
                QFile::remove(moved);
                if (!Prepare(source, work))
                    return 1;
                if (peer)
                    Timed(moveRow.theirs, {QStringLiteral("mv"), work, moved});
                else
                    Timed(moveRow.ours, ours({QStringLiteral("move"), work, moved}));
            }
            QFile::remove(moved);
        }
        rows.push_back(copyRow);
        rows.push_back(moveRow);
    }

    Row wipeRow{QStringLiteral("wipe (without the 3 s pause)"), QStringLiteral("shred -n 3 -u"), {}, {}};
    Figures pause;
    for (int round = 0; round < rounds; ++round) {
        std::fprintf(stderr, "wipe, round %d\n", round + 1);
        if (!Prepare(source, work))
            return 1;
        Timed(wipeRow.ours, ours({QStringLiteral("wipe"), work}));
        if (!Prepare(source, work))
            return 1;
        Timed(wipeRow.theirs,
              {QStringLiteral("shred"), QStringLiteral("-n"), QStringLiteral("3"), QStringLiteral("-u"), work});
    }
    Timed(pause, ours({QStringLiteral("pause")}));
    QFile::remove(work);

    rows.push_back(wipeRow);
    std::printf("| operation | peer | ours ms | ours, the step alone ms | peer ms | ours / peer | ours peak MiB | "
                "peer peak MiB |\n");
    std::printf("|---|---|---|---|---|---|---|---|\n");
    for (const Row &r : rows) {
        const double o = support::Median(r.ours.ms), t = support::Median(r.theirs.ms);
        std::printf("| %s | %s | %.0f | %.1f | %.0f | %.2f | %.1f | %.1f |\n", qPrintable(r.what), qPrintable(r.peer),
                    o, support::Median(r.ours.stepMs), t, t > 0 ? o / t : 0.0, Mib(r.ours.peakKiB),
                    Mib(r.theirs.peakKiB));
    }
    std::printf("| the wipe's pause alone | | %.0f | %.1f | | | %.1f | |\n", support::Median(pause.ms),
                support::Median(pause.stepMs), Mib(pause.peakKiB));
    return 0;
}
