// The video playlist window loading large playlists and ticking every entry,
// side by side with a plain QTableWidget given the same rows.
//
//   playlist_bench [rounds]          default 5 rounds, medians
//
// Each round, for 10,000 and 32,767 entries (paths of about 60 characters)
// stored in a copy of the data file: the window opened on the playlist
// until the event loop is idle, against the same `playlistEntries` rows
// put into a two-column QTableWidget (the query included in both); then
// Select All on the 10,000-entry window (one transaction for every tick).
#include "common/DataFile.h"
#include "common/Paths.h"
#include "common/PlaylistTables.h"
#include "common/ProgramVariables.h"
#include "controls/DarkGrid.h"
#include "tessivo/PlayList1.h"
#include "tessivo/TessivoModule.h"
#include "tests/support/FakePlayerWindows.h"
#include "tests/support/Statistics.h"
#include "tests/support/TempProgramFolder.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTableWidget>
#include <QTemporaryDir>

#include <cstdio>

namespace {

class BenchWindows : public support::FakePlayerWindows {
public:
    tessivo::PlayList1Window list;
    tessivo::PlayList1Face &PlayList1() override { return list; }
};

int makePlaylist(int entries)
{
    const std::optional<int> id =
        addPlaylist(QStringLiteral("bench %1").arg(entries), QStringLiteral("V"), false, false);
    if (!id)
        return 0;
    QList<PlaylistEntry> rows;
    for (int n = 1; n <= entries; ++n)
        rows.append({QStringLiteral("/home/someone/Videos/Holidays %1/clip number %2 of the trip.avi")
                         .arg(n / 100)
                         .arg(n, 5, 10, QLatin1Char('0')),
                     false, n});
    return savePlaylistEntries(*id, rows) ? *id : 0;
}

void idle()
{
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    qputenv("QUORVANE_MESSAGE_LOG", QFile::encodeName(config.filePath(QStringLiteral("messages.log"))));
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    const support::TempProgramFolder folder;
    if (!folder.isValid() || !OpenDataFile()) {
        std::fprintf(stderr, "no data file\n");
        return 1;
    }
    InitProgramVariables();
    tessivo::ResetTessivoModule();
    BenchWindows windows;
    const QList<int> sizes = {10000, 32767};
    QList<int> ids;
    for (int size : sizes)
        ids << makePlaylist(size);
    if (ids.contains(0)) {
        std::fprintf(stderr, "cannot store the playlists\n");
        return 1;
    }
    std::printf("%d rounds, medians, ms\n", rounds);
    for (int k = 0; k < sizes.size(); ++k) {
        std::vector<double> ours, table;
        for (int round = 0; round < rounds; ++round) {
            QElapsedTimer t;
            t.start();
            tessivo::CurrentPlaylistID = ids[k];
            windows.list.form();
            idle();
            ours.push_back(double(t.nsecsElapsed()) / 1e6);
            tessivo::PlayList1 *w = windows.list.window();
            if (!w || w->PlayList->Rows() != sizes[k]) {
                std::fprintf(stderr, "the window did not list the playlist\n");
                return 1;
            }
            w->Unload();
            idle();

            t.restart();
            QTableWidget plain(0, 2);
            const QList<PlaylistEntry> entries = playlistEntries(ids[k]);
            plain.setRowCount(int(entries.size()));
            int row = 0;
            for (const PlaylistEntry &entry : entries) {
                plain.setItem(row, 0, new QTableWidgetItem(FileTitle(entry.PlaylistFile)));
                plain.setItem(row, 1, new QTableWidgetItem(entry.PlaylistFile));
                ++row;
            }
            idle();
            table.push_back(double(t.nsecsElapsed()) / 1e6);
        }
        const double a = support::Median(ours), b = support::Median(table);
        std::printf("load %5d entries: window %8.1f  QTableWidget %8.1f  ratio %.2f (goal at most 1.0)\n", sizes[k], a,
                    b, a / b);
    }
    std::vector<double> tick;
    for (int round = 0; round < rounds; ++round) {
        tessivo::CurrentPlaylistID = ids[0];
        windows.list.form();
        idle();
        tessivo::PlayList1 *w = windows.list.window();
        QElapsedTimer t;
        t.start();
        w->selectButton_Click();
        tick.push_back(double(t.nsecsElapsed()) / 1e6);
        w->deselectButton_Click();
        w->Unload();
        idle();
    }
    std::printf("Select All on 10000 entries: %8.1f\n", support::Median(tick));
    CloseDataFile();
    return 0;
}
