// The browser's clean-up of a profile folder holding about 200 MB of cached
// pages from the local server, beside `rm -rf` of a copy of the same folder:
// what the user waits for (the clean-up's notice shown, the traces handed
// over, the notice gone and the window's events run), then the time until
// the engine has removed the cache from the disk behind it, and the longest
// stall of the event loop meanwhile. See README.md.
//
//   cleanup_bench [rounds] [megabytes]
#include "common/DataFile.h"
#include "common/ProgramVariables.h"
#include "tessivo/Browser.h"
#include "tessivo/BrowserExtraWindows.h"
#include "tessivo/BrowserProfile.h"
#include "tessivo/CleanUp.h"
#include "tessivo/WebPage.h"
#include "tests/support/LocalWebServer.h"
#include "tests/support/Statistics.h"
#include "tests/support/TempProgramFolder.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/Waiting.h"

#include <QApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <cstdio>

namespace {

constexpr int PieceBytes = 1 << 20;

qint64 folderBytes(const QString &folder)
{
    qint64 total = 0;
    QDirIterator files(folder, QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        files.next();
        total += files.fileInfo().size();
    }
    return total;
}

// A page whose script fetches every piece once (each kept by the cache for
// an hour), then names itself "done".
QByteArray fetchingPage(int pieces, int round)
{
    return QStringLiteral("<!DOCTYPE html><html><head><title>loading</title></head><body><script>"
                          "(async () => { for (let i = 0; i < %1; ++i) await (await fetch('/piece' + i + "
                          "'.bin?r=%2')).arrayBuffer(); document.title = 'done'; })();</script></body></html>")
        .arg(pieces)
        .arg(round)
        .toUtf8();
}

} // namespace

int main(int argc, char **argv)
{
    support::setUpTestEnvironment();
    tessivo::PrepareBrowserEngine();
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 3;
    const int megabytes = argc > 2 ? std::max(1, atoi(argv[2])) : 200;

    support::TempProgramFolder program;
    if (!OpenDataFile())
        return 1;
    support::LocalWebServer server;
    support::LocalWebServer::Page piece;
    piece.body = QByteArray(PieceBytes, 'x');
    piece.contentType = "application/octet-stream";
    piece.headers = "Cache-Control: max-age=3600\r\n";
    for (int i = 0; i < megabytes; ++i) {
        piece.body[0] = char('a' + i % 26);
        server.addPage(QStringLiteral("/piece%1.bin").arg(i), piece);
    }
    QWebEngineProfile *profile = tessivo::BrowserProfile();
    profile->setHttpCacheMaximumSize(2 * megabytes * PieceBytes);
    tessivo::Browser browser;
    browser.Load();
    browser.Show();
    const QString folder = tessivo::BrowserProfileFolder();

    tessivo::BrowserExtraWindows extras;
    std::vector<double> ours, disk, peer, ratios, stalls;
    for (int round = 0; round < rounds; ++round) {
        support::LocalWebServer::Page page;
        page.body = fetchingPage(megabytes, round);
        const QString path = QStringLiteral("/fill%1.html").arg(round);
        server.addPage(path, page);
        browser.OpenURL(server.url(path).toString());
        if (!support::WaitFor(
                [&] {
                    tessivo::WebPage *active = browser.ActivePage();
                    return active && active->enginePage()->title() == QLatin1String("done");
                },
                300000)) {
            std::fprintf(stderr, "the pages were not fetched\n");
            return 1;
        }
        // The cache writes its entries out after the answers.
        qint64 before = 0;
        support::WaitFor(
            [&] {
                const qint64 now = folderBytes(folder);
                const bool settled = now == before && now > qint64(megabytes) * PieceBytes * 9 / 10;
                before = now;
                return settled;
            },
            120000);
        const QString copy = program.filePath(QStringLiteral("copy%1").arg(round));
        if (QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-a"), folder, copy}) != 0)
            return 1;

        // Ours: from the call to the folder's cached pages gone from the disk.
        qint64 longest = 0;
        QElapsedTimer sinceTick;
        QTimer ticker;
        ticker.setInterval(1);
        QObject::connect(&ticker, &QTimer::timeout, [&] {
            longest = std::max(longest, sinceTick.nsecsElapsed());
            sinceTick.restart();
        });
        QElapsedTimer clock;
        clock.start();
        sinceTick.start();
        ticker.start();
        // As after the user's Yes: the notice, the clean-up, the notice gone.
        extras.CleanUpTraces(browser);
        QCoreApplication::processEvents();
        const double oursMs = clock.nsecsElapsed() / 1e6;
        const qint64 left = before / 20;
        const bool gone = support::WaitFor([&] { return folderBytes(folder) < left; }, 120000);
        const double diskMs = clock.nsecsElapsed() / 1e6;
        ticker.stop();
        if (!gone) {
            std::fprintf(stderr, "the cache stayed\n");
            return 1;
        }

        clock.restart();
        QProcess::execute(QStringLiteral("rm"), {QStringLiteral("-rf"), copy});
        const double peerMs = clock.nsecsElapsed() / 1e6;
        std::printf("round %d: %.0f MB; ours %.1f ms (off the disk %.1f ms), rm -rf %.1f ms, ratio %.2f, longest "
                    "stall %.1f ms\n",
                    round + 1, before / 1048576.0, oursMs, diskMs, peerMs, oursMs / peerMs, longest / 1e6);
        std::fflush(stdout);
        ours.push_back(oursMs);
        disk.push_back(diskMs);
        peer.push_back(peerMs);
        ratios.push_back(oursMs / peerMs);
        stalls.push_back(longest / 1e6);
    }
    std::printf("median: ours %.1f ms (off the disk %.1f ms), rm -rf %.1f ms, ratio %.2f (of the medians %.2f; off "
                "the disk %.2f), longest stall %.1f ms\n",
                support::Median(ours), support::Median(disk), support::Median(peer), support::Median(ratios),
                support::Median(ours) / support::Median(peer), support::Median(disk) / support::Median(peer),
                support::Median(stalls));
    ProgramClosing = true;
    browser.Unload(ui::unload::AppWindows);
    CloseDataFile();
    return 0;
}
