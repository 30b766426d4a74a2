// The browser's tabs against plain engine views; see README.md.
//
//   browser_bench [rounds]
//
// 1. Twenty tabs opened by OpenURL until all have finished: the time, and the
//    memory of the program with its renderers (proportional set sizes, two
//    seconds later), beside
//    twenty plain QWebEngineViews in a QTabWidget. Each in a fresh process
//    with a profile of its own; rounds take turns.
// 2. A page opening 100 pop-ups against 1,000 blocked-site entries, half of
//    them blocked: the time to the last decision, beside a plain view that
//    opens each in a view of its own.
// 3. IsBlockedSite over 2 KB addresses against 1,000 entries, beside the
//    entries as one QRegularExpression.
// Pages come from the local web server on 127.0.0.1, in the measuring process.
#include "bench/ChildProcess.h"
#include "tessivo/BrowserProfile.h"
#include "tessivo/WebPage.h"
#include "tessivo/core/AddressRules.h"
#include "tessivo/core/BrowserLists.h"
#include "tessivo/core/BrowserTabs.h"
#include "tests/support/BrowserFakes.h"
#include "tests/support/LocalWebServer.h"
#include "tests/support/Statistics.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/Waiting.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTabWidget>
#include <QWebEngineNewWindowRequest>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <cstdio>
#include <memory>
#include <unistd.h>
#include <vector>

using namespace tessivo;

namespace {

constexpr int TabsToOpen = 20;
constexpr int Popups = 100;
constexpr int Entries = 1000;
// Memory is read once the renderers have settled.
constexpr int SettleMs = 2000;

// The proportional set size of a process, KiB; 0 when unknown.
long PssKiB(const QString &pid)
{
    QFile rollup(QStringLiteral("/proc/%1/smaps_rollup").arg(pid));
    if (!rollup.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : rollup.readAll().split('\n'))
        if (line.startsWith("Pss:"))
            return line.mid(4).trimmed().split(' ').value(0).toLong();
    return 0;
}

// This process and every process below it (the engine's), KiB.
long TreePssKiB()
{
    std::vector<QString> tree{QString::number(getpid())};
    const QStringList all = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (size_t i = 0; i < tree.size(); ++i) {
        for (const QString &pid : all) {
            QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
            if (!stat.open(QIODevice::ReadOnly))
                continue;
            const QByteArray text = stat.readAll();
            const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
            if (fields.value(1) == tree[i].toLatin1())
                tree.push_back(pid);
        }
    }
    long total = 0;
    for (const QString &pid : tree)
        total += PssKiB(pid);
    return total;
}

void AddPages(support::LocalWebServer &server)
{
    const QString text = QStringLiteral("<p>%1</p>").arg(QString(400, QLatin1Char('w'))).repeated(100);
    for (int i = 0; i < TabsToOpen; ++i)
        server.addHtml(QStringLiteral("/page%1.html").arg(i), QStringLiteral("Page %1").arg(i), text);
    QString code = QStringLiteral("<script>setTimeout(function () { for (var i = 0; i < %1; ++i) "
                                  "window.open((i % 2 ? '/blocked/' : '/allowed/') + i + '.html'); }, 0);</script>")
                       .arg(Popups);
    server.addHtml(QStringLiteral("/popups.html"), QStringLiteral("Pop-ups"), code);
    for (int i = 0; i < Popups; ++i)
        server.addHtml(
            QStringLiteral("/%1/%2.html").arg(i % 2 ? QStringLiteral("blocked") : QStringLiteral("allowed")).arg(i),
            QStringLiteral("Pop-up %1").arg(i));
}

QStringList BlockedEntries()
{
    QStringList entries;
    for (int i = 0; i < Entries; ++i)
        entries << (i < Popups ? QStringLiteral("/blocked/%1.").arg(i) : QStringLiteral("ads%1.example").arg(i));
    return entries;
}

// Counts the pop-up decisions on the way to the address rules.
class CountingGuard : public PopupGuard {
public:
    explicit CountingGuard(AddressRules &rules) : m_rules(rules) {}
    bool BlocksPopup(const QUrl &address) const override
    {
        ++decisions;
        return m_rules.BlocksPopup(address);
    }
    bool ClosePopupIfBlocked(int instance, const QUrl &address) override
    {
        return m_rules.ClosePopupIfBlocked(instance, address);
    }
    mutable int decisions = 0;

private:
    AddressRules &m_rules;
};

struct Ours {
    Ours() : factory(&frame), tabs(chrome, factory), lists(chrome), rules(tabs, lists), guard(rules)
    {
        frame.resize(800, 600);
        frame.show();
        tabs.setPopupGuard(&guard);
        tabs.Load();
    }
    QWidget frame;
    support::RecordingChrome chrome;
    WebPageFactory factory;
    BrowserTabs tabs;
    BrowserLists lists;
    AddressRules rules;
    CountingGuard guard;
};

int ChildTabs(bool ours)
{
    support::LocalWebServer server;
    AddPages(server);
    QElapsedTimer clock;
    if (ours) {
        Ours browser;
        clock.start();
        for (int i = 0; i < TabsToOpen; ++i)
            browser.rules.OpenURL(server.url(QStringLiteral("/page%1.html").arg(i)).toString());
        const bool done = support::WaitFor(
            [&] {
                for (int p = 1; p <= browser.tabs.TabCount(); ++p)
                    if (browser.tabs.Entry(p).TabProgress != 10000 || browser.tabs.Entry(p).TabURL.isEmpty())
                        return false;
                return browser.tabs.TabCount() == TabsToOpen;
            },
            120000);
        const double ms = clock.nsecsElapsed() / 1e6;
        support::Settle(SettleMs);
        std::printf("%.1f %ld\n", done ? ms : -1.0, TreePssKiB());
        return done ? 0 : 1;
    }
    QTabWidget widget;
    widget.resize(800, 600);
    widget.show();
    int finished = 0;
    clock.start();
    for (int i = 0; i < TabsToOpen; ++i) {
        auto *view = new QWebEngineView;
        view->setPage(new QWebEnginePage(BrowserProfile(), view));
        QObject::connect(view, &QWebEngineView::loadFinished, [&finished] { ++finished; });
        // Each opens in a tab of its own that comes to the front, as OpenURL's.
        widget.setCurrentIndex(widget.addTab(view, QString::number(i)));
        view->load(server.url(QStringLiteral("/page%1.html").arg(i)));
    }
    const bool done = support::WaitFor([&] { return finished >= TabsToOpen; }, 120000);
    const double ms = clock.nsecsElapsed() / 1e6;
    support::Settle(SettleMs);
    std::printf("%.1f %ld\n", done ? ms : -1.0, TreePssKiB());
    while (widget.count() > 0)
        delete widget.widget(0);
    return done ? 0 : 1;
}

int ChildPopups(bool ours)
{
    support::LocalWebServer server;
    AddPages(server);
    QElapsedTimer clock;
    if (ours) {
        Ours browser;
        browser.chrome.check = 1;
        browser.lists.BlockPopupsOn = true;
        browser.lists.SetBlockedSites(BlockedEntries());
        clock.start();
        browser.rules.OpenURL(server.url(QStringLiteral("/popups.html")).toString());
        const bool done = support::WaitFor([&] { return browser.guard.decisions >= Popups; }, 120000);
        const double ms = clock.nsecsElapsed() / 1e6;
        std::printf("%.1f %d\n", done ? ms : -1.0, browser.tabs.TabCount() - 1);
        return done ? 0 : 1;
    }
    QTabWidget widget;
    widget.resize(800, 600);
    widget.show();
    auto *opener = new QWebEngineView;
    opener->setPage(new QWebEnginePage(BrowserProfile(), opener));
    widget.addTab(opener, QStringLiteral("opener"));
    int requests = 0;
    QObject::connect(opener->page(), &QWebEnginePage::newWindowRequested, [&](QWebEngineNewWindowRequest &request) {
        auto *view = new QWebEngineView;
        view->setPage(new QWebEnginePage(BrowserProfile(), view));
        widget.addTab(view, QString::number(++requests));
        request.openIn(view->page());
    });
    clock.start();
    opener->load(server.url(QStringLiteral("/popups.html")));
    const bool done = support::WaitFor([&] { return requests >= Popups; }, 120000);
    const double ms = clock.nsecsElapsed() / 1e6;
    std::printf("%.1f %d\n", done ? ms : -1.0, requests);
    while (widget.count() > 0)
        delete widget.widget(0);
    return done ? 0 : 1;
}

void MatchBench()
{
    QRandomGenerator random(7);
    auto word = [&](int length) {
        QString text;
        for (int i = 0; i < length; ++i)
            text += QChar(u'a' + random.bounded(26));
        return text;
    };
    QStringList entries;
    for (int i = 0; i < Entries; ++i)
        entries << word(6) + QStringLiteral(".example");
    std::vector<QString> addresses;
    for (int i = 0; i < 200; ++i) {
        QString address = QStringLiteral("http://") + word(12) + QStringLiteral(".test/");
        while (address.size() < 2048)
            address += word(8) + QLatin1Char('/');
        // One address in ten holds an entry, late in it.
        if (i % 10 == 0)
            address += entries[random.bounded(Entries)];
        addresses.push_back(address);
    }
    support::RecordingChrome chrome;
    BrowserLists lists(chrome);
    lists.BlockPopupsOn = true;
    lists.SetBlockedSites(entries);
    QStringList escaped;
    for (const QString &entry : entries)
        escaped << QRegularExpression::escape(entry);
    QRegularExpression whole(escaped.join(QLatin1Char('|')));
    whole.optimize();

    std::vector<double> ours, regex;
    int oursHits = 0, regexHits = 0;
    for (int round = 0; round < 15; ++round) {
        QElapsedTimer clock;
        clock.start();
        int hits = 0;
        for (const QString &address : addresses)
            hits += IsBlockedSite(lists, address);
        ours.push_back(clock.nsecsElapsed() / 1e3 / addresses.size());
        oursHits = hits;
        clock.restart();
        hits = 0;
        for (const QString &address : addresses)
            hits += whole.match(address).hasMatch();
        regex.push_back(clock.nsecsElapsed() / 1e3 / addresses.size());
        regexHits = hits;
    }
    std::printf("IsBlockedSite, %d entries, 2 KB addresses: %.1f us per address (%d hits); "
                "one QRegularExpression: %.1f us (%d hits); ratio %.2f\n",
                Entries, support::Median(ours), oursHits, support::Median(regex), regexHits,
                support::Median(ours) / support::Median(regex));
}

struct Pair {
    std::vector<double> ms, figure;
};

bool Parse(const bench::ChildRun &run, Pair &into)
{
    const QList<QByteArray> words = run.output.trimmed().split(' ');
    if (!run.ok || words.size() < 2)
        return false;
    into.ms.push_back(words[0].toDouble());
    into.figure.push_back(words[1].toDouble());
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    const QString mode = argc > 1 ? QString::fromLatin1(argv[1]) : QString();
    if (mode == QLatin1String("--child")) {
        // A fresh process: its own profile folder, the engine's options.
        support::setUpTestEnvironment();
        PrepareBrowserEngine();
        QApplication app(argc, argv);
        const QString what = QString::fromLatin1(argv[2]);
        const bool ours = QString::fromLatin1(argv[3]) == QLatin1String("ours");
        return what == QLatin1String("tabs") ? ChildTabs(ours) : ChildPopups(ours);
    }
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    {
        support::setUpTestEnvironment();
        QCoreApplication app(argc, argv);
        MatchBench();
    }
    const QString self = QString::fromLocal8Bit(argv[0]);
    Pair oursTabs, plainTabs, oursPopups, plainPopups;
    for (int round = 0; round < rounds; ++round) {
        const bool ok =
            Parse(bench::RunChild({self, QStringLiteral("--child"), QStringLiteral("tabs"), QStringLiteral("ours")}),
                  oursTabs)
            && Parse(bench::RunChild(
                         {self, QStringLiteral("--child"), QStringLiteral("tabs"), QStringLiteral("plain")}),
                     plainTabs)
            && Parse(bench::RunChild(
                         {self, QStringLiteral("--child"), QStringLiteral("popups"), QStringLiteral("ours")}),
                     oursPopups)
            && Parse(bench::RunChild(
                         {self, QStringLiteral("--child"), QStringLiteral("popups"), QStringLiteral("plain")}),
                     plainPopups);
        if (!ok) {
            std::fprintf(stderr, "round %d failed\n", round + 1);
            return 1;
        }
    }
    using support::Median;
    std::printf("%d tabs by OpenURL until finished: %.0f ms, %.0f MiB (program and renderers)\n", TabsToOpen,
                Median(oursTabs.ms), Median(oursTabs.figure) / 1024);
    std::printf("%d plain QWebEngineViews in a QTabWidget: %.0f ms, %.0f MiB\n", TabsToOpen, Median(plainTabs.ms),
                Median(plainTabs.figure) / 1024);
    std::printf("  ratios: time %.2f, memory %.2f\n", Median(oursTabs.ms) / Median(plainTabs.ms),
                Median(oursTabs.figure) / Median(plainTabs.figure));
    std::printf("%d pop-ups, %d entries, half blocked: last decision after %.0f ms (%.0f tabs opened)\n", Popups,
                Entries, Median(oursPopups.ms), Median(oursPopups.figure));
    std::printf("plain view opening each: %.0f ms (%.0f opened); ratio %.2f\n", Median(plainPopups.ms),
                Median(plainPopups.figure), Median(oursPopups.ms) / Median(plainPopups.ms));
    return 0;
}
