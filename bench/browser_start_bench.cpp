// The browser window's start: from the first load of the Browser to its
// home page (a local page) painted, beside a plain QWebEngineView showing
// the same page, each in a fresh process. See README.md.
//
//   browser_start_bench [rounds]
#include "bench/ChildProcess.h"
#include "common/DataFile.h"
#include "platform/settings/Settings.h"
#include "tessivo/Browser.h"
#include "tessivo/BrowserProfile.h"
#include "tessivo/WebPage.h"
#include "tests/support/LocalWebServer.h"
#include "tests/support/Statistics.h"
#include "tests/support/TempProgramFolder.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/Waiting.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <cstdio>

namespace {

// The home page: red all over, so that its paint is seen at the view's middle.
const char *const HomePage = "<!DOCTYPE html><html><head><title>Home</title></head>"
                             "<body style='margin:0;background:#ff0000'><p>Home</p></body></html>";

bool Painted(QWidget *view)
{
    const QImage picture = view->grab().toImage();
    return !picture.isNull() && picture.pixel(picture.width() / 2, picture.height() / 2) == qRgb(255, 0, 0);
}

int Child(bool ours)
{
    support::LocalWebServer server;
    support::LocalWebServer::Page home;
    home.body = HomePage;
    server.addPage(QStringLiteral("/home.html"), home);
    const QUrl address = server.url(QStringLiteral("/home.html"));
    QElapsedTimer clock;
    if (ours) {
        support::TempProgramFolder folder;
        if (!OpenDataFile())
            return 1;
        SaveSetting(keys::BrowserHomePage, address.toString());
        // A window whose pages are about the plain view's size.
        SaveSetting(keys::BrowserWidth, QStringLiteral("15360"));
        SaveSetting(keys::BrowserHeight, QStringLiteral("12000"));
        clock.start();
        tessivo::Browser browser;
        browser.Load();
        browser.Show();
        const bool done = support::WaitFor(
            [&] {
                tessivo::WebPage *page = browser.ActivePage();
                return page && Painted(page->view());
            },
            60000);
        std::printf("%.1f\n", done ? clock.nsecsElapsed() / 1e6 : -1.0);
        CloseDataFile();
        return done ? 0 : 1;
    }
    clock.start();
    // The same engine set-up as the browser's: its persistent profile.
    QWebEngineView view;
    view.setPage(new QWebEnginePage(tessivo::BrowserProfile(), &view));
    view.resize(1018, 700);
    view.show();
    view.load(address);
    const bool done = support::WaitFor([&] { return Painted(&view); }, 60000);
    std::printf("%.1f\n", done ? clock.nsecsElapsed() / 1e6 : -1.0);
    return done ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc > 2 && QByteArray(argv[1]) == "--child") {
        support::setUpTestEnvironment();
        tessivo::PrepareBrowserEngine();
        QApplication app(argc, argv);
        return Child(QByteArray(argv[2]) == "ours");
    }
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 7;
    const QString self = QString::fromLocal8Bit(argv[0]);
    std::vector<double> ours, plain;
    for (int round = 0; round < rounds; ++round) {
        for (const char *which : {"ours", "plain"}) {
            const bench::ChildRun run = bench::RunChild({self, QStringLiteral("--child"), QString::fromLatin1(which)});
            const double ms = run.output.trimmed().toDouble();
            if (!run.ok || ms <= 0) {
                std::fprintf(stderr, "round %d (%s) failed\n", round + 1, which);
                return 1;
            }
            (QByteArray(which) == "ours" ? ours : plain).push_back(ms);
        }
    }
    const double a = support::Median(ours), b = support::Median(plain);
    std::printf("Browser load to its home page painted: %.0f ms; plain QWebEngineView: %.0f ms; ratio %.2f "
                "(medians of %d rounds)\n",
                a, b, a / b, rounds);
    return 0;
}
