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
//
// Then the playlist editor, side by side with its peers:
//   - Save of 10,000 entries (paths of 80 to 200 characters) over an
//     existing 10,000, from the click to the refilled name box, against the
//     plain SQLite C API saving 10,000 entries over 10,000 (delete, one
//     prepared insert, one transaction, the same schema, WAL, an unencrypted
//     file): datafile_sqlite_peer, which times itself in its own process
//     (the system SQLite cannot share a process with SQLCipher);
//   - Add of 20,000 selected found files with duplicates prevented (a tenth
//     share a file name) until the count label reads right, against
//     awk -F/ '!seen[tolower($NF)]++' over the same paths plus
//     QListWidget::addItems of the kept ones.
#include "bench/ChildProcess.h"
#include "common/DataFile.h"
#include "common/Paths.h"
#include "common/PlaylistTables.h"
#include "common/ProgramVariables.h"
#include "controls/DarkGrid.h"
#include "platform/ui/GraphicControls.h"
#include "sharedwindows/SearchResultList.h"
#include "tessivo/PlayList1.h"
#include "tessivo/PlayList2.h"
#include "tessivo/core/TessivoModule.h"
#include "tests/support/FakePlayerWindows.h"
#include "tests/support/MessageLogFile.h"
#include "tests/support/Statistics.h"
#include "tests/support/TempProgramFolder.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

#include <cstdio>

namespace {

class BenchWindows : public support::FakePlayerWindows {
public:
    tessivo::PlayList1Window list;
    tessivo::PlayList1Face &PlayList1() override { return list; }
    tessivo::PlayList2Window editor;
    tessivo::PlayerFace &PlayList2() override { return editor; }
};

// A path of 80 to 200 characters.
QString longPath(int n, const QString &name)
{
    return QStringLiteral("/home/someone/Music/%1/%2").arg(QString(60 + n % 121, QLatin1Char('a' + n % 26)), name);
}

// The save peer: datafile_sqlite_peer, one round (save and read back) per line asked.
class SqlitePeer {
public:
    // The peer's file takes the data file's synchronous setting and page
    // size; its entries are the paths in the file `paths`.
    bool start(const QString &file, const QString &paths)
    {
        auto pragma = [](const char *name) {
            Statement query = DataConnection.prepare(QStringLiteral("PRAGMA %1").arg(QLatin1String(name)));
            return query.next() ? query.columnText(0) : QString();
        };
        m_process.start(QStringLiteral(DATAFILE_SQLITE_PEER),
                        {file, QStringLiteral(QUORVANE_SCHEMA), QStringLiteral("10000"), pragma("synchronous"),
                         pragma("page_size"), paths});
        return line().startsWith("sqlite");
    }
    // The save's time of one round; negative on failure.
    double save()
    {
        m_process.write("round\n");
        const QList<QByteArray> parts = line().split(' ');
        return parts.size() == 2 ? parts[0].toDouble() : -1;
    }
    void finish()
    {
        m_process.closeWriteChannel();
        m_process.waitForFinished(10000);
    }

private:
    QByteArray line()
    {
        while (!m_process.canReadLine() && m_process.waitForReadyRead(60000)) {
        }
        return m_process.readLine().trimmed();
    }
    QProcess m_process;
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
    const support::MessageLogFile messageLog; // messages in a log, not in boxes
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

    // The editor on an audio playlist of 10,000 entries.
    QList<PlaylistEntry> stored;
    for (int n = 0; n < 10000; ++n)
        stored.append({longPath(n, QStringLiteral("old %1.mp3").arg(n)), false, 0});
    PlaylistHeaderRow header;
    header.PlaylistName = QStringLiteral("editor bench");
    header.PlaylistType = QStringLiteral("A");
    const std::optional<int> edited = savePlaylist(header, stored);
    QTemporaryDir peerFolder;
    const QString savedPaths = peerFolder.filePath(QStringLiteral("saved.txt"));
    {
        QFile out(savedPaths);
        if (!out.open(QIODevice::WriteOnly))
            return 1;
        for (int n = 0; n < 10000; ++n)
            out.write(longPath(n, QStringLiteral("new 0 %1.mp3").arg(n)).toUtf8() + '\n');
    }
    SqlitePeer peer;
    if (!edited || !peer.start(peerFolder.filePath(QStringLiteral("peer.db")), savedPaths) || peer.save() < 0) {
        std::fprintf(stderr, "cannot set up the editor's save\n");
        return 1;
    }
    tessivo::CurrentPlaylistType = QStringLiteral("A");
    tessivo::CurrentPlaylistID = *edited;
    auto *editor = static_cast<tessivo::PlayList2 *>(windows.editor.form());
    editor->Show();
    editor->Form_Activate();
    idle();
    std::vector<double> saves, writerSaves, peerSaves;
    for (int round = 0; round < rounds; ++round) {
        editor->EntryFiles.clear();
        for (int n = 0; n < 10000; ++n)
            editor->EntryFiles.append(longPath(n + round, QStringLiteral("new %1 %2.mp3").arg(round).arg(n)));
        QElapsedTimer t;
        t.start();
        const bool saved = editor->replaceButton_Click();
        idle();
        saves.push_back(double(t.nsecsElapsed()) / 1e6);
        if (!saved || editor->PlaylistName->currentText() != header.PlaylistName) {
            std::fprintf(stderr, "the editor did not save\n");
            return 1;
        }
        peerSaves.push_back(peer.save());
        // The writer alone, on the same header and entries.
        PlaylistHeaderRow same = header;
        same.PlaylistID = *edited;
        const QList<PlaylistEntry> rows = editor->EntryFiles.rows();
        t.restart();
        savePlaylist(same, rows);
        writerSaves.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    peer.finish();
    const double ourSave = support::Median(saves), peerSave = support::Median(peerSaves);
    std::printf("editor Save of 10000 over 10000: %8.1f  SQLite C API %8.1f  ratio %.2f (goal at most 1.5)\n", ourSave,
                peerSave, ourSave / peerSave);
    std::printf("  of it savePlaylist alone:     %8.1f  ratio %.2f\n", support::Median(writerSaves),
                support::Median(writerSaves) / peerSave);

    // Add of 20,000 selected found files, duplicates prevented; a tenth share a name.
    QStringList found;
    for (int n = 0; n < 20000; ++n)
        found << longPath(n, n % 10 == 0 ? QStringLiteral("Shared %1.mp3").arg(n % 500)
                                         : QStringLiteral("track %1.mp3").arg(n));
    const QString pathsFile = peerFolder.filePath(QStringLiteral("paths.txt"));
    {
        QFile out(pathsFile);
        if (!out.open(QIODevice::WriteOnly))
            return 1;
        out.write(found.join(QLatin1Char('\n')).toUtf8() + '\n');
    }
    std::vector<double> adds, peerAdds;
    int kept = 0;
    for (int round = 0; round < rounds; ++round) {
        editor->StartNewPlaylist();
        editor->Check3->setChecked(true);
        editor->Check4->setChecked(false);
        editor->FoundFiles = found;
        editor->FileList->setPaths(found, 4000, 1);
        editor->FileList->selectAll();
        idle();
        QElapsedTimer t;
        t.start();
        editor->copyButton_Click();
        idle();
        adds.push_back(double(t.nsecsElapsed()) / 1e6);
        kept = editor->EntryFiles.size();
        if (editor->Label12->caption() != tessivo::EntryCountText(kept)) {
            std::fprintf(stderr, "the count label does not read right\n");
            return 1;
        }

        t.restart();
        const bench::ChildRun awk = bench::RunChild(
            {QStringLiteral("awk"), QStringLiteral("-F/"), QStringLiteral("!seen[tolower($NF)]++"), pathsFile});
        QListWidget plain;
        plain.addItems(QString::fromUtf8(awk.output).split(QLatin1Char('\n'), Qt::SkipEmptyParts));
        idle();
        peerAdds.push_back(double(t.nsecsElapsed()) / 1e6);
        if (plain.count() != kept) {
            std::fprintf(stderr, "awk kept %d, the editor %d\n", int(plain.count()), kept);
            return 1;
        }
    }
    const double ourAdd = support::Median(adds), peerAdd = support::Median(peerAdds);
    std::printf("editor Add of 20000 (%d kept):   %8.1f  awk + QListWidget %8.1f  ratio %.2f (goal at most 1.5)\n",
                kept, ourAdd, peerAdd, ourAdd / peerAdd);
    editor->replaceButton->setEnabled(false);
    editor->Unload();
    CloseDataFile();
    return 0;
}
